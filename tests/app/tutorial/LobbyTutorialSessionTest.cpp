#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/LobbyTutorialPlayer.h"
#include "game/actors/PlayerObj.h"
#include "game/frame/popups/UIPopupManager.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/run/GameScreen.h"
#include "game/run/tutorial/ClickObject.h"
#include "tests/app/PastTutorial.h"
#include "tests/app/tutorial/TutorialSession.h"

namespace zuli::app::tutorialtest {
namespace {

using T = eTutorialType;
using Target = ClickObject::eClickObject;

// The costume the lobby's steps buy and wear, and a new user's coins (the server's start_coin).
constexpr int kTutorialCostume = 2;
constexpr int64_t kStartCoins = 1000;

// A player who has played the tutorial screen ("Tutorial" = 6) arrives in the lobby of the
// program's session, signed in on its in-process server, and taps what the tutorial points at:
// a talk's text, or the middle of the mask's hole, through the session's event queue.
class LobbyTutorialSessionTest : public ::testing::Test {
protected:
    LobbyTutorialSessionTest() : s(Folder()) { Fresh(); }
    // A new account whose player has played the tutorial screen.
    void Fresh() {
        TutorialSession::Clean(Folder());
        StartAtTutorial(s.options.userData, 6);
    }
    static std::string Folder() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

    LobbyTutorialPlayer Player() { return LobbyTutorialPlayer(*s.session); }
    TutorialObject* Panel() { return Player().Panel(); }
    const TutorialData& Shown() { return s.battle().TutorialData; }

    // Taps through the lobby's steps until the tutorial is done, or until the click step on quitAt
    // stands ready (untapped). False, with the step that waited, when one never stands ready or
    // its tap does not go on.
    bool Lead(std::optional<Target> quitAt = std::nullopt) {
        LobbyTutorialPlayer player = Player();
        for (int taps = 0; taps < 60; ++taps) {
            if (s.Saved() == 9) return true;
            const auto point = player.Ready();
            if (!point) {
                ADD_FAILURE() << player.Describe() << ": the step never stands ready on its control";
                return false;
            }
            if (quitAt && Shown().Type == T::LobbyClick && static_cast<Target>(static_cast<int>(Shown().Value)) == *quitAt)
                return true;
            const int slot = s.battle().TutorialSlot, idx = s.battle().TutorialIdx;
            const std::string what = player.Describe();
            if (const auto centre = player.TargetCentre()) {
                // The hole on the control as it stands, not where it stood as its panel moved in.
                EXPECT_NEAR(point->x, centre->x, 2) << what;
                EXPECT_NEAR(point->y, centre->y, 2) << what;
            }
            player.Tap(*point);
            if (!s.Until([&] { return s.battle().TutorialSlot != slot || s.battle().TutorialIdx != idx || s.Saved() == 9; }, 600)) {
                ADD_FAILURE() << what << ": tapping it does not go on";
                return false;
            }
        }
        ADD_FAILURE() << "the lobby's steps do not end";
        return false;
    }

    // The end: every step saved, the tutorial's costume bought and worn, the run started with the
    // tutorial's free booster.
    void ExpectTheRunStartsWithTheTutorialsBooster(const std::string& what) {
        EXPECT_EQ(s.Saved(), 9) << what;
        const auto& save = AccountManager::Instance().UserData;
        EXPECT_TRUE(UserSave::GetCostume(save, kTutorialCostume)) << what << ": bought in the shop";
        EXPECT_EQ(UserSave::GetCostumeIdx(save), kTutorialCostume) << what << ": worn from the collection";
        ASSERT_TRUE(s.Settled(ScreenState::Game)) << what << ": the start button starts a run";
        ASSERT_TRUE(s.Until([&] { return s.battle().IsGamePlaying(); }, 600)) << what;
        s.Frames(2);
        EXPECT_TRUE(GameScreen::Instance()->player->bDashOn()) << what << ": the first booster's start dash";
        EXPECT_EQ(s.battle().iUseCoin, 0) << what << ": the tutorial's booster is free";
        EXPECT_EQ(s.prefs().GetInt(PrefKeys::SlotTutorial), 0) << what << ": and taken by this run only";
        EXPECT_EQ(Panel(), nullptr) << what << ": the panel is closed";
    }

    TutorialSession s;
};

TEST_F(LobbyTutorialSessionTest, ANewPlayerIsLedToBuyWearAndStartARunWithABooster) {
    s.Open();
    ASSERT_TRUE(Panel()) << "the lobby resumes the tutorial at slot 7";
    EXPECT_EQ(Shown().StrKey.talkText, "text_tutorial_conv_17");
    EXPECT_FALSE(UIPopupManager::Instance().IsShow(PopupType::Attendance)) << "the calendar waits for the end";
    ASSERT_TRUE(Lead());
    // The shop charged the costume's price on the server; the run's booster costs nothing.
    EXPECT_LT(AccountManager::Instance().Coin(), kStartCoins);
    ExpectTheRunStartsWithTheTutorialsBooster("straight through");
}

struct Quit {
    const char* where;
    Target at;                  // the click step shown when the player quits
    int saved;                  // "Tutorial" then
    T resumedKind;              // the first step of the slot after it
    const char* resumedTalk;    // its text, for a talk
};

TEST_F(LobbyTutorialSessionTest, APlayerWhoQuitsMidWayResumesAtTheFirstStepOfTheUnsavedSlot) {
    const Quit quits[] = {
        {"at the buy dialog, nothing bought", Target::Btn_Shop_SubMarine_Buy, 6, T::LobbyTalk, "text_tutorial_conv_17"},
        {"at the shop's exit, the costume bought", Target::Btn_Shop_Exit, 7, T::LobbyTalk, "text_tutorial_conv_19"},
        {"at the new costume's equip", Target::Btn_Collection_NewSubMarine_Ok, 7, T::LobbyTalk, "text_tutorial_conv_19"},
        {"at the booster, the costume worn", Target::Btn_Start_Booster, 8, T::LobbyClick, ""},
    };
    for (const Quit& q : quits) {
        Fresh();
        s.Open();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Lead(q.at)) << q.where;
        EXPECT_EQ(s.Saved(), q.saved) << q.where;
        s.Close();

        s.Open();  // the same user data and account
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Panel()) << q.where << ": the lobby resumes the tutorial";
        EXPECT_EQ(s.battle().TutorialSlot, q.saved + 1) << q.where;
        EXPECT_EQ(s.battle().TutorialIdx, 0) << q.where;
        EXPECT_EQ(Shown().Type, q.resumedKind) << q.where;
        if (q.resumedKind == T::LobbyTalk) EXPECT_EQ(Shown().StrKey.talkText, q.resumedTalk) << q.where;
        ASSERT_TRUE(Lead()) << q.where;
        ExpectTheRunStartsWithTheTutorialsBooster(q.where);
        s.Close();
    }
}

}  // namespace
}  // namespace zuli::app::tutorialtest
