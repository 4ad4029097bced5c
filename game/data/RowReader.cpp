/*
 * Turns the cells of one table record into values and words the error when a cell is missing or
 * malformed. Each read takes the next cell through Next, converts it with the cell rules and, if
 * that fails, stores a message and returns a default. Columns are matched by position, so reads
 * must follow file order; the names passed in serve only the messages.
 */
#include "game/data/RowReader.h"

#include "engine/platform/ShownText.h"

namespace zuli {

namespace {

constexpr size_t kMaxQuotedCell = 40;

const char* Describe(CellError error, const char* kind) {
    switch (error) {
        case CellError::OutOfRange:
            return "is outside the 32-bit range";
        case CellError::EmptyPiece:
            return "has an empty piece (every ';'-separated integer is required)";
        default:
            return kind;
    }
}

}  // namespace

RowReader::RowReader(std::string_view table, const CSVRecord& record, int recordNumber, int lineNumber,
                     TextStore* store)
    : table_(table), record_(record), recordNumber_(recordNumber), lineNumber_(lineNumber), store_(store) {}

// Next has not advanced column_ here, hence the + 1: with three cells, the fourth read finds
// column_ at 3 and reports column 4.
void RowReader::Missing(std::string_view column) {
    // Next also comes here for every read after a failure, so this return keeps the first error.
    if (failed_) return;
    failed_ = true;
    error_ = "Table \"" + std::string(table_) + "\", record " + std::to_string(recordNumber_) + " (line " +
             std::to_string(lineNumber_) + "), column " + std::to_string(column_ + 1) + " \"" +
             std::string(column) + "\": missing, the record has only " + std::to_string(record_.size()) +
             " columns";
}

// column_ already counts the cell just read, so it is that cell's 1-based number.
void RowReader::Fail(std::string_view message) {
    if (failed_) return;
    failed_ = true;
    error_ = "Table \"" + std::string(table_) + "\", record " + std::to_string(recordNumber_) + " (line " +
             std::to_string(lineNumber_) + "), column " + std::to_string(column_) + " \"" +
             std::string(columnName_) + "\": " + std::string(message);
}

void RowReader::FailCell(std::string_view problem) {
    // Escaped: a binary cell would otherwise reach the terminal as raw bytes.
    Fail("\"" + engine::ShownText(cell_, kMaxQuotedCell) + "\" " + std::string(problem));
}

void RowReader::FailInt(CellError error) { FailCell(Describe(error, "is not an integer")); }

float RowReader::Decimal(std::string_view column) {
    const std::string_view* cell = Next(column);
    float value = 0.0f;
    if (!cell) return 0.0f;
    if (const CellError error = ParseDecimalCell(*cell, value); error != CellError::None) {
        FailCell(error == CellError::OutOfRange ? "is outside the range of a 32-bit decimal"
                                                : "is not a decimal number");
        return 0.0f;
    }
    return value;
}

std::string RowReader::Text(std::string_view column) {
    const std::string_view* cell = Next(column);
    // Copied, because the record's buffer is reused once the reader moves on.
    return cell ? std::string(*cell) : std::string();
}

std::vector<int32_t> RowReader::IntList(std::string_view column) {
    std::vector<int32_t> values;
    const std::string_view* cell = Next(column);
    if (!cell) return values;
    if (const CellError error = ParseIntListCell(*cell, values); error != CellError::None) {
        FailCell(cell->empty() ? "is empty; an integer list needs at least one integer"
                               : Describe(error, "is not a ';'-separated list of integers"));
        // Drops any integers parsed before the bad piece, so a failed list is always empty.
        values.clear();
    }
    return values;
}

}  // namespace zuli
