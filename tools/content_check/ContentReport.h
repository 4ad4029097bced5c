#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/content_check/ContentCheck.h"

namespace zuli::content {

// Collects the errors of every table. An error names the table, the row (its key, or its id
// in the grouped tables) and the column; a finding about a whole table leaves both empty.
class ContentReport {
public:
    explicit ContentReport(std::vector<TableCheck>& tables) : tables_(tables) {}

    void Error(std::string_view table, std::string_view row, std::string_view column, std::string_view message);
    void Error(std::string_view table, long long row, std::string_view column, std::string_view message) {
        Error(table, std::to_string(row), column, message);
    }
    // A finding about a table as a whole, such as too few rows.
    void TableError(std::string_view table, std::string_view message) {
        Error(table, std::string_view(), std::string_view(), message);
    }

    // An error line written by the caller, in a group of its own such as the templates.
    void Line(std::string_view group, std::string line);

    // The line an error is reported with.
    static std::string Format(std::string_view table, std::string_view row, std::string_view column,
                              std::string_view message);

    // The check of a table or group, added at the end when it is not there yet.
    TableCheck& Group(std::string_view name);

private:
    std::vector<TableCheck>& tables_;
};

}  // namespace zuli::content
