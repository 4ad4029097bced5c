#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/TableManager.h"
#include "tools/content_check/ContentCheck.h"

namespace zuli::content {

// Collects the errors of every table; an error names the table, the row and the column.
class ContentReport {
public:
    explicit ContentReport(std::vector<TableCheck>& tables) : tables_(tables) {}

    // row is how the row is found in the file: its key, or its id for grouped tables.
    void Error(std::string_view table, std::string_view row, std::string_view column, std::string_view message);
    void Error(std::string_view table, long long row, std::string_view column, std::string_view message) {
        Error(table, std::to_string(row), column, message);
    }

private:
    TableCheck& Table(std::string_view table);

    std::vector<TableCheck>& tables_;
};

// The reference checks, by area; each assumes every table loaded.
void CheckCourseTables(const TableManager& tables, ContentReport& report);
void CheckRunTables(const TableManager& tables, ContentReport& report);
void CheckMetaTables(const TableManager& tables, ContentReport& report);
// Texts: every key the game shows (from its own list and from table cells) in all 13 languages.
void CheckTextKeys(const TableManager& tables, ContentReport& report);
// A string table of the localstring layout: every row filled in all 13 languages, with the same
// format arguments as the English text; required lists the keys it must hold.
void CheckStringTable(const localstringList& strings, std::span<const std::string_view> required,
                      ContentReport& report);

}  // namespace zuli::content
