/*
 * Pins down how the text of a table cell becomes a value and how a bad cell is reported. The first
 * tests call the parse functions for integers, decimals and integer lists, each with a table of
 * cells, expected errors and values. The later ones go through CSVParser or CSVReader and
 * RowReader, where a failed cell must turn into a message that names its table, record and column.
 * The output value is compared only when parsing succeeds, so what it holds after an error is left
 * open.
 */
#include "game/data/CellRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CSVParser.h"
#include "game/data/RowReader.h"

namespace zuli {
namespace {

// Blanks around a number are skipped, but a cell of blanks alone is an error, while an empty cell
// counts as 0. One sign is allowed and needs a digit after it. Hex, exponents and fractions are
// refused rather than read up to the first odd character.
TEST(CellRulesTest, IntegerCells) {
    struct Case {
        const char* cell;
        CellError error;
        int32_t value;
    };
    // The lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit a
    // 32-bit int, and the minus is applied only after the literal is read.
    const Case cases[] = {
        {"", CellError::None, 0},
        {"12", CellError::None, 12},
        {"12 ", CellError::None, 12},
        {" \t-7", CellError::None, -7},
        {"+5", CellError::None, 5},
        {"2147483647", CellError::None, 2147483647},
        {"-2147483648", CellError::None, -2147483647 - 1},
        {"2147483648", CellError::OutOfRange, 0},
        {"-99999999999", CellError::OutOfRange, 0},
        {"1.5", CellError::NotANumber, 0},
        {"abc", CellError::NotANumber, 0},
        {"1 2", CellError::NotANumber, 0},
        {" ", CellError::NotANumber, 0},
        {"+", CellError::NotANumber, 0},
        {"-", CellError::NotANumber, 0},
        {"+-5", CellError::NotANumber, 0},
        {"0x10", CellError::NotANumber, 0},
        {"1e3", CellError::NotANumber, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no successful case expects, so a parser that reports success without
        // writing the result fails, even for the empty cell with its 0.
        int32_t value = -1;
        EXPECT_EQ(ParseIntCell(c.cell, value), c.error) << '"' << c.cell << '"';
        if (c.error == CellError::None) {
            EXPECT_EQ(value, c.value) << '"' << c.cell << '"';
        }
    }
}

// Stricter than integers about blanks: "1.5 " is refused where "12 " passes. The decimal sign is
// the point, whatever the locale, and the words inf and nan are not numbers here.
TEST(CellRulesTest, DecimalCells) {
    struct Case {
        const char* cell;
        CellError error;
        float value;
    };
    // The two ends of the range differ. 1e-50 is too small for a float and quietly becomes 0,
    // while 1e39 lies above the largest float, about 3.4e38, and is an error.
    const Case cases[] = {
        {"", CellError::None, 0.0f},
        {"1.5", CellError::None, 1.5f},
        {"-0.25", CellError::None, -0.25f},
        {"+3", CellError::None, 3.0f},
        {"1e3", CellError::None, 1000.0f},
        {"2.5E-1", CellError::None, 0.25f},
        {".5", CellError::None, 0.5f},
        {"5.", CellError::None, 5.0f},
        {"1e-50", CellError::None, 0.0f},
        {"1,5", CellError::NotANumber, 0.0f},
        {"inf", CellError::NotANumber, 0.0f},
        {"nan", CellError::NotANumber, 0.0f},
        {"0x1p3", CellError::NotANumber, 0.0f},
        {"1e", CellError::NotANumber, 0.0f},
        {"e5", CellError::NotANumber, 0.0f},
        {".", CellError::NotANumber, 0.0f},
        {"1.5 ", CellError::NotANumber, 0.0f},
        {"--1", CellError::NotANumber, 0.0f},
        {"1e39", CellError::OutOfRange, 0.0f},
    };
    for (const Case& c : cases) {
        float value = -1.0f;
        EXPECT_EQ(ParseDecimalCell(c.cell, value), c.error) << '"' << c.cell << '"';
        if (c.error == CellError::None) {
            EXPECT_FLOAT_EQ(value, c.value) << '"' << c.cell << '"';
        }
    }
}

// Each piece between semicolons follows the integer rules for blanks and signs, except that it may
// not be empty. So an empty cell is an error here, though it means 0 for a single integer, and one
// bad piece fails the whole cell.
TEST(CellRulesTest, IntegerListCells) {
    struct Case {
        const char* cell;
        CellError error;
        std::vector<int32_t> values;
    };
    const Case cases[] = {
        {"3;4;5", CellError::None, {3, 4, 5}},
        {"7", CellError::None, {7}},
        {"3; 4 ;-5", CellError::None, {3, 4, -5}},
        {"", CellError::EmptyPiece, {}},
        {"3;;4", CellError::EmptyPiece, {}},
        {"3;", CellError::EmptyPiece, {}},
        {";3", CellError::EmptyPiece, {}},
        {"3;x", CellError::NotANumber, {}},
        {"3;99999999999", CellError::OutOfRange, {}},
    };
    for (const Case& c : cases) {
        // The 99 shows whether the parser replaces the list: if it only appended, "7" would give
        // 99 and 7.
        std::vector<int32_t> values{99};
        EXPECT_EQ(ParseIntListCell(c.cell, values), c.error) << '"' << c.cell << '"';
        if (c.error == CellError::None) {
            EXPECT_EQ(values, c.values) << '"' << c.cell << '"';
        }
    }
}

// Reads every record of the text as (int, decimal, int list, text) and returns the first error.
std::string FirstError(std::string_view text) {
    const CSVRecords records = CSVParser::Parse(text);
    // Walks with the iterator itself because the record and line numbers come from it and not from
    // the record.
    for (auto it = records.begin(); it != records.end(); ++it) {
        RowReader reader("testFile", *it, it.RecordNumber(), it.LineNumber());
        reader.Int("id");
        reader.Decimal("speed");
        reader.IntList("ids");
        reader.Text("res");
        // One check after all four reads is enough, since the reader keeps its first error while
        // the later cells are read.
        if (!reader.Ok()) return reader.Error();
    }
    return {};
}

// Record and line numbers are counted apart: in the first case the blank line raises the line to 3
// while the bad row is still record 2. A short record is reported by the column that is missing,
// here column 4 of 3.
TEST(RowReaderTest, ErrorsNameTableRecordAndColumn) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"1,1.5,3,a\n\nx,1.5,3,a",
         {"Table \"testFile\"", "record 2 (line 3)", "column 1 \"id\"", "\"x\" is not an integer"}},
        {"1,1.5,3,a\n2,fast,3,a", {"record 2 (line 2)", "column 2 \"speed\"", "\"fast\" is not a decimal number"}},
        {"1,1.5,,a", {"record 1", "column 3 \"ids\"", "is empty"}},
        {"1,1.5,3;;4,a", {"column 3 \"ids\"", "empty piece"}},
        {"1,1.5,3;4000000000,a", {"column 3 \"ids\"", "outside the 32-bit range"}},
        {"1,1.5,3", {"record 1", "column 4 \"res\"", "missing, the record has only 3 columns"}},
        // Binary and long cells are echoed escaped and cut, never raw.
        {"\x01\x1b[2J\xff,1.5,3,a", {"column 1 \"id\"", "\"\\x01\\x1b[2J\\xff\" is not an integer"}},
        {"1,1.5,3,a\n2,1.5,3;5555555555555555555555555555555555555555555555555555,a",
         {"column 3 \"ids\"", "\"3;55555555555555555555555555555555555555... (54 bytes)\""}},
    };
    for (const Case& c : cases) {
        const std::string error = FirstError(c.text);
        // Looks for each part on its own, so the wording between the parts may change without
        // breaking the test.
        for (const std::string& part : c.parts) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST(RowReaderTest, ExtraCellsAreIgnoredAndTheFirstErrorStays) {
    EXPECT_EQ(FirstError("1,1.5,3,a,whatever,more"), "");

    // The first three cells all fail their type: two words and an empty list. Each read still
    // returns a plain 0 or an empty list, so callers can go on reading, and the message must keep
    // naming column 1.
    const std::string text = "bad,worse,,";
    CSVReader parser(text);
    ASSERT_TRUE(parser.Next());
    RowReader reader("testFile", parser.Record(), 1, 1);
    EXPECT_EQ(reader.Int("id"), 0);
    EXPECT_EQ(reader.Decimal("speed"), 0.0f);
    EXPECT_TRUE(reader.IntList("ids").empty());
    EXPECT_NE(reader.Error().find("column 1 \"id\""), std::string::npos) << reader.Error();
}

}  // namespace
}  // namespace zuli
