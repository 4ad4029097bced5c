/*
 * Plays out the continue offer of a run frame by frame and checks how it ends: by its countdown, a
 * payment, an advertisement's reward, the back key or the close button. Each test opens the popup
 * through Offer, whose three callbacks count their calls, then steps frames, taps buttons or calls
 * the advertisement handlers directly, and reads the counters and labels. The counters belong to
 * the test and not to a popup, so a test that opens a second offer clears closed itself; RunOut
 * would otherwise stop at once.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "game/run/Popup_Playon.h"
#include "tests/game/run/popups/PopupFixture.h"

namespace zuli::popuptest {
namespace {

class PlayOnPopupTest : public PopupFixture {
protected:
    Popup_Playon& Offer() {
        Popup_Playon* popup = Open<Popup_Playon>(PopupType::PlayOn, false);
        if (!popup) throw std::runtime_error("no continue popup");
        popup->Set([this] { ++paid; }, [this] { ++second; }, [this] { ++closed; });
        return *popup;
    }
    // Steps frames until the offer has ended (or the limit), keeping each new countdown text.
    int RunOut(Popup_Playon& popup, int limit, std::vector<std::string>* shown = nullptr) {
        // Counts from the moment of the call, so a caller has to add the frames it stepped before.
        int frames = 0;
        std::string last;
        auto keep = [&] {
            const std::string now(popup.MainText->text());
            if (shown && now != last) shown->push_back(now);
            last = now;
        };
        // The text before the first step is kept too, which is how the starting 10 gets into the
        // list.
        keep();
        while (closed == 0 && frames < limit) {
            Frame();
            ++frames;
            keep();
        }
        return frames;
    }

    void FrameWith(engine::InputKind kind) {
        // The event goes in after BeginFrame and before Step, so it belongs to the frame that this
        // step runs.
        input.BeginFrame();
        input.Push({kind, 0, 0, 0});
        engine.Step(1.0f / 60);
    }

    int paid = 0, second = 0, closed = 0;
};

TEST_F(PlayOnPopupTest, TheCountdownShowsEverySecondWhileTheGameStandsAndThenEndsTheRun) {
    // With scaled time standing still, the countdown can get to its end on unscaled time alone.
    engine.time().SetTimeScale(0);
    Popup_Playon& popup = Offer();
    EXPECT_EQ(popup.TitleText->text(), "text_gameover");  // no string table here: the key
    EXPECT_EQ(popup.ItemText1->text(), "500");
    EXPECT_EQ(popup.ItemTimeText1->text(), "+ 20sec");
    EXPECT_EQ(popup.ItemTimeText2->text(), "+ 15sec");

    std::vector<std::string> shown;
    // The limit is 20 s, twice the expected length, so a countdown that never ends fails the
    // checks instead of hanging.
    const int frames = RunOut(popup, 1200, &shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(paid + second, 0);
    EXPECT_NEAR(frames, 600, 2) << "ten seconds of unscaled time";
    Frames(30);
    EXPECT_FALSE(UIPopupManager::Instance().IsShow(PopupType::PlayOn));
    EXPECT_EQ(closed, 1) << "the run is ended once";
}

TEST_F(PlayOnPopupTest, EachTapWithMoreThanASecondLeftTakesASecondOff) {
    struct Case {
        float tapAfter;  // seconds into the offer
        int taps;
        int expectFrames;
    };
    // Three taps at the start leave 10 - 3 = 7 s, so 420 frames. After 8.5 s the first tap cuts
    // the 1.5 s left to 0.5 s and the other four do nothing, so the end comes at 9 s, frame 540.
    // After 9.2 s only 0.8 s are left, no tap counts and all 600 frames pass.
    for (const Case c : {Case{0, 3, 420}, Case{8.5f, 5, 540}, Case{9.2f, 3, 600}}) {
        closed = 0;
        Popup_Playon& popup = Offer();
        Frames(static_cast<int>(c.tapAfter * 60));
        for (int i = 0; i < c.taps; ++i) Tap(popup.btnMinusTime);
        const int frames = static_cast<int>(c.tapAfter * 60) + RunOut(popup, 1200);
        EXPECT_EQ(closed, 1);
        EXPECT_NEAR(frames, c.expectFrames, 2) << c.taps << " taps after " << c.tapAfter << " s";
        Frames(30);
    }
}

TEST_F(PlayOnPopupTest, CoinsSpentOnBoostersCountAgainstThePaidContinue) {
    // The second booster slot costs 200 coins and gives a dash.
    ASSERT_TRUE(tables.definelist.SetRow("4,1\n5,200\n6,52\n").IsOk());
    struct Case {
        int64_t coins;
        int booster;
        bool payable;
    };
    // The price is 500: 700 coins less a booster of 200 just cover it, 600 less 200 do not, and
    // 499 miss it by one.
    for (const Case c : {Case{500, 0, true}, Case{700, 1, true}, Case{600, 1, false}, Case{499, 0, false}}) {
        SetUser(c.coins, 0);
        engine.prefs().SetInt(PrefKeys::Slot2, c.booster);
        ASSERT_TRUE(battle->Initialize(false));
        battle->StartGame();
        ASSERT_EQ(battle->iUseCoin, c.booster * 200);
        Popup_Playon& popup = Offer();
        EXPECT_EQ(popup.ItemObj_->interactable(), c.payable) << c.coins << " coins, booster " << c.booster;
        popup.SetHide();
        Frames(30);
        battle->TermiateBattle();
        battle->SetPlayer(&player);
    }
    SetUser(500, 0);
    engine.prefs().SetInt(PrefKeys::Slot2, 0);
    battle->iUseCoin = 0;
    Popup_Playon& popup = Offer();
    Tap(popup.ItemObj_);
    EXPECT_EQ(paid, 1);
    // 700 frames are more than 11 s, past the end of the 10 s offer.
    Frames(700);
    EXPECT_EQ(closed, 0) << "a continue taken stops the countdown";
}

TEST_F(PlayOnPopupTest, AnAdvertisementHoldsTheCountdownAndOnlyARewardContinues) {
    Popup_Playon& popup = Offer();
    ASSERT_NE(popup.rewarderAD, nullptr);
    Frames(120);
    popup.rewarderAD->OnAdOpening("", 0);
    // fduration grows as the offer runs, so a held countdown shows as an unchanged value.
    const float held = popup.fduration;
    Frames(900);
    EXPECT_FLOAT_EQ(popup.fduration, held) << "no time passes while the advertisement shows";
    popup.rewarderAD->OnAdsClosed("", 0);
    EXPECT_TRUE(IsOpen(PopupType::PlayOn)) << "closed without a reward: the offer stays";
    EXPECT_EQ(player.adRestarts, 0);
    Frames(60);
    EXPECT_GT(popup.fduration, held) << "and the countdown runs on";

    popup.rewarderAD->OnAdOpening("", 0);
    // This call is what sets the second advertisement apart from the first; the opening and
    // closing are the same.
    popup.rewarderAD->OnUserEarnedReward(nullptr);
    popup.rewarderAD->OnAdsClosed("", 0);
    EXPECT_EQ(player.adRestarts, 1);
    EXPECT_FALSE(IsOpen(PopupType::PlayOn));
    Frames(700);
    EXPECT_EQ(closed, 0);
}

TEST_F(PlayOnPopupTest, TheBackKeyAndTheCloseButtonEndTheRun) {
    Offer();
    // closed is read with no frame in between, so the back key has to report within this call.
    EXPECT_TRUE(UIPopupManager::Instance().AndroidEscape());
    EXPECT_EQ(closed, 1);
    Frames(30);
    closed = 0;
    Popup_Playon& popup = Offer();
    Tap(popup.btnClose);
    EXPECT_EQ(closed, 1);
}

TEST_F(PlayOnPopupTest, TheCountdownHoldsWhileTheApplicationIsAway) {
    Popup_Playon& popup = Offer();
    Frames(60);
    FrameWith(engine::InputKind::FocusLost);
    // 15 s away would outlast the whole offer if the time counted.
    Frames(900);
    EXPECT_EQ(closed, 0);
    FrameWith(engine::InputKind::FocusGained);
    // 60 of the 600 frames were used before the focus went, so 540 remain.
    EXPECT_NEAR(RunOut(popup, 1200), 540, 3);
}

}  // namespace
}  // namespace zuli::popuptest
