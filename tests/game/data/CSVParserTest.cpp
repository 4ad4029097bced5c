/*
 * Checks the CSV parser against fixed texts, against a slow parser kept here for comparison, and
 * through its iterator and reader. ParseAll turns a text into nested vectors of strings, the form
 * in which both parsers' results are compared. The fixed cases pin one rule at a time, while the
 * random texts look for mixtures that the table does not list. A change to a text rule therefore
 * has to reach the parser, the table and ReferenceParse together, or the random test reports a
 * difference.
 */
#include "game/data/CSVParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace zuli {
namespace {

using Records = std::vector<std::vector<std::string>>;

// ToStrings is called while the loop still stands on the record, so the result holds its own
// strings and stays valid after the enumeration has moved on.
Records ParseAll(std::string_view text) {
    Records records;
    for (const CSVRecord& record : CSVParser::Parse(text)) records.push_back(record.ToStrings());
    return records;
}

struct Case {
    const char* name;
    std::string text;
    Records records;
};

TEST(CSVParserTest, RecordsFollowTheTextRules) {
    const std::string bom = "\xEF\xBB\xBF";
    // A record exists once it has a delimiter or some field text. So "," gives two empty fields,
    // while a line holding only an empty pair of quotes gives no record at all. A CR without LF
    // ends no line: after a quoted ab it joins the field, but at a field start it is dropped as
    // white space.
    const Case cases[] = {
        {"plain fields", "a,b,c", {{"a", "b", "c"}}},
        {"leading space dropped, trailing kept", "a, b ,c", {{"a", "b ", "c"}}},
        {"delimiter inside quotes", "\"a,b\",c", {{"a,b", "c"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
        {"quote inside an unquoted field", "x\"y\"", {{"x\"y\""}}},
        {"text after a closing quote", "\"ab\"cd", {{"abcd"}}},
        {"quoted field at the end", "x,\"ab\"", {{"x", "ab"}}},
        {"lone CR after a closing quote", "\"ab\"\rc,d", {{"ab\rc", "d"}}},
        {"quote in a long unquoted line", "abcdefgh,ijklmnop\"q,rs", {{"abcdefgh", "ijklmnop\"q", "rs"}}},
        {"space late in a long line", "1,2,3,4,5,6,7,8, 9,10\n11", {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {"11"}}},
        {"quoted field then space and quote", "\"a\" \"b\"", {{"a \"b\""}}},
        {"space inside quotes kept", "\"  a \",b", {{"  a ", "b"}}},
        {"empty quoted field is a field start again", "\"\" x,\"\" \"y\"", {{"x", "y"}}},
        {"only a quote char", "\"\"\"\"", {{"\""}}},
        {"byte-order mark at the start", bom + "a,b\nc", {{"a", "b"}, {"c"}}},
        {"byte-order mark elsewhere is a character", "a," + bom + "b\n" + bom + "c",
         {{"a", bom + "b"}, {bom + "c"}}},
        {"LF line ends", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"CR LF line ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"lone CR inside a field stays", "a\rb,c", {{"a\rb", "c"}}},
        {"lone CR at a field start is white space", "\rab,\r", {{"ab", ""}}},
        {"multi-line quoted field keeps its line ends", "\"one\ntwo\r\nthree\",x\ny",
         {{"one\ntwo\r\nthree", "x"}, {"y"}}},
        {"last line without a line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"blank, white-space and empty-quote lines", "\n\r\n  \t\na\n \r\n\"\"\n\nb\n\n",
         {{"a"}, {"b"}}},
        {"lone delimiter gives two empty fields", ",", {{"", ""}}},
        {"trailing delimiter", "a,b,\na,b,", {{"a", "b", ""}, {"a", "b", ""}}},
        {"empty quote after a delimiter", ",\"\"", {{"", ""}}},
        {"unclosed quote runs to the end", "a,\"bc\nd,e", {{"a", "bc\nd,e"}}},
        {"unclosed empty quote yields nothing", "\"", {}},
        {"empty text", "", {}},
        {"only a byte-order mark", bom, {}},
        {"Unicode white space dropped at a field start", "\xC2\xA0" "a,\xE3\x80\x80" "b,\xE2\x80\x83" "c",
         {{"a", "b", "c"}}},
        {"other UTF-8 kept", "\xC3\xA9t\xC3\xA9,\xED\x95\x9C", {{"\xC3\xA9t\xC3\xA9", "\xED\x95\x9C"}}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which rule broke.
    for (const Case& c : cases) EXPECT_EQ(ParseAll(c.text), c.records) << c.name;
}

// The rules read literally, one character at a time, to hold the tuned parser against.
size_t ReferenceWhiteSpace(std::string_view t, size_t i) {
    // Reads past the end give 0, which matches no white-space byte, so the multi-byte tests below
    // need no length checks. The cast matters where char is signed: 0xC2 would otherwise compare
    // as a negative number.
    const auto at = [&](size_t k) { return k < t.size() ? static_cast<unsigned char>(t[k]) : 0u; };
    const unsigned c = at(i);
    // The range 0x09 to 0x0D includes LF and CR, but ReferenceParse handles line ends before it
    // asks here, so of these two only a lone CR arrives.
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    if (c == 0xC2 && (at(i + 1) == 0x85 || at(i + 1) == 0xA0)) return 2;
    if (c == 0xE1 && at(i + 1) == 0x9A && at(i + 2) == 0x80) return 3;
    // These are the UTF-8 forms of U+2000 to U+200A, U+2028, U+2029 and U+202F, which share their
    // first two bytes.
    if (c == 0xE2 && at(i + 1) == 0x80 &&
        ((at(i + 2) >= 0x80 && at(i + 2) <= 0x8A) || at(i + 2) == 0xA8 || at(i + 2) == 0xA9 || at(i + 2) == 0xAF)) {
        return 3;
    }
    if (c == 0xE2 && at(i + 1) == 0x81 && at(i + 2) == 0x9F) return 3;
    if (c == 0xE3 && at(i + 1) == 0x80 && at(i + 2) == 0x80) return 3;
    return 0;
}

// The whole state is the finished fields, the current field's text and the quote flag. There is no
// separate flag for a field start: an empty buffer outside quotes counts as one. That is why an
// empty pair of quotes followed by " x" gives "x": after the closing quote the buffer is still
// empty, so the space is dropped.
Records ReferenceParse(std::string_view t) {
    Records out;
    std::vector<std::string> record;
    std::string buffer;
    bool inQuote = false;
    // The mark is skipped only at the very start; anywhere else its bytes go into the field.
    // substr shortens itself for texts under three bytes.
    size_t i = t.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (true) {
        if (i >= t.size()) {
            // A last field without text counts only after a delimiter: "a," gives two fields, but
            // a single opening quote gives none. An unclosed quote ends here too, with what it has
            // gathered.
            if (!record.empty() || !buffer.empty()) record.push_back(buffer);
            if (!record.empty()) out.push_back(record);
            return out;
        }
        const char c = t[i];
        // The length of the line end in bytes: 1 for LF, 2 for CR LF, and 0 for anything else,
        // including a lone CR.
        const size_t lineEnd = c == '\n' ? 1 : (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 0);
        if (lineEnd && inQuote) {
            // Inside quotes a line end is text, copied as it stands, so CR LF keeps both bytes.
            buffer.append(t.substr(i, lineEnd));
            i += lineEnd;
        } else if (lineEnd) {
            i += lineEnd;
            // The same rule as at the end of the text, so blank lines leave no record behind.
            if (!record.empty() || !buffer.empty()) record.push_back(buffer);
            buffer.clear();
            if (!record.empty()) out.push_back(record);
            record.clear();
        } else if (buffer.empty() && !inQuote) {
            // A quote opens a quoted part only while the field is empty. In x"y" the quotes come
            // after x and are kept as ordinary characters by the last branch.
            if (c == '"') {
                inQuote = true;
                ++i;
            } else if (c == ',') {
                record.emplace_back();
                ++i;
            } else if (const size_t ws = ReferenceWhiteSpace(t, i)) {
                i += ws;
            } else {
                buffer += c;
                ++i;
            }
        } else if (c == ',' && !inQuote) {
            record.push_back(buffer);
            buffer.clear();
            ++i;
        } else if (c == '"' && inQuote) {
            // Two quotes inside quotes stand for one. Of four quotes in a row, the first opens,
            // the middle two give one character and the last closes.
            if (i + 1 < t.size() && t[i + 1] == '"') {
                buffer += '"';
                i += 2;
            } else {
                // The buffer is kept, so text after the closing quote joins the same field: "ab"cd
                // becomes abcd.
                inQuote = false;
                ++i;
            }
        } else {
            buffer += c;
            ++i;
        }
    }
}

TEST(CSVParserTest, AgreesWithTheRulesOnRandomTexts) {
    // Whole pieces rather than single bytes make doubled quotes, CR LF and multi-byte spaces come
    // up often. The comma stands twice to be drawn more often.
    const char* pieces[] = {"a", "bc", "12345678", ",", ",", "\"", "\"\"", " ", "\t", "\r", "\n", "\r\n",
                            "\xC2\xA0", "\xE2\x80\x83", "\xEF\xBB\xBF", "\xC3\xA9", ";"};
    constexpr int kPieces = sizeof(pieces) / sizeof(pieces[0]);
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    engine::Random random(4242);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int length = random.Range(0, 40);
        // Range leaves out its upper bound, so the index stays inside the array and a text has 0
        // to 39 pieces.
        for (int k = 0; k < length; ++k) text += pieces[random.Range(0, kPieces)];
        ASSERT_EQ(ParseAll(text), ReferenceParse(text)) << "text: " << ::testing::PrintToString(text);
    }
}

TEST(CSVParserTest, EveryEnumerationStartsOver) {
    const std::string text = "1,2\n3,4\n5,6";
    const CSVRecords records = CSVParser::Parse(text);

    auto partial = records.begin();
    ASSERT_NE(partial, records.end());
    // The first iterator is left standing on the second record while the loop below runs through
    // the same records from the start.
    ++partial;
    EXPECT_EQ((*partial)[0], "3");

    Records all;
    for (const CSVRecord& record : records) all.push_back(record.ToStrings());
    EXPECT_EQ(all, (Records{{"1", "2"}, {"3", "4"}, {"5", "6"}}));
    ++partial;
    EXPECT_EQ((*partial)[0], "5") << "an earlier enumeration goes on undisturbed";
}

TEST(CSVParserTest, CountsRecordsAndTheLinesTheyStartOn) {
    const std::string text = "a\n\n\"x\ny\"\r\n  \nb";
    struct Seen {
        std::string first;
        int record;
        int line;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    const CSVRecords records = CSVParser::Parse(text);
    for (auto it = records.begin(); it != records.end(); ++it) {
        seen.push_back({std::string((*it)[0]), it.RecordNumber(), it.LineNumber()});
    }
    const std::vector<Seen> expected = {{"a", 1, 1}, {"x\ny", 2, 3}, {"b", 3, 6}};
    EXPECT_EQ(seen, expected);
}

TEST(CSVParserTest, ReaderReusesOneBufferForLongTexts) {
    // The second field needs unescaping, so it goes through the reused buffer.
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        const std::string number = std::to_string(i);
        // For 7 this writes 7,"q""7",,x which reads back as 7, q"7, an empty field and x.
        text.append(number).append(",\"q\"\"").append(number).append("\",,x\n");
    }
    CSVReader reader(text);
    int count = 0;
    while (reader.Next()) {
        const std::string number = std::to_string(count);
        const CSVRecord& record = reader.Record();
        // The size is asserted first because the lines below index into the record.
        ASSERT_EQ(record.size(), 4u);
        ASSERT_EQ(record[0], number);
        ASSERT_EQ(record[1], std::string("q\"").append(number));
        ASSERT_EQ(record[2], "");
        ++count;
    }
    EXPECT_EQ(count, 1000);
    EXPECT_FALSE(reader.Next()) << "the end stays the end";
}

}  // namespace
}  // namespace zuli
