/*
 * Tests of the prize wheel's rules: how many turns a day allows, how long the wait between them
 * is, and how seeds spread over the prizes. The wheel is const, so what has been used up lives in
 * the state the caller holds: a turn returns the state after it, and the test passes that into the
 * next call. Time, zone offset and seed are arguments too, so nothing here depends on the real
 * clock.
 */
#include <map>

#include <gtest/gtest.h>

#include "game/data/SeasonCalendar.h"
#include "server/rules/PrizeWheel.h"
#include "tests/server/rules/ContentTables.h"

namespace zuli::server {
namespace {

using PrizeWheelTest = test::ContentTablesTest;

// A whole number of days, so at offset 0 this is the first second of a day.
constexpr int64_t kMidnight = 20000 * SeasonCalendar::kSecondsPerDay;

TEST_F(PrizeWheelTest, TurnsPerDayAndCooldown) {
    const PrizeWheel wheel(*tables_, {5, 600});
    PrizeWheelState state;
    // Five turns 600 seconds apart, begun an hour after midnight, end at 01:50, so the loop never
    // crosses into a new day.
    int64_t now = kMidnight + 3600;
    EXPECT_EQ(wheel.Data(state, now, 0).at, 0);
    EXPECT_EQ(wheel.Data(state, now, 0).view_count, 0);
    for (int turn = 1; turn <= 5; ++turn) {
        auto t = wheel.Turn(state, now, 0, turn);
        ASSERT_TRUE(t.Ok()) << turn << ": " << t.Error().message;
        state = t.Value().after;
        EXPECT_EQ(wheel.Data(state, now, 0).view_count, turn);
        if (turn < 5) {
            EXPECT_EQ(wheel.Data(state, now, 0).at, 600);
            // One second short of the 600 the wait still reads 1 and a turn is refused. The
            // refused result is not stored, so state stays as the last good turn left it.
            EXPECT_EQ(wheel.Data(state, now + 599, 0).at, 1);
            EXPECT_EQ(wheel.Turn(state, now + 599, 0, 1).Error().code, RuleError::Cooldown);
        }
        now += 600;
    }
    // Used up: the wait runs to the next midnight of the server's time zone, then resets.
    EXPECT_EQ(wheel.Turn(state, now, 0, 1).Error().code, RuleError::DailyLimit);
    const int64_t midnight = kMidnight + SeasonCalendar::kSecondsPerDay;
    // The loop leaves now at midnight plus 3600 + 5 * 600 = 6600 seconds, so the wait is 86400 -
    // 6600 = 79800, not the usual 600.
    EXPECT_EQ(wheel.Data(state, now, 0).at, midnight - now);
    EXPECT_EQ(wheel.Data(state, midnight, 0).view_count, 0);
    EXPECT_EQ(wheel.Data(state, midnight, 0).at, 0);
    EXPECT_TRUE(wheel.Turn(state, midnight, 0, 1).Ok());
    // Nine hours east, that day ended nine hours earlier.
    EXPECT_EQ(wheel.Data(state, midnight - 9 * 3600, 9 * 3600).view_count, 0);
}

TEST_F(PrizeWheelTest, PiesByTheTablesWeightsAndSeeded) {
    const PrizeWheel wheel(*tables_, {5, 600});
    std::map<int32_t, int> wins;
    // For the 25 percent pie, chance alone strays by about 0.3 points over this many draws, well
    // inside the 1.5 allowed below. The seeds are fixed, so a run gives the same counts each time.
    const int turns = 20000;
    for (int seed = 0; seed < turns; ++seed) {
        // Each seed starts from a blank state, so neither the daily limit nor the wait can refuse
        // a turn.
        const auto t = wheel.Turn({}, kMidnight, 0, static_cast<uint64_t>(seed));
        ASSERT_TRUE(t.Ok());
        const gacha_table_dailyRow* pie = tables_->gacha_table_dailyList.GetRow(t.Value().resultId);
        ASSERT_NE(pie, nullptr);
        ASSERT_EQ(t.Value().count, pie->mincount);
        // Item 1001 pays into the first currency slot, any other pie into the second.
        const CurrencyDelta expected =
            pie->itemId == 1001 ? CurrencyDelta{pie->mincount, 0, 0} : CurrencyDelta{0, pie->mincount, 0};
        ASSERT_EQ(t.Value().delta, expected);
        ++wins[t.Value().resultId];
    }
    // percent 25, 10, 20, 5, 15, 3, 12, 10 of 100: each within 1.5 points.
    for (const auto& [num, row] : tables_->gacha_table_dailyList.Data)
        EXPECT_NEAR(100.0 * wins[num] / turns, row.percent, 1.5) << "pie " << num;
    EXPECT_EQ(wheel.Turn({}, kMidnight, 0, 77).Value().resultId, wheel.Turn({}, kMidnight, 0, 77).Value().resultId);
}

}  // namespace
}  // namespace zuli::server
