#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/frame/bundles/IgnoreCase.h"

namespace zuli {

// Builds an asset bundle file (layout in AssetBundle.h) from named payloads.
class BundleWriter {
public:
    // False with `error` for an empty, overlong or control-character name, or one that is
    // already there (ignoring ASCII case, as lookups do).
    bool Add(std::string name, std::vector<uint8_t> payload, std::string& error);
    bool Add(std::string name, std::string_view text, std::string& error) {
        return Add(std::move(name), std::vector<uint8_t>(text.begin(), text.end()), error);
    }

    // The bundle file, payloads in the order they were added. False when it would not fit the
    // format's 32-bit offsets.
    bool Build(std::vector<uint8_t>& out, std::string& error) const;
    bool WriteFile(const std::filesystem::path& file, std::string& error) const;

    size_t count() const { return entries_.size(); }

private:
    struct Item {
        std::string name;
        std::vector<uint8_t> payload;
    };
    std::vector<Item> entries_;
    std::unordered_set<std::string, IgnoreCaseHash, IgnoreCaseEqual> names_;
};

}  // namespace zuli
