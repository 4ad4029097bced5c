/*
 * Checks the result popup as the run controller opens it: its counts running up, the doubling of
 * the coins with or without an advertisement, and the interstitial that is counted over several
 * results. The fixture puts fixed figures into the shared BattleManager, and the tests step
 * frames, call the advertisement handlers and compare the labels with the controller's coin count.
 * ResultAd and AdPlayCount live outside the popup and last longer than one result, so the
 * constructor resets both.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/meta/lobby/LobbyScreen.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/run/GameScreen.h"
#include "game/run/Popup_Result.h"
#include "tests/game/run/popups/PopupFixture.h"

namespace zuli::popuptest {
namespace {

// The result as the run controller opens it, through the game screen: a doubling shows the
// popup again with the doubled coins.
class ResultPopupTest : public PopupFixture {
protected:
    ResultPopupTest() {
        screen = &engine.CreateGameObject("screen").AddComponent<GameScreen>();
        battle->SetGameScreen(screen);
        battle->BattleScore = Decimal::FromInt(1234);
        battle->iBattleCoin = 250;
        battle->BattleTreasure = 3;
        battle->ResultAd = false;
        // The popup shows how many friends there are and not their numbers, so 4 and 7 appear as
        // 2.
        player.friends = {4, 7};
        Global_InterstitialAD::Instance().AdPlayCount = 0;
    }

    Popup_Result& Result() {
        battle->BattleResultPopup();
        auto* popup = UIPopupManager::Instance().GetPopup<Popup_Result>(PopupType::Result);
        if (!popup) {
            // The collected log lines go into the report first, since the throw ends the test.
            for (const std::string& line : lines) ADD_FAILURE() << line;
            throw std::runtime_error("no result popup");
        }
        return *popup;
    }
    // Steps frames, keeping every new text of the coin label.
    void Watch(Popup_Result& popup, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            const std::string now(popup.Coin->text());
            // A text is compared with the latest entry alone, so a count that starts over adds its
            // 0 again.
            if (coinTexts.empty() || coinTexts.back() != now) coinTexts.push_back(now);
        }
    }
    void WatchAd(Popup_Result& popup, bool rewarded) {
        popup.rewarderAD->OnAdOpening("", 0);
        if (rewarded) popup.rewarderAD->OnUserEarnedReward(nullptr);
        popup.rewarderAD->OnAdsClosed("", 0);
    }
    bool Shows(const std::string& coins) const {
        for (const std::string& t : coinTexts)
            if (t == coins) return true;
        return false;
    }

    GameScreen* screen = nullptr;
    std::vector<std::string> coinTexts;
};

TEST_F(ResultPopupTest, TheFourCountsRunUpAndABetterScoreShowsTheRecordBadge) {
    struct Case {
        int32_t best;
        bool badge;
    };
    // A best of 1234 equals the score and brings no badge: a record has to be strictly better.
    for (const Case c : {Case{1000, true}, Case{1234, false}, Case{5000, false}}) {
        SetUser(0, c.best);
        Popup_Result& popup = Result();
        EXPECT_EQ(popup.HighImage->gameObject().activeSelf(), c.badge) << "best " << c.best;
        Frames(18);  // 0.3 s: the score is under way, the others still wait
        EXPECT_NE(popup.Score->text(), "0");
        EXPECT_NE(popup.Score->text(), "1,234");
        EXPECT_EQ(popup.Friend_->text(), "0");
        EXPECT_EQ(popup.Coin->text(), "0");
        // With the 18 frames above this makes 1.3 s, enough for all four counts to end.
        Frames(60);
        EXPECT_EQ(popup.Score->text(), "1,234");
        EXPECT_EQ(popup.Friend_->text(), "2");
        EXPECT_EQ(popup.Treasure_->text(), "3");
        EXPECT_EQ(popup.Coin->text(), "250");
        EXPECT_FALSE(popup.textDouble->activeSelf());
        popup.SetHide();
        Frames(30);
    }
}

TEST_F(ResultPopupTest, ADoublingByAdvertisementCountsUpAgainAndCannotDoubleTwice) {
    Popup_Result& popup = Result();
    Watch(popup, 80);
    ASSERT_TRUE(Shows("250"));
    WatchAd(popup, false);
    EXPECT_EQ(battle->iBattleCoin, 250) << "no reward, no doubling";
    // The button stays after an advertisement without a reward, so the user can try again.
    EXPECT_TRUE(popup.rewarderAD->gameObject().activeSelf());

    WatchAd(popup, true);
    EXPECT_EQ(battle->iBattleCoin, 500);
    EXPECT_TRUE(popup.textDouble->activeSelf());
    EXPECT_FALSE(popup.rewarderAD->gameObject().activeSelf());
    // Without this, front() below would still be the 0 of the first count and prove nothing about
    // the second.
    coinTexts.clear();
    Watch(popup, 80);
    ASSERT_FALSE(coinTexts.empty());
    EXPECT_EQ(coinTexts.front(), "0") << "the count starts over";
    EXPECT_EQ(coinTexts.back(), "500");

    // Both ways to a second doubling are tried: another rewarded advertisement and the click
    // handler itself.
    WatchAd(popup, true);
    popup.EventAdCoinClick();
    EXPECT_EQ(battle->iBattleCoin, 500) << "a second doubling is refused";
    EXPECT_EQ(events, std::vector<std::string>{"stage_clear"}) << "logged once per result";
}

TEST_F(ResultPopupTest, AUserWithoutAdvertisementsGetsTheDoublingWithoutTheButton) {
    // Set before the popup opens, because the button has to be hidden on opening, before any frame
    // is stepped.
    MobileAds::SetRemoveAD(true);
    Popup_Result& popup = Result();
    EXPECT_FALSE(popup.rewarderAD->gameObject().activeSelf());
    // 40 frames are about 0.67 s, while the coins are still on their way to 250.
    Watch(popup, 40);
    EXPECT_EQ(battle->iBattleCoin, 250) << "not before the coin count has ended";
    // After 140 frames in all, the first count, the doubling and the second count are done.
    Watch(popup, 100);
    EXPECT_EQ(battle->iBattleCoin, 500);
    EXPECT_TRUE(popup.textDouble->activeSelf());
    EXPECT_FALSE(popup.rewarderAD->gameObject().activeSelf());
    EXPECT_EQ(coinTexts.back(), "500");
    Watch(popup, 100);
    EXPECT_EQ(battle->iBattleCoin, 500) << "once";
    popup.EventOkClick();
    Frames(30);
    EXPECT_EQ(Global_InterstitialAD::Instance().AdPlayCount, 0) << "no interstitial for this user";
}

TEST_F(ResultPopupTest, EveryThirdResultLeftWithoutABonusBringsAnInterstitialAtTheLobby) {
    int confirmed = 0;
    battle->SendStageResult = [&](const StageResultData&) { ++confirmed; };
    LobbyScreen& lobby = engine.CreateGameObject("lobby").AddComponent<LobbyScreen>();
    for (int result = 1; result <= 3; ++result) {
        // Cleared for each round, so that the bonus taken in round 2 does not carry over into
        // round 3.
        battle->ResultAd = false;
        Popup_Result& popup = Result();
        Frames(80);
        if (result == 2) WatchAd(popup, true);  // this one took its bonus: not counted
        UIPopupManager::Instance().AndroidEscape();
        EXPECT_TRUE(IsOpen(PopupType::Result)) << "the back key does nothing here";
        Tap(popup.okButton);
        Frames(30);
        EXPECT_EQ(confirmed, result);
    }
    // Rounds 1 and 3 count and round 2 took its bonus, which makes 2.
    EXPECT_EQ(Global_InterstitialAD::Instance().AdPlayCount, 2);
    lobby.OnEnter();
    EXPECT_EQ(Global_InterstitialAD::Instance().AdPlayCount, 2) << "two results are not enough";

    battle->ResultAd = false;
    // The third result left without a bonus, so this time entering the lobby does more than leave
    // the count as it is.
    Result().EventOkClick();
    Frames(30);
    lobby.OnEnter();
    EXPECT_EQ(Global_InterstitialAD::Instance().AdPlayCount, 0) << "the third one is shown and counting starts over";
}

}  // namespace
}  // namespace zuli::popuptest
