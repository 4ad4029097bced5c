#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GalleryFixture.h"
#include "HeadlessLines.h"
#include "PastTutorial.h"
#include "PicturePixels.h"
#include "app/AppModes.h"
#include "app/AppSession.h"
#include "app/ScreenshotMoment.h"
#include "engine/render/RenderSystem.h"

namespace zuli::app {
namespace {

std::filesystem::path Folder(const std::string& name) {
    std::filesystem::path dir = TestUserData("undrawn") + "/" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The same pixels, in the same format.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format) return false;
    const size_t row = static_cast<size_t>(a.w) * a.format->BytesPerPixel;
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch,
                        static_cast<const uint8_t*>(b.pixels) + y * b.pitch, row) != 0)
            return false;
    return true;
}

// `zuli --screenshot` steps its frames undrawn and draws only the one it writes: the picture
// is the one a session drawing every frame writes.
TEST(UndrawnFramesTest, AScreenshotIsThePictureOfEveryFrameDrawn) {
    struct Case {
        const char* name;
        bool run;
        int frames;
    };
    const Case cases[] = {{"lobby", false, -1}, {"run", true, 240}};
    for (const Case& c : cases) {
        const std::filesystem::path dir = Folder(c.name);
        AppOptions options;
        options.run = c.run;
        options.autoplay = c.run;
        options.frames = c.frames;
        // Users past the tutorial, as the lobby's picture has always shown: the calendar over it.
        options.userData = (dir / "home-undrawn").string();
        StartPastTutorial(options.userData);
        options.screenshot = (dir / "undrawn.png").string();
        ASSERT_EQ(RunScreenshotMode(options, stderr), 0) << c.name;

        options.userData = (dir / "home-drawn").string();
        StartPastTutorial(options.userData);
        options.screenshot.clear();
        options.startScreens = false;  // a picture's session signs in at once
        AppSession session(options, Backend::Offscreen);
        std::string error;
        ASSERT_TRUE(session.Open(options, &error)) << error;
        ASSERT_TRUE(session.loop.drawing());
        const int frames = c.frames >= 0 ? c.frames : kScreenshotFrames;
        for (int i = 0; i < frames; ++i) session.Frame(GameLoop::kFixedFrameTime);
        ASSERT_TRUE(session.loop.render().SaveScreenshot(dir / "drawn.png", &error)) << error;

        Picture undrawn(IMG_Load((dir / "undrawn.png").string().c_str()));
        Picture drawn(IMG_Load((dir / "drawn.png").string().c_str()));
        ASSERT_TRUE(undrawn && drawn) << c.name;
        EXPECT_TRUE(SamePixels(*undrawn, *drawn)) << c.name << ": compare " << dir;
    }
}

// A headless run draws nothing, and ends as the same run drawn ends.
TEST(UndrawnFramesTest, AHeadlessRunDrawsNothingAndPrintsTheLineOfTheRunDrawn) {
    const std::filesystem::path dir = Folder("headless");
    AppOptions options;
    options.headless = true;
    options.run = true;
    options.autoplay = true;
    options.seed = 5;
    options.userData = (dir / "home-undrawn").string();
    int code = -1;
    const std::vector<std::string> lines = HeadlessLines(options, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(lines.size(), 1u);

    options.userData = (dir / "home-drawn").string();
    AppSession session(options, Backend::Headless);
    std::string error;
    ASSERT_TRUE(session.Open(options, &error)) << error;
    EXPECT_FALSE(session.loop.drawing());
    const int texturesAtStart = session.loop.render().renderer().stats().texturesCreated;
    session.Frame(GameLoop::kFixedFrameTime);
    EXPECT_EQ(session.loop.render().renderer().stats().drawCalls, 0);

    session.loop.SetDrawing(true);
    session.driver->SetConfirmResult(true);
    for (int i = 0; i < 30 * 60 * 60 && !session.driver->finished(); ++i) session.Frame(GameLoop::kFixedFrameTime);
    ASSERT_TRUE(session.driver->finished());
    EXPECT_GT(session.loop.render().renderer().stats().texturesCreated, texturesAtStart) << "the drawn run drew";
    // The run's own part of the line: the booking's fields after it are the account's.
    EXPECT_EQ(RunPart(RunReportJson(*session.driver->report())), RunPart(lines.front()));
}

}  // namespace
}  // namespace zuli::app
