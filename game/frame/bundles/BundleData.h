#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/bundles/AssetBundle.h"
#include "game/frame/bundles/Hash128.h"

namespace zuli {

// One bundle known to the resource manager, which owns every record for as long as it lives.
struct BundleData {
    explicit BundleData(std::string name) : Name(std::move(name)) {}

    std::string Name;  // file name, may hold a sub-path
    uint32_t Size = 0;
    std::shared_ptr<zuli::AssetBundle> AssetBundle;  // set once loaded; shared with pinned bytes
    Hash128 Hash;                                    // from the remote manifest: the cache version
    uint32_t CRC = 0;                                // always 0: the container checks each payload
    int Version = 0;
    std::vector<BundleData*> Dependencies;  // records owned by the manager's bundle catalogue
    bool IsLoading = false;
    bool IsRemote = true;
    std::string LoadError;  // why the last load failed

    // Name without directory and extension: "ui/templates.bundle" -> "templates".
    std::string ShortName() const;
    // Drops the loaded bundle; assets already taken are copies and stay valid.
    void Unload() { AssetBundle.reset(); }
};

}  // namespace zuli
