/*
 * Plays the run's half of the tutorial, slots 1 to 6, with a scripted player, and checks how it
 * resumes, pauses and spaces its coins. For a row of kSteps the main test waits until Showing
 * matches the step on screen, then Pass gives the input that ends it and checks what the step
 * promises on the way. Progress is read from BattleManager, and the swimming inputs steer with
 * SwimTowards at the height that Ahead picks. A session has to be opened, and any saved value set,
 * before EnterTutorial, since the slot to start from follows from that value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/actors/CoinObj.h"
#include "game/actors/ItemObj.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/popups/UIMsgBox.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/run/EnemyManager.h"
#include "game/run/FeverSystem.h"
#include "game/run/Popup_Pause.h"
#include "game/run/tutorial/Step_GetCoin.h"
#include "game/run/tutorial/Step_Talk.h"
#include "game/run/tutorial/Step_UpDown.h"
#include "tests/app/tutorial/TutorialSession.h"

namespace zuli::app::tutorialtest {
namespace {

using T = eTutorialType;

// What the scripted player does to pass a step.
enum class Input { Watch, TapTwice, HoldThenLetGo, SwimToCoins, SwimToFriend, PressFever, SwimToMagnet, Saved, Title };

// The key does double duty: for a Save row it holds the expected number as text, which Pass turns
// back into an int.
struct StepCase {
    int slot;
    T kind;
    const char* key;  // the step's text, or the value saved
    Input input;
};

// Slots 1 to 6, each step with the input that passes it.
const StepCase kSteps[] = {
    {1, T::BossMove, "", Input::Watch},
    {1, T::Talk, "text_tutorial_conv_01", Input::TapTwice},
    {1, T::Talk, "text_tutorial_conv_02", Input::TapTwice},
    {1, T::Talk, "text_tutorial_conv_03", Input::TapTwice},
    {1, T::UpDown, "text_tutorial_goal_01", Input::HoldThenLetGo},
    {1, T::Talk, "text_tutorial_conv_04", Input::TapTwice},
    {1, T::Save, "1", Input::Saved},
    {2, T::GetCoin, "text_tutorial_goal_03", Input::SwimToCoins},
    {2, T::Talk, "text_tutorial_conv_05", Input::TapTwice},
    {2, T::Save, "2", Input::Saved},
    {3, T::Talk, "text_tutorial_conv_06", Input::TapTwice},
    {3, T::Friend, "text_tutorial_goal_04", Input::SwimToFriend},
    {3, T::Talk, "text_tutorial_conv_07", Input::TapTwice},
    {3, T::Save, "3", Input::Saved},
    {4, T::Talk, "text_tutorial_conv_08", Input::TapTwice},
    {4, T::Fever, "text_tutorial_goal_05", Input::PressFever},
    {4, T::Talk, "text_tutorial_conv_09", Input::TapTwice},
    {4, T::Save, "4", Input::Saved},
    {5, T::Talk, "text_tutorial_conv_10", Input::TapTwice},
    {5, T::Talk, "text_tutorial_conv_11", Input::TapTwice},
    {5, T::Goal, "text_tutorial_goal_06", Input::Watch},
    {5, T::Talk, "text_tutorial_conv_12", Input::TapTwice},
    {5, T::Save, "5", Input::Saved},
    {6, T::Talk, "text_tutorial_conv_13", Input::TapTwice},
    {6, T::Talk, "text_tutorial_conv_14", Input::TapTwice},
    {6, T::Magnet, "text_tutorial_goal_07", Input::SwimToMagnet},
    {6, T::Talk, "text_tutorial_conv_15", Input::TapTwice},
    {6, T::Talk, "text_tutorial_conv_16", Input::TapTwice},
    {6, T::Save, "6", Input::Saved},
    {6, T::ScreenEnd, "", Input::Title},
};

// 5400 frames, or 90 seconds at 60 frames a second. It bounds the waits and the swimming loops, so
// a step that never ends fails the test instead of hanging it.
constexpr int kStepLimit = 60 * 90;

std::string Describe(const StepCase& c) {
    return "slot " + std::to_string(c.slot) + " step " + std::to_string(static_cast<int>(c.kind)) + " " + c.key;
}

class TutorialRunTest : public ::testing::Test {
protected:
    TutorialRunTest() : s(Folder()) { TutorialSession::Clean(Folder()); }
    static std::string Folder() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // Slot and kind alone do not identify a step, because slot 1 has three talks in a row; the
    // text key tells them apart. A step without a text has to match the empty key.
    bool Showing(const StepCase& c) {
        const TutorialData& d = s.battle().TutorialData;
        return s.battle().TutorialSlot == c.slot && d.Type == c.kind && d.StrKey.talkText == c.key;
    }
    // The swimmer's body, which touches coins, companions and items (it stands above the
    // player's own position).
    engine::Transform& Player() {
        engine::GameObject* player = s.engine().Find("player");
        // Falls back to the player's own transform when there is no Body child; the player object
        // itself has to exist already.
        engine::GameObject* body = player->FindChild("Body");
        return body ? body->transform() : player->transform();
    }

    // Holds the control while the player is below y and lets go above it.
    void SwimTowards(float y) {
        const float at = Player().position().y;
        // The 0.2 on either side keeps the control from flipping every frame around the goal. For
        // y = 2 the player starts holding below 1.8 and lets go only above 2.2; in between the
        // last choice stands.
        if (!held_ && at < y - 0.2f) {
            s.FrameWith([](engine::SyntheticInput& k) { k.HoldDown(); });
            held_ = true;
        } else if (held_ && at > y + 0.2f) {
            s.FrameWith([](engine::SyntheticInput& k) { k.HoldUp(); });
            held_ = false;
        } else {
            // Time has to pass even when the control does not change, or the loops that call this
            // would look at the same moment again and again.
            s.Frames(1);
        }
    }
    // The swimming cases call this after their loops, because the step may end while the control
    // is still held, and a held control would carry over into the next step. It does nothing when
    // the control is already up.
    void LetGo() {
        if (held_) s.FrameWith([](engine::SyntheticInput& k) { k.HoldUp(); });
        held_ = false;
    }
    // The height of the nearest thing ahead of the player that select picks, or the middle.
    template <class List, class Pick>
    float Ahead(const List& list, Pick pick) {
        const float x = Player().position().x;
        float best = std::numeric_limits<float>::max(), y = 0;
        for (const auto* a : list) {
            if (!pick(*a)) continue;
            const engine::Vector3 p = a->transform().position();
            // Things up to 0.3 behind still count, since the body can touch them as they pass.
            // With the player at x = 5, one at 4.8 is chosen before one at 6, while one at 4.6 is
            // left out. If nothing qualifies, y keeps its starting 0.
            if (p.x > x - 0.3f && p.x < best) {
                best = p.x;
                y = p.y;
            }
        }
        return y;
    }

    // Ends exactly one step. A failed ASSERT returns from here only, so the calling loop has to
    // check for a fatal failure before it moves on.
    void Pass(const StepCase& c, size_t index) {
        const BattleManager& battle = s.battle();
        const int step = battle.TutorialIdx;
        // The index counts within a slot, so it can have the same value in the next one; comparing
        // the slot as well catches that change.
        auto done = [&] { return battle.TutorialIdx != step || battle.TutorialSlot != c.slot; };
        TutorialObject* panel = s.panel();
        ASSERT_NE(panel, nullptr);
        EnemyManager& enemies = EnemyManager::Instance();
        switch (c.input) {
            case Input::Watch: ASSERT_TRUE(s.Until(done, kStepLimit)) << Describe(c); break;
            case Input::TapTwice: {
                const Step_Talk* talk = panel->TalkObject;
                ASSERT_TRUE(talk->gameObject().activeInHierarchy()) << Describe(c);
                // Pass is called as soon as the talk shows, with no frames in between, so the text
                // is still being revealed. After a longer wait the first tap could already find it
                // complete and go on.
                EXPECT_FALSE(talk->isSkip()) << Describe(c) << ": the text is still being revealed";
                EXPECT_FALSE(s.battle().IsGamePlaying()) << Describe(c) << ": the course stands while Pemmo talks";
                s.Tap(talk->gameObject());
                EXPECT_TRUE(talk->isSkip()) << Describe(c) << ": the first tap shows it all";
                // A count of -1 means no limit on the visible characters, so the whole text is
                // shown.
                EXPECT_EQ(talk->textLabel->visibleCharacters(), -1) << Describe(c);
                EXPECT_EQ(talk->textLabel->text(), LocalString::Get(c.key)) << Describe(c);
                EXPECT_FALSE(done()) << Describe(c) << ": and does not go on";
                s.Tap(talk->gameObject());
                EXPECT_TRUE(done()) << Describe(c) << ": the second tap goes on";
                break;
            }
            case Input::HoldThenLetGo: {
                const Step_UpDown* upDown = panel->UpDownObject;
                // This second text has no row of its own in kSteps: the step keeps its key and
                // changes only its label once the swimmer is high enough.
                const std::string after = LocalString::Get("text_tutorial_goal_02");
                // The control is pressed and released directly here, without SwimTowards, so held_
                // stays false and the release below must not be left out.
                s.FrameWith([](engine::SyntheticInput& k) { k.HoldDown(); });
                ASSERT_TRUE(s.Until([&] { return upDown->text->text() == after; }, kStepLimit))
                    << "rising high enough changes the text";
                EXPECT_FALSE(done()) << "the step waits for the way down";
                s.FrameWith([](engine::SyntheticInput& k) { k.HoldUp(); });
                ASSERT_TRUE(s.Until(done, kStepLimit)) << "back at the bottom the step ends";
                break;
            }
            case Input::SwimToCoins: {
                const Step_GetCoin* task = panel->GetCoinObject;
                // The task has to start from nothing, so coins touched before it cannot count
                // towards the five.
                EXPECT_NE(task->text->text().find("0/5"), std::string::npos) << task->text->text();
                // The target is chosen anew at each turn, because coins drift past and leave play
                // when they are taken.
                for (int i = 0; i < kStepLimit && !done(); ++i)
                    SwimTowards(Ahead(enemies.CoinObjList, [](const CoinObj& o) { return o.State == CoinObj::kInPlay; }));
                LetGo();
                ASSERT_TRUE(done()) << "five coins end the step";
                // Gives the leftover coins time to be cleared after the fifth one ends the task,
                // before their states are checked.
                s.Frames(2);
                for (const CoinObj* coin : enemies.CoinObjList)
                    EXPECT_NE(coin->State, CoinObj::kInPlay) << "the coins left over vanish";
                break;
            }
            case Input::SwimToFriend:
                // Only companions that can still be rescued are steered for, so one already taken
                // does not hold the swimmer at its height.
                for (int i = 0; i < kStepLimit && !done(); ++i)
                    SwimTowards(Ahead(enemies.friendObjList, [](const FriendObj& f) { return f.IsRescuable(); }));
                LetGo();
                ASSERT_TRUE(done()) << "a rescued companion ends the step";
                break;
            case Input::PressFever: {
                FeverSystem* fever = s.screen()->FeverSystem_;
                ASSERT_TRUE(fever->gameObject().activeInHierarchy()) << "the fever gauge shows for its step";
                s.Tap(fever->FeverButton->gameObject());
                // The tap only starts the dash; the step passes when the dash is over, so this
                // waits and does not check at once.
                ASSERT_TRUE(s.Until(done, kStepLimit)) << "the fever dash's end ends the step";
                break;
            }
            case Input::SwimToMagnet:
                // Taking the magnet does not end the step by itself, so the loop keeps swimming
                // until its effect has run out. With no item left to pick, Ahead gives 0 and the
                // swimmer stays near the middle.
                for (int i = 0; i < kStepLimit && !done(); ++i)
                    SwimTowards(Ahead(enemies.ItemObjList, [](const ItemObj& o) { return o.IsAvailableMove(); }));
                LetGo();
                ASSERT_TRUE(done()) << "the magnet's end ends the step";
                break;
            case Input::Saved: EXPECT_EQ(s.Saved(), std::stoi(c.key)) << "saved after step " << index; break;
            case Input::Title:
                ASSERT_TRUE(s.Settled(ScreenState::Title)) << "the tutorial run ends at the title";
                break;
        }
    }

    TutorialSession s;
    bool held_ = false;
};

TEST_F(TutorialRunTest, AScriptedPlayerPassesSlotsOneToSixAndReachesTheTitle) {
    s.Open();
    s.EnterTutorial();
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        const StepCase& c = kSteps[i];
        // Save and ScreenEnd rows are not waited for: they pass without input and may be gone
        // before a frame shows them. Their result, the stored value or the title screen, is
        // checked in Pass instead.
        if (c.input != Input::Saved && c.input != Input::Title) {
            ASSERT_TRUE(s.Until([&] { return Showing(c); }, kStepLimit))
                << Describe(c) << " shows; now slot " << s.battle().TutorialSlot << " step "
                << static_cast<int>(s.battle().TutorialData.Type) << " " << s.battle().TutorialData.StrKey.talkText;
        }
        Pass(c, i);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(s.Saved(), 6);
    EXPECT_TRUE(s.battle().GetTutorialScreenComplete());
    EXPECT_FALSE(s.battle().GetTutorialComplete()) << "the lobby's half is still to come";
}

// The slot is always one past the saved value, so 0 saved resumes at slot 1 and 5 saved at slot 6.
struct ResumeCase {
    int saved;  // "Tutorial" when the player left
    int slot;   // the slot the tutorial resumes at
    T kind;     // its first step
    const char* key;
};

TEST_F(TutorialRunTest, APlayerWhoQuitsResumesAtTheFirstStepOfTheFirstUnsavedSlot) {
    const ResumeCase cases[] = {
        {0, 1, T::BossMove, ""},
        {1, 2, T::GetCoin, "text_tutorial_goal_03"},
        {2, 3, T::Talk, "text_tutorial_conv_06"},
        {3, 4, T::Talk, "text_tutorial_conv_08"},
        {4, 5, T::Talk, "text_tutorial_conv_10"},
        {5, 6, T::Talk, "text_tutorial_conv_13"},
    };
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE("saved " + std::to_string(c.saved));
        // Showing reads only the slot, kind and key, so the input given here has no effect.
        const StepCase first{c.slot, c.kind, c.key, Input::Watch};
        s.Open();
        s.prefs().SetInt(PrefKeys::Tutorial, c.saved);
        s.EnterTutorial();
        ASSERT_TRUE(s.Until([&] { return Showing(first); }, kStepLimit));
        // Into the slot's next step, then the program goes away mid-slot.
        if (c.kind == T::Talk) {
            // Only a slot that opens with a talk can be moved on by taps. The boss and coin cases
            // stay at their first step and are simply left part of the way through it.
            s.Frames(5);
            s.Tap(s.panel()->TalkObject->gameObject());
            s.Tap(s.panel()->TalkObject->gameObject());
            // Proves that the player really is past the first step, so that finding index 0 after
            // the reopening means a restart and not a step never left.
            ASSERT_GT(s.battle().TutorialIdx, 0);
        }
        s.Frames(30);
        // The user data stays on disk, because the folder is cleaned only in the fixture's
        // constructor. The second Open is therefore the same player coming back.
        s.Close();

        s.Open();
        EXPECT_EQ(s.Saved(), c.saved) << "nothing of the unfinished slot is kept";
        s.EnterTutorial();
        EXPECT_TRUE(s.Until([&] { return Showing(first); }, kStepLimit)) << "the slot starts again at its first step";
        EXPECT_EQ(s.battle().TutorialIdx, 0);
        s.Close();
    }
}

TEST_F(TutorialRunTest, WithoutAScriptForTheResumedSlotTheGameOffersToQuit) {
    s.Open();
    // Slot 9 is the last one with steps, so a saved 9 points at slot 10, for which there is
    // nothing to play.
    s.prefs().SetInt(PrefKeys::Tutorial, 9);
    s.EnterTutorial();
    s.Frames(60);
    UIMsgBox* box = UIPopupManager::Instance().GetPopup<UIMsgBox>(PopupType::MsgBox);
    ASSERT_NE(box, nullptr) << "a message box shows";
    EXPECT_EQ(box->info().m_msg, LocalString::Get("text_game_exit"));
    EXPECT_FALSE(s.panel()->gameObject().activeSelf()) << "no step shows";
}

TEST_F(TutorialRunTest, TheTutorialsPauseHasNoGiveUp) {
    s.Open();
    s.EnterTutorial();
    s.Frames(10);
    // The pause goes in as player input and not as a direct call to open the popup, so the way
    // from the control to the popup is covered too.
    s.FrameWith([](engine::SyntheticInput& k) { k.PressPause(); });
    s.Frames(20);
    auto* pause = UIPopupManager::Instance().GetPopup<Popup_Pause>(PopupType::Pause);
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(UIPopupManager::Instance().IsShow(PopupType::Pause));
    // The popup itself has to be showing first, otherwise a hidden exit button would say nothing
    // about the tutorial.
    EXPECT_FALSE(pause->buttonExitObj->activeSelf());
}

TEST_F(TutorialRunTest, CoinRowsComeEverySixtyUnitsUntilTheTaskIsDone) {
    s.Open();
    // With 1 saved, slot 2 comes next, and its first step is the coin task.
    s.prefs().SetInt(PrefKeys::Tutorial, 1);
    s.EnterTutorial();
    const StepCase coins{2, T::GetCoin, "text_tutorial_goal_03", Input::Watch};
    ASSERT_TRUE(s.Until([&] { return Showing(coins); }, kStepLimit));
    BattleManager& battle = s.battle();
    // Counts only coins in play, because the list also holds coins that are no longer on the
    // course.
    auto placed = [] {
        int n = 0;
        for (const CoinObj* c : EnemyManager::Instance().CoinObjList) n += c->State == CoinObj::kInPlay ? 1 : 0;
        return n;
    };
    EXPECT_EQ(placed(), 10) << "the first row";
    // Holds the distance at which the next row is due, not the distance covered; that is
    // fCurrentDistance, which the wait below compares with 60.
    EXPECT_FLOAT_EQ(battle.fDistance, 60);
    EXPECT_TRUE(battle.IsGamePlaying()) << "the course moves during a task";
    // Left alone, the swimmer lies on the floor under the rows.
    ASSERT_TRUE(s.Until([&] { return battle.fCurrentDistance > 60; }, kStepLimit));
    // One more frame lets the row be placed once the mark has been passed.
    s.Frames(1);
    EXPECT_FLOAT_EQ(battle.fDistance, 120) << "the next row is due 60 units on";
    // The number alone rules out two failures: 20 would mean that the first row was still in play,
    // and 0 that no new one had come.
    EXPECT_EQ(placed(), 10) << "a second row came as the first went";
    for (const CoinObj* c : EnemyManager::Instance().CoinObjList)
        if (c->State == CoinObj::kInPlay) {
            // Ten coins could also be the old row still in play, so their positions settle it:
            // coins that had been passed would lie behind the swimmer.
            EXPECT_GT(c->transform().position().x, Player().position().x) << "still ahead";
        }
    EXPECT_TRUE(Showing(coins)) << "the task waits for its coins";
}

}  // namespace
}  // namespace zuli::app::tutorialtest
