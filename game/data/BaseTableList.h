#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/CSVParser.h"
#include "game/data/RowReader.h"
#include "game/data/TableResult.h"
#include "game/data/TextStore.h"

namespace zuli {

// Common base of every row class.
struct BaseTableRow {};

// Common base of every table list: it knows its table's name for error texts and fills itself
// from the table's text.
class BaseTableList {
public:
    explicit BaseTableList(std::string tableName) : tableName_(std::move(tableName)) {}
    virtual ~BaseTableList() = default;
    BaseTableList(const BaseTableList&) = delete;
    BaseTableList& operator=(const BaseTableList&) = delete;

    // Parses the text and stores its rows; stops at the first conversion error, keeping the
    // rows stored before the failing record.
    virtual TableResult SetRow(std::string_view text) {
        (void)text;
        return TableResult::Ok();
    }

    const std::string& TableName() const { return tableName_; }
    void SetTableName(std::string tableName) { tableName_ = std::move(tableName); }

protected:
    // Rows the text will most likely give, one per line, so storage can be reserved up front.
    // Capped so that a text of blank lines never reserves much more memory than it takes.
    static size_t ExpectedRows(std::string_view text, size_t rowBytes) {
        const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        return std::min(lines, 8 * text.size() / std::max<size_t>(rowBytes, 1) + 1);
    }

    // Runs read(RowReader&) for each record in order; read returns false on a failed record.
    template <class ReadRecord>
    TableResult ReadRecords(std::string_view text, ReadRecord&& read) {
        texts_.Expect(text.size());
        const CSVRecords records = CSVParser::Parse(text);
        for (auto it = records.begin(); it != records.end(); ++it) {
            RowReader reader(tableName_, *it, it.RecordNumber(), it.LineNumber(), &texts_);
            if (!read(reader) || !reader.Ok()) return TableResult::Fail(reader.Error());
        }
        return TableResult::Ok();
    }

private:
    std::string tableName_;
    TextStore texts_;  // the text cells that rows hold as views
};

}  // namespace zuli
