#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/data/TableManager.h"

namespace zuli::content {

// What the check found in one table.
struct TableCheck {
    std::string table;   // the game's table name, such as "speedFile"
    bool loaded = false;
    size_t rows = 0;     // records stored (grouped tables count every row of every pattern)
    std::string detail;  // extra counts, such as "36 patterns"
    std::vector<std::string> errors;
};

struct ContentCheckResult {
    // The 24 tables in load order, then the built-in string table when it was given.
    std::vector<TableCheck> tables;

    bool Ok() const;
    size_t ErrorCount() const;
    // One line per table with its row count and error count, each error on an indented line
    // below it, and a closing summary line.
    std::vector<std::string> Lines() const;
};

// Loads the 24 tables through TableManager from the source (asked for game paths such as
// "Tables/speedFile.txt") and checks every cross-reference between them, the sound names the
// game plays and the text keys it shows. builtinStrings is the text of the built-in string
// table; it is checked too when given.
ContentCheckResult CheckContent(const TableManager::TextSource& source,
                                const std::optional<std::string>& builtinStrings = std::nullopt);

// The same for a content folder laid out as content/ is: Tables/<name>.txt and
// Texts/InternalStringTable.txt.
ContentCheckResult CheckContentFolder(const std::string& folder);

// A text source over a content folder: the game path "Tables/speedFile.txt" reads
// <folder>/Tables/speed.txt, or <folder>/Tables/speedFile.txt when only that exists.
TableManager::TextSource FolderTextSource(const std::string& folder);

}  // namespace zuli::content
