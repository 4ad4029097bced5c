/*
 * Checks line breaking, alignment, line heights, best fit and buffer reuse in TextLayout. The
 * fixture's Lay parses a marked-up string in the default style and builds it with the font chain
 * of a language; Width does the same and keeps just the width. Boxes for the wrapping cases and
 * the expected positions for alignment are measured with Width first, so they follow the fonts in
 * use.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "SystemFonts.h"

namespace engine {
namespace {

using test::LineTexts;

class TextLayoutTest : public ::testing::Test {
protected:
    // Returns a copy, so a result kept by a test survives the next call, which overwrites spans_
    // and result_. Width goes through here and overwrites them too.
    TextLayoutResult Lay(const char* text, TextLayoutSettings settings = {}, const char* language = "en") {
        spans_ = ParseRichText(text, TextStyle{});
        layout_.Build(spans_, fonts_.Chain(language), settings, result_);
        return result_;
    }
    int Width(const char* text, const char* language = "en") { return Lay(text, {}, language).width; }

    FontLibrary& fonts_ = test::SystemFonts();
    TextLayout layout_{fonts_};
    std::vector<TextSpan> spans_;
    TextLayoutResult result_;
};

TEST_F(TextLayoutTest, BreaksLinesAtSpacesCharactersAndHardBreaks) {
    struct Case {
        const char* text;
        const char* widthOf;  // the box is as wide as this text; null: no wrapping
        const char* language;
        std::vector<std::string> lines;
    };
    // The literal with \x01 is split in two because a hex escape takes in every hex digit that
    // follows, and c is one.
    const Case cases[] = {
        {"", nullptr, "en", {}},
        {"one line", nullptr, "en", {"one line"}},
        {"a\nb", nullptr, "en", {"a", "b"}},
        {"a\r\nb\n", nullptr, "en", {"a", "b", ""}},
        {"a\n\nb", nullptr, "en", {"a", "", "b"}},
        {"aaa bbb ccc", "aaa bbb", "en", {"aaa bbb", "ccc"}},
        {"aaa   bbb", "aaa", "en", {"aaa", "bbb"}},  // spaces vanish at a wrap
        {"  indented", nullptr, "en", {"  indented"}},
        {"a\tb\x01" "c", nullptr, "en", {"a bc"}},  // no boxes for control characters
        {"aaa bbb\nccc", "aaa", "en", {"aaa", "bbb", "ccc"}},
        {"<b>aaa</b> <color=#FF0000>bbb</color>", "<b>aaa</b>", "en", {"aaa", "bbb"}},
        {"あいうえお", "あい", "jp", {"あい", "うえ", "お"}},
        {"あい。う", "あい", "jp", {"あ", "い。", "う"}},  // closing marks never start a line
        {"あ「い」", "「い」", "jp", {"あ", "「い」"}},  // nor opening marks end one
        {"游戏 game", "游戏 ga", "cn", {"游戏", "game"}},
        {"친구를 구출하세요", "친구를 구출", "ko", {"친구를", "구출하세요"}},  // Hangul wraps at spaces
        {"abcdefghij", "abcd", "en", {"abcd", "efgh", "ij"}},  // too long: split between letters
        {"दोस्तोंदोस्तों", "दोस्तों", "hi", {"दोस्तों", "दोस्तों"}},  // never inside a cluster
    };
    for (const auto& c : cases) {
        TextLayoutSettings settings;
        // Measured without wrapping and in the case's own language, as another chain can give the
        // same characters other faces and widths.
        if (c.widthOf) settings.maxWidth = Width(c.widthOf, c.language);
        const auto result = Lay(c.text, settings, c.language);
        EXPECT_EQ(LineTexts(result), c.lines) << c.text;
        if (c.widthOf) {
            for (const auto& line : result.lines) EXPECT_LE(line.width, settings.maxWidth) << c.text;
        }
    }
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlockInTheBox) {
    const int wide = Width("wide line"), narrow = Width("x");
    struct Case {
        HAlign h;
        VAlign v;
        int narrowX;  // the second line's x inside the block
        int offsetX;
        int offsetYOf200;  // 0: top, 1: middle, 2: bottom
    };
    // A line's x is relative to the block, and offsetX places the block in the box. With wide 100
    // and narrow 10, centring gives the short line an x of 45 and the block an offsetX of 100 in
    // the 300 box.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0, 0},
        {HAlign::Center, VAlign::Middle, (wide - narrow) / 2, (300 - wide) / 2, 1},
        {HAlign::Right, VAlign::Bottom, wide - narrow, 300 - wide, 2},
    };
    for (const auto& c : cases) {
        TextLayoutSettings settings{.maxWidth = 300, .boxHeight = 200, .hAlign = c.h, .vAlign = c.v};
        const auto r = Lay("wide line\nx", settings);
        ASSERT_EQ(r.lines.size(), 2u);
        EXPECT_EQ(r.width, wide);
        EXPECT_EQ(r.lines[0].x, 0);
        EXPECT_EQ(r.lines[1].x, c.narrowX);
        EXPECT_EQ(r.runs[r.lines[1].firstRun].x, c.narrowX);
        EXPECT_EQ(r.offsetX, c.offsetX);
        // For a block 56 high, 144 is free, so offsetY is 0, 72 or 144.
        const int free = 200 - r.height;
        EXPECT_EQ(r.offsetY, c.offsetYOf200 == 0 ? 0 : c.offsetYOf200 == 1 ? free / 2 : free);
    }
}

TEST_F(TextLayoutTest, LineSpacingAndSizesSetLineHeights) {
    const auto single = Lay("a\nb");
    ASSERT_EQ(single.lines.size(), 2u);
    const int height = single.lines[0].height;
    EXPECT_EQ(single.lines[1].y, height);
    EXPECT_EQ(single.height, 2 * height);

    const auto doubled = Lay("a\nb", TextLayoutSettings{.lineSpacing = 2.0f});
    EXPECT_EQ(doubled.lines[1].y, 2 * height);

    // A bigger run raises its line and shares the baseline with the small one.
    const auto mixed = Lay("<size=48>A</size>a\nb");
    // Runs split at the change of size and at the line break: A, a and b.
    ASSERT_EQ(mixed.runs.size(), 3u);
    EXPECT_EQ(mixed.runs[0].style.size, 48);
    EXPECT_EQ(mixed.runs[1].style.size, 24);
    EXPECT_EQ(mixed.lines[0].ascent, TTF_FontAscent(fonts_.Font(mixed.runs[0].face, 48)));
    EXPECT_GT(mixed.lines[0].height, mixed.lines[1].height);
    EXPECT_EQ(mixed.runs[1].x, mixed.runs[0].width);

    // Bold measures with the bold face.
    EXPECT_GT(Width("<b>Bold text</b>"), Width("Bold text"));
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    const char* text = "A text far too long for the little box it is given";
    TextLayoutSettings settings{.maxWidth = 200, .boxHeight = 60, .bestFit = true, .bestFitMinSize = 8};
    const auto fitted = Lay(text, settings);
    EXPECT_LT(fitted.scale, 1.0f);
    EXPECT_LE(fitted.height, 60);
    EXPECT_LE(fitted.width, 200);
    // One pixel more would not have fitted.
    settings.bestFit = false;
    const int reference = 24;
    // The scale is turned back into a pixel size so that the same text can be laid out one pixel
    // larger, in the same width but with fitting off. Too tall there means that the next size up
    // would not have fitted.
    const int chosen = ScaledSize(reference, fitted.scale);
    TextStyle bigger;
    bigger.size = chosen + 1;
    spans_ = ParseRichText(text, bigger);
    // Built directly because Lay parses with the default style and would drop the bigger size.
    layout_.Build(spans_, fonts_.Chain("en"), settings, result_);
    EXPECT_GT(result_.height, 60);

    // Single-line labels shrink to their width instead of wrapping.
    const auto line = Lay(text, {.maxWidth = 200, .wrap = false, .bestFit = true, .bestFitMinSize = 4});
    EXPECT_EQ(line.lines.size(), 1u);
    EXPECT_LE(line.width, 200);

    // Impossible boxes stop at the smallest size.
    const auto tiny = Lay(text, {.maxWidth = 10, .boxHeight = 5, .bestFit = true, .bestFitMinSize = 12});
    // The minimum wins over the box: the text stays at 12 although the box is only 5 high.
    EXPECT_EQ(tiny.runs[0].style.size, 12);

    // Text that fits keeps its size.
    EXPECT_EQ(Lay("Short", {.maxWidth = 200, .boxHeight = 60, .bestFit = true}).scale, 1.0f);
}

TEST_F(TextLayoutTest, RelayoutReusesItsBuffers) {
    Lay("a warm-up text\nwith two lines", {.maxWidth = 100});
    // Equal data pointers show that nothing was reallocated. They are taken from result_, as the
    // copies Lay returns have buffers of their own. The second text is shorter than the first, so
    // the capacity left behind is enough for it.
    const auto* runs = result_.runs.data();
    const auto* text = result_.text.data();
    Lay("a new text\nwith two", {.maxWidth = 100});
    EXPECT_EQ(result_.runs.data(), runs);
    EXPECT_EQ(result_.text.data(), text);
}

}  // namespace
}  // namespace engine
