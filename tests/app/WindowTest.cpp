/*
 * Runs the gallery in a real SDL window and checks its size and title, its handling of mouse and
 * close events, and its recovery from a lost render device. The tests push events into SDL's queue
 * and then step the loop, which is what reads them.
 */
#include <SDL.h>

#include "GalleryFixture.h"
#include "engine/input/SyntheticInput.h"

namespace zuli::app {
namespace {

// The real window backend. Under scripts/test SDL's off-screen video driver stands in for a
// display; the app_window_under_xvfb test runs these on an X server.
class WindowTest : public GalleryTest {
protected:
    void SetUp() override {
        Open(Backend::Window);
        // A machine that cannot open a window skips these tests; any other failure to start falls
        // through to the assertion and fails.
        if (!started && startError.find("cannot open a window") != std::string::npos)
            GTEST_SKIP() << "no window here: " << startError;
        ASSERT_TRUE(started) << startError;
    }
};

TEST_F(WindowTest, OpensAtTheDesignSizeAndTheScreenFollowsItsPixels) {
    Frames(2);
    const engine::PixelSize drawn = loop->render().renderer().outputSize();
    // At least the design size, not exactly it: a dense display gives the window more pixels than
    // points.
    EXPECT_GE(drawn.width, 1280);
    EXPECT_GE(drawn.height, 720);
    EXPECT_EQ(loop->engine().screen().width, drawn.width);
    EXPECT_EQ(loop->engine().screen().height, drawn.height);
    ASSERT_NE(loop->window(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(loop->window()->native()), "Zuli") << "the program names its window";
}

TEST_F(WindowTest, ClickOnTheButtonAndClosingTheWindowGoThroughSdlEvents) {
    Frames(1);
    const float ppp = loop->input().pixelsPerPoint();
    // Through SDL's own queue, as a real mouse would arrive, in window points.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    // The button's place is known in pixels and SDL wants points. At 2 pixels per point, 125 and
    // 144 become 62 and 72.
    e.button.x = static_cast<int>(125 / ppp);
    e.button.y = static_cast<int>(144 / ppp);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    // The same event is sent again as the release, so it keeps the button and the position of the
    // press.
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    Frames(2);
    EXPECT_EQ(gallery->clicks(), 1);

    EXPECT_FALSE(loop->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    loop->RunWindow(100);
    EXPECT_TRUE(loop->quitRequested()) << "the window loop ends on a close request";
}

TEST_F(WindowTest, ALostDeviceRemakesThePicturesAsTheyAreDrawn) {
    Frames(2);
    ASSERT_GT(loop->render().sprites().textureCount(), 0);
    ASSERT_GT(loop->textDrawer().labelCount(), 0u);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    // The reset is handled as the frame begins, so both caches can be seen empty before EndFrame
    // draws and fills them again.
    loop->BeginFrame();
    EXPECT_EQ(loop->render().sprites().textureCount(), 0) << "no texture of the lost device kept";
    EXPECT_EQ(loop->textDrawer().labelCount(), 0u);
    loop->EndFrame(GameLoop::kFixedFrameTime);
    EXPECT_GT(loop->render().sprites().textureCount(), 0) << "art made again for the frame";
    EXPECT_GT(loop->textDrawer().labelCount(), 0u);
}

}  // namespace
}  // namespace zuli::app
