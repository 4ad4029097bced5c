/*
 * Shows rewarded and interstitial ads as the in-game card and checks its countdown, its close
 * button and the outcome it reports. The first test goes the whole way, from a button through
 * MobileAds and the local service to the display and back to the button's callbacks, while the
 * others call the display directly. Service work finishes away from the frame loop, so Settle
 * waits for it and then steps a frame to deliver it. The card's own clock is moved with Seconds,
 * in steps of unscaled time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/frame/widgets/UIMainRoot.h"
#include "game/online/RegisterOnlineComponents.h"
#include "game/frame/screens/ScreenManager.h"
#include "game/online/ads/AdCardDisplay.h"
#include "game/online/ads/AdSound.h"
#include "game/online/ads/MobileAds.h"
#include "game/online/ads/MobileAds_Rewarded.h"
#include "game/online/ads/UIAdCard.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "services/ads/LocalAdService.h"
#include "tests/game/frame/ScreenFixture.h"
#include "tests/support/OffscreenLook.h"

namespace zuli::adstest {
namespace {

using services::AdKind;
using services::AdOutcome;

// The game's templates and interface root with the local ad service showing its ads as the
// in-game card, drawn off-screen so the card can be looked at.
class AdCardTest : public screentest::ScreenFixture {
protected:
    // The order matters: assets and component types have to be known before the root prefab is
    // instantiated, and the service needs its display and MobileAds its settings and service
    // before InitializeAD runs. Settle then lets the initialisation finish.
    AdCardTest() : look(engine, assets, engine::Color{0.04f, 0.20f, 0.33f, 1}) {
        engine.SetAssets(&assets);
        RegisterOnlineComponents(registry);
        MainThreadQueue::Bind(&engine.jobs());
        root = loader.Instantiate(engine, "Prefab/UI/UIMainRoot").value();
        service.SetDisplay(&display);
        MobileAds::SetSettings(AdSettings::Defaults());
        MobileAds::SetService(&service);
        MobileAds::InitializeAD();
        Settle();
    }
    ~AdCardTest() override {
        // Pooled ads are dropped while the service is still running; the service is then shut down
        // before MobileAds lets go of it. The queue is unbound here because it points at the
        // engine's jobs, and the engine outlives this body but not the fixture.
        MobileAds_Rewarded::ClearPool();
        service.Shutdown();
        MobileAds::SetService(nullptr);
        AdSound::Reset();
        MainThreadQueue::Bind(nullptr);
    }

    void Settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            // Waiting before each frame means that whatever the service has finished is ready for
            // that frame to pick up.
            service.WaitIdle();
            Frame();
        }
    }
    // Unscaled seconds in frames of a quarter second, with the game's time stopped.
    void Seconds(float seconds) {
        // The scale stays at 0 after the call, so a countdown that moves here cannot be using the
        // game's scaled time.
        engine.time().SetTimeScale(0);
        // Seconds(2) makes eight steps. The small margin keeps a sum that falls a hair short of
        // the target from adding a ninth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) engine.Step(0.25f);
    }
    void Shot(const char* name) {
        std::string error;
        EXPECT_TRUE(look.render->SaveScreenshot(zuli::testing::OffscreenLook::ShotFolder() / name, &error)) << error;
    }
    UIAdCard& Card() {
        UIAdCard* card = display.current();
        EXPECT_NE(card, nullptr);
        return *card;
    }
    std::string CountdownText() { return Card().countdownText ? Card().countdownText->text() : ""; }

    zuli::testing::OffscreenLook look;
    engine::GameObject* root = nullptr;
    services::LocalAdService service;
    // Declared after the service and so destroyed before it; the destructor's body has already
    // shut the service down by then.
    AdCardDisplay display;
};

TEST_F(AdCardTest, ARewardedAdIsACardOverEverythingThatCountsDownThenLetsThePlayerClose) {
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(MobileAds::isInitialized());
    std::vector<std::string> heard;
    engine::GameObject& holder = engine.CreateGameObject("Holder");
    // The holder stays inactive until the unit id and the callbacks are set, so its components
    // first become active with both in place.
    holder.SetActive(false);
    engine::Button& button = holder.AddComponent<engine::Button>();
    UIButton_RewarderAD& ad = holder.AddComponent<UIButton_RewarderAD>();
    ad._adUnitID = "Rewarded_PlayOn";
    ad.OnAdOpening = [&](std::string_view, float) { heard.emplace_back("opening"); };
    // A null reward is noted as "free", so finding "earned" in the list proves that a reward
    // object came along.
    ad.OnUserEarnedReward = [&](const services::AdReward* r) { heard.emplace_back(r ? "earned" : "free"); };
    ad.OnAdsClosed = [&](std::string_view, float) { heard.emplace_back("closed"); };
    holder.SetActive(true);
    Settle();
    ASSERT_TRUE(button.interactable());

    Tap(&button);
    Settle();
    UIAdCard& card = Card();
    ASSERT_TRUE(card.isOpen());
    EXPECT_TRUE(ScreenManager::BackKeyHeld()) << "the back key reaches nothing below the card";
    EXPECT_EQ(&card.gameObject().transform().parent()->gameObject(), UIMainRoot::Instance()->GetUIRoot(UIRootType::Top))
        << "on the top layer, above popups";
    EXPECT_EQ(heard, (std::vector<std::string>{"opening"}));
    // Traced through the test: 5 at the start, 3 after two seconds, and the reward after three
    // more.
    EXPECT_EQ(CountdownText(), "Reward in 5");
    EXPECT_FALSE(card.closeButton->gameObject().activeSelf()) << "no way out of a rewarded ad before its end";

    Seconds(2);
    EXPECT_EQ(CountdownText(), "Reward in 3") << "runs on unscaled time while the game stands";
    Shot("ad_card_rewarded.png");
    engine::SurfacePtr frame = look.render->Capture();
    ASSERT_NE(frame, nullptr);
    // Both points are tied to where the poster's art lies in the captured picture, so a change of
    // layout or size has to move them too.
    const auto sky = zuli::testing::OffscreenLook::At(frame, 640, 40);
    const auto bag = zuli::testing::OffscreenLook::At(frame, 790, 420);
    EXPECT_GT(sky.r, 200) << "a warm poster fills the screen";
    EXPECT_GT(bag.g, bag.r + 40) << "the green snack bag";

    Seconds(3);
    EXPECT_EQ(CountdownText(), "Reward earned!");
    EXPECT_TRUE(card.closeButton->gameObject().activeSelf());
    // Lets a frame pass in the finished state before the picture is taken.
    Frame();
    Shot("ad_card_rewarded_done.png");
    Tap(card.closeButton);
    Settle();
    // Comparing the whole list checks the order too: the reward comes before the closing, and each
    // is reported once.
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "earned", "closed"}));
    EXPECT_EQ(display.current(), nullptr);
    EXPECT_FALSE(ScreenManager::BackKeyHeld());
    // The reference can still be read after closing because the card is put back in the pool and
    // not destroyed.
    EXPECT_FALSE(card.gameObject().activeInHierarchy()) << "the card went back to the pool";
}

TEST_F(AdCardTest, AnInterstitialCanBeSkippedAndSaysSo) {
    struct Case {
        float watchSeconds;
        AdOutcome outcome;
    };
    // The ad runs for 3 seconds: leaving after 1, with 2 still showing, counts as closed early,
    // and leaving at 3 counts as watched.
    const Case cases[] = {{1, AdOutcome::ClosedEarly}, {3, AdOutcome::Watched}};
    for (const Case& c : cases) {
        std::vector<AdOutcome> outcomes;
        display.Present(AdKind::Interstitial, "zuli-android-Interstitial", [&](AdOutcome o) { outcomes.push_back(o); });
        // Present does not open the card at once; it takes a frame before Card() finds it.
        Frame();
        UIAdCard& card = Card();
        EXPECT_TRUE(card.closeButton->gameObject().activeSelf()) << "an interstitial can be left at once";
        Seconds(c.watchSeconds);
        if (c.outcome == AdOutcome::ClosedEarly) {
            EXPECT_EQ(CountdownText(), "Ad ends in 2");
            Shot("ad_card_interstitial.png");
        }
        Tap(card.closeButton);
        Frame();
        // A list and not a single value, so that an outcome reported twice would fail as well.
        EXPECT_EQ(outcomes, std::vector<AdOutcome>{c.outcome}) << c.watchSeconds << " s";
        EXPECT_EQ(display.current(), nullptr);
    }
}

TEST_F(AdCardTest, ADisplayGoneBeforeItsCardOpensReportsAFailure) {
    std::vector<AdOutcome> outcomes;
    {
        // The display is destroyed at the end of this block, before a frame could open its card.
        // The list lies outside the block because the callback still writes to it afterwards.
        AdCardDisplay gone;
        gone.Present(AdKind::Rewarded, "zuli-android-Rewarded_Result", [&](AdOutcome o) { outcomes.push_back(o); });
    }
    Frame();
    // The caller still gets its one answer, a failure, and is not left waiting for an ad that
    // cannot appear.
    EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::Failed});
}

}  // namespace
}  // namespace zuli::adstest
