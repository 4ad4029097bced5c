/*
 * Drives ScreenManager through switches, queued switches, popups, missing templates and the push
 * and pop of screens. Lobby and Game are replaced by probe screens built from templates in memory,
 * and each probe writes its lifecycle calls to a shared journal. The tests request a state, step
 * frames until the switch is over, and compare the journal with the expected order.
 */
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/screens/ScreenStatePlaceholder.h"
#include "game/frame/popups/UIPopupManager.h"
#include "tests/game/frame/ScreenFixture.h"

namespace zuli::screentest {
namespace {

// What the screens did, with the frame it happened in.
struct Event {
    std::string what;
    const ScreenBase* screen;
    int64_t frame;
};
// Global because the probes are made by the template loader and the pool, which know nothing of
// the test. It must be cleared for each test.
std::vector<Event> journal;

struct ProbeScreen : ScreenBase {
    ProbeScreen() = default;
    // Carries loadingFrames from the template to its pooled copies; without this a copy would fall
    // back to 1 frame.
    ProbeScreen(const ProbeScreen& other) : ScreenBase(other), loadingFrames(other.loadingFrames) {}
    void Note(const char* what) { journal.push_back({gameObject().name() + ":" + what, this, engine().time().frameCount()}); }
    engine::Routine OnLoading() override {
        Note("loading");
        // Each pass gives up one frame, so loadingFrames is the least number of frames between
        // "loading" and "loaded".
        for (int i = 0; i < loadingFrames; ++i) co_await engine::NextFrame();
        Note("loaded");
    }
    void OnEnter() override { Note("enter"); }
    void OnExit() override { Note("exit"); }
    void OnAndroidEscape() override { Note("escape"); }
    engine::Routine OnPop() override {
        Note("pop");
        co_await engine::NextFrame();
    }
    int loadingFrames = 1;
};

class ScreenManagerTest : public ScreenFixture {
protected:
    ScreenManagerTest() {
        journal.clear();
        registry.Register<ProbeScreen>("ProbeScreen").Field("loadingFrames", &ProbeScreen::loadingFrames);
        // These use the paths the game looks up for Lobby and Game. The memory source is asked
        // before the content folder, so the probes stand in front of any real screens there.
        assets.Put("Prefab/Screen/LobbyScreen.json",
            R"({"name": "Lobby", "components": [{"type": "ProbeScreen", "fields": {"loadingFrames": 3}}]})");
        assets.Put("Prefab/Screen/GameScreen.json",
            R"({"name": "Game", "components": [{"type": "ProbeScreen", "fields": {"loadingFrames": 7}}]})");
    }
    ScreenManager& screens() { return ScreenManager::Instance(); }
    // Until the switch (and any queued behind it) is over.
    void Settle() {
        // The limit of 300 frames, 5 seconds of game time, turns a switch that hangs into a
        // failure instead of an endless loop.
        for (int i = 0; i < 300 && screens().isSwitching(); ++i) Frame();
        ASSERT_FALSE(screens().isSwitching()) << "the switch never ended";
    }
    std::vector<std::string> What() const {
        std::vector<std::string> out;
        for (const auto& e : journal) out.push_back(e.what);
        return out;
    }
    // Returns the first match only. The pointer goes stale when the journal grows or is cleared,
    // so step no frames while holding it.
    const Event* Find(const std::string& what) const {
        for (const auto& e : journal)
            if (e.what == what) return &e;
        return nullptr;
    }
};

using Strings = std::vector<std::string>;

TEST_F(ScreenManagerTest, ASwitchToTheCurrentStateRunsTheLifecycleAgainOnTheSameObject) {
    screens().Set(ScreenState::Lobby);
    Settle();
    ScreenBase* first = screens().current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(What(), (Strings{"Lobby:loading", "Lobby:loaded", "Lobby:enter"}));

    journal.clear();
    // Asking for the current state is not ignored: the screen exits, goes back to the pool and is
    // taken out again, which is why the pointer stays the same and only one screen is loaded.
    screens().Set(ScreenState::Lobby);
    Settle();
    EXPECT_EQ(What(), (Strings{"Lobby:exit", "Lobby:loading", "Lobby:loaded", "Lobby:enter"}));
    EXPECT_EQ(screens().current(), first) << "the pooled object is taken back";
    EXPECT_EQ(journal.front().screen, first);
    EXPECT_EQ(screens().loadedCount(), 1u);
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
}

TEST_F(ScreenManagerTest, EnterWaitsForALongLoadingAndTheCallbackComesFirst) {
    screens().Set(ScreenState::Lobby);
    Settle();
    journal.clear();
    bool calledBeforeLoading = false;
    screens().Set<ProbeScreen>(ScreenState::Game, [&](ProbeScreen* screen) {
        ASSERT_NE(screen, nullptr);
        // At this moment the journal may hold just the lobby's exit. The caller can therefore set
        // the new screen up before its loading routine starts.
        calledBeforeLoading = journal.size() == 1 && journal[0].what == "Lobby:exit";
        journal.push_back({"callback", screen, engine.time().frameCount()});
    });
    Settle();
    EXPECT_TRUE(calledBeforeLoading);
    EXPECT_EQ(What(), (Strings{"Lobby:exit", "callback", "Game:loading", "Game:loaded", "Game:enter"}));
    const Event* loading = Find("Game:loading");
    const Event* enter = Find("Game:enter");
    ASSERT_TRUE(loading && enter);
    EXPECT_GE(enter->frame - loading->frame, 7) << "the loading routine waits 7 frames";
    // One frame of slack lets the manager notice the finished routine on the following frame.
    EXPECT_LE(enter->frame - Find("Game:loaded")->frame, 1) << "entered as soon as loaded";
    EXPECT_FALSE(Find("Lobby:exit")->screen->gameObject().activeInHierarchy()) << "the lobby is put away";
}

TEST_F(ScreenManagerTest, ASetDuringASwitchIsQueuedAndMadeAfterIt) {
    screens().Set(ScreenState::Game);
    // The loading has to be under way but not finished here, otherwise the two calls below would
    // start switches of their own instead of being queued.
    Frames(20);  // black by now, the game screen still loading
    ASSERT_TRUE(Find("Game:loading"));
    ASSERT_FALSE(Find("Game:enter"));
    screens().Set(ScreenState::Lobby);
    // Queued requests are not merged: the last one names the screen already being loaded, yet the
    // lobby is still entered and left before the game screen comes back.
    screens().Set(ScreenState::Game);
    Settle();
    EXPECT_EQ(What(), (Strings{"Game:loading", "Game:loaded", "Game:enter", "Game:exit", "Lobby:loading",
                               "Lobby:loaded", "Lobby:enter", "Lobby:exit", "Game:loading", "Game:loaded",
                               "Game:enter"}));
    EXPECT_EQ(screens().currentState(), ScreenState::Game);
    EXPECT_EQ(screens().loadedCount(), 1u);
}

TEST_F(ScreenManagerTest, WithPopupsOpenTheBackKeyReachesOnlyTheTopmost) {
    screens().Set(ScreenState::Lobby);
    Settle();
    journal.clear();
    UIPopupManager& popups = UIPopupManager::Instance();
    popups.ShowPopup(PopupType::Test, true);
    int closed = 0;
    popups.ShowMsgBox("Quit?", [] {}, [&closed] { ++closed; }, false);
    Frames(20);

    // Each press closes one layer: the first the message box, the second the test popup, and only
    // the third reaches the screen. A press that fell through would show up in the journal.
    Frame(true);
    EXPECT_EQ(closed, 1) << "the message box is on top";
    EXPECT_FALSE(popups.IsShow(PopupType::MsgBox));
    EXPECT_TRUE(popups.IsShow(PopupType::Test));
    Frame(true);
    Frames(3);
    EXPECT_FALSE(popups.IsShow(PopupType::Test));
    EXPECT_TRUE(journal.empty()) << "the screen heard nothing";

    Frame(true);
    EXPECT_EQ(What(), (Strings{"Lobby:escape"}));
}

TEST_F(ScreenManagerTest, AStateWithoutItsTemplateShowsAPlaceholderWithAWayBack) {
    // With no template for Title the manager still ends the switch, with a placeholder that names
    // the state.
    screens().Set(ScreenState::Title);
    Settle();
    auto* stand = dynamic_cast<ScreenStatePlaceholder*>(screens().current());
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->state(), ScreenState::Title);
    EXPECT_NE(stand->labelName->text().find("Title"), std::string::npos) << stand->labelName->text();
    EXPECT_FALSE(stand->btnBack->gameObject().activeSelf()) << "nowhere to go back to";

    screens().Set(ScreenState::Lobby);
    Settle();
    screens().Set(ScreenState::Tutorial);
    Settle();
    stand = dynamic_cast<ScreenStatePlaceholder*>(screens().current());
    ASSERT_NE(stand, nullptr);
    ASSERT_TRUE(stand->btnBack->gameObject().activeInHierarchy());
    // The lobby came before this placeholder, so the button has somewhere to go and asks for that
    // state.
    Tap(stand->btnBack);
    Settle();
    EXPECT_EQ(screens().currentState(), ScreenState::Lobby);
    EXPECT_NE(Find("Lobby:enter"), nullptr);
}

TEST_F(ScreenManagerTest, AddRemoveGetPushAndPop) {
    // With true, Add enters the screen at once and skips the loading routine, as the journal check
    // below shows.
    ScreenBase* lobby = screens().Add(ScreenState::Lobby, true);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(screens().Add(ScreenState::Lobby, true), nullptr) << "loaded already";
    EXPECT_EQ(screens().Get(ScreenState::Lobby), lobby);
    EXPECT_EQ(screens().Get(ScreenState::Game), nullptr);
    EXPECT_EQ(screens().Get<ProbeScreen>(), lobby);
    EXPECT_FALSE(screens().Remove(ScreenState::Game));
    EXPECT_EQ(What(), (Strings{"Lobby:enter"}));

    // Push only hides the lobby: no exit is noted, and the same object is shown again by Pop.
    screens().Push();
    EXPECT_FALSE(lobby->gameObject().activeSelf());
    // With false the game screen gets no enter call, yet Pop still gives it an exit when it puts
    // it away.
    ScreenBase* game = screens().Add(ScreenState::Game, false);
    ASSERT_NE(game, nullptr);
    screens().Pop();
    // OnPop is a routine that waits a frame, so a few frames are stepped before looking at the
    // result.
    Frames(3);
    EXPECT_EQ(What(), (Strings{"Lobby:enter", "Game:exit", "Lobby:pop"})) << "Pop puts the active ones away";
    EXPECT_TRUE(lobby->gameObject().activeSelf());
    EXPECT_EQ(screens().Get(ScreenState::Game), nullptr);

    EXPECT_TRUE(screens().Remove(ScreenState::Lobby));
    EXPECT_EQ(screens().loadedCount(), 0u);
    EXPECT_EQ(journal.back().what, "Lobby:exit");
}

TEST_F(ScreenManagerTest, TotalIsNoScreenAndTheSwitchEndsCleanly) {
    // Total has the value 6 and maps to no path, so nothing is loaded. The switch must still
    // finish, or every later Set would wait behind it.
    screens().Set(ScreenState::Total);
    Settle();
    EXPECT_EQ(screens().loadedCount(), 0u);
    EXPECT_EQ(screens().current(), nullptr);
    EXPECT_TRUE(Logged("screen without a template: state = 6"));
    screens().Set(ScreenState::Lobby);
    Settle();
    EXPECT_EQ(screens().currentState(), ScreenState::Lobby) << "later switches still work";
}

}  // namespace
}  // namespace zuli::screentest
