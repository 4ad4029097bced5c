#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/app/GalleryFixture.h"
#include "tests/app/HeadlessLines.h"
#include "tests/app/PicturePixels.h"

namespace zuli::app {
namespace {

// `zuli --screenshot F --screen lobby-tutorial|lobby-tutorial-shop|lobby-tutorial-collection`:
// a new user's lobby steps played up to the picture's, read back from it.
TEST(LobbyTutorialPicturesTest, TheStepsArePlayedUpToThePicturesOwn) {
    struct Case {
        const char* screen;
        const char* what;
        int x, y;  // a pixel of it at 1280 x 720, y down
        bool (*looks)(Rgb);
    };
    const Case cases[] = {
        {"lobby-tutorial", "the talk's window", 700, 150, [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }},
        {"lobby-tutorial", "the lobby not darkened while Pemmo talks", 1150, 600, [](Rgb c) { return c.r > 180; }},
        {"lobby-tutorial-shop", "the first suit's price in the hole", 350, 567, [](Rgb c) { return c.r > 180; }},
        {"lobby-tutorial-shop", "the next suit's price under the mask", 620, 567, [](Rgb c) { return c.r < 100; }},
        {"lobby-tutorial-collection", "the second suit's badge in the hole", 470, 218, [](Rgb c) { return c.b > 150; }},
        {"lobby-tutorial-collection", "the first suit's badge under the mask", 250, 218, [](Rgb c) { return c.b < 100; }},
    };
    const std::filesystem::path dir = TestUserData("lobby-tutorial-pictures");
    std::filesystem::remove_all(dir);
    for (const Case& c : cases) {
        AppOptions options;
        options.screenshot = (dir / (std::string(c.screen) + ".png")).string();
        options.screen = c.screen;
        // A new user each time: the steps buy their costume on the way.
        options.userData = (dir / "user" / std::to_string(&c - cases)).string();
        std::filesystem::create_directories(options.userData);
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
