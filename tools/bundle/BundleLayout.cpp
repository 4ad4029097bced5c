/*
 * Reads the JSON layout and expands it into the files each bundle will hold. Layout::Parse checks
 * types, names, paths and dependencies first, so Plan can join folders and names without checking
 * them again. Plan then walks the content folders bundle by bundle and gives each file a game
 * path. It keeps one record of used source files and one of used game paths across all bundles, so
 * the order of bundles in the layout decides who gets a shared file. Both give up at the first
 * problem and describe it in `error`.
 */
#include "tools/bundle/BundleLayout.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/bundles/IgnoreCase.h"

namespace zuli::bundle {
namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = AsciiLower(c);
    return text;
}

// An absent field is a success and leaves `out` as it was. Defaults such as "android" survive that
// way, and a required field stays empty for the caller's own check to refuse. Only a value of the
// wrong type gives false.
bool ReadText(const nlohmann::json& item, const char* field, std::string& out) {
    if (!item.contains(field)) return true;
    if (!item[field].is_string()) return false;
    out = item[field].get<std::string>();
    return true;
}

// Absent fields are accepted as in ReadText. On a bad entry the earlier ones are already in `out`,
// which does no harm because Parse then drops the whole layout.
bool ReadTexts(const nlohmann::json& item, const char* field, std::vector<std::string>& out) {
    if (!item.contains(field)) return true;
    if (!item[field].is_array()) return false;
    for (const auto& v : item[field]) {
        if (!v.is_string()) return false;
        out.push_back(v.get<std::string>());
    }
    return true;
}

}  // namespace

bool IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.size() > 1000) return false;
    size_t start = 0;
    // The loop runs one step past the end so that the last part is checked like the others. For
    // "a/", the slash at 1 accepts "a" and sets start to 2; at i = 2 the part is empty and the
    // path is refused. A leading or doubled slash fails the same way.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            const std::string_view part = path.substr(start, i - start);
            if (part.empty() || part == "." || part == "..") return false;
            start = i + 1;
        } else if (static_cast<unsigned char>(path[i]) < 0x20 || path[i] == '\\' || path[i] == 0x7F) {
            // Control characters and backslashes end here. The cast keeps bytes from 0x80 up, as
            // in UTF-8 names, from counting as negative where char is signed.
            return false;
        }
    }
    return true;
}

std::optional<Layout> Layout::Parse(std::string_view json, std::string& error) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_array()) {
        error = "no \"bundles\" array";
        return std::nullopt;
    }
    Layout layout;
    // The build step uses the platform as a single folder name and as the start of file names, so
    // a slash is refused.
    if (!ReadText(doc, "platform", layout.platform) || !IsSafeBundleName(layout.platform) ||
        layout.platform.find('/') != std::string::npos) {
        error = "\"platform\" is not a plain name";
        return std::nullopt;
    }
    if (doc.contains("version")) {
        // The type test comes first because get would throw on a text. Reading 64 bits means
        // 5000000000 is refused by the range test instead of being narrowed to some other int.
        if (!doc["version"].is_number_integer() || doc["version"].get<int64_t>() < 0 ||
            doc["version"].get<int64_t>() > 1000000) {
            error = "\"version\" is not a whole number from 0 to 1000000";
            return std::nullopt;
        }
        layout.version = doc["version"].get<int>();
    }
    std::set<std::string> names;
    for (const auto& item : doc["bundles"]) {
        // A bad bundle ends the parse, so the number accepted so far is also the zero-based
        // position of this one.
        const std::string where = "bundle " + std::to_string(layout.bundles.size());
        LayoutBundle bundle;
        if (!item.is_object() || !ReadText(item, "name", bundle.name) || !IsSafeBundleName(bundle.name)) {
            error = where + ": \"name\" is missing or not a safe bundle name";
            return std::nullopt;
        }
        // Names are compared in lower case, so "Art.bundle" and "art.bundle" clash. The platform's
        // name is taken too: BuildRemote writes the manifest bundle to <platform>/1/<platform>,
        // where a bundle of that name would land at version 1.
        if (!names.insert(Lower(bundle.name)).second || Lower(bundle.name) == Lower(layout.platform)) {
            error = where + " (\"" + bundle.name + "\"): name used twice";
            return std::nullopt;
        }
        const std::string named = where + " (\"" + bundle.name + "\")";
        if (!ReadTexts(item, "dependencies", bundle.dependencies)) {
            error = named + ": \"dependencies\" is not a list of names";
            return std::nullopt;
        }
        if (item.contains("sources")) {
            if (!item["sources"].is_array()) {
                error = named + ": \"sources\" is not a list";
                return std::nullopt;
            }
            for (const auto& s : item["sources"]) {
                LayoutSource source;
                // A missing folder stays empty, which IsSafeAssetPath refuses. A slash in the
                // suffix would move the renamed file into another folder.
                if (!s.is_object() || !ReadText(s, "folder", source.folder) || !IsSafeAssetPath(source.folder) ||
                    !ReadTexts(s, "extensions", source.extensions) || !ReadText(s, "stemSuffix", source.stemSuffix) ||
                    source.stemSuffix.find('/') != std::string::npos) {
                    error = named + ": a source needs a relative \"folder\", and \"extensions\" must be texts";
                    return std::nullopt;
                }
                // Plan lowers each file's extension before comparing, so the list must be lower
                // case as well or ".TXT" would match nothing.
                for (std::string& ext : source.extensions) ext = Lower(ext);
                bundle.sources.push_back(std::move(source));
            }
        }
        if (item.contains("files")) {
            if (!item["files"].is_array()) {
                error = named + ": \"files\" is not a list";
                return std::nullopt;
            }
            for (const auto& f : item["files"]) {
                LayoutFile file;
                std::string path;
                // Only `as` has to be a relative game path; `path` names a file on the building
                // machine and may be absolute. The package is optional.
                if (!f.is_object() || !ReadText(f, "path", path) || path.empty() || !ReadText(f, "as", file.as) ||
                    !IsSafeAssetPath(file.as) || !ReadText(f, "package", file.package)) {
                    error = named + ": a file needs a \"path\" and a safe relative \"as\"";
                    return std::nullopt;
                }
                file.path = path;
                bundle.files.push_back(std::move(file));
            }
        }
        layout.bundles.push_back(std::move(bundle));
    }
    // This waits until all bundles are read, so a bundle may depend on one that stands later in
    // the list.
    for (const LayoutBundle& bundle : layout.bundles)
        for (const std::string& dep : bundle.dependencies)
            if (!names.count(Lower(dep))) {
                error = "bundle \"" + bundle.name + "\" depends on \"" + dep + "\", which is not in the layout";
                return std::nullopt;
            }
    return layout;
}

std::optional<std::vector<PlannedBundle>> Plan(const Layout& layout, const std::filesystem::path& contentRoot,
                                               std::string& error) {
    return Plan(layout, std::vector<std::filesystem::path>{contentRoot}, error);
}

std::optional<std::vector<PlannedBundle>> Plan(const Layout& layout,
                                               const std::vector<std::filesystem::path>& contentRoots,
                                               std::string& error) {
    std::vector<PlannedBundle> plan;
    // A source file met again is skipped silently through this set, while two different files
    // meeting at one game path are an error through the map below.
    std::set<std::filesystem::path> taken;
    std::map<std::string, std::string> pathOwner;  // lower-cased game path -> bundle
    auto add = [&](PlannedBundle& bundle, std::string path, std::filesystem::path source) {
        if (!IsSafeAssetPath(path)) {
            error = "\"" + source.string() + "\" would get the unsafe game path \"" + path + "\"";
            return false;
        }
        // emplace leaves an existing owner in place, so the message can name the bundle that had
        // the path first. "Tables/A.txt" and "tables/a.txt" share one key and clash.
        const auto [it, fresh] = pathOwner.emplace(Lower(path), bundle.name);
        if (!fresh) {
            error = "game path \"" + path + "\" comes twice (bundles \"" + it->second + "\" and \"" + bundle.name +
                    "\"; names ignore letter case)";
            return false;
        }
        bundle.assets.push_back({std::move(path), std::move(source)});
        return true;
    };
    for (const LayoutBundle& layoutBundle : layout.bundles) {
        // The reference holds until the next emplace_back, which comes only when this bundle is
        // complete.
        PlannedBundle& bundle = plan.emplace_back();
        bundle.name = layoutBundle.name;
        bundle.dependencies = layoutBundle.dependencies;
        for (const LayoutSource& source : layoutBundle.sources) {
            for (const std::filesystem::path& contentRoot : contentRoots) {
                const std::filesystem::path folder = contentRoot / source.folder;
                std::error_code ec;
                if (!std::filesystem::is_directory(folder, ec)) continue;  // nothing of that kind yet
                std::vector<std::filesystem::path> files;
                // An error while walking ends the loop and is tested after it, so a folder read
                // only in part is not packed as if it were whole.
                for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
                     !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
                    const std::string leaf = it->path().filename().string();
                    if (!leaf.empty() && leaf.front() == '.') {  // editor and system leftovers
                        // Without this the walk would skip only the hidden folder's own entry and
                        // still take the files inside it.
                        if (it->is_directory()) it.disable_recursion_pending();
                        continue;
                    }
                    if (!it->is_regular_file()) continue;
                    const std::string ext = Lower(it->path().extension().string());
                    if (!source.extensions.empty() &&
                        std::find(source.extensions.begin(), source.extensions.end(), ext) == source.extensions.end())
                        continue;
                    files.push_back(it->path());
                }
                if (ec) {
                    error = folder.string() + ": " + ec.message();
                    return std::nullopt;
                }
                // Directory order is unspecified. Sorting keeps the plan the same between runs;
                // otherwise the recorded inputs would differ and bundles be rebuilt for nothing.
                std::sort(files.begin(), files.end());
                for (const std::filesystem::path& file : files) {
                    if (!taken.insert(file).second) continue;
                    std::filesystem::path relative = file.lexically_relative(folder);
                    // Only the last part changes, so subfolders are kept: "ui/speed.txt" with the
                    // suffix "File" becomes "ui/speedFile.txt".
                    if (!source.stemSuffix.empty())
                        relative.replace_filename(relative.stem().string() + source.stemSuffix + relative.extension().string());
                    // The game path leaves out the content root. The same relative file under two
                    // roots therefore ends in the duplicate error; a later root does not override
                    // an earlier one.
                    if (!add(bundle, source.folder + "/" + relative.generic_string(), file)) return std::nullopt;
                }
            }
        }
        // Outside files do not go through `taken`: one file may be listed under several game
        // paths, and only a clash of those paths stops it.
        for (const LayoutFile& file : layoutBundle.files) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file.path, ec)) {
                error = "\"" + file.path.string() + "\" for \"" + file.as + "\" in bundle \"" + bundle.name +
                        "\" is missing" + (file.package.empty() ? "" : "; install the package " + file.package);
                return std::nullopt;
            }
            if (!add(bundle, file.as, file.path)) return std::nullopt;
        }
    }
    return plan;
}

}  // namespace zuli::bundle
