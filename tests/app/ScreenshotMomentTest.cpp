/*
 * Takes screenshots of autoplayed runs at named moments and judges them by their pixels. Take
 * builds the options, runs the screenshot mode, loads the file and checks its size; the tests then
 * look for a yellow warning line or measure how much sceneries differ. A fixed seed is used for
 * each run. The last test takes the run away and expects a refusal with its reason.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "GalleryFixture.h"
#include "PicturePixels.h"
#include "app/AppModes.h"

namespace zuli::app {
namespace {

// A row of the picture more than half of which is warning yellow: a missile warning's line.
bool HasWarningLine(const SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y) {
        int yellow = 0;
        // Every second pixel is sampled. At a width of 1280 that makes 640 samples a row, and a
        // row needs more than 320 yellow ones to count as a line.
        for (int x = 0; x < s.w; x += 2) {
            const Rgb c = PixelAt(s, x, y);
            if (c.r > 200 && c.g > 180 && c.b < 100) ++yellow;
        }
        if (yellow * 2 > s.w / 2) return true;
    }
    return false;
}

// How far apart two pictures are in the band where the scenery shows between the counters and
// the floor, over a coarse grid: the mean difference of a channel.
double SceneryDistance(const SDL_Surface& a, const SDL_Surface& b) {
    double sum = 0;
    int n = 0;
    // For a picture 1280 wide this visits 23 rows, from 160 to 600, and 64 columns, so 1472
    // points. The second picture must be at least as wide as the first and reach as far down,
    // since both are read at the same places.
    for (int y = 160; y < 620; y += 20)
        for (int x = 0; x < a.w; x += 20) {
            const Rgb p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            // Three channels are counted for each point, so the result is a mean per channel:
            // differences of 10, 20 and 30 at a single point give 20.
            n += 3;
        }
    return sum / n;
}

// `zuli --run --autoplay --seed 3 --screenshot FILE --moment NAME`, read back from the file.
class ScreenshotMomentTest : public ::testing::Test {
protected:
    static std::filesystem::path Folder() {
        std::filesystem::path dir = TestUserData("screenshot-moments");
        std::filesystem::create_directories(dir);
        return dir;
    }
    // The moment's name goes into both the picture's name and the user data folder, so moments
    // share neither.
    static AppOptions Options(const std::string& moment) {
        AppOptions options;
        options.run = true;
        options.autoplay = true;
        options.seed = 3;
        options.moment = moment;
        options.bundles = BuiltBundles();
        options.screenshot = (Folder() / (moment + ".png")).string();
        options.userData = (Folder() / ("home-" + moment)).string();
        return options;
    }
    static int Run(const AppOptions& options, std::string* err) {
        std::FILE* errors = std::tmpfile();
        const int code = RunScreenshotMode(options, errors);
        std::rewind(errors);
        char line[512] = {};
        while (std::fgets(line, sizeof line, errors)) *err += line;
        std::fclose(errors);
        return code;
    }
    static Picture Take(const std::string& moment) {
        const AppOptions options = Options(moment);
        // An older picture must go first, or a run that wrote nothing could still seem to succeed.
        std::filesystem::remove(options.screenshot);
        std::string err;
        // ASSERT macros work only in functions returning void, so failures are recorded with
        // EXPECT and the picture may come back null. Callers must check it before reading pixels.
        EXPECT_EQ(Run(options, &err), 0) << moment << ": " << err;
        Picture shot(IMG_Load(options.screenshot.c_str()));
        EXPECT_NE(shot, nullptr) << moment << ": " << IMG_GetError();
        if (shot) {
            EXPECT_EQ(shot->w, 1280) << moment;
            EXPECT_EQ(shot->h, 720) << moment;
        }
        return shot;
    }
};

TEST_F(ScreenshotMomentTest, TheWarningMomentShowsAWarningAndTheCalmOneNone) {
    const Picture warning = Take("warning");
    const Picture calm = Take("calm");
    ASSERT_TRUE(warning && calm);
    EXPECT_TRUE(HasWarningLine(*warning)) << "a missile warning's yellow line across the screen";
    EXPECT_FALSE(HasWarningLine(*calm)) << "nothing dangerous on a calm picture";
}

TEST_F(ScreenshotMomentTest, TheSceneryMomentsShowThreeDifferentSceneries) {
    const Picture shots[] = {Take("scenery0"), Take("scenery1"), Take("scenery2")};
    for (const Picture& shot : shots) ASSERT_TRUE(shot);
    // The modulo closes the circle, so the pairs are 0 and 1, 1 and 2, 2 and 0. Each pair must
    // differ by more than 8 per channel on average.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(SceneryDistance(*shots[i], *shots[(i + 1) % 3]), 8.0)
            << "scenery" << i << " and scenery" << (i + 1) % 3 << " look alike";
}

TEST_F(ScreenshotMomentTest, TheResultMomentIsTakenAfterTheRunHasEnded) {
    // The checks are in Take: an exit code of 0 and a picture of the expected size.
    const Picture result = Take("result");
    ASSERT_TRUE(result);
}

TEST_F(ScreenshotMomentTest, AMomentOutsideARunIsRefusedWithItsReason) {
    // The options start out complete and lose only the run and its autoplay, so the refusal comes
    // from asking for a moment without them.
    AppOptions options = Options("calm");
    options.run = false;
    options.autoplay = false;
    std::string err;
    EXPECT_EQ(Run(options, &err), 1);
    EXPECT_NE(err.find("--moment needs a run"), std::string::npos) << err;
}

}  // namespace
}  // namespace zuli::app
