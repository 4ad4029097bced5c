/*
 * Runs the program's screenshot mode once for each of three first screens, loads the file it wrote
 * and compares two pixels with the expected colours. One probe of each picture lies on its main
 * feature and the other on what surrounds it, so a picture that shows its background alone fails.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "GalleryFixture.h"
#include "PicturePixels.h"
#include "app/AppModes.h"

namespace zuli::app {
namespace {

// `zuli --screenshot F --screen logo|age|title`: each picture shows its screen, read back from
// the file at a few points of its own look.
TEST(StartScreenPicturesTest, EachFirstScreenIsWrittenAsItLooks) {
    struct Probe {
        const char* what;
        int x, y;  // pixels, y down
        Rgb want;
    };
    struct Case {
        const char* screen;
        Probe probes[2];
    };
    const Case cases[] = {
        {"logo", {{"the light backdrop", 20, 20, {242, 250, 255}}, {"the game's logo, fully shown", 640, 330, {42, 159, 224}}}},
        {"age", {{"the deep backdrop", 20, 20, {11, 51, 84}}, {"the keypad's check key", 945, 455, {28, 154, 145}}}},
        {"title", {{"the title logo over the scenery", 752, 250, {42, 159, 224}}, {"the scenery's floor", 640, 700, {160, 142, 99}}}},
    };
    const std::filesystem::path dir = std::filesystem::path(TestUserData("start-pictures"));
    for (const Case& c : cases) {
        // Clears an earlier run's picture, which could otherwise be read back as if this run had
        // written it.
        std::filesystem::remove_all(dir / c.screen);
        std::filesystem::create_directories(dir / c.screen);
        AppOptions options;
        options.screenshot = (dir / c.screen / "shot.png").string();
        options.screen = c.screen;
        options.userData = (dir / c.screen / "home").string();
        ASSERT_EQ(RunScreenshotMode(options, stderr), 0) << c.screen;
        SDL_Surface* shot = IMG_Load(options.screenshot.c_str());
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        for (const Probe& p : c.probes) {
            const Rgb got = PixelAt(*shot, p.x, p.y);
            // The 10 is the tolerance for small drawing differences. A miss does not leave the
            // test, so both probes are reported and the surface is still freed below.
            EXPECT_TRUE(ColourNear(got, p.want, 10)) << c.screen << ": " << p.what;
        }
        SDL_FreeSurface(shot);
    }
}

}  // namespace
}  // namespace zuli::app
