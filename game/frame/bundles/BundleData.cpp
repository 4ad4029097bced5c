/*
 * Derives a bundle's short name from its file name.
 */
#include "game/frame/bundles/BundleData.h"

namespace zuli {

std::string BundleData::ShortName() const {
    std::string_view name = Name;
    if (const size_t slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // The directory is already gone, so its dots do not count. Only the last extension goes
    // ("a.b.bundle" gives "a.b"), and a leading dot is kept.
    if (const size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace zuli
