/*
 * Checks the pixels that blending and text drawing leave on SDL surfaces. The blending test fills
 * tiny canvases with one colour and compares whole ARGB values. The text tests take markup through
 * parsing, layout and rasterising, and keep the layout result in the fixture so that a picture can
 * be measured against the layout it came from. They look at sizes, solid colours and amounts of
 * ink, not at exact glyph images.
 */
#include "engine/text/TextRaster.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "SystemFonts.h"

namespace engine {
namespace {

SurfacePtr Canvas(int w, int h, uint32_t argb) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, argb);
    return s;
}

uint32_t Pixel(const SDL_Surface& s, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found on a byte pointer before
    // x counts whole pixels.
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch)[x];
}

TEST(TextRaster, BlendsStraightAlpha) {
    struct Case {
        uint32_t dst, src, out;
    };
    // Half over half, traced: alpha is 128 + 128 * 127 / 255, about 191 (0xBF), and each channel
    // is 255 * 128 / 191.75, about 170 (0xAA).
    const Case cases[] = {
        {0x00000000, 0x80FF0000, 0x80FF0000},  // onto nothing: the source as it is, not darkened
        {0xFF0000FF, 0xFFFF0000, 0xFFFF0000},  // opaque covers
        {0xFF0000FF, 0x00FF0000, 0xFF0000FF},  // transparent leaves
        {0xFF000000, 0x80FFFFFF, 0xFF808080},  // half white over black
        {0x80000000, 0x80FFFFFF, 0xBFAAAAAA},  // half over half
    };
    for (const auto& c : cases) {
        auto dst = Canvas(1, 1, c.dst);
        auto src = Canvas(1, 1, c.src);
        BlendOver(*dst, *src, 0, 0);
        EXPECT_EQ(Pixel(*dst, 0, 0), c.out) << std::hex << c.dst << " " << c.src;
    }
    // Clipped at every edge.
    auto dst = Canvas(4, 4, 0);
    auto src = Canvas(3, 3, 0xFFFFFFFF);
    // The source covers x -2..0 and y 3..5, so (0, 3) is the one pixel that lands on the canvas.
    BlendOver(*dst, *src, -2, 3);
    EXPECT_EQ(Pixel(*dst, 0, 3), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(*dst, 1, 3), 0u);
    EXPECT_EQ(Pixel(*dst, 0, 2), 0u);
}

class TextRasterTest : public ::testing::Test {
protected:
    // Each call overwrites spans_ and result_, so result_ describes the latest drawing.
    SurfacePtr Draw(const char* text, TextLayoutSettings settings = {}) {
        spans_ = ParseRichText(text, TextStyle{});
        layout_.Build(spans_, fonts_.Chain("en"), settings, result_);
        return RasteriseText(fonts_, result_, settings);
    }
    // The most opaque pixel's colour, where a glyph is solid.
    static uint32_t Solid(const SDL_Surface& s) {
        // Glyph edges are partly transparent, so the highest alpha picks the fill; a blank surface
        // gives 0.
        uint32_t best = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                if ((Pixel(s, x, y) >> 24) > (best >> 24)) best = Pixel(s, x, y);
        return best;
    }

    FontLibrary& fonts_ = test::SystemFonts();
    // Built from fonts_, which must therefore stay declared above it.
    TextLayout layout_{fonts_};
    std::vector<TextSpan> spans_;
    TextLayoutResult result_;
};

TEST_F(TextRasterTest, DrawsRunsInTheirColours) {
    auto red = Draw("<color=#FF0000>H</color>");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->w, result_.width);
    EXPECT_EQ(red->h, result_.height);
    EXPECT_EQ(Solid(*red), 0xFFFF0000u);
    // Markup puts alpha last and the pixel puts it first: 00FF0080 becomes 0x8000FF00.
    EXPECT_EQ(Solid(*Draw("<color=#00FF0080>H</color>")), 0x8000FF00u);
    EXPECT_FALSE(Draw(""));
}

TEST_F(TextRasterTest, OutlineSurroundsTheGlyphs) {
    TextLayoutSettings settings;
    settings.outline = 3;
    settings.outlineColor = {0, 0, 255, 255};
    auto outlined = Draw("<color=#FFFFFF>I</color>", settings);
    ASSERT_TRUE(outlined);
    // The layout size leaves the outline out; the picture adds 3 pixels on both sides.
    EXPECT_EQ(outlined->w, result_.width + 6);
    EXPECT_EQ(outlined->h, result_.height + 6);
    // Across the middle row: transparent, then outline blue, then white fill, then blue again.
    const int y = 3 + result_.lines[0].ascent / 2;
    std::string seen;
    for (int x = 0; x < outlined->w; ++x) {
        const uint32_t p = Pixel(*outlined, x, y);
        const char c = (p >> 24) < 200 ? '.' : (p & 0xFFFFFF) == 0xFFFFFF ? 'w' : (p & 0xFFFFFF) == 0x0000FF ? 'b' : '~';
        // Runs of one class collapse to a letter, so "b~w" is blue, one blended stretch, then
        // white.
        if (seen.empty() || seen.back() != c) seen += c;
    }
    EXPECT_NE(seen.find("b~w"), std::string::npos) << seen;
    EXPECT_NE(seen.find("w~b"), std::string::npos) << seen;
}

TEST_F(TextRasterTest, HugeTextIsCutToTheLargestPicture) {
    // A name typed to hurt: a thousand big letters.
    const std::string text = "<size=400>" + std::string(1000, 'W') + "</size>";
    auto s = Draw(text.c_str());
    ASSERT_TRUE(s);
    // The layout keeps its full width; the cut is made in the picture.
    EXPECT_GT(result_.width, kMaxTextSurface);
    EXPECT_EQ(s->w, kMaxTextSurface);
    EXPECT_LE(s->h, kMaxTextSurface);
    EXPECT_GT(Solid(*s) >> 24, 0u);
}

TEST_F(TextRasterTest, TypewriterShowsTheFirstCharactersInPlace) {
    spans_ = ParseRichText("<color=#FF0000>ab</color>\ncd", TextStyle{});
    layout_.Build(spans_, fonts_.Chain("en"), {}, result_);
    const int half = result_.lines[0].height;
    const auto inkIn = [](const SDL_Surface& s, int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < s.w; ++x) ink += (Pixel(s, x, y) >> 24) > 128;
        return ink;
    };
    struct Case {
        int visible;
        bool firstLine, secondLine;
    };
    // The newline takes no count: 3 shows a, b and c, and so reaches the second line. -1 shows
    // everything, and 0 still gives a surface, though a blank one.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, false}, {3, true, true}, {-1, true, true}};
    int previous = -1;
    for (const auto& c : cases) {
        auto s = RasteriseText(fonts_, result_, {}, c.visible);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->w, result_.width) << c.visible;  // the block never moves
        EXPECT_EQ(inkIn(*s, 0, half) > 0, c.firstLine) << c.visible;
        EXPECT_EQ(inkIn(*s, half, s->h) > 0, c.secondLine) << c.visible;
        const int ink = inkIn(*s, 0, s->h);
        // The cases run from least to most text, so ink may not shrink; starting at -1 lets the
        // blank first case pass.
        EXPECT_GE(ink, previous) << c.visible;
        previous = ink;
    }
}

}  // namespace
}  // namespace engine
