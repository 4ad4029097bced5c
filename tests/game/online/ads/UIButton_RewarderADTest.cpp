/*
 * Drives a rewarded ad button through its life: load, tap, opening, reward, close and the reload
 * that follows. MakeButton builds the button with its parts and routes the screen's callbacks into
 * one list, so a test can check what the screen was told and in which order. The button shows its
 * state through three signals that must agree, which ExpectReady compares together. The service
 * works on another thread, so callbacks are expected after a frame has run, except in the no-ads
 * state, where the click itself grants the reward.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/online/ads/MobileAds_Rewarded.h"
#include "game/online/ads/UIButton_RewarderAD.h"
#include "tests/game/online/ads/AdsFixture.h"

namespace zuli::adstest {
namespace {

// The button is given the slot name, while requests, the pool and the log use this full id. It
// matches the default slot of MakeButton.
const char* const kPlayOnId = "zuli-android-Rewarded_PlayOn";

// A rewarded button as a screen carries it: button, canvas group, waiting, free and ad objects,
// with the screen's three callbacks written down as they come.
class RewardedButtonTest : public AdsFixture {
protected:
    // The settings go on to the fixture at construction, so a derived class can change how the
    // service behaves before a test body starts.
    explicit RewardedButtonTest(services::LocalAdSettings settings = {}) : AdsFixture(std::move(settings)) {}

    // Plain pointers into the object tree, which the engine owns. Button, group and ad component
    // sit on the root, and the other three are its children.
    struct Parts {
        UIButton_RewarderAD* ad = nullptr;
        engine::Button* button = nullptr;
        engine::CanvasGroup* group = nullptr;
        engine::GameObject* wait = nullptr;
        engine::GameObject* free = nullptr;
        engine::GameObject* adObject = nullptr;
    };

    Parts MakeButton(const char* slot = "Rewarded_PlayOn") {
        Parts p;
        engine.BuildTree([&]() -> engine::GameObject& {
            engine::GameObject& root = engine.CreateGameObject("AdButton");
            p.button = &root.AddComponent<engine::Button>();
            p.group = &root.AddComponent<engine::CanvasGroup>();
            p.wait = &engine.CreateGameObject("Wait", &root);
            p.free = &engine.CreateGameObject("Free", &root);
            p.adObject = &engine.CreateGameObject("Ad", &root);
            p.ad = &root.AddComponent<UIButton_RewarderAD>();
            p.ad->_adUnitID = slot;
            p.ad->_wait = p.wait;
            p.ad->_freeObject = p.free;
            p.ad->_adObject = p.adObject;
            p.ad->OnAdOpening = [this](std::string_view, float) { Heard("opening"); };
            p.ad->OnAdsClosed = [this](std::string_view, float) { Heard("closed"); };
            // A null reward means the grant came without an ad, as in the no-ads state. It must be
            // tested before its type is read.
            p.ad->OnUserEarnedReward = [this](const services::AdReward* reward) {
                Heard(reward ? "earned " + reward->type : std::string("earned without ad"));
            };
            return root;
        });
        return p;
    }

    void Heard(std::string what) {
        heard.push_back(std::move(what));
        // The flag is joined with its old value, so one callback on a wrong thread leaves it false
        // for the rest of the test.
        heardOnGameThread = heardOnGameThread && std::this_thread::get_id() == gameThread;
    }

    // A ready button hides the waiting object, takes taps and is fully opaque. One that is not
    // ready shows the waiting object, refuses taps and is drawn at half alpha.
    static void ExpectReady(const Parts& p, bool ready, const char* when) {
        EXPECT_EQ(p.wait->activeSelf(), !ready) << when;
        EXPECT_EQ(p.button->interactable(), ready) << when;
        EXPECT_FLOAT_EQ(p.group->alpha(), ready ? 1.0f : 0.5f) << when;
    }

    std::vector<std::string> heard;
    // Taken while the fixture is being constructed, on the thread that also runs the test body and
    // its frames.
    const std::thread::id gameThread = std::this_thread::get_id();
    bool heardOnGameThread = true;
};

TEST_F(RewardedButtonTest, InTheNoAdsStateAClickGrantsAtOnceAndAsksForNoAd) {
    MobileAds::SetRemoveAD(true);
    Initialize();
    Parts p = MakeButton();
    Settle();
    EXPECT_TRUE(p.free->activeSelf());
    EXPECT_FALSE(p.adObject->activeSelf());
    ExpectReady(p, true, "a free button is ready");

    Tap(*p.button);
    // Compared before any Settle, so both callbacks must have come from inside the tap.
    EXPECT_EQ(heard, (std::vector<std::string>{"earned without ad", "closed"})) << "both at once, in this order";
    Settle();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(service.requests().empty());
    EXPECT_EQ(p.ad->rewardedAD(), nullptr);
}

TEST_F(RewardedButtonTest, ALoadedAdMakesTheButtonReady) {
    Initialize();
    Parts p = MakeButton();
    EXPECT_FALSE(p.free->activeSelf());
    EXPECT_TRUE(p.adObject->activeSelf());
    Settle();
    ExpectReady(p, true, "after the load");
    EXPECT_EQ(RequestsFor(kPlayOnId), 1u);
    EXPECT_TRUE(Logged(std::string("광고를 요청합니다. : ") + kPlayOnId));
}

TEST_F(RewardedButtonTest, AButtonOfAnUnknownSlotSaysSoAndIsNeverReady) {
    Initialize();
    Parts p = MakeButton("Rewarded_Typo");
    Settle();
    ExpectReady(p, false, "no such slot");
    EXPECT_TRUE(Logged("MobileAds: no ad slot named Rewarded_Typo"));
    EXPECT_TRUE(service.requests().empty());
    // Called directly, because the button is not interactable and a tap would not prove what the
    // click handler does without an ad.
    p.ad->OnClick_ShowRewardedAD();
    EXPECT_TRUE(Logged("보상형 광고 로드 실패"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(RewardedButtonTest, AButtonMadeBeforeInitialisationIsDisabledUntilShownOnceTheServiceIsReady) {
    Parts p = MakeButton();
    Settle();
    EXPECT_FALSE(p.button->interactable());
    EXPECT_FLOAT_EQ(p.group->alpha(), 0.5f);
    EXPECT_TRUE(service.requests().empty()) << "asks for nothing before initialisation";
    EXPECT_TRUE(Logged("UIButton_RewarderAD: MobileAds is not initialized : Rewarded_PlayOn"));

    // Shown again once the service is ready (a pooled popup opening later), it loads.
    Initialize();
    // Switching the object off and on gives the component a new showing, which is its occasion to
    // try the load again.
    p.ad->gameObject().SetActive(false);
    p.ad->gameObject().SetActive(true);
    Settle();
    ExpectReady(p, true, "shown after initialisation");
    EXPECT_EQ(RequestsFor(kPlayOnId), 1u);
}

TEST_F(RewardedButtonTest, WatchingRaisesOpeningEarnedClosedOnTheGameThreadInOrder) {
    Initialize();
    Parts p = MakeButton();
    Settle();
    Tap(*p.button);
    service.WaitIdle();  // the worker has raised the whole burst: opening, reward, close
    EXPECT_TRUE(heard.empty()) << "nothing reaches the screen before the game thread's frame";
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "earned reward", "closed"}));
    EXPECT_TRUE(heardOnGameThread);
    EXPECT_TRUE(Logged("광고 열고 있습니다."));
    EXPECT_TRUE(Logged("광고 보상을 지급합니다. reward,1 ::: Reward"));
    EXPECT_TRUE(Logged(std::string("광고를 닫습니다. ") + kPlayOnId + " ::: OnAdClosed"));
    // The shown ad stays with the button after the close, so its reward can still be read here.
    ASSERT_NE(p.ad->rewardedAD(), nullptr);
    ASSERT_TRUE(p.ad->rewardedAD()->Reward().has_value());
    EXPECT_EQ(p.ad->rewardedAD()->Reward()->type, "reward");
}

TEST_F(RewardedButtonTest, AfterAClosePoolHoldsOneAndTheButtonReloadsFiveSecondsLaterOnUnscaledTime) {
    Initialize();
    Parts p = MakeButton();
    Settle();
    // Kept to compare addresses, not to be read through. The replacement is pooled while the
    // button still holds this ad, so the two exist side by side and cannot share an address.
    MobileAds_Rewarded* shown = p.ad->rewardedAD();
    // With the time scale at zero a delay on scaled time would not run out, so the reload below
    // shows that the wait uses unscaled time.
    engine.time().SetTimeScale(0);  // the run stays frozen while the ad is up and after
    Tap(*p.button);
    Settle(2);
    EXPECT_TRUE(MobileAds_Rewarded::IsPooled(kPlayOnId));
    EXPECT_TRUE(Logged(std::string("광고를 미리 요청합니다. ") + kPlayOnId));
    ExpectReady(p, false, "just after the close");

    for (int i = 0; i < 18; ++i) Frame(0.25f);  // 4.5 s
    EXPECT_EQ(p.ad->rewardedAD(), shown) << "not before 5 s";
    ExpectReady(p, false, "at 4.5 s");
    // Three more quarter seconds bring the wait from 4.5 s to 5.25 s, just past the five-second
    // mark.
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    Settle(2);
    EXPECT_NE(p.ad->rewardedAD(), shown) << "the pooled replacement was taken";
    EXPECT_FALSE(MobileAds_Rewarded::IsPooled(kPlayOnId));
    ExpectReady(p, true, "after the reload");
    EXPECT_EQ(RequestsFor(kPlayOnId), 2u) << "the first ad and the replacement";
}

TEST_F(RewardedButtonTest, AButtonHiddenBeforeItsReloadTakesTheReplacementWhenShownAgain) {
    Initialize();
    Parts p = MakeButton();
    Settle();
    MobileAds_Rewarded* shown = p.ad->rewardedAD();
    Tap(*p.button);
    Settle(2);
    p.ad->gameObject().SetActive(false);  // the popup closed on the reward
    // Ten seconds, twice the reload delay. A hidden button must let that pass without swapping its
    // ad, and the swap happens on the next showing.
    for (int i = 0; i < 40; ++i) Frame(0.25f);
    EXPECT_EQ(p.ad->rewardedAD(), shown);
    p.ad->gameObject().SetActive(true);
    Settle(2);
    EXPECT_NE(p.ad->rewardedAD(), shown);
    ExpectReady(p, true, "shown again");
}

TEST_F(RewardedButtonTest, TheGameIsSilentWhileTheAdShowsAndTheSavedVolumesStay) {
    // Keeps the ad on screen until the test calls done, which makes the time in between
    // observable. The display is a local, so the service must let go of it before the test ends.
    HeldDisplay display;
    service.SetDisplay(&display);
    Initialize();
    Parts p = MakeButton();
    Settle();
    // The key may or may not exist beforehand, so its presence is compared before and after.
    // Muting by writing the volume settings would create it.
    const bool hadVolume = engine.prefs().HasKey("SOUND_VOL_BGM");
    Tap(*p.button);
    Settle(2);
    EXPECT_TRUE(audio.muted());
    EXPECT_EQ(heard, (std::vector<std::string>{"opening"}));
    display.done(services::AdOutcome::ClosedEarly);
    Settle(2);
    EXPECT_FALSE(audio.muted());
    EXPECT_EQ(heard, (std::vector<std::string>{"opening", "closed"})) << "closed early: no reward";
    EXPECT_EQ(engine.prefs().HasKey("SOUND_VOL_BGM"), hadVolume) << "the ad saved nothing";
    service.SetDisplay(nullptr);
}

class FailingRewardedButtonTest : public RewardedButtonTest {
protected:
    FailingRewardedButtonTest() : RewardedButtonTest({.failLoads = true}) {}
};

TEST_F(FailingRewardedButtonTest, AFailedLoadShowsWaitingNotInteractableAndHalfSeen) {
    Initialize();
    Parts p = MakeButton();
    // More rounds than elsewhere, to let the failed load and the retries after it play out.
    Settle(8);
    ExpectReady(p, false, "no ad to be had");
    EXPECT_TRUE(Logged(std::string("광고 로딩에 실패했습니다. ") + kPlayOnId));
    EXPECT_TRUE(Logged(std::string("광고 실패로 다시 로드합니다. (OnAdFailedToLoad) ") + kPlayOnId));
    // One first request plus the immediate retries. An exact count catches both a button that
    // gives up early and one that asks for ever.
    EXPECT_EQ(RequestsFor(kPlayOnId), 1u + MobileAds_Rewarded::kImmediateRetries)
        << "asked again at once, but not without end";

    Tap(*p.button);
    p.ad->OnClick_ShowRewardedAD();  // as a screen may call it
    Settle();
    EXPECT_TRUE(Logged("보상형 광고 로드 실패"));
    EXPECT_TRUE(heard.empty()) << "an ad that is not loaded calls nothing back";
}

TEST_F(RewardedButtonTest, EveryRequestAsksForNonPersonalisedAds) {
    Initialize();
    Parts a = MakeButton("Rewarded_PlayOn");
    MakeButton("Rewarded_Result");
    Settle();
    Tap(*a.button);
    Settle();
    MobileAds_Rewarded::PreloadAds("zuli-android-Rewarded_Roulette");
    Settle();
    const auto requests = service.requests();
    // The four are the two buttons' loads, the replacement for the ad shown on the first button,
    // and the preload by id. Together they cover the ways a request comes about in these tests.
    ASSERT_GE(requests.size(), 4u);
    // The whole list of extras is compared, so an additional entry fails as surely as a missing
    // one.
    for (const auto& r : requests)
        EXPECT_EQ(r.request.extras, (std::vector<std::pair<std::string, std::string>>{{"npa", "1"}})) << r.slotId;
}

}  // namespace
}  // namespace zuli::adstest
