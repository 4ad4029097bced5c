/*
 * Takes a run through its advertisements, from the rewarded buttons to the coins the server books.
 * The fixture prepares a fresh account and an autoplay run; the tests then step the session with
 * Until and act as the player at the popups, while the driver steers the swimmer. WatchAd covers
 * one advertisement from loading to closing and serves both the continue and the doubling. Values
 * that a later step changes, such as the balance, the countdown and the run's coins, are read
 * before that step and compared after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/frame/utilities/SB.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/frame/popups/UIPopupManager.h"
#include "engine/ui/Text.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/ads/MobileAds_Rewarded.h"
#include "game/online/ads/UIAdCard.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/run/BattleManager.h"
#include "game/run/Popup_Playon.h"
#include "game/run/Popup_Result.h"
#include "tests/app/ArrivalCalendar.h"
#include "tests/app/PastTutorial.h"
#include "tests/app/runs/RunSession.h"

namespace zuli::app {
namespace {

// A whole run the way a player takes the advertisements: the time runs out, an advertisement
// buys the continue, the run goes on; at the result another one doubles the coins, and the
// lobby's balance has them. The advertising service answers from its own thread.
class ContinueAndDoublingTest : public ::testing::Test {
protected:
    ContinueAndDoublingTest() {
        const char* build = std::getenv("ZULI_BUILD_DIR");
        // A folder of each test's own: it holds the test's account on the game server.
        options.userData = std::string(build ? build : ".") + "/test-home/runs/continue-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The order matters: the old account is removed first, and StartPastTutorial writes into
        // the new folder afterwards. Wiping later would throw its work away.
        std::filesystem::remove_all(options.userData);
        std::filesystem::create_directories(options.userData);
        StartPastTutorial(options.userData);  // the lobby the run returns to greets with the calendar
        options.headless = true;
        options.run = true;
        options.autoplay = true;
        options.seed = 6;
    }

    // Tests the condition before each frame and again after the last one, so a condition with side
    // effects may run up to limit + 1 times.
    bool Until(AppSession& session, auto done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) session.Frame(GameLoop::kFixedFrameTime);
        return done();
    }
    // Taps the rewarded button and watches the card to its end.
    void WatchAd(AppSession& session, UIButton_RewarderAD& button) {
        // The advertisement is null or still loading at first, so both are checked on each frame
        // before the button is tapped.
        ASSERT_TRUE(Until(session, [&] { return button.rewardedAD() && button.rewardedAD()->IsLoaded(); }, 60));
        button.OnClick_ShowRewardedAD();
        engine::Engine& engine = session.loop.engine();
        // Filled in by the condition below and used after it. The card is searched for anew on
        // each frame because it may not exist right after the tap.
        UIAdCard* card = nullptr;
        ASSERT_TRUE(Until(session, [&] {
            card = engine.FindObjectOfType<UIAdCard>();
            return card && card->isOpen();
        }, 60));
        // Waits up to 600 frames for the card's own time to run out; closing it earlier would not
        // count as watching to the end.
        ASSERT_TRUE(Until(session, [&] { return card->remaining() <= 0; }, 60 * 10));
        card->Close();
    }

    AppOptions options;
};

TEST_F(ContinueAndDoublingTest, AnAdvertisementContinuesTheRunAndAnotherDoublesItsCoins) {
    AppSession session(options, Backend::Headless);
    std::string error;
    ASSERT_TRUE(session.Open(options, &error)) << error;
    // Otherwise the driver could answer the continue offer itself before the test gets to the
    // button. Autoplay still steers the run.
    session.driver->SetPilotChoices(false);  // the advertisements are this player's choice
    const int64_t before = session.user->user().coin;
    UIPopupManager& popups = UIPopupManager::Instance();
    BattleManager& battle = BattleManager::Instance();

    ASSERT_TRUE(Until(session, [&] { return popups.IsShow(PopupType::PlayOn); }, 60 * 60 * 5)) << "the clock ran out";
    auto* offer = popups.GetPopup<Popup_Playon>(PopupType::PlayOn);
    ASSERT_NE(offer, nullptr);
    // Lets the countdown run for 30 frames, so that the value read next comes from a countdown
    // already under way.
    Until(session, [] { return false; }, 30);
    const float counted = offer->fduration;
    WatchAd(session, *offer->rewarderAD);
    EXPECT_NEAR(offer->fduration, counted, 0.1f) << "the countdown held while the ad showed";
    ASSERT_TRUE(Until(session, [&] { return !popups.IsShow(PopupType::PlayOn); }, 60));
    // Player() is tested for null first, as the condition is asked on every frame while the
    // swimmer returns.
    ASSERT_TRUE(Until(session, [&] { return battle.Player() && battle.Player()->IsAvailable(); }, 60))
        << "the swimmer is back";
    const float distance = battle.GetMoveDis();
    Until(session, [] { return false; }, 120);
    EXPECT_GT(battle.GetMoveDis(), distance) << "and the run goes on";

    ASSERT_TRUE(Until(session, [&] { return popups.IsShow(PopupType::Result); }, 60 * 60 * 5));
    auto* result = popups.GetPopup<Popup_Result>(PopupType::Result);
    ASSERT_NE(result, nullptr);
    Until(session, [] { return false; }, 90);
    // Read before the second advertisement, since the same field is doubled by it and the original
    // amount would be lost.
    const int64_t coins = battle.iBattleCoin;
    ASSERT_GT(coins, 0);
    WatchAd(session, *result->rewarderAD);
    ASSERT_TRUE(Until(session, [&] { return battle.iBattleCoin == 2 * coins; }, 60));
    // The field doubles at once but the label counts up to it, so the text is compared only after
    // another 90 frames.
    Until(session, [] { return false; }, 90);
    EXPECT_EQ(result->Coin->text(), SB::NumberStr(2 * coins)) << "counted up again to the doubled coins";
    // Taken before OK leaves the run, for the balance check at the end.
    const int64_t spent = battle.iUseCoin;
    result->EventOkClick();
    ScreenManager& screens = ScreenManager::Instance();
    // The condition also acts: it closes a treasure reward on each check, so that one appearing on
    // the way cannot keep the run from returning to the lobby.
    ASSERT_TRUE(Until(session, [&] {
        runtest::CloseTreasureReward();
        return screens.currentState() == ScreenState::Lobby && !screens.isSwitching();
    }, 600));
    ASSERT_TRUE(Until(session, [&] { return session.user->lastRun().done; }, 60 * 60));
    const ServerUser::LastRun& last = session.user->lastRun();
    ASSERT_TRUE(last.booked);
    int64_t boxCoins = 0;
    for (const auto& box : last.answer.box_result)
        if (box.type == 1) boxCoins += box.count;
    // Back in the lobby the calendar claims the new user's first day.
    ASSERT_TRUE(CloseArrivalCalendar(session));
    const int64_t attendance = FirstDayAttendanceCoins(session.start->tables());
    // With 1,000 coins before, 120 in the run, 100 spent and no coin box, the balance is 1,000 +
    // 240 - 100 = 1,140, plus the attendance coins. Only the run's coins are doubled, not the
    // box's or the calendar's.
    EXPECT_EQ(session.user->user().coin, before + 2 * coins - spent + boxCoins + attendance)
        << "the server booked the doubled coins less the continue's";
}

TEST_F(ContinueAndDoublingTest, TheThirdResultLeftWithoutABonusBringsAnInterstitialAtTheLobby) {
    AppSession session(options, Backend::Headless);
    std::string error;
    ASSERT_TRUE(session.Open(options, &error)) << error;
    // Starting the count at 2 makes this run's result the third, so one run is enough to bring the
    // interstitial.
    Global_InterstitialAD::Instance().AdPlayCount = 2;  // two results already left
    // The driver confirms the result with OK, so no doubling is taken. That is the way of leaving
    // which this test is about.
    session.driver->SetConfirmResult(true);
    session.driver->SetPilotChoices(false);  // a short run: no continue
    ASSERT_TRUE(Until(session, [&] { return session.driver->finished(); }, 60 * 60 * 5));
    ScreenManager& screens = ScreenManager::Instance();
    ASSERT_TRUE(Until(session, [&] { return screens.currentState() == ScreenState::Lobby && !screens.isSwitching(); }, 600));
    engine::Engine& engine = session.loop.engine();
    UIAdCard* card = nullptr;
    ASSERT_TRUE(Until(session, [&] {
        card = engine.FindObjectOfType<UIAdCard>();
        return card && card->isOpen();
    }, 120)) << "the interstitial shows over the lobby";
    // The count starts over once the interstitial has been shown.
    EXPECT_EQ(Global_InterstitialAD::Instance().AdPlayCount, 0);
    card->Close();
    // Closing is given ten frames to take effect before the card is asked again.
    Until(session, [] { return false; }, 10);
    EXPECT_FALSE(card->isOpen());
}

}  // namespace
}  // namespace zuli::app
