/*
 * Builds a ContentSource over one of two stores: a plain folder, or the shipped bundles named by a
 * local catalogue. Both builders fill the same functions, so a caller asks by content path and
 * need not know which store answers. Those functions share one index or shelf through a
 * shared_ptr, which keeps it alive after the builder returns. Paths given to tables and readFile
 * are checked before anything is read, and missing content comes back as nothing. Only a missing
 * or unreadable catalogue makes a builder fail; absent built-in strings are told in builtinError.
 */
#include "game/content/ContentSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/content/Quoted.h"
#include "game/frame/bundles/AssetBundle.h"
#include "game/frame/bundles/BundleCatalog.h"
#include "game/frame/bundles/IgnoreCase.h"

namespace zuli::content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTablesPrefix = "Tables/";
constexpr std::string_view kAssetKeyPrefix = "Assets/Bundles/";
constexpr std::string_view kBuiltinFile = "Texts/InternalStringTable.txt";
constexpr std::string_view kLocalCatalogSuffix = ".local.list";
constexpr std::string_view kPrefabPrefix = "Prefab/";

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A content path that stays inside its folder: relative, no "..", forward slashes only.
bool IsInsidePath(std::string_view path) {
    // The colon rules out drive letters such as "C:". Two dots are refused anywhere, so a name
    // like "a..b" is turned down as well.
    return !path.empty() && path.front() != '/' && path.find_first_of("\\:") == std::string_view::npos &&
           path.find("..") == std::string_view::npos;
}

// The table name of a game path "Tables/<name>.txt", or nothing for any other path: the source
// serves tables only and never leaves its folder.
std::optional<std::string> TableFileName(const std::string& path) {
    // "Tables/" alone has no name after it and is refused too.
    if (path.size() <= kTablesPrefix.size() || path.compare(0, kTablesPrefix.size(), kTablesPrefix) != 0) {
        return std::nullopt;
    }
    std::string name = path.substr(kTablesPrefix.size());
    // Tables lie directly in their folder, so "Tables/sub/a.txt" gives nothing.
    if (name.find_first_of("/\\:") != std::string::npos || name.find("..") != std::string::npos) return std::nullopt;
    return name;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The shipped bundles of one catalogue, opened on first use.
class BundleShelf {
public:
    BundleShelf(fs::path folder, BundleCatalogFile catalog) : folder_(std::move(folder)) {
        for (const CatalogEntry& entry : catalog.entries) {
            // Keys match in any letter case; when two entries list the same key, the later entry's
            // bundle wins.
            for (const std::string& key : entry.assetKeys) bundleOf_[key] = entry.bundleName;
        }
    }

    bool Has(const std::string& key) const { return bundleOf_.count(key) != 0; }

    // The asset keys below a prefix, with the prefix taken off, in sorted order.
    std::vector<std::string> KeysUnder(std::string_view prefix) const {
        std::vector<std::string> keys;
        for (const auto& [key, bundle] : bundleOf_) {
            // Only kAssetKeyPrefix is cut, so the prefix passed in must begin with it:
            // "Assets/Bundles/Prefab/UI/HeadUp.json" becomes "Prefab/UI/HeadUp.json", a path
            // readFile accepts. Unlike lookups, this test minds letter case.
            if (StartsWith(key, prefix)) keys.push_back(key.substr(kAssetKeyPrefix.size()));
        }
        // The hash map has no useful order; sorting makes the list the same on every run.
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // The text stored under the asset key, or nothing.
    std::optional<std::string> Text(const std::string& key) {
        const auto it = bundleOf_.find(key);
        if (it == bundleOf_.end()) return std::nullopt;
        const AssetBundle* bundle = Open(it->second);
        if (!bundle) return std::nullopt;
        auto bytes = bundle->Find(key);
        // A bundle may hold the asset under its game path instead, so "Tables/speedFile.txt" is
        // tried after "Assets/Bundles/Tables/speedFile.txt".
        if (!bytes) bytes = bundle->Find(std::string_view(key).substr(kAssetKeyPrefix.size()));
        if (!bytes) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }

private:
    // Loads a bundle the first time it is asked for. The pointer stays valid as long as the shelf,
    // since entries are never erased and a std::map does not move them.
    const AssetBundle* Open(const std::string& name) {
        auto it = bundles_.find(name);
        if (it == bundles_.end()) {
            std::optional<AssetBundle> bundle;
            // The name comes from the catalogue, so it is checked before it is joined to the
            // folder.
            if (IsSafeBundleName(name)) {
                std::string error;
                bundle = AssetBundle::Load(folder_ / name, error);
            }
            // A refused or failed bundle is stored as an empty optional, so it is not tried again
            // and each of its assets reads as missing.
            it = bundles_.emplace(name, std::move(bundle)).first;
        }
        return it->second ? &*it->second : nullptr;
    }

    fs::path folder_;
    std::unordered_map<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual> bundleOf_;
    std::map<std::string, std::optional<AssetBundle>> bundles_;
};

// Every file below a folder by its relative path, letter case ignored; read on first use.
class FolderIndex {
public:
    explicit FolderIndex(fs::path root) : root_(std::move(root)) {}

    bool Has(const std::string& path) {
        if (!built_) Build();
        return files_.count(path) != 0;
    }

    // The file's path as it is spelt on disk, for a path of any letter case.
    std::optional<std::string> Spelling(const std::string& path) {
        if (!built_) Build();
        const auto it = files_.find(path);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }

    std::vector<std::string> Under(std::string_view prefix) {
        if (!built_) Build();
        std::vector<std::string> paths;
        for (const auto& [key, path] : files_) {
            if (StartsWith(path, prefix)) paths.push_back(path);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

private:
    void Build() {
        // Set first, so a missing folder leaves an empty index that is not walked again. Files
        // added after the walk are not seen.
        built_ = true;
        std::error_code ec;
        // The error_code forms do not throw; an error while walking ends the loop and keeps the
        // files found so far.
        for (fs::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // The generic form has forward slashes on every platform, as content paths do.
            const std::string path = it->path().lexically_relative(root_).generic_string();
            // Where two files differ only in letter case, the first one walked is kept.
            files_.emplace(path, path);
        }
    }

    fs::path root_;
    bool built_ = false;
    std::unordered_map<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual> files_;
};

}  // namespace

std::string ContentSource::FileName(const std::string& path) const {
    if (fileRoot.empty()) return path;
    return (fs::path(fileRoot) / path).generic_string();
}

std::string TableContentPath(const std::string& gamePath) {
    // The content folder names its files after the table, "speed.txt" for "speedFile".
    constexpr std::string_view suffix = "File.txt";
    const std::optional<std::string> name = TableFileName(gamePath);
    // "Tables/speedFile.txt" gives the stem "speed" and so "Tables/speed.txt". A bare "File.txt"
    // would leave an empty stem and is returned unchanged.
    if (!name || !EndsWith(*name, suffix) || name->size() == suffix.size()) return gamePath;
    return std::string(kTablesPrefix) + name->substr(0, name->size() - suffix.size()) + ".txt";
}

// Both folders are macros fixed when the program is built, not looked up at run time.
std::string DefaultContentFolder() { return ZULI_CONTENT_DIR; }
std::string DefaultBundleFolder() { return ZULI_BUNDLE_DIR; }

std::optional<std::string> ReadTextFile(const std::string& path) {
    std::error_code ec;
    // Turns away directories, which some platforms would let a stream open.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file still gives an empty string, not nothing: inserting no characters sets the
    // fail bit of text, which is not checked here.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

ContentSource FolderContent(const std::string& folder) {
    const fs::path root(folder);
    ContentSource source;
    source.description = "content folder " + root.string();
    source.tables = [root](const std::string& path) -> std::optional<std::string> {
        const std::optional<std::string> name = TableFileName(path);
        if (!name) return std::nullopt;
        // The short name wins when both files exist. Tables bypass the index, so their letter case
        // is matched as the file system does it.
        if (auto text = ReadTextFile((root / TableContentPath(path)).string())) return text;
        return ReadTextFile((root / "Tables" / *name).string());
    };
    auto index = std::make_shared<FolderIndex>(root);
    source.hasAsset = [index](const std::string& path) { return index->Has(path); };
    // This call walks the folder at once, so hasAsset and readFile later answer from the files
    // present now.
    source.prefabFiles = index->Under(kPrefabPrefix);
    source.readFile = [root, index](const std::string& path) -> std::optional<std::string> {
        if (!IsInsidePath(path)) return std::nullopt;
        const std::optional<std::string> spelt = index->Spelling(path);
        if (!spelt) return std::nullopt;
        // Opens the spelling found on disk, since a file system that minds letter case would not
        // find the caller's. The text is read afresh on each call.
        return ReadTextFile((root / *spelt).string());
    };
    source.fileRoot = root.generic_string();
    const fs::path builtin = root / kBuiltinFile;
    source.builtinStrings = ReadTextFile(builtin.string());
    // Not a failure of the source: the tables and assets can still be used.
    if (!source.builtinStrings) source.builtinError = "no text at " + Quoted(builtin.string());
    return source;
}

std::optional<ContentSource> BundleContent(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::path catalogPath;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The first match is taken, and directory order is unspecified, so the folder should hold
        // a single catalogue. An unreadable folder ends the loop and is reported below as having
        // none.
        if (EndsWith(it->path().filename().string(), kLocalCatalogSuffix)) {
            catalogPath = it->path();
            break;
        }
    }
    if (catalogPath.empty()) {
        error = "no shipped catalogue (*" + std::string(kLocalCatalogSuffix) + ") in " + Quoted(folder);
        return std::nullopt;
    }
    const std::optional<std::string> bytes = ReadTextFile(catalogPath.string());
    if (!bytes) {
        error = "cannot read " + Quoted(catalogPath.string());
        return std::nullopt;
    }
    std::string parseError;
    std::optional<BundleCatalogFile> catalog = ParseLocalCatalog(
        std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), parseError);
    if (!catalog) {
        error = Quoted(catalogPath.string()) + ": " + parseError;
        return std::nullopt;
    }
    auto shelf = std::make_shared<BundleShelf>(fs::path(folder), std::move(*catalog));
    ContentSource source;
    source.description = "bundles " + fs::path(folder).string();
    source.tables = [shelf](const std::string& path) -> std::optional<std::string> {
        // Used only as a check; the key keeps the game's own name, "speedFile.txt", because the
        // bundles store tables under it.
        if (!TableFileName(path)) return std::nullopt;
        return shelf->Text(std::string(kAssetKeyPrefix) + path);
    };
    // Asks the catalogue alone and opens no bundle, so true does not promise that the asset can be
    // read.
    source.hasAsset = [shelf](const std::string& path) { return shelf->Has(std::string(kAssetKeyPrefix) + path); };
    source.prefabFiles = shelf->KeysUnder(std::string(kAssetKeyPrefix) + std::string(kPrefabPrefix));
    source.readFile = [shelf](const std::string& path) -> std::optional<std::string> {
        if (!IsInsidePath(path)) return std::nullopt;
        return shelf->Text(std::string(kAssetKeyPrefix) + path);
    };
    // Opens the bundle that holds the strings right away; other bundles wait for their first
    // lookup.
    source.builtinStrings = shelf->Text(std::string(kAssetKeyPrefix) + std::string(kBuiltinFile));
    if (!source.builtinStrings) source.builtinError = std::string("the bundles hold no ").append(kBuiltinFile);
    return source;
}

}  // namespace zuli::content
