/*
 * Checks that PixelAt and CountNear give the same answers for several pixel formats and cope with
 * coordinates off the surface.
 */
#include <SDL.h>

#include "engine/render/PixelProbe.h"
#include "gtest/gtest.h"

namespace render_test {
namespace {

using namespace engine;

TEST(PixelProbe, ReadsAnyFormatAndTreatsOutsideAsEmpty) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24}) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, format));
        ASSERT_NE(s, nullptr) << SDL_GetPixelFormatName(format);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        const SDL_Rect one{2, 1, 1, 1};
        SDL_FillRect(s.get(), &one, SDL_MapRGBA(s->format, 200, 100, 50, 255));
        EXPECT_EQ(PixelAt(*s, 2, 1), (Rgba{200, 100, 50, 255})) << SDL_GetPixelFormatName(format);
        EXPECT_EQ(PixelAt(*s, 0, 0), (Rgba{10, 20, 30, 255}));
        EXPECT_EQ(PixelAt(*s, -1, 0), Rgba{});
        EXPECT_EQ(PixelAt(*s, 4, 0), Rgba{});
        // The surface has 4 x 3 = 12 pixels, less the one repainted.
        EXPECT_EQ(CountNear(*s, {0, 0, 4, 3}, {10, 20, 30, 255}, 0), 11);
        // 198 and 102 are each exactly 2 away from the painted 200 and 100, so the tolerance is
        // inclusive.
        EXPECT_EQ(CountNear(*s, {-5, -5, 100, 100}, {198, 102, 50, 255}, 2), 1) << "clipped to the surface";
    }
}

}  // namespace
}  // namespace render_test
