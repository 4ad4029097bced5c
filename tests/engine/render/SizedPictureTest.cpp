/*
 * Checks ComposeSized, which makes a picture of a wanted size from art, either keeping the borders
 * and stretching what lies between them or stretching the whole. The art is a 60 x 60 surface
 * passed with a natural size of 30 x 30, so border widths count in natural units and not in
 * surface pixels.
 */
#include "engine/render/SizedPicture.h"

#include "RenderFixture.h"

namespace render_test {
namespace {

// 30 x 30 art: a 10-pixel blue frame around a red centre, rasterised at twice its size.
SurfacePtr PanelArt() {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30' viewBox='0 0 30 30'>"
        "<rect width='30' height='30' fill='#0000ff'/><rect x='10' y='10' width='10' height='10' fill='#ff0000'/></svg>";
    // Reads straight from svg's memory without copying it, so the string has to outlive the load.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr art(IMG_LoadSizedSVG_RW(rw, 60, 60));
    // The sized SVG loader leaves the stream open, so it is closed here.
    SDL_RWclose(rw);
    return art;
}

constexpr Rgba kClear{0, 0, 0, 0};

TEST(SizedPictureTest, CornersKeepTheirSizeAndEdgesStretch) {
    SurfacePtr art = PanelArt();
    ASSERT_NE(art, nullptr) << IMG_GetError();
    struct Probe {
        int x, y;
        Rgba want;
    };
    struct Case {
        const char* what;
        SizedLook look;
        std::vector<Probe> probes;
    };
    // At scale 2 a 10-unit border is 20 pixels, so red runs from 20 to 79 of 100. A 10-pixel
    // picture cannot hold two 10-pixel borders; they shrink to 5 each and meet, leaving no red.
    const Case cases[] = {
        {"sliced, corners 10 pixels", {{100, 60}, 10, 10, 10, 10, 1, true},
         {{9, 30, kBlue}, {10, 30, kRed}, {89, 30, kRed}, {90, 30, kBlue}, {50, 9, kBlue}, {50, 10, kRed}, {50, 50, kBlue}}},
        {"sliced at twice the scale", {{100, 60}, 10, 10, 10, 10, 2, true},
         {{19, 30, kBlue}, {20, 30, kRed}, {79, 30, kRed}, {80, 30, kBlue}}},
        {"hollow", {{100, 60}, 10, 10, 10, 10, 1, false}, {{50, 30, kClear}, {5, 30, kBlue}}},
        {"borders shrink to fit", {{10, 10}, 10, 10, 10, 10, 1, true}, {{4, 4, kBlue}, {5, 5, kBlue}}},
        {"stretched whole", {{90, 30}}, {{29, 15, kBlue}, {30, 15, kRed}, {59, 15, kRed}, {60, 15, kBlue}}},
    };
    for (const Case& c : cases) {
        const int height = SizedArtHeight(c.look, {30, 30});
        SurfacePtr picture = ComposeSized(*art, {30, 30}, c.look);
        ASSERT_NE(picture, nullptr) << c.what;
        EXPECT_EQ(picture->w, c.look.size.width) << c.what;
        EXPECT_EQ(picture->h, c.look.size.height) << c.what;
        // Sliced art is wanted at its natural height times the border scale, whatever the output
        // size; stretched art at the output height.
        EXPECT_EQ(height, c.look.sliced() ? static_cast<int>(30 * c.look.borderScale) : c.look.size.height) << c.what;
        for (const Probe& p : c.probes)
            EXPECT_EQ(PixelAt(*picture, p.x, p.y), p.want) << c.what << " at " << p.x << "," << p.y;
    }
    EXPECT_EQ(ComposeSized(*art, {30, 30}, SizedLook{{0, 10}}), nullptr) << "an empty size makes nothing";
}

}  // namespace
}  // namespace render_test
