/*
 * Drives the touch control with pointer events, synthetic input and focus changes, and checks what
 * reaches the fake player and the game's time scale. Pausing sets the time scale to 0 and opens a
 * popup with two callbacks, one to go on and one to give up. Tests with FakePause call those
 * callbacks directly, while one test uses the shipped popup and its buttons. Through all of them
 * runs one rule: however the pause ends, the time scale must be back at 1.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "game/frame/popups/UIPopup.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/IPausePopup.h"
#include "game/run/Popup_Pause.h"
#include "game/run/UI_RuvoShoot.h"
#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

// Stands in for the pause popup: keeps the two ways out.
class FakePause : public UIPopup, public IPausePopup {
public:
    // Only stores the callbacks, so that a test can call one later in place of a button press.
    void Set(std::function<void()> onContinue, std::function<void()> onStop) override {
        cont = std::move(onContinue);
        stop = std::move(onStop);
    }
    std::function<void()> cont, stop;
};

class TouchControlTest : public HudFixture {
protected:
    UI_RuvoShoot& Touch() {
        UI_RuvoShoot* t = Screen().gameObject().GetComponentInChildren<UI_RuvoShoot>(true);
        EXPECT_NE(t, nullptr);
        // No run is started in these tests, so the playing flag is set by hand.
        battle->m_GamePlaying = true;
        return *t;
    }
    // A frame with synthetic input given after the frame's input is opened.
    void FrameWith(const std::function<void()>& inject) {
        input.BeginFrame();
        inject();
        engine.Step(kFrame);
    }
    void WithPausePopup() {
        // Has to run before the pause opens: the type name must be registered for the template
        // below, and that template takes the place of the shipped one at the same path.
        registry.Register<FakePause>("FakePause");
        assets.Put("Prefab/UI/Popup_Pause.json",
            R"({"name": "Popup_Pause", "components": [{"type": "RectTransform"}, {"type": "FakePause"}]})");
    }
    // Yields null while no pause popup is open, which the focus test uses to show that nothing was
    // opened.
    FakePause* OpenPause() { return UIPopupManager::Instance().GetPopup<FakePause>(PopupType::Pause); }
};

TEST_F(TouchControlTest, HoldingTheControlOrSpaceMovesThePlayerUp) {
    UI_RuvoShoot& t = Touch();
    engine::PointerEventData data;
    // The press counts at once, without a frame in between.
    t.ClickBtn->OnPointerDown(data);
    EXPECT_EQ(player.inputDowns, 1);
    t.ClickBtn->OnPointerUp(data);

    // The input stays held through the two empty frames that follow; only a release and a new
    // press may raise the count to 3.
    FrameWith([this] { synthetic.HoldDown(); });
    EXPECT_EQ(player.inputDowns, 2);
    FrameWith([] {});
    FrameWith([] {});
    EXPECT_EQ(player.inputDowns, 2) << "once per press, not per frame held";
    FrameWith([this] { synthetic.HoldUp(); });
    FrameWith([this] { synthetic.HoldDown(); });
    EXPECT_EQ(player.inputDowns, 3);
}

TEST_F(TouchControlTest, APauseThatCannotOpenLetsTheGameRunOn) {
    // A pause template without its popup.
    assets.Put("Prefab/UI/Popup_Pause.json", R"({"name": "Popup_Pause", "components": [{"type": "RectTransform"}]})");
    UI_RuvoShoot& t = Touch();
    t.Pause();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1) << "never frozen with no way out";
    EXPECT_TRUE(Logged("UI_RuvoShoot: the pause popup cannot open; the game goes on"));
}

TEST_F(TouchControlTest, ThePausePopupContinuesOrStopsTheRun) {
    WithPausePopup();
    UI_RuvoShoot& t = Touch();
    // The first pause goes through the button and the second calls Pause directly, so both ways in
    // are covered.
    Tap(t.PauseBtn);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0);
    FakePause* pause = OpenPause();
    ASSERT_NE(pause, nullptr) << templates.lastError();
    // Calling an empty std::function throws, so both callbacks are checked before either is used.
    ASSERT_TRUE(pause->cont && pause->stop);
    pause->cont();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(player.dieCalls, 0);

    t.Pause();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0);
    // Asked for again, since the second opening need not give the same popup object as the first.
    pause = OpenPause();
    ASSERT_NE(pause, nullptr);
    pause->stop();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    // Giving up ends the run through the player's death, once, and the count of revives stays at
    // 0.
    EXPECT_EQ(player.dieCalls, 1);
    EXPECT_EQ(player.reviveCnt, 0) << "no continue offer";
}

TEST_F(TouchControlTest, TheShippedPausePopupGoesOnGivesUpAndAlwaysGivesTheTimeBack) {
    UI_RuvoShoot& t = Touch();
    // Pauses, checks that time stands still and returns the popup. It may return null, so each
    // caller asserts the result before using it.
    auto open = [&] {
        t.Pause();
        Popup_Pause* pause = UIPopupManager::Instance().GetPopup<Popup_Pause>(PopupType::Pause);
        EXPECT_NE(pause, nullptr) << templates.lastError();
        EXPECT_FLOAT_EQ(engine.time().timeScale(), 0);
        return pause;
    };
    Popup_Pause* pause = open();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->btnContinue, nullptr);
    EXPECT_TRUE(pause->buttonExitObj->activeSelf()) << "give up is offered outside the tutorial";
    pause->btnContinue->onClick.Invoke();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(player.dieCalls, 0);

    pause = open();
    ASSERT_NE(pause, nullptr);
    pause->btnStop->onClick.Invoke();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(player.dieCalls, 1);

    // Left by the back key: no choice made, the time comes back all the same.
    Frames(30);
    pause = open();
    ASSERT_NE(pause, nullptr);
    UIPopupManager::Instance().AndroidEscape();
    Frames(30);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    // Still the 1 from giving up earlier: the back key brought the time back without ending the
    // run.
    EXPECT_EQ(player.dieCalls, 1);

    // Set before the popup opens, because the give-up button is shown or hidden for each opening.
    battle->TutorialMode = true;
    pause = open();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->buttonExitObj->activeSelf()) << "no giving up in the tutorial";
}

TEST_F(TouchControlTest, LosingFocusPausesUnlessThePlayerIsEscaping) {
    WithPausePopup();
    UI_RuvoShoot& t = Touch();
    // While the player is escaping, a lost focus must neither stop the time nor open the popup.
    player.escape = true;
    t.OnApplicationFocus(false);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(OpenPause(), nullptr);
    player.escape = false;
    // Gaining focus opens nothing either, so the popup found at the end comes from the second loss
    // of focus.
    t.OnApplicationFocus(true);
    EXPECT_EQ(OpenPause(), nullptr);
    t.OnApplicationFocus(false);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0);
    EXPECT_NE(OpenPause(), nullptr);
}

}  // namespace
}  // namespace zuli::hudtest
