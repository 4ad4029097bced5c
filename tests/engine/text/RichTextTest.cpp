/*
 * Runs a table of marked-up strings through ParseRichText and compares the spans it yields, each a
 * piece of text with its full style. The table has tags that nest, cross or are malformed. Both
 * forms of the call are tested, the one that returns a new list and the one that fills a list
 * passed in.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr TextColor kWhite{255, 255, 255, 255};
constexpr TextColor kRed{255, 0, 0, 255};
constexpr TextColor kHalfBlue{0, 0, 255, 128};

// The defaults must equal a default TextStyle, the base the test parses with, or untagged text
// would not match.
TextSpan Span(std::string text, TextColor color = kWhite, bool bold = false, int size = 24) {
    return {std::move(text), TextStyle{color, bold, size}};
}

TEST(RichText, ParsesTagsIntoStyledSpans) {
    struct Case {
        const char* text;
        std::vector<TextSpan> spans;
    };
    // A closing tag ends its own kind: closing bold in the crossed case leaves y red, and closing
    // the inner size returns to the enclosing 10, not to the base 24.
    const Case cases[] = {
        {"", {}},
        {"plain", {Span("plain")}},
        {"a<b>b</b>c", {Span("a"), Span("b", kWhite, true), Span("c")}},
        {"<color=#FF0000>red</color>", {Span("red", kRed)}},
        {"<COLOR=\"#ff0000\">red</COLOR>", {Span("red", kRed)}},
        {"<color=#0000FF80>x</color>", {Span("x", kHalfBlue)}},
        {"<size=40>big</size>", {Span("big", kWhite, false, 40)}},
        {"<b><color=#FF0000>x</b>y</color>", {Span("x", kRed, true), Span("y", kRed)}},
        {"<size=10><size=20>a</size>b</size>", {Span("a", kWhite, false, 20), Span("b", kWhite, false, 10)}},
        // Typos and unknown tags stay visible.
        {"<colour=#FF0000>x", {Span("<colour=#FF0000>x")}},
        {"<color=#FF00>x", {Span("<color=#FF00>x")}},
        {"<size=0>x", {Span("<size=0>x")}},
        {"<size=abc>x", {Span("<size=abc>x")}},
        {"a</b>", {Span("a</b>")}},
        {"1 < 2 <b>x</b>", {Span("1 < 2 "), Span("x", kWhite, true)}},
        {"a <<b>b</b>", {Span("a <"), Span("b", kWhite, true)}},
        {"unclosed <b", {Span("unclosed <b")}},
        {"<b></b>", {}},
    };
    const TextStyle base{};
    for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.text, base), c.spans) << c.text;
    // One list reused for every text, as a changing label does: nothing of an earlier one stays.
    std::vector<TextSpan> reused;
    // The last case expects nothing and follows one that yields a span, so a list that was not
    // cleared would show.
    for (const auto& c : cases) {
        ParseRichText(c.text, base, reused);
        EXPECT_EQ(reused, c.spans) << "reused: " << c.text;
    }
}

}  // namespace
}  // namespace engine
