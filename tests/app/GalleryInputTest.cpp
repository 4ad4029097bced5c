/*
 * Drives the gallery with synthetic mouse input and checks the click count, the bubble toggle,
 * their labels and the position of the scroll list. Each test opens its own game loop and gallery,
 * then places mouse events between BeginFrame and EndFrame, so that the frame in progress handles
 * them. The points are fixed window positions, so moving the controls in the gallery means
 * changing them here too.
 */
#include <vector>

#include "GalleryFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace zuli::app {
namespace {

struct Point {
    int x, y;  // window points, y down
};
constexpr Point kTapButton{125, 144};
constexpr Point kBubbleToggle{68, 220};
constexpr Point kBackground{1000, 30};

// The path must lead to an object with a Text, since neither lookup is checked for null.
std::string Label(const Gallery& gallery, const char* path) {
    return gallery.root()->FindChild(path)->GetComponent<engine::Text>()->text();
}

// Clicks go the player's way: SDL mouse events into the input system, forwarded to the UI's
// event system, which calls the button's handlers inside the frame.
TEST_F(GalleryTest, ClicksReachTheirHandlersThroughTheInput) {
    struct Case {
        const char* what;
        std::vector<Point> clicks;
        int taps;
        bool bubbles;
    };
    // Bubbles start on, so one toggle leaves them off and two bring them back. In the fourth case
    // the tap between the two toggles must still count, giving 1 tap and bubbles on.
    const Case cases[] = {
        {"one tap", {kTapButton}, 1, true},
        {"three taps", {kTapButton, kTapButton, kTapButton}, 3, true},
        {"toggle", {kBubbleToggle}, 0, false},
        {"toggle twice and a tap", {kBubbleToggle, kTapButton, kBubbleToggle}, 1, true},
        {"background", {kBackground}, 0, true},
    };
    for (const Case& c : cases) {
        // A fresh loop and gallery for each case starts the count at zero again. The mouse is made
        // after it because it is tied to the new loop's input.
        Open();
        ASSERT_TRUE(started) << startError;
        Frames(1);
        engine::SyntheticInput mouse(loop->input());
        for (const Point& p : c.clicks) {
            loop->BeginFrame();
            mouse.Click(p.x, p.y);  // down and up within one frame
            loop->EndFrame(GameLoop::kFixedFrameTime);
        }
        Frames(1);
        EXPECT_EQ(gallery->clicks(), c.taps) << c.what;
        EXPECT_EQ(Label(*gallery, "Controls/ClickLabel"), "Clicked " + std::to_string(c.taps)) << c.what;
        EXPECT_EQ(gallery->bubblesOn(), c.bubbles) << c.what;
        EXPECT_EQ(Label(*gallery, "Controls/ToggleLabel"), c.bubbles ? "Bubbles on" : "Bubbles off") << c.what;
    }
}

TEST_F(GalleryTest, APressHeldOverFramesClicksOnceAndADragAwayDoesNot) {
    Open();
    ASSERT_TRUE(started) << startError;
    engine::SyntheticInput mouse(loop->input());
    auto frameWith = [&](auto&& input) {
        loop->BeginFrame();
        input();
        loop->EndFrame(GameLoop::kFixedFrameTime);
    };
    frameWith([&] { mouse.MouseDown(kTapButton.x, kTapButton.y); });
    Frames(5);
    EXPECT_EQ(gallery->clicks(), 0) << "not before the release";
    frameWith([&] { mouse.MouseUp(kTapButton.x, kTapButton.y); });
    EXPECT_EQ(gallery->clicks(), 1);

    frameWith([&] { mouse.MouseDown(kTapButton.x, kTapButton.y); });
    // The move gets a frame of its own, so the pointer has left the button before the release
    // arrives.
    frameWith([&] { mouse.MouseMove(kBackground.x, kBackground.y); });
    frameWith([&] { mouse.MouseUp(kBackground.x, kBackground.y); });
    EXPECT_EQ(gallery->clicks(), 1) << "released away from the button";
}

TEST_F(GalleryTest, DraggingTheListScrollsItDown) {
    Open();
    ASSERT_TRUE(started) << startError;
    Frames(1);
    auto* scroll = gallery->root()->FindChild("ScrollPanel/Scroll")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f) << "starts at the top";
    engine::SyntheticInput mouse(loop->input());
    loop->BeginFrame();
    mouse.MouseDown(640, 600);
    loop->EndFrame(GameLoop::kFixedFrameTime);
    // Ten moves of 40 points take the pointer from 600 up to 200. Pulling the content upwards
    // brings later rows into view, and the normalized position falls from 1 towards 0.
    for (int y = 560; y >= 200; y -= 40) {
        loop->BeginFrame();
        mouse.MouseMove(640, y);
        loop->EndFrame(GameLoop::kFixedFrameTime);
    }
    loop->BeginFrame();
    mouse.MouseUp(640, 200);
    loop->EndFrame(GameLoop::kFixedFrameTime);
    // The list may still be moving after the release, so it gets 60 frames before its position is
    // checked against the end of the range.
    Frames(60);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.9f) << "moved on to later rows";
    EXPECT_GE(scroll->verticalNormalizedPosition(), -1e-3f) << "settled inside the list";
    // A drag over the list must not count as a tap.
    EXPECT_EQ(gallery->clicks(), 0);
}

}  // namespace
}  // namespace zuli::app
