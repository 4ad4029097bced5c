#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/AssetSource.h"

namespace zuli {

class ResourceManager;

// The resource manager as the engine's asset source: art, fonts, sounds and templates are
// read from the bundles by game path. Read loads a shipped bundle on first use; a remote
// bundle must have been loaded (LoadAssetAsync) before. Exists answers from the catalogue.
class BundleAssetSource : public engine::AssetSource {
public:
    explicit BundleAssetSource(ResourceManager& manager) : manager_(manager) {}
    std::optional<std::vector<uint8_t>> Read(std::string_view path) const override;
    // Shipped or remote alike, the bundle is kept while the pinned bytes are, even when a
    // newer one replaces it.
    std::optional<engine::PinnedBytes> Pin(std::string_view path) const override;
    bool Exists(std::string_view path) const override;

private:
    ResourceManager& manager_;
};

}  // namespace zuli
