/*
 * Checks the interstitial from three sides: the pacing that decides when one is due, the global ad
 * that is loaded, shown and loaded again, and the button that does the same for its own ad.
 * Failing services show how a failed load is repeated, first at once and then after growing
 * delays. Requests are counted at the local service, and time moves only with stepped frames, so
 * the delays are exact to a few frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/ads/MobileAds_Interstitial.h"
#include "game/online/ads/UIButton_InterstitialAD.h"
#include "tests/game/online/ads/AdsFixture.h"

namespace zuli::adstest {
namespace {

const char* const kInterstitialId = "zuli-android-Interstitial";

using InterstitialTest = AdsFixture;

TEST_F(InterstitialTest, AnInterstitialIsDueAfterEveryThirdResult) {
    struct Case {
        int results;
        bool due;
        int countAfter;
    };
    // With five results the ad is due and the count goes back to 0, not to 2: the surplus over
    // three is not carried to the next round.
    const Case cases[] = {{0, false, 0}, {2, false, 2}, {3, true, 0}, {5, true, 0}};
    for (const Case& c : cases) {
        Global_InterstitialAD& pacing = Global_InterstitialAD::Instance();
        pacing.AdPlayCount = 0;
        for (int i = 0; i < c.results; ++i) ++pacing.AdPlayCount;
        EXPECT_EQ(pacing.IsRunAds(), c.due) << c.results << " results";
        EXPECT_EQ(pacing.AdPlayCount, c.countAfter) << c.results << " results";
    }
    // The first call uses up the three results, so the second one finds a count of 0.
    Global_InterstitialAD::Instance().AdPlayCount = 3;
    ASSERT_TRUE(Global_InterstitialAD::Instance().IsRunAds());
    EXPECT_FALSE(Global_InterstitialAD::Instance().IsRunAds()) << "the next lobby entry shows none";
}

TEST_F(InterstitialTest, TheLoadedInterstitialIsKeptShownSilentlyAndAskedForAgainAfterItsClose) {
    HeldDisplay display;
    service.SetDisplay(&display);
    Initialize();
    Global_InterstitialAD& global = Global_InterstitialAD::Instance();
    global.ShowAD();  // nothing loaded: nothing happens
    global.LoadInterstitialAd();
    Settle();
    MobileAds_Interstitial* first = global.interstitialAD();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsLoaded());
    EXPECT_TRUE(Logged(std::string("RequestInterstitialAD : ") + kInterstitialId));
    // With a loaded ad in place this call sends nothing, so the request count below is still 1.
    global.LoadInterstitialAd();
    EXPECT_EQ(global.interstitialAD(), first) << "a loaded one is kept";
    EXPECT_EQ(RequestsFor(kInterstitialId), 1u);

    global.ShowAD();
    Settle(2);
    EXPECT_TRUE(Logged("전면 광고를 표시합니다."));
    EXPECT_TRUE(audio.muted());
    ASSERT_TRUE(display.done);
    // HeldDisplay kept the callback, so the ad stays open and the sound muted until this call
    // closes it.
    display.done(services::AdOutcome::Watched);
    Settle();
    EXPECT_FALSE(audio.muted());
    EXPECT_EQ(RequestsFor(kInterstitialId), 2u) << "a close asks for the next one";
    EXPECT_TRUE(first->IsLoaded());
    // The display is a local and the service a member that outlives it, so the pointer is taken
    // back before the scope ends.
    service.SetDisplay(nullptr);
}

TEST_F(InterstitialTest, TheInterstitialButtonWaitsForInitialisationAndForALoad) {
    engine::Button* button = nullptr;
    UIButton_InterstitialAD* ad = nullptr;
    engine.BuildTree([&]() -> engine::GameObject& {
        engine::GameObject& root = engine.CreateGameObject("InterstitialButton");
        button = &root.AddComponent<engine::Button>();
        ad = &root.AddComponent<UIButton_InterstitialAD>();
        ad->_adUnitID = "Interstitial";
        return root;
    });
    Settle();
    EXPECT_FALSE(button->interactable()) << "made before initialisation";
    EXPECT_EQ(ad->interstitialAD(), nullptr);
    EXPECT_TRUE(Logged("UIButton_InterstitialAD: MobileAds is not initialized : Interstitial"));

    Initialize();
    Settle();
    ASSERT_NE(ad->interstitialAD(), nullptr) << "Event_Initialized made it load";
    EXPECT_TRUE(button->interactable());
    Tap(*button);
    Settle();
    // No display is held here, so the ad closes within Settle: one request for the first load, one
    // after the close.
    EXPECT_EQ(RequestsFor(kInterstitialId), 2u) << "shown, closed and asked for again";
    EXPECT_TRUE(button->interactable());
}

class FailingInterstitialTest : public AdsFixture {
protected:
    FailingInterstitialTest() : AdsFixture({.failLoads = true}) {}
};

TEST_F(FailingInterstitialTest, AFailedLoadIsAskedForAgainAtOnceButNotWithoutEnd) {
    Initialize();
    Global_InterstitialAD::Instance().LoadInterstitialAd();
    Settle(8);
    // The first request and three tries make 4. Eight rounds of answer and frame are more than
    // these need, so a further request would show in the count.
    EXPECT_EQ(RequestsFor(kInterstitialId), 1u + MobileAds_Interstitial::kImmediateRetries);
    Global_InterstitialAD::Instance().ShowAD();
    Settle();
    EXPECT_FALSE(Logged("전면 광고를 표시합니다.")) << "nothing loaded, nothing shown";
    Global_InterstitialAD::Instance().LoadInterstitialAd();
    Settle(8);
    // The second call gets its own four requests: 2 * (1 + 3) = 8.
    EXPECT_EQ(RequestsFor(kInterstitialId), 2u * (1u + MobileAds_Interstitial::kImmediateRetries))
        << "a new request starts the tries afresh";
}

// An outage of four loads: the first request and its three immediate tries fail.
class OutageInterstitialTest : public AdsFixture {
protected:
    OutageInterstitialTest() : AdsFixture({.failFirstLoads = 1 + MobileAds_Interstitial::kImmediateRetries}) {}

    // Adding 0.5 rounds to the nearest frame: 1.5 s gives 90 frames. Settle adds four more, about
    // 0.07 s.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) Frame();
        Settle();
    }
};

TEST_F(OutageInterstitialTest, AfterTheImmediateTriesItAsksAgainLaterAndShowsOnceLoaded) {
    HeldDisplay display;
    service.SetDisplay(&display);
    Initialize();
    Global_InterstitialAD& global = Global_InterstitialAD::Instance();
    global.LoadInterstitialAd();
    Settle(8);
    ASSERT_EQ(RequestsFor(kInterstitialId), 4u);
    ASSERT_FALSE(global.interstitialAD()->IsLoaded());
    // Paused games wait too: the delay runs on unscaled time.
    engine.time().SetTimeScale(0);
    // The Settle calls since the last failure add at most twelve frames, 0.2 s, so the one-second
    // margin still ends before the delay does.
    Seconds(Global_InterstitialAD::kFirstRetryDelay - 1);
    EXPECT_EQ(RequestsFor(kInterstitialId), 4u) << "not before the delay";
    // Together the two waits come to the delay plus half a second. The fifth request is the first
    // to succeed, as only four loads fail.
    Seconds(1.5f);
    EXPECT_EQ(RequestsFor(kInterstitialId), 5u) << "asked again after the delay";
    ASSERT_TRUE(global.interstitialAD()->IsLoaded());
    engine.time().SetTimeScale(1);
    global.AdPlayCount = 3;
    ASSERT_TRUE(global.IsRunAds());
    global.ShowAD();
    Settle(2);
    EXPECT_TRUE(Logged("전면 광고를 표시합니다."));
    EXPECT_TRUE(display.done) << "the interstitial is on screen";
    // An empty callback must not be called, so a failed expectation above ends in a report and not
    // in an exception.
    if (display.done) display.done(services::AdOutcome::Watched);
    Settle();
    service.SetDisplay(nullptr);
}

TEST_F(FailingInterstitialTest, ALongOutageIsAskedAboutAtGrowingIntervals) {
    Initialize();
    Global_InterstitialAD& global = Global_InterstitialAD::Instance();
    global.LoadInterstitialAd();
    Settle(8);
    const size_t round = 1u + MobileAds_Interstitial::kImmediateRetries;
    ASSERT_EQ(RequestsFor(kInterstitialId), round);
    // The waits are d, 2d and 4d for a first delay d, and the requests add up to 8, 12 and 16.
    // After each failed round retryDelay() already holds the next wait: 2d, 4d, then 8d.
    float delay = Global_InterstitialAD::kFirstRetryDelay;
    for (size_t rounds = 2; rounds <= 4; ++rounds) {
        for (int i = 0; i < static_cast<int>((delay + 0.5f) * 60); ++i) Frame();
        Settle(8);
        EXPECT_EQ(RequestsFor(kInterstitialId), rounds * round) << "a new round after " << delay << " s";
        delay *= 2;
        EXPECT_FLOAT_EQ(global.retryDelay(), delay) << "and the next wait is longer";
    }
}

}  // namespace
}  // namespace zuli::adstest
