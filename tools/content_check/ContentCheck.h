#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/content/ContentSource.h"

namespace engine {
class ComponentRegistry;
}

namespace zuli::content {

// What the check found in one table.
struct TableCheck {
    std::string table;   // the game's table name, such as "speedFile"
    std::string file;    // the content file to edit, such as ".../Tables/speed.txt"; empty for groups
    bool loaded = false;
    size_t rows = 0;     // records stored (grouped tables count every row of every pattern)
    std::string detail;  // extra counts, such as "36 patterns"
    std::vector<std::string> errors;
};

struct ContentCheckResult {
    std::string source;  // where the content came from
    // The 24 tables in load order, the built-in string table, then the templates (rows counts
    // the templates read).
    std::vector<TableCheck> tables;

    bool Ok() const;
    size_t ErrorCount() const;
    // One line per table with its row count and error count, each error on an indented line
    // below it, and a closing summary line.
    std::vector<std::string> Lines() const;
};

// Loads the 24 tables through TableManager from the source and checks every cross-reference
// between them, the amounts of content, every text in all 13 languages and the built-in
// string table. Every template is read with the game's components, and every text key, sound
// name, picture and animator controller that the templates and the code use must exist.
ContentCheckResult CheckContent(const ContentSource& source, const engine::ComponentRegistry& components);

}  // namespace zuli::content
