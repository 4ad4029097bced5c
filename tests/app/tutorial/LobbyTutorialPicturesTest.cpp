#include <filesystem>
#include <string>

#include "tests/app/GalleryFixture.h"
#include "tests/app/ScreenPictureProbes.h"

namespace zuli::app {
namespace {

// `zuli --screenshot F --screen lobby-tutorial|lobby-tutorial-shop|lobby-tutorial-collection`:
// a new user's lobby steps played up to the picture's, read back from it.
TEST(LobbyTutorialPicturesTest, TheStepsArePlayedUpToThePicturesOwn) {
    const PictureProbe probes[] = {
        {"lobby-tutorial", "the talk's window", 700, 150, [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }},
        {"lobby-tutorial", "the lobby not darkened while Pemmo talks", 1150, 600, [](Rgb c) { return c.r > 180; }},
        {"lobby-tutorial-shop", "the first suit's price in the hole", 350, 567, [](Rgb c) { return c.r > 180; }},
        {"lobby-tutorial-shop", "the next suit's price under the mask", 620, 567, [](Rgb c) { return c.r < 100; }},
        {"lobby-tutorial-collection", "the second suit's badge in the hole", 470, 218, [](Rgb c) { return c.b > 150; }},
        {"lobby-tutorial-collection", "the first suit's badge under the mask", 250, 218, [](Rgb c) { return c.b < 100; }},
    };
    const std::filesystem::path dir = TestUserData("lobby-tutorial-pictures");
    std::filesystem::remove_all(dir);
    // A new user each time: the steps buy their suit on the way.
    ExpectScreenPictures(probes, dir, [&](size_t i) { return (dir / "user" / std::to_string(i)).string(); });
}

}  // namespace
}  // namespace zuli::app
