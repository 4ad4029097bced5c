/*
 * Checks that each language's font chain can show its texts. The first test lays out the shipped
 * tables and looks only for missing glyphs, the second goes on to draw one sample line per
 * language, and the third looks at how Devanagari is split and shaped. All three take their fonts
 * from the shared system font library.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>


#include "engine/text/TextRaster.h"
#include "ShippedTexts.h"
#include "SystemFonts.h"

namespace engine {
namespace {

// Expects 32-bit pixels with alpha in the top byte and stops at the first one that is not fully
// transparent.
bool HasInk(const SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if (row[x] >> 24) return true;
    }
    return false;
}

// Every text the game ships, in every language, has a glyph in its language's chain.
using test::kColumns;
using test::ReadTable;

TEST(LanguageCoverage, EveryShippedTextHasEveryGlyph) {
    FontLibrary& fonts = test::SystemFonts();
    TextLayout layout(fonts);
    TextLayoutResult result;
    for (const char* table : {"content/Tables/localstring.txt", "content/Texts/InternalStringTable.txt"}) {
        const auto rows = ReadTable(table);
        // A missing file reads as an empty table, and the loop below would then pass without
        // checking a single text.
        ASSERT_GT(rows.size(), 10u) << table;
        for (const auto& row : rows) {
            // A key and 13 languages; fatal, since a shorter row would be read past its end below.
            ASSERT_EQ(row.size(), 14u) << table << ": " << row[0];
            for (size_t c = 0; c < std::size(kColumns); ++c) {
                const auto spans = ParseRichText(row[c + 1], TextStyle{});
                layout.Build(spans, fonts.Chain(kColumns[c]), TextLayoutSettings{.maxWidth = 600}, result);
                EXPECT_EQ(result.missingGlyphs, 0) << table << " " << row[0] << " " << kColumns[c] << ": " << row[c + 1];
            }
        }
    }
}

TEST(LanguageCoverage, EachLanguageRendersASampleLine) {
    struct Case {
        const char* language;
        const char* line;
    };
    // The lines carry letters their language needs beyond the basic alphabet, such as ğ, İ, ı and
    // Ş for Turkish, so a chain with the wrong face shows up as missing glyphs.
    const Case cases[] = {
        {"en", "Rescue your friends!"},          {"ko", "친구를 구출하세요!"},
        {"jp", "友だちを助けよう！"},             {"cn", "营救你的朋友！"},
        {"tw", "營救你的朋友！"},                 {"ru", "Спасите друзей!"},
        {"hi", "अपने दोस्तों को बचाएँ!"},          {"de", "Rette deine Freunde! Äöüß"},
        {"fr", "Sauvez vos amis ! éèçœ"},        {"es", "¡Rescata a tus amigos! ñ"},
        {"br", "Resgate seus amigos! ãõç"},      {"it", "Salva i tuoi amici! àè"},
        {"tr", "Arkadaşlarını kurtar! ğİıŞ"},
    };
    FontLibrary& fonts = test::SystemFonts();
    TextLayout layout(fonts);
    TextLayoutResult result;
    for (const auto& c : cases) {
        const auto spans = ParseRichText(c.line, TextStyle{});
        layout.Build(spans, fonts.Chain(c.language), {}, result);
        EXPECT_EQ(result.missingGlyphs, 0) << c.language;
        // No width limit is set, so a sample must stay on one line.
        ASSERT_EQ(result.lines.size(), 1u) << c.language;
        EXPECT_GT(result.width, 50) << c.language;
        const SurfacePtr surface = RasteriseText(fonts, result, {});
        ASSERT_TRUE(surface) << c.language;
        // Layout can succeed while the picture stays blank, so the drawn pixels are checked as
        // well.
        EXPECT_TRUE(HasInk(*surface)) << c.language;
    }
}

TEST(LanguageCoverage, DevanagariIsShapedAsOneRun) {
    FontLibrary& fonts = test::SystemFonts();
    TextLayout layout(fonts);
    TextLayoutResult result;
    // Spaces and the danda stay in the Devanagari face, so the shaper sees whole words.
    const auto spans = ParseRichText("कृपया थोड़ी देर बाद। 10", TextStyle{});
    layout.Build(spans, fonts.Chain("hi"), {}, result);
    ASSERT_EQ(result.runs.size(), 1u);
    // One run is not enough: it must also use the first face of the Hindi chain, even for the
    // Latin digits at the end.
    EXPECT_EQ(result.runs[0].face, fonts.Chain("hi")[0]);
    // Shaping joins the conjunct "क्ष" into fewer glyphs than its three code points would take.
    TTF_Font* font = fonts.Font(fonts.Chain("hi")[0], 32);
    int conjunct = 0, apart = 0, h = 0;
    TTF_SizeUTF8(font, "क्ष", &conjunct, &h);
    TTF_SizeUTF8(font, "क्‌ष", &apart, &h);  // a non-joiner keeps the halant visible
    EXPECT_LT(conjunct, apart);
}

}  // namespace
}  // namespace engine
