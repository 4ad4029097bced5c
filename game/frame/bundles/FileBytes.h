#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zuli {

// Files read whole that are not the game's big assets (catalogues, cached lists, layouts).
inline constexpr size_t kMaxReadFileBytes = size_t{64} << 20;

// The whole regular file of at most maxBytes, or nothing with `error` naming the file and the
// reason: a named pipe or a device is refused at once rather than read without end.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::string& error,
                                                  size_t maxBytes = kMaxReadFileBytes);

// Replaces the file atomically (temporary file, then rename), so a crash leaves the old or
// the new content, never a torn mix.
bool WriteFileBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes, std::string& error);

}  // namespace zuli
