#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/bundles/Hash128.h"

namespace zuli {

// Downloaded bundles kept on the device, one file per bundle and content hash:
// <folder>/<bundle name with "/" as "%2F">/<hash>. Storing a new version removes the older ones. Names must
// already have passed IsSafeBundleName.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Makes the folder on first call. True once that has been tried; storing then fails with
    // a message when the folder could not be made.
    bool IsReady();

    bool IsCached(std::string_view name, const Hash128& hash) const;
    std::optional<std::vector<uint8_t>> Load(std::string_view name, const Hash128& hash, std::string& error) const;
    bool Store(std::string_view name, const Hash128& hash, std::span<const uint8_t> bytes, std::string& error);
    void Remove(std::string_view name, const Hash128& hash);

    std::filesystem::path PathOf(std::string_view name, const Hash128& hash) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    bool prepared_ = false;
};

}  // namespace zuli
