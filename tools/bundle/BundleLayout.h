#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuli::bundle {

// content/Bundles.json: which content files go into which bundle, under which game path.
//   {"platform": "android", "version": 1, "bundles": [
//     {"name": "tables.bundle",
//      "sources": [{"folder": "Tables", "extensions": [".txt"], "stemSuffix": "File"}],
//      "files": [{"path": "/usr/share/fonts/...", "as": "Fonts/X.ttf", "package": "fonts-x"}],
//      "dependencies": ["art.bundle"]}]}
// A source takes every file below content/<folder> (recursively) as "<folder>/<relative>";
// stemSuffix turns "Tables/speed.txt" into "Tables/speedFile.txt". A content file already
// taken by an earlier bundle is left to it, so "Prefab/UI" can come before "Prefab".
struct LayoutSource {
    std::string folder;
    std::vector<std::string> extensions;  // lower case with the dot; empty takes every file
    std::string stemSuffix;
};

struct LayoutFile {
    std::filesystem::path path;  // outside content/, such as a system font
    std::string as;
    std::string package;  // the Debian package that installs it, for the error message
};

struct LayoutBundle {
    std::string name;
    std::vector<LayoutSource> sources;
    std::vector<LayoutFile> files;
    std::vector<std::string> dependencies;
};

struct Layout {
    std::string platform = "android";
    int version = 1;
    std::vector<LayoutBundle> bundles;

    // Nothing with `error` naming the bad bundle and field.
    static std::optional<Layout> Parse(std::string_view json, std::string& error);
};

// One payload of a bundle: its game path and the file it comes from.
struct PlannedAsset {
    std::string path;
    std::filesystem::path source;
};

struct PlannedBundle {
    std::string name;
    std::vector<PlannedAsset> assets;
    std::vector<std::string> dependencies;
};

// The bundles' contents in a stable order; nothing with `error` for a missing outside file or
// two files under one game path.
std::optional<std::vector<PlannedBundle>> Plan(const Layout& layout, const std::filesystem::path& contentRoot,
                                               std::string& error);
// The same over several content folders, such as content/ and the build's generated one: a
// source takes <root>/<folder> from each root in turn.
std::optional<std::vector<PlannedBundle>> Plan(const Layout& layout,
                                               const std::vector<std::filesystem::path>& contentRoots,
                                               std::string& error);

// A game path inside the bundles: relative, "/" between non-empty parts, no "." or "..".
bool IsSafeAssetPath(std::string_view path);

}  // namespace zuli::bundle
