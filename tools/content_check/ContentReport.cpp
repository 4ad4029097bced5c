/*
 * Each finding passes through Group, which looks up its table's TableCheck by name or appends one,
 * so errors pile up in the caller's vector in the order they are reported.
 */
#include "tools/content_check/ContentReport.h"

#include <utility>

namespace zuli::content {

std::string ContentReport::Format(std::string_view table, std::string_view row, std::string_view column,
                                  std::string_view message) {
    std::string line(table);
    if (!row.empty()) line.append(" row ").append(row);
    // Format("speedFile", "3", "speed", "too low") gives "speedFile row 3, column speed: too low".
    if (!column.empty()) line.append(row.empty() ? " column " : ", column ").append(column);
    line.append(": ").append(message);
    return line;
}

void ContentReport::Error(std::string_view table, std::string_view row, std::string_view column,
                          std::string_view message) {
    Group(table).errors.push_back(Format(table, row, column, message));
}

void ContentReport::Line(std::string_view group, std::string line) { Group(group).errors.push_back(std::move(line)); }

TableCheck& ContentReport::Group(std::string_view table) {
    for (TableCheck& check : tables_) {
        if (check.table == table) return check;
    }
    // Appending can move the vector's elements, so a returned reference holds only until the next
    // new group.
    TableCheck& check = tables_.emplace_back();
    check.table = std::string(table);
    return check;
}

}  // namespace zuli::content
