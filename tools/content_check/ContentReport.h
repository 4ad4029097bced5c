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

    // The line an error is reported with.
    static std::string Format(std::string_view table, std::string_view row, std::string_view column,
                              std::string_view message);

private:
    TableCheck& Table(std::string_view table);

    std::vector<TableCheck>& tables_;
};

}  // namespace zuli::content
