/*
 * Sends icons from a world position to their counter and checks how many fly, where they go and
 * when the caller's callback runs. The static GameScreen functions pass the request to a
 * UICoinCollect, which takes icons from a fixed queue and puts them back on landing. Flight times
 * lie between minAnimDuration and maxAnimDuration, so the tests wait for fractions or sums of
 * these and not for exact moments.
 */
#include <gtest/gtest.h>

#include "game/run/UICoinCollect.h"
#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

using FlyingIconsTest = HudFixture;

TEST_F(FlyingIconsTest, OnCompletedIsCalledOnceWhenTheLastIconLands) {
    GameScreen& s = Screen();
    UICoinCollect& c = *s.treasureCollect;
    int done = 0;
    GameScreen::ColliectTreasure({0, 0, 0}, 3, [&done] { ++done; });
    EXPECT_EQ(c.flyingCount(), 3);
    EXPECT_EQ(c.queuedCount(), c.maxCoins - 3);
    // Half the shortest flight: no icon can have landed yet. The next wait is a full longest
    // flight, after which all have.
    Seconds(c.minAnimDuration * 0.5f);
    EXPECT_EQ(done, 0);
    Seconds(c.maxAnimDuration);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(c.flyingCount(), 0);
    EXPECT_EQ(c.queuedCount(), c.maxCoins) << "icons queue again after landing";
    Seconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(FlyingIconsTest, IconsFlyTowardsTheirTarget) {
    GameScreen& s = Screen();
    UICoinCollect& c = *s.skillItemCollect;
    // Without spread, the single icon's position can be compared with the straight way to the
    // target.
    c.spread = c.spread_end = 0;
    const engine::Vector2 to = c.TargetPosition();
    EXPECT_GT(to.x, 400) << "the skill slot is at the right";
    EXPECT_LT(to.y, -150) << "and low";
    GameScreen::ColliectSkillItem({0, 0, 0}, 1, {});
    engine::GameObject* icon = nullptr;
    for (engine::Transform* child : c.transform().children())
        if (child->gameObject().activeSelf()) icon = &child->gameObject();
    ASSERT_NE(icon, nullptr);
    // Just short of the shortest flight, so the icon is still in the air whatever duration it got.
    Seconds(c.minAnimDuration * 0.99f);
    const engine::Vector2 p = icon->GetComponent<engine::RectTransform>()->anchoredPosition();
    EXPECT_GT(p.x, to.x * 0.5f);
    // The target's y is negative, so being below half of it means more than halfway down.
    EXPECT_LT(p.y, to.y * 0.5f);
}

TEST_F(FlyingIconsTest, WithNoIconLeftNothingFliesAndNothingIsCalled) {
    GameScreen& s = Screen();
    UICoinCollect& c = *s.treasureCollect;
    int first = 0, second = 0;
    // Five more than there are icons; the callback still comes once, after those that did fly.
    GameScreen::ColliectTreasure({0, 0, 0}, c.maxCoins + 5, [&first] { ++first; });
    EXPECT_EQ(c.flyingCount(), c.maxCoins) << "only the icons there are fly";
    GameScreen::ColliectTreasure({0, 0, 0}, 1, [&second] { ++second; });
    Seconds(c.maxAnimDuration + 0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a treasure with no icon left refreshes nothing";
}

TEST_F(FlyingIconsTest, OverlappingCollectionsEachHearOfTheirOwnLastIcon) {
    GameScreen& s = Screen();
    UICoinCollect& c = *s.treasureCollect;
    // Equal limits fix every flight at 0.5 s: the first batch lands at 0.5 s and the second at
    // 0.75 s, with checks at 0.55 s and 0.85 s.
    c.minAnimDuration = c.maxAnimDuration = 0.5f;
    int first = 0, second = 0;
    GameScreen::ColliectTreasure({0, 0, 0}, 2, [&first] { ++first; });
    Seconds(0.25f);
    GameScreen::ColliectTreasure({0, 0, 0}, 2, [&second] { ++second; });
    Seconds(0.3f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the first batch landing does not complete the second";
    Seconds(0.3f);
    EXPECT_EQ(second, 1);
}

TEST_F(FlyingIconsTest, WithoutAScreenTheCallbackComesAtOnce) {
    // Screen() is not called in this test, so there is nothing to fly on; the callbacks must have
    // run before the calls return, as no frame is stepped.
    ASSERT_EQ(GameScreen::Instance(), nullptr);
    int done = 0;
    GameScreen::ColliectTreasure({0, 0, 0}, 2, [&done] { ++done; });
    GameScreen::ColliectSkillItem({0, 0, 0}, 1, [&done] { ++done; });
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace zuli::hudtest
