/*
 * Drives button widgets through engine frames and checks how they react to the back key, to double
 * taps and to an optional loading indicator. The fixture wires an input system into the engine,
 * and a synthetic source feeds the back key into that input. Back presses travel through Frame,
 * while taps go straight to a button's pointer handlers, so no hit testing is involved.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/widgets/UIButtons.h"
#include "game/frame/widgets/UIIndicators.h"

namespace zuli {
namespace {

using engine::GameObject;

class UIButtonsTest : public ::testing::Test {
protected:
    // The synthetic source is built on input, so input has to stay declared before it.
    UIButtonsTest() : synthetic(input) { engine.SetInput(&input); }

    GameObject& MakeButton(const char* name, int& clicks) {
        GameObject& g = engine.CreateGameObject(name);
        g.AddComponent<engine::CanvasGroup>();
        // The listener holds a reference to the caller's counter, which must outlive every click
        // on the button.
        g.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
        return g;
    }

    void Frame(bool back = false) {
        input.BeginFrame();
        // The press goes in after BeginFrame and before Step, so it belongs to the frame being
        // stepped.
        if (back) synthetic.PressBack();
        engine.Step(1.0f / 60);
    }

    void Tap(GameObject& g) {
        engine::PointerEventData data;
        auto* button = g.GetComponent<engine::Button>();
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
    }

    engine::Engine engine;
    engine::InputSystem input;
    engine::SyntheticInput synthetic;
};

TEST_F(UIButtonsTest, BackKeyPressesOnlyTheMostRecentlyShownBackButton) {
    int lobby = 0, popup = 0;
    GameObject& a = MakeButton("LobbyBack", lobby);
    a.AddComponent<UIAndroidBackButton>();
    GameObject& b = MakeButton("PopupClose", popup);
    b.AddComponent<UIAndroidBackButton>();
    // Closing the popup hides its button inside the press; the lobby must not also react.
    b.GetComponent<engine::Button>()->onClick.AddListener([&b] { b.SetActive(false); });

    Frame(true);
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(lobby, 0);
    Frame();
    EXPECT_EQ(lobby, 0) << "no key, no press";
    Frame(true);
    EXPECT_EQ(lobby, 1) << "the earlier one again once the later one hid";

    // Showing the popup again makes its button the latest once more: popup goes to 2 and lobby
    // stays at 1.
    b.SetActive(true);
    Frame(true);
    EXPECT_EQ(popup, 2);
    EXPECT_EQ(lobby, 1);
}

TEST_F(UIButtonsTest, AGuardedButtonTakesADoubleTapOnceThenRecovers) {
    int taps = 0;
    GameObject& g = MakeButton("Buy", taps);
    g.AddComponent<UIButtonInteractalbe>();
    Frame();
    Tap(g);
    Tap(g);
    EXPECT_EQ(taps, 1);
    EXPECT_FLOAT_EQ(g.GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);

    engine.time().SetTimeScale(0);  // a pause popup's buttons still come back
    // 61 frames of 1/60 s are just over one second of unscaled time, while scaled time stands
    // still.
    for (int i = 0; i < 61; ++i) Frame();
    Tap(g);
    EXPECT_EQ(taps, 2);
}

TEST_F(UIButtonsTest, LoadingDotButtonsShowTheIndicatorWhenInstalled) {
    int taps = 0;
    GameObject& g = MakeButton("Refresh", taps);
    g.AddComponent<UIButtonUILoadingDot>();
    Tap(g);  // not installed: nothing happens
    bool shown = false;
    UILoadingDot::Show = [&shown](bool show) { shown = show; };
    Tap(g);
    EXPECT_TRUE(shown);
    // Show is static and its lambda refers to the local shown, so it is cleared before that
    // variable goes away.
    UILoadingDot::Show = nullptr;
}

}  // namespace
}  // namespace zuli
