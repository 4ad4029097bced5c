/*
 * Presses the back and pause keys in a headless session and checks which popup or screen reacts. A
 * test first adjusts the options, then calls Open, which builds the session from them; after that
 * it alternates one frame of input with some plain frames, so that popups can open or close before
 * they are checked. Both tests are one long sequence in which each part starts from the state the
 * part before left. The popup count is therefore checked to be zero before a new popup is
 * expected.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/run/BattleManager.h"
#include "game/run/Popup_Pause.h"
#include "tests/app/ArrivalCalendar.h"
#include "tests/app/SessionSteps.h"

namespace zuli::app {
namespace {

// The back key and the pause key as a player presses them, through the program's session: a
// run is never left by the back key, the topmost popup takes it first, and P pauses.
class BackKeyTest : public ::testing::Test {
protected:
    // Only fills in the options, with a folder named after the running test. The session is left
    // to Open, so a test can still change them.
    BackKeyTest() {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        options.userData = std::string(build ? build : ".") + "/test-home/runs/backkey/" + test->name();
        std::filesystem::create_directories(options.userData);
        options.headless = true;
        options.run = true;
        options.seed = 4;
    }

    // One frame with input made as SDL would bring it.
    template <typename Press>
    void FrameWith(Press press) {
        // The press callback fills the input for a single frame; the helper passes it on with the
        // fixture's session.
        steps::FrameWith(*session, press);
    }
    void Back() { FrameWith([](engine::SyntheticInput& k) { k.PressBack(); }); }
    void Frames(int n) { steps::Frames(*session, n); }
    bool Until(const std::function<bool()>& done, int limit) { return steps::Until(*session, done, limit); }
    bool Settled(ScreenState state) { return steps::Settled(*session, state, 600); }
    // Returns void because ASSERT_TRUE leaves the function it stands in with a plain return.
    void Open() {
        session = std::make_unique<AppSession>(options, Backend::Headless);
        std::string error;
        ASSERT_TRUE(session->Open(options, &error)) << error;
    }

    AppOptions options;
    // Null until Open has run, so Back, Frames, Until and Settled may be called only after it.
    std::unique_ptr<AppSession> session;
};

TEST_F(BackKeyTest, DuringARunTheBackKeyDoesNothingAndPOrThePauseButtonPause) {
    Open();
    BattleManager& battle = BattleManager::Instance();
    UIPopupManager& popups = UIPopupManager::Instance();
    engine::Engine& engine = session->loop.engine();
    ASSERT_TRUE(Until([&] { return battle.IsGamePlaying(); }, 600)) << "the count-in ends";

    // Taken before the key press: the later comparison shows that the swimmer kept moving through
    // these frames, which the screen state alone would not show.
    const float distance = battle.GetMoveDis();
    Back();
    Frames(30);
    EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Game);
    EXPECT_FALSE(ScreenManager::Instance().isSwitching()) << "no switch to the lobby";
    EXPECT_EQ(popups.PopupCount(), 0);
    EXPECT_TRUE(battle.IsGamePlaying());
    EXPECT_GT(battle.GetMoveDis(), distance) << "the run goes on";

    FrameWith([](engine::SyntheticInput& k) { k.PressPause(); });
    Frames(20);
    ASSERT_TRUE(popups.IsShow(PopupType::Pause)) << "P opens the pause";
    // The pause stops game time through the time scale. Frames still run, which is why the popup
    // can go on taking keys.
    EXPECT_EQ(engine.time().timeScale(), 0);
    FrameWith([](engine::SyntheticInput& k) { k.PressPause(); });
    Frames(2);
    EXPECT_EQ(popups.PopupCount(), 1) << "a second P over the pause opens nothing more";

    Back();
    Frames(20);
    EXPECT_FALSE(popups.IsShow(PopupType::Pause)) << "the back key closes the topmost popup";
    EXPECT_EQ(engine.time().timeScale(), 1) << "and the run goes on";
    EXPECT_EQ(ScreenManager::Instance().currentState(), ScreenState::Game);

    // The pause button, clicked where it is drawn (top right).
    FrameWith([](engine::SyntheticInput& k) { k.Click(1280 - 14 - 42, 10 + 42); });
    Frames(20);
    ASSERT_TRUE(popups.IsShow(PopupType::Pause)) << "the pause button opens the pause";
    popups.GetPopup<Popup_Pause>(PopupType::Pause)->EventContinueClick();
    Frames(20);
    // The pause must be gone here, or the check after the focus loss would find the old popup and
    // prove nothing.
    ASSERT_EQ(popups.PopupCount(), 0);

    engine::InputSystem& input = session->loop.input();
    // The lost focus is no key, so the event goes straight into the input system and the synthetic
    // input is left unused. Pushing it inside the callback places it in the same frame step as the
    // presses above.
    FrameWith([&](engine::SyntheticInput&) { input.Push({engine::InputKind::FocusLost, 0, 0, 0}); });
    Frames(20);
    ASSERT_TRUE(popups.IsShow(PopupType::Pause)) << "losing the focus pauses";
    popups.GetPopup<Popup_Pause>(PopupType::Pause)->EventStopClick();
    ASSERT_TRUE(Until([&] { return popups.IsShow(PopupType::Result); }, 600)) << "stopping ends the run";
    Back();
    Frames(10);
    EXPECT_TRUE(popups.IsShow(PopupType::Result)) << "the result keeps the back key to itself";
}

TEST_F(BackKeyTest, TheLobbyAsksBeforeQuittingAndTheOtherScreensDoNothing) {
    // Both options must be set before Open: the fixture asks for a run, while this test needs the
    // session to come to rest in the lobby.
    options.run = false;
    options.startScreens = false;
    Open();
    ASSERT_TRUE(Settled(ScreenState::Lobby));
    // The calendar is a popup too. Left open, it would be the topmost one and take the back key
    // before the lobby could ask.
    ASSERT_TRUE(CloseArrivalCalendar(*session)) << "the calendar claims the day";
    UIPopupManager& popups = UIPopupManager::Instance();
    engine::Engine& engine = session->loop.engine();
    // Past the tutorial: while it is ahead the lobby holds the back key.
    engine.prefs().SetInt(PrefKeys::Tutorial, 9);

    Back();
    Frames(20);
    auto* box = popups.GetPopup<UIMsgBox>(PopupType::MsgBox);
    ASSERT_NE(box, nullptr) << "the lobby asks";
    EXPECT_TRUE(box->goBtnYesno->activeInHierarchy());
    box->EventNo();
    Frames(20);
    EXPECT_FALSE(engine.device().IsQuitRequested()) << "no stays";
    EXPECT_EQ(popups.PopupCount(), 0);
    Back();
    Frames(20);
    // Looked up afresh, as the first box was closed by the answer no and the second press opens
    // the question again.
    box = popups.GetPopup<UIMsgBox>(PopupType::MsgBox);
    ASSERT_NE(box, nullptr);
    box->EventYes();
    Frames(2);
    EXPECT_TRUE(engine.device().IsQuitRequested()) << "yes quits";

    // The quit has already been requested by the yes above, so the loop judges only by the screen
    // and the popup count. Each screen has to settle first, since a press during the switch would
    // test something else.
    for (ScreenState state : {ScreenState::Logo, ScreenState::Age13, ScreenState::Tutorial, ScreenState::Title}) {
        ScreenManager::Instance().Set(state);
        ASSERT_TRUE(Settled(state));
        Back();
        Frames(20);
        EXPECT_EQ(ScreenManager::Instance().currentState(), state) << ScreenStateName(state);
        EXPECT_EQ(popups.PopupCount(), 0) << ScreenStateName(state);
    }
}

}  // namespace
}  // namespace zuli::app
