/*
 * Runs the screenshot mode, the loop's start and the headless mode inside the test process, then
 * checks the files, exit codes and messages they leave. The screenshot tests go through the
 * fixture's Run, which fills the options and catches the error output in a temporary file. The
 * picture itself is judged from the PNG on disk. The other two tests set up their own options and
 * user data folders.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GalleryFixture.h"
#include "HeadlessLines.h"
#include "PicturePixels.h"
#include "app/AppModes.h"

namespace zuli::app {
namespace {

// What a run of `zuli --screenshot FILE` writes, read back from the file.
class ScreenshotModeTest : public ::testing::Test {
protected:
    std::filesystem::path Folder() {
        std::filesystem::path dir = TestUserData("screenshot");
        std::filesystem::create_directories(dir);
        return dir;
    }
    // Messages are appended to err, so it should start empty; with a null err they are dropped and
    // only the exit code comes back.
    int Run(const std::filesystem::path& file, std::string* err = nullptr, int frames = -1) {
        AppOptions options;
        options.frames = frames;
        options.screenshot = file.string();
        options.gallery = true;
        options.userData = TestUserData("screenshot");
        std::FILE* errors = std::tmpfile();
        const int code = RunScreenshotMode(options, errors);
        if (err) {
            // The writes left the stream at its end, so it is rewound before reading. A message
            // longer than 511 characters comes in pieces, which the loop joins again.
            std::rewind(errors);
            char line[512] = {};
            while (std::fgets(line, sizeof line, errors)) *err += line;
        }
        std::fclose(errors);
        return code;
    }
};

TEST_F(ScreenshotModeTest, WritesTheGalleryAtTheReferenceSize) {
    const std::filesystem::path file = Folder() / "gallery.png";
    // A picture left by an earlier run must not stand in for this one's.
    std::filesystem::remove(file);
    std::string err;
    ASSERT_EQ(Run(file, &err), 0) << err;
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);

    struct Probe {
        const char* what;
        int x, y;  // pixels, y down
        Rgb want;
    };
    const Probe probes[] = {
        {"open water", 1000, 30, {10, 51, 84}},
        {"tap button", 50, 164, {255, 140, 90}},
        {"quarter bar filled", 45, 340, {46, 196, 182}},
        {"full vertical bar", 386, 470, {255, 209, 102}},
        {"large fish body", 335, 602, {255, 179, 71}},
    };
    for (const Probe& p : probes) {
        // A tolerance of 8 lets open water's red of 10 read as 2 to 18.
        const Rgb got = PixelAt(*shot, p.x, p.y);
        EXPECT_TRUE(ColourNear(got, p.want, 8)) << p.what;
    }
    SDL_FreeSurface(shot);
}

TEST_F(ScreenshotModeTest, AFileThatCannotBeWrittenFailsWithItsName) {
    // Folder() makes only its own directory, so the one below it does not exist and the write has
    // nowhere to go.
    const std::filesystem::path file = Folder() / "no-such-folder" / "gallery.png";
    std::string err;
    EXPECT_NE(Run(file, &err, 1), 0);
    EXPECT_NE(err.find("screenshot failed"), std::string::npos) << err;
    EXPECT_NE(err.find("gallery.png"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(GameLoopTest, MissingBundlesStopTheStartWithAClearReason) {
    // The bundle folder exists but is empty, so the start stops for want of bundles, not of a
    // folder. The user data goes elsewhere to keep it empty.
    const std::filesystem::path empty = TestUserData("no-bundles");
    std::filesystem::create_directories(empty);
    GameLoopConfig config;
    config.backend = Backend::Offscreen;
    config.userData = TestUserData("no-bundles-home");
    config.bundleFolder = empty;
    GameLoop loop(config);
    std::string error;
    EXPECT_FALSE(loop.Start(&error));
    EXPECT_NE(error.find("no asset bundles in"), std::string::npos) << error;
    EXPECT_NE(error.find(empty.string()), std::string::npos) << error;
}

TEST(HeadlessModeTest, StartsTheApplicationAndPrintsWhereItStandsOnOneLine) {
    AppOptions options;
    options.headless = true;
    options.frames = 120;
    options.userData = TestUserData("headless");
    int code = -1;
    const std::vector<std::string> lines = HeadlessLines(options, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines.front();
    // rfind from position 0 matches only at the line's start, so this is a prefix check and leaves
    // the later fields free.
    EXPECT_EQ(line.rfind("{\"frames\":120,\"screen\":\"Logo\",\"switching\":false,\"popups\":[]", 0), 0u)
        << "the logo, as the window shows it two seconds after its start: " << line;
    EXPECT_NE(line.find("\"coins\":0,"), std::string::npos) << "no save before the title's tap: " << line;
}

}  // namespace
}  // namespace zuli::app
