/*
 * Checks the texts and effect objects of the game screen against the state of the shared
 * BattleManager. The counter tests write a value into the battle, call the matching update method
 * by hand and read the label back at once, with no frame in between. The run-start test lets
 * Initialize do the writing instead. Screen() has to come first, because it builds the screen and
 * attaches it to the battle.
 */
#include <gtest/gtest.h>

#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

using HudCountersTest = HudFixture;

TEST_F(HudCountersTest, CountersShowGroupedDigitsAndZeroAsZero) {
    GameScreen& s = Screen();
    struct Case {
        int64_t value;
        const char* shown;
    };
    const Case cases[] = {{0, "0"}, {7, "7"}, {1000, "1,000"}, {1234567, "1,234,567"}};
    for (const Case& c : cases) {
        battle->iBattleCoin = c.value;
        // The treasure is 32 bits wide; the largest row, 1234567, fits, so one table serves all
        // three counters.
        battle->BattleTreasure = static_cast<int32_t>(c.value);
        battle->BattleScore = Decimal::FromInt(c.value);
        s.UpdateCoin();
        s.UpdateTreasure();
        s.UpdateScore();
        EXPECT_EQ(s.CoinText->text(), c.shown) << c.value;
        EXPECT_EQ(s.TreasureText->text(), c.shown) << c.value;
        EXPECT_EQ(s.ScoreText->text(), c.shown) << c.value;
    }
    // 1234.75 is exact in a float, so the expected 1,234 proves that the fraction is dropped:
    // rounding would show 1,235.
    battle->BattleScore = Decimal::FromFloat(1234.75f);
    s.UpdateScore();
    EXPECT_EQ(s.ScoreText->text(), "1,234") << "the score shows its whole part";
}

TEST_F(HudCountersTest, ScoreRateShowsTheWholePercent) {
    GameScreen& s = Screen();
    struct Case {
        float rate;
        const char* shown;
    };
    // 1.15f is 1.1499999...; the label still reads as the table means it.
    const Case cases[] = {{1, "x100%"}, {1.25f, "x125%"}, {1.15f, "x115%"}, {2.505f, "x250%"}};
    for (const Case& c : cases) {
        battle->GameAbility.fAddScoreRate = c.rate;
        s.UpdateScoreRate();
        EXPECT_EQ(s.ScoreRateText->text(), c.shown) << c.rate;
    }
}

TEST_F(HudCountersTest, AUserWithoutBonusesSeesX100AtTheRunStart) {
    GameScreen& s = Screen();
    battle->SetGameScreen(&s);
    battle->SetUserScoreRate(1);
    ASSERT_TRUE(battle->Initialize(false));
    // UpdateScoreRate is not called here, so the label has to be right once Initialize returns.
    EXPECT_EQ(s.ScoreRateText->text(), "x100%");
}

TEST_F(HudCountersTest, EffectsShowAndHideAndTheGoalCounts) {
    GameScreen& s = Screen();
    s.SetSpeedLineEffect();
    EXPECT_TRUE(s.SpeedLine->activeSelf());
    s.CloseSpeedLineEffect();
    EXPECT_FALSE(s.SpeedLine->activeSelf());
    s.SetFeverChargeEffect(true);
    EXPECT_TRUE(s.feverChargeEffect->activeSelf());
    s.SetFeverChargeEffect(false);
    EXPECT_FALSE(s.feverChargeEffect->activeSelf());
    // The goal count is compared with its value just before the call, so the check does not depend
    // on where it started.
    const int goals = battle->Analytics_Goal;
    s.SetCelebrationEffect();
    EXPECT_TRUE(s.Celebration->activeSelf());
    EXPECT_EQ(battle->Analytics_Goal, goals + 1);
    s.CloseCelebrationEffect();
    EXPECT_FALSE(s.Celebration->activeSelf());
}

}  // namespace
}  // namespace zuli::hudtest
