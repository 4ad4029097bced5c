/*
 * Compares text drawn from cached glyphs with the same text drawn by SDL_ttf in one piece, and
 * checks what the cache keeps and forgets. The first test lays out the shipped tables, then sets
 * widths and pixels against a reference picture built here straight from SDL_ttf. The other two
 * use a font library of their own, because they count cached glyphs, words and bytes and must
 * start from an empty cache.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "ShippedTexts.h"
#include "SystemFonts.h"
#include "engine/text/TextRaster.h"

namespace engine {
namespace {

// The block as the rasteriser itself draws it: each run shaped and rendered whole by SDL_ttf.
SurfacePtr RenderedWhole(FontLibrary& fonts, const TextLayoutResult& layout, const TextLayoutSettings& settings) {
    const TextPictureSize size = TextPictureSizeOf(layout, settings);
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(canvas.get(), nullptr, 0);
    const int pad = std::max(0, settings.outline);
    // The outline pass goes first over all lines, so that the fill lies on top of it, even where
    // the outline of one run reaches into its neighbour.
    for (const bool outlinePass : {true, false}) {
        if (outlinePass && pad == 0) continue;
        for (const TextLine& line : layout.lines) {
            for (uint32_t r = 0; r < line.runCount; ++r) {
                const GlyphRun& run = layout.runs[line.firstRun + r];
                TTF_Font* font = fonts.Font(run.face, run.style.size, run.style.bold, outlinePass ? pad : 0);
                const TextColor c = outlinePass ? settings.outlineColor : run.style.color;
                // begin and end are byte offsets into the UTF-8 text, with end just past the run.
                const std::string text = layout.text.substr(run.begin, run.end - run.begin);
                SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a}));
                // SDL_ttf returns null when it cannot render the run, for example when the text
                // has no width; such a run adds nothing to the picture.
                if (!glyphs) continue;
                glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                TTF_Font* plain = fonts.Font(run.face, run.style.size, run.style.bold);
                // Runs of different faces share one baseline. With a line ascent of 20 and a face
                // ascent of 15, the run's surface starts 5 pixels below the top of the line. The
                // ascent comes from the font without outline, so both passes use the same
                // baseline.
                const int top = line.y + line.ascent - TTF_FontAscent(plain);
                // An outlined surface is larger by pad on each side. Moving it back by pad cancels
                // the canvas margin, so the outline starts at run.x and the fill at pad + run.x,
                // in the middle of it.
                const int shift = outlinePass ? -pad : 0;
                BlendOver(*canvas, *glyphs, pad + run.x + shift, pad + top + shift);
            }
        }
    }
    return canvas;
}

struct Difference {
    int pixels = 0;  // alpha differing by more than a rounding step
    int worst = 0;
};

// Both surfaces must have the same size and 32-bit pixels with alpha in the top byte, since the
// loops take their limits from a alone. Rows are found through each surface's own pitch, which may
// differ. Colour is not compared.
Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a.pixels) + y * a.pitch);
        const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) {
            const int diff = std::abs(static_cast<int>(ra[x] >> 24) - static_cast<int>(rb[x] >> 24));
            d.worst = std::max(d.worst, diff);
            if (diff > 2) ++d.pixels;
        }
    }
    return d;
}

// Every shipped text in every language, drawn from the glyph cache, measures and looks as the
// rasteriser draws it whole: the same width for every run, and pixels that differ in a few
// places where glyphs touch (more where their outlines overlap).
TEST(GlyphCache, ShippedTextsMeasureAndDrawAsTheRasteriserDoes) {
    FontLibrary& fonts = test::SystemFonts();
    TextLayout layout(fonts);
    TextLayoutResult result;
    struct Look {
        int size;
        bool bold;
        int outline;
    };
    // Plain, bold and outlined text take turns. A row has 13 languages and 13 % 3 is 1, so each
    // row starts one look later than the row before, and a language meets all three looks within
    // three rows.
    const Look looks[] = {{18, false, 0}, {30, true, 0}, {24, false, 2}};
    int runs = 0, otherWidths = 0, texts = 0;
    for (const char* table : test::kShippedTextTables) {
        for (const auto& row : test::ReadTable(table)) {
            // One key and 13 languages. The check is fatal because row[c + 1] below would read
            // past the end of a shorter row.
            ASSERT_EQ(row.size(), 14u) << table << ": " << row[0];
            for (size_t c = 0; c < std::size(test::kColumns); ++c) {
                const Look& look = looks[(texts++) % std::size(looks)];
                TextStyle style;
                style.size = look.size;
                style.bold = look.bold;
                const TextLayoutSettings settings{.maxWidth = 700, .outline = look.outline};
                layout.Build(ParseRichText(row[c + 1], style), fonts.Chain(test::kColumns[c]), settings, result);
                // Widths are checked run by run against SDL_ttf and only counted, so one wrong
                // face gives a single total at the end and not thousands of messages.
                for (const GlyphRun& run : result.runs) {
                    TTF_Font* font = fonts.Font(run.face, run.style.size, run.style.bold);
                    const std::string text = result.text.substr(run.begin, run.end - run.begin);
                    int w = 0, h = 0;
                    TTF_SizeUTF8(font, text.c_str(), &w, &h);
                    ++runs;
                    if (run.width != w) ++otherWidths;
                }
                // An empty text has no picture to compare.
                if (result.width <= 0) continue;
                const SurfacePtr cached = RasteriseText(fonts, result, settings);
                const SurfacePtr whole = RenderedWhole(fonts, result, settings);
                ASSERT_TRUE(cached && whole);
                // The limit grows with the picture. At 200 by 40, which is 8,000 pixels, fewer
                // than 40 may differ without an outline and fewer than 500 with one.
                const Difference d = Compare(*cached, *whole);
                // Outlines of touching glyphs overlap, and the rasteriser joins them its own way.
                EXPECT_LT(d.pixels * (look.outline ? 16 : 200), cached->w * cached->h)
                    << test::kColumns[c] << " " << row[0] << " (" << d.pixels << " pixels, worst " << d.worst << ")";
            }
        }
    }
    EXPECT_EQ(otherWidths, 0) << otherWidths << " of " << runs << " runs";
    // A table that cannot be opened yields no rows, and the checks above would then pass without
    // testing anything.
    EXPECT_GT(runs, 3000);
}

// A counter's next values come from glyphs made once; a Devanagari text is shaped once and then
// drawn from its kept picture; digits in the Devanagari face need no shaping.
TEST(GlyphCache, KeepsGlyphsAndShapedTexts) {
    FontLibrary fonts;
    ASSERT_TRUE(AddSystemFonts(fonts)) << fonts.lastError();
    GlyphCache& cache = fonts.glyphs();
    TTF_Font* latin = fonts.Font(fonts.Chain("en")[0], 22);
    TTF_Font* deva = fonts.Font(fonts.Chain("hi")[0], 22);
    ASSERT_TRUE(latin && deva);
    const auto sized = [](TTF_Font* font, const std::string& text) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return w;
    };
    // Draws into a buffer just as wide as the cache says the text is, and counts the nearly solid
    // pixels, so a blank or very faint result gives a low number.
    const auto draw = [&](TTF_Font* font, const std::string& text) {
        CoverageBuffer ink;
        ink.Reset(cache.Width(font, text), TTF_FontHeight(font));
        cache.Draw(font, text, ink, 0, 0);
        return std::count_if(ink.pixels.begin(), ink.pixels.begin() + ink.width * ink.height,
                             [](uint8_t a) { return a > 200; });
    };

    // The values run from 0 to 13,563 in steps of 137, so the digits keep changing while the words
    // around them stay the same. Latin and Cyrillic letters share one font here.
    for (int n = 0; n < 100; ++n) {
        const std::string text = "Score " + std::to_string(n * 137) + " Привет";
        EXPECT_EQ(cache.Width(latin, text), sized(latin, text)) << text;
        EXPECT_GT(draw(latin, text), 100) << text;
    }
    const size_t glyphs = cache.glyphCount();
    EXPECT_GT(draw(latin, "Score 98,765 Привет"), 100);
    EXPECT_EQ(cache.glyphCount(), glyphs);
    // Text in this face went through single glyphs, with no shaped word stored.
    EXPECT_EQ(cache.wordCount(), 0u);

    const std::string coins = "सिक्के 1,234";
    EXPECT_EQ(cache.Width(deva, coins), sized(deva, coins));
    EXPECT_GT(draw(deva, coins), 50);
    // Drawn a second time on purpose: the word count below must still be 1, so the repeat did not
    // add another shaped picture.
    EXPECT_GT(draw(deva, coins), 50);
    EXPECT_EQ(cache.wordCount(), 1u);
    // Digits alone in the Devanagari face measure correctly and leave the word count as it was.
    EXPECT_EQ(cache.Width(deva, "12,345"), sized(deva, "12,345"));
    EXPECT_EQ(cache.wordCount(), 1u);
}

// A label scaled by an animation asks for a new size every frame: the pictures kept stay within
// the budget, forgotten and made again as they come, and still measure and draw as before.
TEST(GlyphCache, PicturesOfEverySizeStayWithinTheBudget) {
    FontLibrary fonts;
    ASSERT_TRUE(AddSystemFonts(fonts)) << fonts.lastError();
    GlyphCache& cache = fonts.glyphs();
    // 65,536 bytes, small enough that the sweep over sizes below has to push pictures out.
    constexpr size_t kBudget = 64 << 10;
    cache.SetPictureBudget(kBudget);
    const auto ink = [&](TTF_Font* font, const std::string& text) {
        CoverageBuffer out;
        out.Reset(cache.Width(font, text), TTF_FontHeight(font));
        cache.Draw(font, text, out, 0, 0);
        return std::vector<uint8_t>(out.pixels.begin(), out.pixels.begin() + out.width * out.height);
    };
    TTF_Font* first = fonts.Font(fonts.Chain("en")[0], 40);
    TTF_Font* shaped = fonts.Font(fonts.Chain("hi")[0], 40);
    const std::string latin = "GOAL 1,234", deva = "सिक्के";
    // Kept byte for byte from before the sweep, to compare with the pictures that are made again
    // after it.
    const std::vector<uint8_t> latinBefore = ink(first, latin), devaBefore = ink(shaped, deva);
    for (int size = 20; size <= 120; ++size) {
        ink(fonts.Font(fonts.Chain("en")[0], size), latin);
        ink(fonts.Font(fonts.Chain("hi")[0], size), deva);
        // The bound is looser than the budget itself: 2 * 65,536 + 144,000 makes 275,072 bytes,
        // which leaves room for the large pictures in use at the moment.
        ASSERT_LE(cache.pictureBytes(), 2 * kBudget + (120 * 120 * 10)) << size;
    }
    // The Latin text has 10 different characters, so 101 sizes would leave about 1,010 glyphs if
    // none were dropped.
    EXPECT_LT(cache.glyphCount(), 200u) << "glyphs of the early sizes were forgotten";
    // The font pointers taken before the sweep are used again here, so the library has to keep
    // those fonts open while other sizes come and go.
    EXPECT_EQ(ink(first, latin), latinBefore);
    EXPECT_EQ(ink(shaped, deva), devaBefore);
}

}  // namespace
}  // namespace engine
