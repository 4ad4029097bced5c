/*
 * Checks the goal panel's texts and position, and the floating text that shows a change of
 * currency. Both turn plain numbers into formatted text: the panel wraps them in colour tags
 * between text keys, the floating text shows the signed difference of two amounts. The currency
 * text is used twice in a row, so its rewinding after each run matters as much as the motion
 * itself.
 */
#include <gtest/gtest.h>

#include "game/run/GoalRock.h"
#include "game/run/UIEffectText_CoinCash.h"
#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

using GoalRockTest = HudFixture;

TEST_F(GoalRockTest, TheGoalPanelShowsScoreTimeAndBonusInColour) {
    GoalRock& rock = *Screen().GoalRock_;
    struct Case {
        int64_t score;
        const char* shown;
    };
    // Zero must still show a digit, and seven digits need two separators.
    const Case cases[] = {{0, "0"}, {1234567, "1,234,567"}};
    for (const Case& c : cases) {
        rock.SetGoal(Decimal::FromInt(c.score), 42, 2.5f);
        EXPECT_EQ(rock.ScoreText->text(), std::string("text_score : <color=#FFDF00>") + c.shown + "</color>");
    }
    // Whole seconds print without decimals, while the bonus keeps its fraction.
    EXPECT_EQ(rock.TimeText->text(), "text_timeremain : <color=#FFDF00>42</color>text_goalLine");
    EXPECT_EQ(rock.AddText->text(), "text_addtime : <color=#FFDF00>2.5</color>text_goalLine");
}

TEST_F(GoalRockTest, ThePanelFollowsAWorldPosition) {
    GoalRock& rock = *Screen().GoalRock_;
    // One world unit is 100 canvas units, so 3.2 becomes 320 and -1.8 becomes -180.
    rock.UpdateGoal({3.2f, -1.8f, 0});
    const engine::Vector2 p = rock.RectTransform_->anchoredPosition();
    EXPECT_NEAR(p.x, 320, 0.01f);
    EXPECT_NEAR(p.y, -180, 0.01f);
}

TEST_F(GoalRockTest, ACurrencyChangeShowsItsDifferenceSinkingAndFading) {
    engine::GameObject& object = engine.CreateGameObject("Cash");
    object.AddComponent<engine::RectTransform>();
    engine::Text& label = object.AddComponent<engine::Text>();
    UIEffectText_CoinCash& cash = object.AddComponent<UIEffectText_CoinCash>();
    object.SetActive(false);
    cash.SetValue(100, 100);
    EXPECT_FALSE(object.activeSelf()) << "no change, nothing shown";
    struct Case {
        int64_t last, now;
        const char* text;
        bool green;
    };
    // The text is now minus last: 250 - 100 gives "+150" in green, 200 - 250 gives "-50" in a
    // colour with more red.
    const Case cases[] = {{100, 250, "+150", true}, {250, 200, "-50", false}};
    for (const Case& c : cases) {
        cash.SetValue(c.last, c.now);
        EXPECT_TRUE(object.activeSelf());
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(label.color().g > label.color().r, c.green) << c.text;
        // About halfway through: the text has moved and faded but must not have finished. The
        // waits add up to 2.1 s, by which time it is hidden.
        Seconds(1);
        const float y = object.transform().localPosition().y;
        EXPECT_TRUE(y < -10 && y > -50) << "on its way down: " << y;
        EXPECT_TRUE(label.color().a > 0.05f && label.color().a < 0.9f) << "fading: " << label.color().a;
        Seconds(1.1f);
        EXPECT_FALSE(object.activeSelf());
        // Without the rewind the second case would start low and transparent, and fail its range
        // checks.
        EXPECT_FLOAT_EQ(object.transform().localPosition().y, 0) << "rewound";
        EXPECT_FLOAT_EQ(label.color().a, 1);
    }
}

}  // namespace
}  // namespace zuli::hudtest
