#include <filesystem>
#include <string>

#include "GalleryFixture.h"
#include "ScreenPictureProbes.h"

namespace zuli::app {
namespace {

// `zuli --screenshot F --screen attendance|ranking|record`: the program's own session and
// server, the popup over the lobby, read back from the picture.
TEST(MetaPicturesTest, TheCalendarAndBothRankingTabsAreDrawnFromTheServer) {
    const PictureProbe probes[] = {
        {"attendance", "today's card, claimed", 250, 215, [](Rgb c) { return c.r > 200 && c.b < 90; }},
        {"ranking", "the player's own row in gold", 1000, 600, [](Rgb c) { return c.r > c.b + 30 && c.g > c.b + 30; }},
        {"ranking", "the gold medal of the first row", 639, 234, [](Rgb c) { return c.r > 180 && c.b < 120; }},
        {"record", "the record tab chosen", 450, 165, [](Rgb c) { return c.g > 140 && c.r < 90; }},
    };
    const std::filesystem::path dir = TestUserData("meta-pictures");
    std::filesystem::remove_all(dir);
    ExpectScreenPictures(probes, dir, [&](size_t) { return (dir / "user").string(); });
}

}  // namespace
}  // namespace zuli::app
