/*
 * Files each error under its table's entry in the caller's list, worded by Format.
 */
#include "tools/content_check/ContentReport.h"

namespace zuli::content {

// With row 3 and column "speed" the line starts "speedFile row 3, column speed: "; without a row
// it is "speedFile column speed: ", and without both just "speedFile: ".
std::string ContentReport::Format(std::string_view table, std::string_view row, std::string_view column,
                                  std::string_view message) {
    std::string line(table);
    if (!row.empty()) line.append(" row ").append(row);
    if (!column.empty()) line.append(row.empty() ? " column " : ", column ").append(column);
    line.append(": ").append(message);
    return line;
}

void ContentReport::Error(std::string_view table, std::string_view row, std::string_view column,
                          std::string_view message) {
    Table(table).errors.push_back(Format(table, row, column, message));
}

// Finds the entry by exact name or appends a new one, so no error is lost. Appending can move the
// entries, so references to them must not be kept across a report.
TableCheck& ContentReport::Table(std::string_view table) {
    for (TableCheck& check : tables_) {
        if (check.table == table) return check;
    }
    TableCheck& check = tables_.emplace_back();
    check.table = std::string(table);
    return check;
}

}  // namespace zuli::content
