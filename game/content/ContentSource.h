#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/TableManager.h"

namespace zuli::content {

// Where the checked content comes from: the table texts by game path ("Tables/speedFile.txt",
// as TableManager asks for them) and the built-in string table.
struct ContentSource {
    std::string description;  // shown in the report, such as "content folder /x/content"
    TableManager::TextSource tables;
    // The built-in string table's text, or nothing with builtinError saying why.
    std::optional<std::string> builtinStrings;
    std::string builtinError;
    // Whether an asset is shipped at a game path such as "sound/click.wav" (letter case
    // ignored, as the bundles look assets up); empty when the source cannot tell.
    std::function<bool(const std::string& path)> hasAsset;
    // Every file below "Prefab/" (templates and animator controllers) by content path, such as
    // "Prefab/UI/HeadUp.json", and the text of a content path (letter case ignored).
    std::vector<std::string> prefabFiles;
    std::function<std::optional<std::string>(const std::string& path)> readFile;
    // Where the content files lie, so an error names the file to edit: the folder itself, or
    // the content folder the bundles were made from; empty leaves content paths as they are.
    std::string fileRoot;

    // The file to edit for a content path.
    std::string FileName(const std::string& path) const;
};

// A content folder laid out as content/ is: the game path "Tables/speedFile.txt" reads
// <folder>/Tables/speed.txt (or <folder>/Tables/speedFile.txt when only that exists), the
// built-in strings are <folder>/Texts/InternalStringTable.txt.
ContentSource FolderContent(const std::string& folder);

// The shipped bundles in a folder: the local catalogue "<platform>.local.list" names the
// bundle of each asset key, "Assets/Bundles/" + the game path. Nothing, with error set, when
// the folder holds no readable catalogue.
std::optional<ContentSource> BundleContent(const std::string& folder, std::string& error);

// The content folder of the source tree and the bundle folder of the build this was built in.
std::string DefaultContentFolder();
std::string DefaultBundleFolder();

// The content file a table's game path is made from: "Tables/speed.txt" for
// "Tables/speedFile.txt" (the bundles add "File" to the file's stem), the path itself otherwise.
std::string TableContentPath(const std::string& gamePath);

// Reads a whole file; nothing when it is missing or unreadable.
std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace zuli::content
