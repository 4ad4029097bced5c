#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "GalleryFixture.h"
#include "HeadlessLines.h"
#include "PicturePixels.h"

namespace zuli::app {
namespace {

// `zuli --screenshot F --screen attendance|ranking|record`: the program's own session and
// server, the popup over the lobby, read back from the picture.
TEST(MetaPicturesTest, TheCalendarAndBothRankingTabsAreDrawnFromTheServer) {
    struct Case {
        const char* screen;
        const char* what;
        int x, y;  // a pixel of it at 1280 x 720, y down
        bool (*looks)(Rgb);
    };
    const Case cases[] = {
        {"attendance", "today's card, claimed", 250, 215, [](Rgb c) { return c.r > 200 && c.b < 90; }},
        {"ranking", "the player's own row in gold", 1000, 600, [](Rgb c) { return c.r > c.b + 30 && c.g > c.b + 30; }},
        {"ranking", "the gold medal of the first row", 639, 234, [](Rgb c) { return c.r > 180 && c.b < 120; }},
        {"record", "the record tab chosen", 450, 165, [](Rgb c) { return c.g > 140 && c.r < 90; }},
    };
    const std::filesystem::path dir = TestUserData("meta-pictures");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        AppOptions options;
        options.screenshot = (dir / (std::string(c.screen) + ".png")).string();
        options.screen = c.screen;
        options.userData = (dir / "user").string();
        std::string err;
        ASSERT_EQ(Screenshot(options, err), 0) << c.screen << ": " << err;
        Picture shot(IMG_Load(options.screenshot.c_str()));
        ASSERT_TRUE(shot) << IMG_GetError();
        const Rgb got = PixelAt(*shot, c.x, c.y);
        EXPECT_TRUE(c.looks(got)) << c.screen << ", " << c.what << ": " << got.r << "," << got.g << "," << got.b;
    }
}

}  // namespace
}  // namespace zuli::app
