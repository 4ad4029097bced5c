/*
 * Passes the engine's asset requests on to ResourceManager, by copy in Read and by shared
 * ownership in Pin.
 */
#include "game/frame/resources/BundleAssetSource.h"

#include "game/frame/resources/ResourceManager.h"

namespace zuli {

std::optional<std::vector<uint8_t>> BundleAssetSource::Read(std::string_view path) const {
    const auto bytes = manager_.LoadBytesNow(path);
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

std::optional<engine::PinnedBytes> BundleAssetSource::Pin(std::string_view path) const {
    std::shared_ptr<const AssetBundle> bundle;
    // The bundle comes from the same call as the bytes, which point into it; holding it keeps them
    // valid.
    const auto bytes = manager_.LoadBytesNow(path, &bundle);
    if (!bytes || !bundle) return std::nullopt;
    return engine::PinnedBytes{std::move(bundle), *bytes};
}

bool BundleAssetSource::Exists(std::string_view path) const { return manager_.IsKnownAsset(path); }

}  // namespace zuli
