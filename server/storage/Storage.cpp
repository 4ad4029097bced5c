/*
 * Converts database values to the type a store asks for, whichever type the backend returned, and
 * builds QueryOne on top of Query.
 */
#include "server/storage/Storage.h"

namespace zuli::server {

int64_t DbRow::Int(size_t column) const {
    // A column index out of range throws instead of reading past the row.
    const DbValue& v = values_.at(column);
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    // Drops the fraction: 2.9 becomes 2.
    if (auto* d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
    if (auto* s = std::get_if<std::string>(&v)) return std::stoll(*s);
    return 0;
}

std::string DbRow::Text(size_t column) const {
    const DbValue& v = values_.at(column);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    return {};
}

bool DbRow::IsNull(size_t column) const { return std::holds_alternative<std::nullptr_t>(values_.at(column)); }

std::optional<DbRow> Transaction::QueryOne(std::string_view sql, const std::vector<DbValue>& params) {
    // Fetches the whole result before taking its first row, so the SQL itself should narrow it
    // down.
    auto rows = Query(sql, params);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

}  // namespace zuli::server
