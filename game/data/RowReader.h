#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CSVParser.h"
#include "game/data/CellRules.h"
#include "game/data/TextStore.h"

namespace zuli {

// Reads one record's cells column by column, in file order, with the cell rules. The first
// error is kept, naming the table, the record and the column; reads after it give defaults.
class RowReader {
public:
    // store keeps the cells read with KeptText; it may be null when no row keeps views.
    RowReader(std::string_view table, const CSVRecord& record, int recordNumber, int lineNumber,
              TextStore* store = nullptr);

    int32_t Int(std::string_view column) {
        const std::string_view* cell = Next(column);
        int32_t value = 0;
        if (!cell) return 0;
        if (const CellError error = ParseIntCell(*cell, value); error != CellError::None) [[unlikely]] {
            FailInt(error);
            return 0;
        }
        return value;
    }
    float Decimal(std::string_view column);
    std::string Text(std::string_view column);
    // A text cell kept in the list's store: valid as long as the list, with no allocation of
    // its own.
    std::string_view KeptText(std::string_view column) {
        assert(store_ && "KeptText needs the list's store");
        const std::string_view* cell = Next(column);
        return cell ? store_->Keep(*cell) : std::string_view();
    }
    std::vector<int32_t> IntList(std::string_view column);

    bool Ok() const { return !failed_; }
    const std::string& Error() const { return error_; }
    // Records an error against the column read last.
    void Fail(std::string_view message);

private:
    // The next cell, or nothing (with the error set) when the record is too short or failed.
    const std::string_view* Next(std::string_view column) {
        if (failed_ || column_ >= record_.size()) [[unlikely]] {
            Missing(column);
            return nullptr;
        }
        columnName_ = column;
        cell_ = record_[column_++];
        return &cell_;
    }
    void Missing(std::string_view column);
    void FailInt(CellError error);
    void FailCell(std::string_view problem);

    std::string_view table_;
    const CSVRecord& record_;
    int recordNumber_;
    int lineNumber_;
    TextStore* store_;
    size_t column_ = 0;  // number of cells taken so far
    std::string_view columnName_;
    std::string_view cell_;
    bool failed_ = false;
    std::string error_;
};

}  // namespace zuli
