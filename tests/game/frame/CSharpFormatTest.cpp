/*
 * Checks that numbers and texts come out as C#'s ToString and string.Format would write them. The
 * layers are tested from the inside out: default forms first, then standard and custom format
 * strings for one value, then composite strings whose items may carry such formats. The functions
 * append to the caller's string and report failure through their return value and an error text.
 * Malformed composites must still leave something readable in the output.
 */
#include "game/frame/localisation/CSharpFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zuli {
namespace {

std::string Default(const FormatArg& arg) {
    std::string out;
    CSharpFormat::AppendDefault(out, arg);
    return out;
}

// A refused format is recorded as a failure with its reason, but the test goes on, so the
// remaining rows of a table are still checked.
std::string Formatted(const FormatArg& arg, std::string_view format) {
    std::string out, error;
    EXPECT_TRUE(CSharpFormat::AppendFormatted(out, arg, format, error)) << format << ": " << error;
    return out;
}

struct Case {
    FormatArg value;
    const char* expected;
};

TEST(CSharpFormatTest, DefaultFormsAreThoseOfToString) {
    // Floating values print the fewest digits that read back as the same value, so float and
    // double versions of 1/3 differ in length. Double switches to an exponent at 1E+15; float does
    // so at 1E+07, yet 16777216 stays plain because it needs all eight of its digits. Small values
    // switch below 0.0001. Negative zero loses its sign. An unsigned char prints as a number, a
    // char as text, and a null string as nothing.
    const Case cases[] = {
        {0, "0"},
        {-42, "-42"},
        {int64_t{INT64_MIN}, "-9223372036854775808"},
        {uint64_t{UINT64_MAX}, "18446744073709551615"},
        {static_cast<unsigned char>(200), "200"},
        {0.0, "0"},
        {-0.0, "0"},
        {100.0, "100"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.1f, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {1.0f / 3, "0.33333334"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::nan(""), "NaN"},
        {true, "True"},
        {false, "False"},
        {'x', "x"},
        {"text", "text"},
        {static_cast<const char*>(nullptr), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Default(c.value), c.expected) << c.expected;
}

TEST(CSharpFormatTest, StandardFormats) {
    struct Row {
        FormatArg value;
        const char* format;
        const char* expected;
    };
    // Halves round away from zero, judged on the printed decimal digits: 1.005 gives 1.01 although
    // the stored double lies slightly below it. A negative that rounds to zero loses its sign, as
    // -0.001 does. N and F default to two decimals. D pads the digits without counting the sign,
    // so -5 with D3 is -005. The case of G carries over to the exponent. Texts, booleans, NaN and
    // infinities ignore the format.
    const Row rows[] = {
        {12.345, "N2", "12.35"},
        {12.345f, "N2", "12.35"},
        {1.005, "N2", "1.01"},
        {0.125, "N2", "0.13"},
        {2.5, "N0", "3"},
        {-2.5, "N0", "-3"},
        {-0.005, "N2", "-0.01"},
        {-0.001, "N2", "0.00"},
        {1234567.891, "N2", "1,234,567.89"},
        {999999.5, "N0", "1,000,000"},
        {-1234, "N0", "-1,234"},
        {0, "N0", "0"},
        {5, "N2", "5.00"},
        {1234, "N", "1,234.00"},
        {0.5, "n1", "0.5"},
        {1e20, "N0", "100,000,000,000,000,000,000"},
        {2.25, "F1", "2.3"},
        {0.5, "F0", "1"},
        {1234.5678, "F", "1234.57"},
        {-7, "F3", "-7.000"},
        {42, "D4", "0042"},
        {-5, "D3", "-005"},
        {12345, "D", "12345"},
        {0, "D2", "00"},
        {12345, "G3", "1.23E+04"},
        {12345, "g3", "1.23e+04"},
        {0.000123456, "G2", "0.00012"},
        {1.5, "G", "1.5"},
        {std::nan(""), "N2", "NaN"},
        {-std::numeric_limits<double>::infinity(), "F2", "-Infinity"},
        {"text", "N2", "text"},
        {true, "D5", "True"},
    };
    for (const Row& r : rows) EXPECT_EQ(Formatted(r.value, r.format), r.expected) << r.format;
}

TEST(CSharpFormatTest, CustomFormats) {
    struct Row {
        FormatArg value;
        const char* format;
        const char* expected;
    };
    // A # prints nothing where there is no digit, so 0 with #,### is empty, while 0 forces one. A
    // comma between digits groups them, but each one after the last digit divides by 1000:
    // 1234567890 with two becomes 1234.57 and rounds to 1,235. Percent multiplies by 100 first.
    // Sections are positive, negative and zero, chosen after rounding, so 0.4 lands in the zero
    // section. An empty negative section falls back to the first and keeps the minus sign.
    const Row rows[] = {
        {12345, "#,###", "12,345"},
        {1234, "#,###", "1,234"},
        {5, "#,###", "5"},
        {0, "#,###", ""},
        {1234567, "#,##0", "1,234,567"},
        {3.14159, "0.00", "3.14"},
        {2.5, "0.##", "2.5"},
        {2.0, "0.##", "2"},
        {0.5, "#.00", ".50"},
        {12.5, ".00", "12.50"},
        {7, "00", "07"},
        {123, "0", "123"},
        {0.256, "0%", "26%"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567890, "#,##0,,", "1,235"},
        {1234, "'$'#,##0", "$1,234"},
        {1234, "\"x\"0", "x1234"},
        {5, "\\#0", "#5"},
        {1234, "00-00", "12-34"},
        {-5, "0", "-5"},
        {-5, "0;(0)", "(5)"},
        {-0.4, "0;(0)", "0"},
        {0, "#;;zero", "zero"},
        {-5, "#;;zero", "-5"},
        {0.4, "#;-#;nil", "nil"},
        {5, "a;b;c;d", "a"},
        {0, "a;b;c;d", "c"},
        {-1.5, "0.0;minus 0.0", "minus 1.5"},
        {std::nan(""), "#,##0", "NaN"},
        {uint64_t{UINT64_MAX}, "#,##0", "18,446,744,073,709,551,615"},
    };
    // The UINT64_MAX row also guards precision: its 20 digits would not survive a detour through
    // double.
    for (const Row& r : rows) EXPECT_EQ(Formatted(r.value, r.format), r.expected) << r.format;
}

TEST(CSharpFormatTest, CompositeReplacesItemsAndEscapes) {
    struct Row {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // Items may repeat and come in any order. Doubled braces stand for one, so {{{0}}} is a
    // literal brace, an item and a literal brace. A positive width pads on the left, a negative
    // one on the right, and a value wider than that is never cut: 1234 in width 2 stays whole.
    // Width applies after formatting, so 1,234.50 gets two spaces to reach 10.
    const Row rows[] = {
        {"", {}, ""},
        {"no items", {1}, "no items"},
        {"{0}", {5}, "5"},
        {"{0} and {1}", {"a", 2}, "a and 2"},
        {"{1}{0}{1}", {"x", "y"}, "yxy"},
        {"{0:N2} coins", {12.345}, "12.35 coins"},
        {"{0 }", {5}, "5"},
        {"{{0}}", {5}, "{0}"},
        {"{{{0}}}", {7}, "{7}"},
        {"a}}b{{c", {}, "a}b{c"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,2}]", {1234}, "[1234]"},
        {"{0,10:N2}", {1234.5}, "  1,234.50"},
    };
    for (const Row& r : rows) {
        // The text already in the string shows that the result is appended and does not replace
        // it.
        std::string out = "prefix:";
        std::string error;
        EXPECT_TRUE(CSharpFormat::AppendComposite(out, r.format, r.args, error))
            << r.format << ": " << error;
        EXPECT_EQ(out, std::string("prefix:") + r.expected) << r.format;
    }
}

TEST(CSharpFormatTest, MalformedCompositeGivesTheFormatWithAMarker) {
    struct Row {
        const char* format;
        std::vector<FormatArg> args;
        const char* reason;
    };
    // Positions count from 0, so the brace in "total {" is at 6. Argument numbers do too: {1} with
    // one argument is out of range. An item cannot be nested in another's format, so {0:N{1}}
    // counts as unclosed. Oversized precisions, widths and argument numbers are refused.
    const Row rows[] = {
        {"{0", {1}, "unclosed '{' at 0"},
        {"total {", {}, "expected an argument number after '{' at 6"},
        {"a } b", {}, "unescaped '}'"},
        {"}", {}, "unescaped '}'"},
        {"{x}", {1}, "expected an argument number"},
        {"{-1}", {1}, "expected an argument number"},
        {"{1}", {1}, "argument 1 of 1 given at 0"},
        {"{0} {3}", {1, 2}, "argument 3 of 2 given at 4"},
        {"{0:N2", {1.0}, "unclosed '{'"},
        {"{0:N{1}}", {1.0, 2}, "unclosed '{'"},
        {"{0:Q}", {1}, "unsupported format \"Q\""},
        {"{0:D2}", {1.5}, "needs an integer"},
        {"{0:N1000}", {1.5}, "precision"},
        {"{0,}", {1}, "bad alignment"},
        {"{0,99999}", {1}, "bad alignment"},
        {"{9999999}", {1}, "expected an argument number"},
    };
    for (const Row& r : rows) {
        std::string out = "kept ";
        std::string error;
        EXPECT_FALSE(CSharpFormat::AppendComposite(out, r.format, r.args, error)) << r.format;
        // The whole format must follow the kept text unchanged. For "{0} {3}" this means the valid
        // first item does not appear filled in, although the failure comes only at the second.
        std::string start = std::string("kept ") + r.format + std::string(CSharpFormat::kErrorMarker);
        EXPECT_EQ(out.rfind(start, 0), 0u) << out;
        EXPECT_EQ(out.back(), ']') << out;
        EXPECT_NE(out.find(r.reason), std::string::npos) << out;
        // The error text carries both the reason and the format, so it can be understood without
        // the output string.
        EXPECT_NE(error.find(r.reason), std::string::npos) << error;
        EXPECT_NE(error.find(r.format), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace zuli
