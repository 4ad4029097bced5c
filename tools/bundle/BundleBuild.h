#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bundle/BundleLayout.h"

namespace zuli::bundle {

struct BuildReport {
    int built = 0;    // bundles written
    int kept = 0;     // bundles whose inputs had not changed
    size_t assets = 0;
};

// Writes every planned bundle and the shipped catalogue "<platform>.local.list" into `out`.
// A bundle is rebuilt only when its inputs (game paths, source files, sizes, times) changed
// since the last build (recorded in out/.inputs/), so a changed table does not rewrite the
// 20 MB of fonts.
bool BuildShipped(const Layout& layout, const std::vector<PlannedBundle>& plan, const std::filesystem::path& out,
                  BuildReport& report, std::string& error);

// A content-server tree under `root` for the bundles built in `shipped`:
//   <platform>/<version>/<bundle>        the bundles
//   <platform>/1/<platform>              the manifest bundle ("AssetBundleManifest")
//   <platform>/1/<platform>.list, .hash  the compressed catalogue and its hash text
bool BuildRemote(const Layout& layout, const std::vector<PlannedBundle>& plan, const std::filesystem::path& shipped,
                 const std::filesystem::path& root, std::string& error);

}  // namespace zuli::bundle
