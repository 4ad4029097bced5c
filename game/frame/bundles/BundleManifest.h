#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/bundles/Hash128.h"

namespace zuli {

// The list of remote bundles with their content hashes and dependencies. It travels as the
// JSON text asset "AssetBundleManifest" inside the manifest bundle:
//   {"bundles": [{"name": "templates.bundle", "hash": "<32 hex digits>",
//                 "dependencies": ["art.bundle", "fonts.bundle"]}, ...]}
struct ManifestBundle {
    std::string name;
    Hash128 hash;
    std::vector<std::string> dependencies;
};

struct BundleManifest {
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    std::vector<ManifestBundle> bundles;

    // Nothing with `error` naming the bad bundle and field for malformed JSON, a name that is
    // not a safe bundle name, or a hash that is not 32 hex digits.
    static std::optional<BundleManifest> Parse(std::string_view json, std::string& error);
    std::string ToJson() const;
    const ManifestBundle* Find(std::string_view name) const;
};

}  // namespace zuli
