/*
 * Steps the program through whole runs and back to the lobby, and holds the game's own numbers
 * against what was heard, reported and shown. Open starts the session, has the silent audio device
 * record its calls and puts a hook into the run setup, so that sounds and analytics events collect
 * in lists the counting helpers search. The Until helpers step the frames and can call a watcher
 * after each one, which is where tests compare a frame with the one before. Open has to come first
 * in a test, as session and audio are null until then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSession.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/run/BattleManager.h"
#include "game/run/GameLabel.h"
#include "game/run/GameScreen.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/run/Popup_Pause.h"
#include "game/run/Popup_Playon.h"
#include "game/run/Popup_Result.h"
#include "tests/app/ArrivalCalendar.h"
#include "tests/app/PastTutorial.h"
#include "tests/app/runs/RunSession.h"
#include "game/run/RunLinks.h"
#include "game/run/RunWiring.h"
#include "game/run/SkillSlot.h"
#include "game/run/UI_RuvoShoot.h"
#include "game/online/ads/UIButton_RewarderAD.h"

namespace zuli::app {
namespace {

// A whole run as the program plays it headless with the pilot, watched frame by frame: what
// it scores, what it sounds, what it tells the analytics hook, what it leaves behind.
class PlayedRunTest : public ::testing::Test {
protected:
    PlayedRunTest() {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        options.userData = std::string(build ? build : ".") + "/test-home/runs/played/" + info->name();
        // The order matters: the folder is emptied so that nothing saved by an earlier run counts,
        // made again, and only then prepared by StartPastTutorial, whose work the removal would
        // otherwise wipe out.
        std::filesystem::remove_all(options.userData);
        std::filesystem::create_directories(options.userData);
        StartPastTutorial(options.userData);  // the lobby the run returns to greets with the calendar
        options.headless = true;
        options.run = true;
        options.autoplay = true;
        options.seed = 3;
    }

    void Open() {
        session = std::make_unique<AppSession>(options, Backend::Headless);
        std::string error;
        ASSERT_TRUE(session->Open(options, &error)) << error;
        // The cast gives null for any other kind of device, which ends the test's setup here.
        // Recording is on before a test steps its first frame, so counting from index 0 covers the
        // whole run.
        audio = dynamic_cast<engine::SilentAudioDevice*>(session->loop.engine().audio());
        ASSERT_NE(audio, nullptr);
        audio->SetRecordCalls(true);
        // The hook is added to a copy of the current setup, which is then set whole, so the rest
        // of the setup stays as the session made it.
        RunSetup setup = CurrentRunSetup();
        setup.analytics = [this](std::string_view event, std::span<const AnalyticsParameter> parameters) {
            // An event becomes one line: its name, then its parameters in the order given, such as
            // "booster uid=... type=1". A value that is neither text nor a whole number is written
            // as "#". Events compares whole lines, so the order of parameters counts.
            std::string line(event);
            for (const AnalyticsParameter& p : parameters) {
                line += " " + std::string(p.name) + "=";
                if (const auto* text = std::get_if<std::string_view>(&p.value)) line += *text;
                else if (const auto* whole = std::get_if<int64_t>(&p.value)) line += std::to_string(*whole);
                else line += "#";
            }
            events.push_back(line);
        };
        SetRunSetup(std::move(setup));
    }

    engine::Engine& engine() { return session->loop.engine(); }
    BattleManager& battle() { return BattleManager::Instance(); }

    // Frames until done, at most limit; each frame is told to watch afterwards.
    bool Until(auto done, int limit, auto watch) {
        // done is asked before each frame and once more at the end, so a condition that already
        // holds costs no frame and one met on the last frame still counts.
        for (int i = 0; i < limit && !done(); ++i) {
            session->Frame(GameLoop::kFixedFrameTime);
            watch();
        }
        return done();
    }
    // With a done that is false throughout, this steps exactly limit frames; the tests use it that
    // way to let a few frames pass, and ignore the result.
    bool Until(auto done, int limit) {
        return Until(done, limit, [] {});
    }
    // The limit is 72000 frames, twenty minutes of play at sixty frames a second. It only stops a
    // run that does not end.
    bool UntilResult(auto watch) {
        return Until([&] { return session->driver->finished(); }, 20 * 60 * 60, watch);
    }
    // The condition also acts: before each frame it closes the treasure panel if that is ready, as
    // the run would otherwise wait there for a player. The lobby counts as reached only when the
    // switch of screens is over too.
    bool UntilLobby() {
        ScreenManager& screens = ScreenManager::Instance();
        return Until([&] {
            runtest::CloseTreasureReward();
            return screens.currentState() == ScreenState::Lobby && !screens.isSwitching();
        }, 600);
    }

    // Effects played since the mark, by sound key.
    int Played(size_t from, const std::string& key) const {
        // The conditional binds loosest on the right of +=, so each call adds 1 when it is a
        // PlayEffect of this clip and 0 otherwise. The key is matched against the clip's file name
        // without folder or extension.
        int n = 0;
        const auto& calls = audio->calls();
        for (size_t i = from; i < calls.size(); ++i)
            n += calls[i].what == "PlayEffect" && std::filesystem::path(calls[i].clip).stem() == key ? 1 : 0;
        return n;
    }
    int Events(const std::string& line) const { return static_cast<int>(std::count(events.begin(), events.end(), line)); }
    // rfind from position 0 can match only at the very start, which makes this a test for a
    // prefix.
    int EventsStarting(const std::string& start) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(start, 0) == 0; }));
    }

    AppOptions options;
    std::unique_ptr<AppSession> session;
    engine::SilentAudioDevice* audio = nullptr;
    std::vector<std::string> events;
};

TEST_F(PlayedRunTest, RescuesScoreAndSoundItemsSoundAndHitsShakeTheCamera) {
    Open();
    const int friendScore = session->start->tables().definelist.GetValue(defineList::DefineType::ScoreFriend);
    ASSERT_GT(friendScore, 0);
    int rescues = 0, unscored = 0;
    float shake = 0;
    size_t lastFriends = 0;
    int32_t lastScore = 0;
    engine::RenderSystem* render = engine().render();
    ASSERT_NE(render, nullptr);
    // Shake is the furthest the camera gets from this place on either axis, so any other movement
    // of the camera would be counted as shaking too.
    const engine::Vector3 home = render->camera().position();
    ASSERT_TRUE(UntilResult([&] {
        const IRunPlayer* player = battle().Player();
        const size_t friends = player ? player->ListFriend().size() : 0;
        const int32_t score = battle().BattleScore.ToInt32();
        // A rescue shows as a longer list of friends than on the last frame. Other points may
        // arrive on the same frame, so only a lower bound is checked, with one point left for
        // rounding: two rescues at 100 points and a rate of 1 need a rise of at least 199.
        if (friends > lastFriends) {
            rescues += static_cast<int>(friends - lastFriends);
            const float least = battle().GameAbility.fAddScoreRate * static_cast<float>(friendScore) *
                                static_cast<float>(friends - lastFriends);
            if (static_cast<float>(score - lastScore) < least - 1) ++unscored;
        }
        // Kept up to date on every frame, also when friends are lost, so a rescue after a loss is
        // still seen as growth.
        lastFriends = friends;
        lastScore = score;
        const engine::Vector3 at = render->camera().position();
        shake = std::max({shake, std::abs(at.x - home.x), std::abs(at.y - home.y)});
    }));
    ASSERT_GT(rescues, 0) << "the run rescued companions";
    EXPECT_EQ(unscored, 0) << "every rescue adds the rescue score on its frame";
    // At least, not exactly: a rescue and a loss on the same frame leave the list as long as it
    // was, and that rescue goes uncounted above.
    EXPECT_GE(Played(0, "Eff_Sound_Rescue"), rescues) << "and sounds";
    const int items = CurrentRunLinks().itemCount();
    ASSERT_GT(items, 0);
    EXPECT_EQ(Played(0, "Eff_Sound_Get_Item"), items) << "every item taken sounds";
    // Without a hit in the run, the shake below would prove nothing.
    ASSERT_GT(battle().Analytics_Hit, 0);
    EXPECT_GT(shake, 0.3f) << "a hit shakes the camera by about half a unit";
}

TEST_F(PlayedRunTest, TheAnalyticsHookHearsTheBoosterTheItemsAndTheFever) {
    Open();
    // Set once Open has made the engine, and before the first frame, so the run starts with the
    // booster chosen.
    engine().prefs().SetInt(PrefKeys::Slot2, 1);
    ASSERT_TRUE(UntilResult([] {}));
    const RunReport& report = *session->driver->report();
    const std::string uid = "uid=" + session->user->uid();
    EXPECT_EQ(Events("booster " + uid + " type=1"), 1) << "slot 2's booster";
    const int boosterItem = battle().Tables()->definelist.GetValue(defineList::DefineType::BoosterSlotItem_2);
    ASSERT_FALSE(events.empty());
    EXPECT_GE(Events("stage_play " + uid + " item_id=" + std::to_string(boosterItem)), 1) << "the booster's item";
    // Fever events are called stage_play too. The prefix goes on to "item_id=" so that they are
    // left out while every item's event is counted, whatever its id.
    EXPECT_EQ(EventsStarting("stage_play " + uid + " item_id="), report.items) << "one per item given";
    ASSERT_GT(report.fevers, 0) << "the pilot spent a full gauge";
    EXPECT_EQ(Events("stage_play " + uid + " fever=1"), report.fevers);
    EXPECT_GT(report.continues, 0) << "and took a continue";
}

TEST_F(PlayedRunTest, TheTreasureCounterWaitsForItsIconAndTheRunLeavesNothingBehind) {
    Open();
    engine().prefs().SetInt(PrefKeys::Slot2, 1);
    // With the pilot's choices off, the result popup is left for the test, which presses OK itself
    // further down.
    session->driver->SetPilotChoices(false);
    int treasures = 0, early = 0, landed = 0;
    // The count whose icon is still on its way, or -1 for none, and the frames since it was found.
    int waiting = -1, waitedFrames = 0;
    ASSERT_TRUE(UntilResult([&] {
        GameScreen* screen = GameScreen::Instance();
        if (!screen || !screen->TreasureText) return;
        const int now = battle().BattleTreasure;
        const std::string shown = screen->TreasureText->text();
        // On the frame the count rises, the text must still show the old number. The new one then
        // has about three seconds to appear; after that the wait is given up and landed ends below
        // treasures. The two agree only when treasures come one at a time and each lands before
        // the next is found, since a new find replaces the one waited for.
        if (now > treasures) {
            treasures = now;
            if (shown == SB::NumberStr(now)) ++early;
            waiting = now;
            waitedFrames = 0;
        } else if (waiting >= 0) {
            ++waitedFrames;
            if (shown == SB::NumberStr(waiting)) {
                ++landed;
                waiting = -1;
            } else if (waitedFrames > 3 * 60) {
                waiting = -1;
            }
        }
    }));
    ASSERT_GT(treasures, 0) << "the run found treasure";
    EXPECT_EQ(early, 0) << "the counter did not change before the icon landed";
    EXPECT_EQ(landed, treasures) << "it changed when it landed";

    // A label still in flight when the result is left goes with the run.
    ASSERT_NE(GameLabel::Create({0, 0, 0}, "+100", 1), nullptr);
    auto* result = UIPopupManager::Instance().GetPopup<Popup_Result>(PopupType::Result);
    ASSERT_NE(result, nullptr);
    // Read before OK is pressed, while the run's numbers are still there and the user's coins do
    // not yet include them.
    const int64_t net = battle().iBattleCoin - battle().iUseCoin;
    const int64_t coinsBefore = CurrentRunSetup().user.coin;
    ASSERT_GT(battle().iUseCoin, 0) << "the booster was paid for";
    // A skill still counting down in the slot lets go of the player with the run.
    GameScreen* screen = GameScreen::Instance();
    ASSERT_TRUE(screen && screen->SkillSlot_);
    const int item = session->start->tables().definelist.GetValue(defineList::DefineType::BoosterSlotItem_2);
    screen->SkillSlot_->SetSkillSlot(battle().Player(), item, 30);
    // The slot has to hold a player first, or finding it empty in the lobby would show nothing.
    ASSERT_NE(screen->SkillSlot_->Player, nullptr);
    result->EventOkClick();
    // OK books the run on the server; the run world is put away once the answer is in.
    ASSERT_TRUE(UntilLobby());
    // The pointer was taken during the run and is read in the lobby, so this counts on the run
    // screen outliving the run.
    EXPECT_EQ(screen->SkillSlot_->Player, nullptr) << "the slot holds no player that is gone";
    Until([] { return false; }, 2);
    engine::GameObject* front = UIMainRoot::Instance()->GetUIRoot(UIRootType::BG_Front);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->transform().children().empty()) << "nothing of the run over the lobby";
    LobbyScreen* lobby = engine().FindObjectOfType<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->PlayerGold, nullptr);
    // The boxes come from the server's answer, so the run must have been booked before they are
    // added up.
    ASSERT_TRUE(session->user->lastRun().booked);
    int64_t boxCoins = 0;
    for (const auto& box : session->user->lastRun().answer.box_result)
        if (box.type == 1) boxCoins += box.count;
    // Back in the lobby the calendar claims the new user's first day.
    ASSERT_TRUE(CloseArrivalCalendar(*session));
    // The counter must show four amounts together. With 1000 coins before OK, 300 earned, 100
    // spent, 50 from boxes and 200 for the first day it reads 1000 + 200 + 50 + 200 = 1450.
    const int64_t attendance = FirstDayAttendanceCoins(session->start->tables());
    EXPECT_EQ(lobby->PlayerGold->text(), SB::NumberStr(coinsBefore + net + boxCoins + attendance))
        << "the counter shows the server's coins: earned less spent";
}

// Two runs of one session: the second gets the first's popups back, as they were made, with
// nothing of the first run on them; the second earns nothing, so nothing is offered to double.
TEST_F(PlayedRunTest, KeptPopupsComeBackCleanAndNothingIsOfferedToDouble) {
    Open();
    session->driver->SetPilotChoices(false);
    UIPopupManager& popups = UIPopupManager::Instance();
    struct Seen {
        Popup_Playon* offer = nullptr;
        Popup_Result* result = nullptr;
        uint32_t offerId = 0, resultId = 0;  // objects' ids are never reused
        std::string countdown, friends;
        bool doubling = false;
    };
    // Plays from wherever the session stands to the next lobby. A failed ASSERT leaves only this
    // lambda, not the test, so each call is followed by a look at HasFatalFailure.
    auto play = [&](Seen& seen) {
        ASSERT_TRUE(Until([&] { return popups.IsShow(PopupType::PlayOn); }, 20 * 60 * 60));
        seen.offer = popups.GetPopup<Popup_Playon>(PopupType::PlayOn);
        ASSERT_NE(seen.offer, nullptr);
        seen.offerId = seen.offer->gameObject().id();
        // Both runs read their texts one frame after the popup is first seen; at different moments
        // the countdowns could not be compared.
        Until([] { return false; }, 1);
        seen.countdown = seen.offer->MainText ? seen.offer->MainText->text() : "";
        // Nobody answers the offer to continue: it is left until the result takes its place,
        // within 1200 frames.
        ASSERT_TRUE(Until([&] { return popups.IsShow(PopupType::Result); }, 20 * 60));
        seen.result = popups.GetPopup<Popup_Result>(PopupType::Result);
        ASSERT_NE(seen.result, nullptr);
        seen.resultId = seen.result->gameObject().id();
        Until([] { return false; }, 1);
        seen.friends = seen.result->Friend_ ? seen.result->Friend_->text() : "";
        seen.doubling = seen.result->rewarderAD && seen.result->rewarderAD->gameObject().activeSelf();
        seen.result->EventOkClick();
        ASSERT_TRUE(UntilLobby());
    };
    Seen first, second;
    play(first);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(first.doubling) << "a run with coins offers the doubling";

    battle().AddBattleCoinRate() = 0;  // coins count nothing: a run that earns none
    engine().FindObjectOfType<LobbyScreen>()->GameStart();
    play(second);
    // Set back before the check below can leave the test, so that a failed second run does not
    // leave the rate at zero.
    battle().AddBattleCoinRate() = 1;
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(second.offerId, first.offerId) << "the continue popup was kept";
    EXPECT_EQ(second.resultId, first.resultId) << "the result popup was kept";
    EXPECT_EQ(second.countdown, first.countdown) << "the countdown starts afresh";
    EXPECT_EQ(second.friends, "0") << "the counts start from nothing";
    EXPECT_EQ(battle().iBattleCoin, 0);
    EXPECT_FALSE(second.doubling) << "no coins, nothing to double";
}

TEST_F(PlayedRunTest, ThePausePopupIsKeptAndEachPauseEndsWithTheGameGoingOn) {
    Open();
    ASSERT_TRUE(Until([&] { return battle().IsGamePlaying(); }, 600));
    UI_RuvoShoot* control = engine().FindObjectOfType<UI_RuvoShoot>();
    ASSERT_NE(control, nullptr);
    UIPopupManager& popups = UIPopupManager::Instance();
    uint32_t firstId = 0;
    // Two rounds, because only the second can show a popup made anew or a time scale the first did
    // not restore.
    for (int pause = 0; pause < 2; ++pause) {
        control->Pause();
        ASSERT_TRUE(Until([&] { return popups.IsShow(PopupType::Pause); }, 30));
        auto* popup = popups.GetPopup<Popup_Pause>(PopupType::Pause);
        ASSERT_NE(popup, nullptr);
        if (pause == 0) firstId = popup->gameObject().id();
        EXPECT_EQ(popup->gameObject().id(), firstId) << "the same popup each time";
        // The time scale stops the game's time, not the stepping: frames go on, so the waits here
        // still count them and the popup can open and close.
        EXPECT_EQ(engine().time().timeScale(), 0) << "pause " << pause;
        Until([] { return false; }, 20);
        popup->EventContinueClick();
        Until([] { return false; }, 5);
        EXPECT_FALSE(popups.IsShow(PopupType::Pause));
        EXPECT_EQ(engine().time().timeScale(), 1) << "pause " << pause;
    }
}

}  // namespace
}  // namespace zuli::app
