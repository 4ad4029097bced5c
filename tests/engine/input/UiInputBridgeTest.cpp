/*
 * Checks that pointer input reaches the UI as clicks. Fake events go into the InputSystem,
 * ForwardPointers hands them to the EventSystem, and the button's listener writes "click" to the
 * log. A test fakes its events first and then calls Frame, which forwards them, steps the engine
 * and starts the next input frame.
 */
#include "engine/input/UiInputBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A 1280 x 720 canvas with one button at x 100..300, y 100..200 from the bottom.
class UiInputBridgeTest : public ::testing::Test {
protected:
    UiInputBridgeTest() {
        GameObject& root = engine.CreateGameObject("Canvas");
        root.AddComponent<Canvas>().SetScreenSize({1280, 720});
        GameObject& g = engine.CreateGameObject("Button", &root);
        auto& rt = g.AddComponent<RectTransform>();
        // With anchors and pivot at zero, the position is that of the button's lower left corner
        // measured from the canvas's lower left corner.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({200, 100});
        rt.SetAnchoredPosition({100, 100});
        g.AddComponent<Image>();
        g.AddComponent<Button>().onClick.AddListener([this] { log.push_back("click"); });
        events = &engine.CreateGameObject("EventSystem").AddComponent<EventSystem>();
        input.SetWindowSize(1280, 720);
        engine.Step(1.0f / 60);
    }
    // BeginFrame must come last, because it empties the event list that ForwardPointers needs.
    void Frame() {
        ForwardPointers(input, *events);
        engine.Step(1.0f / 60);
        input.BeginFrame();
    }

    Engine engine;
    EventSystem* events = nullptr;
    InputSystem input;
    SyntheticInput fake{input};
    std::vector<std::string> log;
};

TEST_F(UiInputBridgeTest, TapWithinOneFrameClicks) {
    // Input counts y from the top and the canvas from the bottom: 720 - 150 = 570 from the top is
    // 150 from the bottom, inside the button's 100..200.
    fake.Click(150, 720 - 150);
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"click"});
}

TEST_F(UiInputBridgeTest, FingerDraggedOffDoesNotClick) {
    fake.FingerDown(4, 150.0f / 1280, (720 - 150.0f) / 720);
    Frame();
    // This is pixel 1152, 360, off the button in both directions, so the release there must not
    // click.
    fake.FingerMove(4, 0.9f, 0.5f);
    Frame();
    fake.FingerUp(4, 0.9f, 0.5f);
    Frame();
    EXPECT_TRUE(log.empty());
    fake.FingerDown(5, 150.0f / 1280, (720 - 150.0f) / 720);
    fake.HoldDown();  // keys are not pointers
    fake.FingerUp(5, 150.0f / 1280, (720 - 150.0f) / 720);
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"click"});
}

// The app going to the background lets go of what was held; the button under it is not
// clicked by a release that never came, and the next tap clicks as ever.
TEST_F(UiInputBridgeTest, APressHeldWhenTheFocusGoesDoesNotClick) {
    for (const bool finger : {false, true}) {
        // The mouse round ends with a click in the log, which would spoil the finger round.
        log.clear();
        if (finger) fake.FingerDown(2, 150.0f / 1280, (720 - 150.0f) / 720);
        else fake.MouseDown(150, 720 - 150);
        // The button must have seen the press before the release, or there would be nothing held
        // to let go of.
        Frame();
        input.ReleaseAll();
        Frame();
        EXPECT_TRUE(log.empty()) << (finger ? "finger" : "mouse");
        EXPECT_FALSE(input.GetPointer());
        // A press left behind by ReleaseAll could swallow this tap or double it; the log must hold
        // exactly one click.
        fake.Click(150, 720 - 150);
        Frame();
        EXPECT_EQ(log, std::vector<std::string>{"click"}) << (finger ? "finger" : "mouse");
    }
}

}  // namespace
}  // namespace engine
