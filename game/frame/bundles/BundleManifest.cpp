/*
 * Converts the list of remote bundles from and to JSON and looks bundles up by name. Parse is all
 * or nothing: it builds the manifest item by item, and the first bad field ends it with a message
 * that gives the item's position. ToJson writes the same three fields that Parse reads, so the two
 * must change together.
 */
#include "game/frame/bundles/BundleManifest.h"

#include <nlohmann/json.hpp>

#include "engine/platform/JsonInput.h"

#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/bundles/IgnoreCase.h"

namespace zuli {

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, std::string& error) {
    std::string problem;
    // The manifest is four levels deep; the cap keeps a hostile download from nesting for ever.
    std::optional<nlohmann::json> parsed = engine::ParseOutsideJson(json, 8, problem);
    if (!parsed) {
        error = "manifest is " + problem;
        return std::nullopt;
    }
    nlohmann::json& doc = *parsed;
    // The order of the tests matters: contains() comes before the [] access, which would add a
    // null member to a non-const object that lacks the key.
    if (!doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_array()) {
        error = "manifest has no \"bundles\" array";
        return std::nullopt;
    }
    BundleManifest manifest;
    size_t index = 0;
    for (const nlohmann::json& item : doc["bundles"]) {
        const std::string where = "manifest bundle " + std::to_string(index++);
        // item is const here, and [] on a const object requires the key to exist, so each field is
        // looked for with contains() first.
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            error = where + ": no \"name\" text";
            return std::nullopt;
        }
        ManifestBundle bundle;
        bundle.name = item["name"].get<std::string>();
        // Checked at once, because the later messages print the name unchanged.
        if (!IsSafeBundleName(bundle.name)) {
            error = where + ": bad bundle name \"" + engine::ShownText(bundle.name) + "\"";
            return std::nullopt;
        }
        const auto hash = item.contains("hash") && item["hash"].is_string()
                              ? Hash128::Parse(item["hash"].get<std::string>())
                              : std::nullopt;
        // A missing hash, one that is not a text and one that does not parse all end up here as an
        // empty optional.
        if (!hash) {
            error = where + " (\"" + bundle.name + "\"): \"hash\" is not 32 hex digits";
            return std::nullopt;
        }
        bundle.hash = *hash;
        // Dependencies may be left out, which gives an empty list; if present they must be an
        // array of safe bundle names. Whether a named bundle is itself in the manifest is not
        // checked.
        if (item.contains("dependencies")) {
            if (!item["dependencies"].is_array()) {
                error = where + " (\"" + bundle.name + "\"): \"dependencies\" is not an array";
                return std::nullopt;
            }
            for (const nlohmann::json& dep : item["dependencies"]) {
                if (!dep.is_string() || !IsSafeBundleName(dep.get<std::string>())) {
                    error = where + " (\"" + bundle.name + "\"): bad dependency" +
                            (dep.is_string() ? " \"" + engine::ShownText(dep.get_ref<const std::string&>()) + "\""
                                             : std::string(", not a text"));
                    return std::nullopt;
                }
                bundle.dependencies.push_back(dep.get<std::string>());
            }
        }
        manifest.bundles.push_back(std::move(bundle));
    }
    return manifest;
}

std::string BundleManifest::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const ManifestBundle& b : bundles)
        list.push_back({{"name", b.name}, {"hash", b.hash.ToString()}, {"dependencies", b.dependencies}});
    // Indents by one space per level. dump() throws if a name is not valid UTF-8.
    return nlohmann::json{{"bundles", list}}.dump(1);
}

// Searches in list order, ignoring case. Parse accepts repeated names, and the first one wins
// here. The pointer refers into bundles and is valid only until that vector changes.
const ManifestBundle* BundleManifest::Find(std::string_view name) const {
    for (const ManifestBundle& b : bundles)
        if (EqualsIgnoreCase(b.name, name)) return &b;
    return nullptr;
}

}  // namespace zuli
