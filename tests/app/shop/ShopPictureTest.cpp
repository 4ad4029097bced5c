/*
 * Renders the shop and the wheel to PNG files, loads each back and compares a few chosen pixels
 * with expected colours. A failed render, load or width check ends the test at once, while a wrong
 * pixel is reported and the remaining probes still run.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "tests/app/HeadlessLines.h"
#include "tests/app/PicturePixels.h"

namespace zuli::app {
namespace {

// `zuli --screenshot F --screen shop|wheel`: the picture is written and shows the page.
TEST(ShopPictureTest, TheShopAndTheWheelAreDrawn) {
    struct Probe {
        const char* what;
        int x, y;  // pixels, y down
        Rgb want;
    };
    struct Case {
        const char* screen;
        std::vector<Probe> probes;
    };
    // The points are tied to the page layout at a width of 1280, so moving or recolouring one of
    // these elements means choosing its probe anew.
    const Case cases[] = {
        {"shop",
         {{"the header band", 640, 40, {12, 47, 79}},
          {"the sold-out stamp of the suit just bought", 329, 567, {35, 181, 166}},
          {"the coin price of the next suit", 740, 560, {210, 117, 86}}}},
        {"wheel",
         {{"a diamond pie of the wheel", 760, 300, {47, 143, 216}},
          {"the wheel's hub", 640, 390, {255, 138, 99}},
          {"the pointer's light", 640, 120, {255, 246, 168}}}},
    };
    const char* build = std::getenv("ZULI_BUILD_DIR");
    const std::filesystem::path dir = std::filesystem::path(build ? build : ".") / "screenshots";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        AppOptions options;
        // Each screen gets its own emptied user data, so neither an earlier test run nor the other
        // screen's save can change what is drawn.
        options.userData = std::string(build ? build : ".") + "/test-home/shop/picture-" + c.screen;
        std::filesystem::remove_all(options.userData);
        options.screenshot = (dir / (std::string(c.screen) + ".png")).string();
        options.screen = c.screen;
        std::string err;
        ASSERT_EQ(Screenshot(options, err), 0) << c.screen << ": " << err;
        Picture shot(IMG_Load(options.screenshot.c_str()));
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        // Checked before any probe, because at another width the fixed coordinates would land on
        // different parts of the page.
        ASSERT_EQ(shot->w, 1280);
        for (const Probe& p : c.probes) {
            const Rgb got = PixelAt(*shot, p.x, p.y);
            EXPECT_TRUE(ColourNear(got, p.want, 8)) << c.screen << ": " << p.what;
        }
    }
}

}  // namespace
}  // namespace zuli::app
