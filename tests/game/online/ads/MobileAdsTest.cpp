/*
 * Checks the ad state shared by the screens' ad buttons: one-time initialisation, the pool of
 * preloaded rewarded ads, slot names turned into ids, and the no-ads switch. The service answers
 * away from the game thread and the answer takes effect in a later frame, so a test asks, lets the
 * service and the frames run, and then looks. Settings, the initialised flag and the pool are
 * reached through static calls and not through an ad object, so what one step leaves there is seen
 * by the next.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/online/ads/MobileAds_Interstitial.h"
#include "game/online/ads/MobileAds_Rewarded.h"
#include "game/online/ads/UIButton_MobileAds.h"
#include "game/online/ads/UIButton_NoAdsCheck.h"
#include "game/online/ads/UIPreload_RewarderAD.h"
#include "tests/game/online/ads/AdsFixture.h"

namespace zuli::adstest {
namespace {

using MobileAdsTest = AdsFixture;

TEST_F(MobileAdsTest, InitialisationCompletesOnTheGameThreadOnce) {
    int raised = 0;
    bool onGameThread = false;
    const std::thread::id game = std::this_thread::get_id();
    const int listener = MobileAds::Event_Initialized.AddListener([&] {
        ++raised;
        onGameThread = std::this_thread::get_id() == game;
    });
    MobileAds::InitializeAD();
    // The second call comes while the first is still unanswered, and the third below comes after
    // the answer has been applied. Both must be absorbed, since the listener may count one event
    // in total.
    MobileAds::InitializeAD();
    // WaitIdle lets the service finish without running a frame. That opens the gap in which the
    // answer exists but isInitialized() is still false.
    service.WaitIdle();
    EXPECT_FALSE(MobileAds::isInitialized()) << "the service answered, the game thread has not run it yet";
    Frame();
    EXPECT_TRUE(MobileAds::isInitialized());
    MobileAds::InitializeAD();
    Settle();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(onGameThread);
    MobileAds::Event_Initialized.RemoveListener(listener);
}

TEST_F(MobileAdsTest, AdsMadeBeforeInitialisationBuildNothing) {
    MobileAds_Rewarded rewarded("zuli-android-Rewarded_Result");
    MobileAds_Interstitial interstitial("zuli-android-Interstitial");
    EXPECT_FALSE(rewarded.hasRewardedAd());
    EXPECT_FALSE(interstitial.hasInterstitialAD());
    rewarded.RequestAd();
    interstitial.RequestAd();
    // A preload this early must not put an ad in the pool. An entry without a request behind it
    // would be handed out later as if it were on its way.
    MobileAds_Rewarded::PreloadAds("zuli-android-Rewarded_Result");
    Settle();
    EXPECT_TRUE(service.requests().empty());
    EXPECT_FALSE(MobileAds_Rewarded::IsPooled("zuli-android-Rewarded_Result"));
    EXPECT_TRUE(Logged("MobileAds_Rewarded: MobileAds is not initialized : zuli-android-Rewarded_Result"));
    EXPECT_TRUE(Logged("MobileAds_Interstitial: MobileAds is not initialized : zuli-android-Interstitial"));
}

TEST_F(MobileAdsTest, ThePoolHoldsOnePreloadedAdPerSlot) {
    Initialize();
    const std::string roulette = "zuli-android-Rewarded_Roulette";
    MobileAds_Rewarded::PreloadAds(roulette);
    MobileAds_Rewarded::PreloadAds(roulette);
    Settle();
    EXPECT_EQ(RequestsFor(roulette), 1u) << "a second preload of the slot does nothing";
    EXPECT_EQ(CountLogged("광고를 미리 요청합니다. " + roulette), 1);

    // GetNewAds moves the pooled ad out to the caller, who now owns it. The slot is then empty, so
    // the next call has to build a new ad.
    std::unique_ptr<MobileAds_Rewarded> pooled = MobileAds_Rewarded::GetNewAds(roulette);
    ASSERT_NE(pooled, nullptr);
    EXPECT_TRUE(pooled->IsLoaded());
    EXPECT_FALSE(MobileAds_Rewarded::IsPooled(roulette));
    std::unique_ptr<MobileAds_Rewarded> fresh = MobileAds_Rewarded::GetNewAds(roulette);
    EXPECT_TRUE(fresh->hasRewardedAd());
    EXPECT_FALSE(fresh->IsLoaded());
    Settle();
    EXPECT_EQ(RequestsFor(roulette), 1u) << "a new one from an empty pool is not requested yet";
}

TEST_F(MobileAdsTest, SlotsAreSettingsByName) {
    EXPECT_EQ(MobileAds::SlotId("Rewarded_Attendance"), "zuli-android-Rewarded_Attendance");
    EXPECT_EQ(MobileAds::SlotId("Rewarded_Nowhere"), "");
    EXPECT_TRUE(Logged("MobileAds: no ad slot named Rewarded_Nowhere"));
    AdSettings settings = AdSettings::Defaults();
    settings.slots["Rewarded_Result"] = {"android-result-7", "ios-result-7"};
    MobileAds::SetSettings(settings);
    EXPECT_EQ(MobileAds::SlotId("Rewarded_Result"), "android-result-7") << "the Android id is the one used";
}

TEST_F(MobileAdsTest, NoAdsCheckAndPreloadFollowTheNoAdsState) {
    Initialize();
    for (bool removeAd : {false, true}) {
        MobileAds::SetRemoveAD(removeAd);
        // The first pass leaves two ads in the pool. Without emptying it, IsPooled would still be
        // true in the second pass, where the no-ads state must leave the slots empty.
        MobileAds_Rewarded::ClearPool();
        engine::GameObject* free = nullptr;
        engine::GameObject* ad = nullptr;
        engine.BuildTree([&]() -> engine::GameObject& {
            engine::GameObject& root = engine.CreateGameObject("Screen");
            free = &engine.CreateGameObject("Free", &root);
            ad = &engine.CreateGameObject("Ad", &root);
            auto& check = root.AddComponent<UIButton_NoAdsCheck>();
            check._freeObject = free;
            check._adObject = ad;
            // The names are assigned after AddComponent has returned, so the component has to read
            // them later than its own creation.
            root.AddComponent<UIPreload_RewarderAD>()._adUnitIDs = {"Rewarded_Result", "Rewarded_Roulette"};
            return root;
        });
        Settle();
        EXPECT_EQ(free->activeSelf(), removeAd);
        EXPECT_EQ(ad->activeSelf(), !removeAd);
        EXPECT_EQ(MobileAds_Rewarded::IsPooled("zuli-android-Rewarded_Result"), !removeAd);
        EXPECT_EQ(MobileAds_Rewarded::IsPooled("zuli-android-Rewarded_Roulette"), !removeAd);
    }
    // Both requests come from the first pass, one for each of the two slot names.
    EXPECT_EQ(service.requests().size(), 2u) << "the no-ads state asked for nothing";
}

TEST_F(MobileAdsTest, TheInitialiseButtonStartsTheServiceAndIsDoneOnceItIs) {
    engine::GameObject& root = engine.CreateGameObject("InitButton");
    engine::Button& button = root.AddComponent<engine::Button>();
    root.AddComponent<UIButton_MobileAds>();
    Tap(button);
    Settle();
    EXPECT_TRUE(MobileAds::isInitialized());
    // Once the service is up there is nothing left to start, so the button stops taking taps.
    EXPECT_FALSE(button.interactable());
}

}  // namespace
}  // namespace zuli::adstest
