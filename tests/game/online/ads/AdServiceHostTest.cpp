/*
 * Runs an AdServiceHost on an engine that is stepped by hand and checks what holds from its
 * construction to its end. Requests made through MobileAds, the rewarded pool or the global
 * interstitial go to the host's service, and their answers come back with a later frame. Ending
 * the host unbinds the service and drops the ads made through it, while the buttons that used them
 * live on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/frame/utilities/MonoSingletonGroup.h"
#include "game/online/ads/AdServiceHost.h"
#include "game/online/ads/Global_InterstitialAD.h"
#include "game/online/ads/MobileAds_Interstitial.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/ads/MobileAds_Rewarded.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "tests/game/online/ads/AdsFixture.h"

namespace zuli::adstest {
namespace {

class AdServiceHostTest : public ::testing::Test {
protected:
    // Bound before a test makes its host, because the service's answers reach the game as jobs of
    // this engine.
    AdServiceHostTest() : engine(TestConfig()) { MainThreadQueue::Bind(&engine.jobs()); }
    ~AdServiceHostTest() override {
        // The host ends first, while the singletons and the queue are still there; the engine is a
        // member and goes after this body.
        host.reset();
        MonoSingletonGroup::DestroyImmediate();
        MainThreadQueue::Bind(nullptr);
    }
    void Frame() { engine.Step(1.0f / 60); }

    engine::Engine engine;
    std::unique_ptr<AdServiceHost> host;
};

TEST_F(AdServiceHostTest, EveryAnswerOfTheServiceLandsOnTheNextFrame) {
    host = std::make_unique<AdServiceHost>(AdServiceOptions{});
    EXPECT_EQ(MobileAds::Service(), &host->service());
    EXPECT_FALSE(MobileAds::isInitialized());
    Frame();
    EXPECT_TRUE(MobileAds::isInitialized()) << "asked at start, answered at the first frame";

    // Asked during a frame (as the title screen does), loaded at the next one.
    struct Title : engine::Component {
        bool loaded = false;
        int frame = 0;
        void Update() override {
            // The first Update asks and the second looks, so the two frames below are just enough.
            ++frame;
            if (frame == 1) Global_InterstitialAD::Instance().LoadInterstitialAd();
            if (frame == 2) loaded = Global_InterstitialAD::Instance().interstitialAD()->IsLoaded();
        }
    };
    Title& title = engine.CreateGameObject("Title").AddComponent<Title>();
    Frame();
    Frame();
    EXPECT_TRUE(title.loaded);
}

TEST_F(AdServiceHostTest, ItsEndLetsGoOfEveryAdAndButtonsOutliveIt) {
    host = std::make_unique<AdServiceHost>(AdServiceOptions{.removeAD = false, .service = {.failLoads = true}});
    Frame();
    Frame();
    ASSERT_TRUE(MobileAds::isInitialized());
    engine::GameObject& holder = engine.CreateGameObject("Holder");
    // Inactive while it is put together, so _adUnitID is set before the object is switched on.
    holder.SetActive(false);
    holder.AddComponent<engine::Button>();
    UIButton_RewarderAD& button = holder.AddComponent<UIButton_RewarderAD>();
    button._adUnitID = "Rewarded_Result";
    holder.SetActive(true);
    MobileAds_Rewarded::PreloadAds("zuli-android-Rewarded_Roulette");
    Global_InterstitialAD::Instance().LoadInterstitialAd();
    for (int i = 0; i < 3; ++i) Frame();

    host.reset();
    EXPECT_EQ(MobileAds::Service(), nullptr);
    EXPECT_FALSE(MobileAds::isInitialized());
    EXPECT_FALSE(MobileAds_Rewarded::IsPooled("zuli-android-Rewarded_Roulette"));
    EXPECT_EQ(Global_InterstitialAD::Instance().interstitialAD(), nullptr);
    for (int i = 0; i < 3; ++i) Frame();
    button.OnClick_ShowRewardedAD();  // its ad belonged to the service that is gone
    engine.Destroy(holder);
    Frame();
}

TEST_F(AdServiceHostTest, TheNoAdsStateComesFromTheOptions) {
    host = std::make_unique<AdServiceHost>(AdServiceOptions{.removeAD = true, .service = {}});
    EXPECT_TRUE(MobileAds::isRemoveAD());
    // The second host is complete before the assignment destroys the first, so the first one's end
    // must not disturb the state the second has set.
    host = std::make_unique<AdServiceHost>(AdServiceOptions{});
    EXPECT_FALSE(MobileAds::isRemoveAD());
}

}  // namespace
}  // namespace zuli::adstest
