/*
 * Steps an engine in hundredths of a second and compares tweened scale, position, rotation, text
 * and alpha with values worked out from the elapsed time. Apart from the wheel, the tweened
 * objects are made inactive, set up and then activated, because activation starts the tweens and
 * the fields and callbacks have to be in place by then. The last test joins two tweeners under a
 * ReactiveTweener, which reports when those it started have finished.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frame/widgets/ReactiveTweener.h"
#include "game/frame/widgets/UITweens.h"

namespace zuli {
namespace {

using engine::GameObject;

void Advance(engine::Engine& engine, float seconds) {
    // Adding a half rounds to the nearest step, so a product that lands just under a whole number
    // does not lose one: 0.45 s gives 45 steps.
    const int frames = static_cast<int>(seconds * 100 + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Step(0.01f);
}

TEST(UITweensTest, FadeInGrowsAndRisesToItsPlaceOnEveryShow) {
    engine::Engine engine;
    GameObject& popup = engine.CreateGameObject("Popup");
    popup.SetActive(false);
    popup.transform().SetLocalPosition({0, 40, 0});
    popup.AddComponent<UITweenFadeIn>();
    popup.SetActive(true);
    // Activation itself puts the popup in its start pose, before any step, so it does not flash up
    // at full size first.
    EXPECT_EQ(popup.transform().localScale().x, 0.0f);
    EXPECT_EQ(popup.transform().localPosition().y, -300.0f);
    Advance(engine, 0.5f);
    EXPECT_NEAR(popup.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(popup.transform().localPosition().y, 40.0f, 1e-3f);

    popup.SetActive(false);
    popup.SetActive(true);
    Advance(engine, 0.25f);
    EXPECT_GT(popup.transform().localScale().x, 0.5f);
    Advance(engine, 0.25f);
    EXPECT_NEAR(popup.transform().localPosition().y, 40.0f, 1e-3f) << "the remembered place, not the last";
}

TEST(UITweensTest, PunchScaleEndsAtOneAndCallsBack) {
    engine::Engine engine;
    GameObject& button = engine.CreateGameObject("Button");
    button.SetActive(false);
    auto& punch = button.AddComponent<UITweenPunchScale>();
    int ended = 0;
    punch.SetEndCallback([&] { ++ended; });
    button.SetActive(true);
    Advance(engine, 0.1f);
    EXPECT_NE(button.transform().localScale().x, 1.0f);
    Advance(engine, 0.45f);
    // Compared exactly: the end has to set the scale to 1, not merely come near it.
    EXPECT_EQ(button.transform().localScale().x, 1.0f);
    EXPECT_EQ(ended, 1);
}

TEST(UITweensTest, ScrollerLoopsWhileActiveAndRewindsWhenHidden) {
    engine::Engine engine;
    GameObject& strip = engine.CreateGameObject("Strip");
    strip.SetActive(false);
    auto& scroller = strip.AddComponent<UITweenObjectScroller>();
    scroller.Position = {100, 0, 0};
    scroller.Duration = 1;
    strip.SetActive(true);
    Advance(engine, 2.5f);
    // Two full loops and half of a third: half the way to x = 100 is 50.
    EXPECT_NEAR(strip.transform().localPosition().x, 50.0f, 0.5f);
    strip.SetActive(false);
    EXPECT_EQ(strip.transform().localPosition().x, 0.0f);
}

TEST(UITweensTest, SpinAndTypingLoopWithoutEnd) {
    engine::Engine engine;
    GameObject& wheel = engine.CreateGameObject("Wheel");
    wheel.AddComponent<UITweenSpin>();
    GameObject& label = engine.CreateGameObject("Label");
    label.AddComponent<engine::Text>();
    label.SetActive(false);
    auto& typing = label.AddComponent<UITweenText>();
    typing.Text = "로딩 중...";  // seven code points, multi-byte
    typing.Duration = 0.7f;
    label.SetActive(true);

    Advance(engine, 0.95f);  // 0.25 s into the second typing loop: two and a half letters
    // One turn takes a second, so 0.95 s gives 0.95 times 360 = 342 degrees; at 1.05 s, 378 wraps
    // to 18.
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 342.0f, 0.5f);
    EXPECT_EQ(label.GetComponent<engine::Text>()->text(), "로딩");
    Advance(engine, 0.1f);
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 18.0f, 0.5f) << "the second turn";
}

TEST(UITweensTest, ReactiveTweenerPlaysStartTweenersAndReportsWhenAllFinish) {
    engine::Engine engine;
    GameObject& panel = engine.CreateGameObject("Panel");
    panel.SetActive(false);
    panel.AddComponent<engine::CanvasGroup>();
    auto& alpha = panel.AddComponent<UITweenerAlpha>();
    alpha.duration = 0.2f;
    auto& scale = panel.AddComponent<UITweenerScale>();
    scale.from = {0.5f, 0.5f, 1};
    scale.duration = 0.4f;
    scale.playOnStart = false;
    auto& reactive = panel.AddComponent<ReactiveTweener>();
    int finished = 0;
    reactive.SetFinishCallback({[&] { ++finished; }});

    panel.SetActive(true);
    Advance(engine, 0.3f);
    EXPECT_NEAR(panel.GetComponent<engine::CanvasGroup>()->alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(scale.progress(), 0.0f) << "not marked to play on start";
    EXPECT_EQ(finished, 1);

    // The scale tweener never left progress 0, so its reverse has nothing to play. The alpha one
    // needs its 0.2 s: it still runs after 0.1 and is done by 0.25, and only then is the second
    // finish reported.
    reactive.PlayReverse();
    Advance(engine, 0.1f);
    EXPECT_EQ(finished, 1) << "the scale tweener ended at once, the alpha one runs on";
    Advance(engine, 0.15f);
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(panel.GetComponent<engine::CanvasGroup>()->alpha(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace zuli
