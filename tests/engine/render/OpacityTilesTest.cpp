/*
 * Checks how a picture's alpha is summed up in 16 x 16 squares and how an area of it is then split
 * into the parts worth drawing. Columns paints a test picture, Read sorts its squares by alpha,
 * and PartsOf, opaque and At answer from what the last Read found, so one object can be reused for
 * picture after picture.
 */
#include "engine/render/OpacityTiles.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Part = OpacityTiles::Part;

// A picture 16 * columns.size() wide and 32 high whose squares' alpha is given column by column
// (the same in both rows), as RGBA32 pixels of one colour.
SurfacePtr Columns(const std::vector<Uint8>& alphas, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGBA32) {
    const int w = 16 * static_cast<int>(alphas.size());
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, 32, 32, format));
    for (size_t c = 0; c < alphas.size(); ++c) {
        const SDL_Rect r{16 * static_cast<int>(c), 0, 16, 32};
        // SDL_FillRect stores the mapped value without blending, so the alpha lands in the pixels
        // as given. For a format with no alpha channel SDL_MapRGBA drops it.
        SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, 40, 90, 200, alphas[c]));
    }
    return s;
}

std::ostream& operator<<(std::ostream& os, const Part& p) {
    return os << "{" << p.x << "," << p.y << " " << p.w << "x" << p.h << "}";
}

TEST(OpacityTilesTest, LeavesOutOnlyWideClearStretches) {
    struct Case {
        const char* what;
        std::vector<Uint8> alphas;
        SDL_Rect area;
        std::vector<Part> parts;
    };
    // One clear square between two others (x 16 to 32) stays inside a part, while two in a row (x
    // 16 to 48) split it. In the fourth case the area runs from x 8 to 58, so the parts are 8 to
    // 16 and 48 to 58.
    const Case cases[] = {
        {"a narrow gap is blended over", {255, 0, 128, 0}, {0, 0, 64, 32}, {{0, 0, 48, 32}}},
        {"a wide gap is left out", {255, 0, 0, 128, 0, 0}, {0, 0, 96, 32}, {{0, 0, 16, 32}, {48, 0, 16, 32}}},
        {"clear edges are left out at any width", {0, 200, 0}, {0, 0, 48, 32}, {{16, 0, 16, 32}}},
        {"an area between the squares", {255, 0, 0, 128}, {8, 4, 50, 20}, {{8, 4, 8, 20}, {48, 4, 10, 20}}},
        {"an area past the picture is cut to it", {128}, {-4, 20, 30, 30}, {{0, 20, 16, 12}}},
        {"wholly clear", {0, 0}, {0, 0, 32, 32}, {}},
    };
    for (const Case& c : cases) {
        OpacityTiles tiles;
        tiles.Read(*Columns(c.alphas));
        std::vector<Part> parts;
        tiles.PartsOf(c.area.x, c.area.y, c.area.w, c.area.h, parts);
        EXPECT_EQ(parts, c.parts) << c.what;
    }
}

TEST(OpacityTilesTest, KnowsAWhollyOpaquePictureAndNothingWithoutAlpha) {
    OpacityTiles tiles;
    tiles.Read(*Columns({255, 255, 255}));
    EXPECT_TRUE(tiles.opaque());
    SurfacePtr almost = Columns({255, 255, 255});
    // Index 47 is the last pixel of the first row, 3 * 16 - 1, so it falls in square (2, 0). The
    // mask clears only the lowest alpha bit, which turns 255 into 254, and square (2, 1) below
    // stays as it was.
    static_cast<Uint32*>(almost->pixels)[47] &= 0x00ffffffu | (254u << 24);
    tiles.Read(*almost);
    EXPECT_FALSE(tiles.opaque()) << "one pixel of alpha 254";
    EXPECT_EQ(tiles.At(2, 0), OpacityTiles::Kind::Mixed);
    EXPECT_EQ(tiles.At(2, 1), OpacityTiles::Kind::Opaque);

    // Without an alpha channel (or with a colour key) SDL's texture may differ from the pixels.
    tiles.Read(*Columns({0, 255}, SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(tiles.empty());
    EXPECT_FALSE(tiles.opaque());
    SurfacePtr keyed = Columns({0, 255});
    SDL_SetColorKey(keyed.get(), SDL_TRUE, SDL_MapRGBA(keyed->format, 40, 90, 200, 255));
    tiles.Read(*keyed);
    EXPECT_TRUE(tiles.empty());
    std::vector<Part> parts;
    tiles.PartsOf(0, 0, 32, 32, parts);
    EXPECT_EQ(parts, (std::vector<Part>{{0, 0, 32, 32}})) << "an unknown picture is drawn whole";
}

}  // namespace
}  // namespace engine
