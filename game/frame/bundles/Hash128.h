#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zuli {

// A bundle's content hash: the MD5 of its file. It names the cached copy on the device and
// lets a download be checked against the manifest. Zero means "not known".
struct Hash128 {
    std::array<uint8_t, 16> bytes{};

    static Hash128 Of(std::span<const uint8_t> data);
    // 32 hex digits, either case.
    static std::optional<Hash128> Parse(std::string_view hex);
    std::string ToString() const;
    bool IsZero() const;

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

}  // namespace zuli
