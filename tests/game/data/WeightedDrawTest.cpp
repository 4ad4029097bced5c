/*
 * Checks weighted choice at two levels. The RateSet tests pin down how weights become running sums
 * and how a pick maps to an id, along with the results for unusable lists. The last test draws
 * many times through four different tables loaded with the same ids and weights and compares the
 * frequencies with the expected shares. Random sources get fixed seeds, so a run gives the same
 * draws each time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "game/data/RateData.h"
#include "game/data/friends_levelList.h"
#include "game/data/missile_levelList.h"
#include "game/data/obstacle_levelList.h"
#include "game/data/triggerList.h"

namespace zuli {
namespace {

// PatternRate holds the running sum, not the weight: 30 and 70 become 30 and 100. Pick 30 still
// names id 1, pick 31 names id 2, and 101 lies past the total and gives 0.
TEST(RateSetTest, PickNamesTheFirstEntryThatReachesIt) {
    const RateSet set = *GetRateData({1, 2}, {30, 70});
    EXPECT_EQ(set.TotalRate, 100);
    ASSERT_EQ(set.Rate.size(), 2u);
    EXPECT_EQ(set.Rate[0].PatternRate, 30);
    EXPECT_EQ(set.Rate[1].PatternRate, 100);
    for (int pick = 1; pick <= 100; ++pick) EXPECT_EQ(set.PatternFor(pick), pick <= 30 ? 1 : 2) << pick;
    EXPECT_EQ(set.PatternFor(101), 0);

    // With weights of 1 the running sums are 1, 2, 3 and 4, so each pick names its own entry, for
    // example pick 3 names id 7.
    const RateSet even = *GetRateData({5, 6, 7, 8}, {1, 1, 1, 1});
    for (int pick = 1; pick <= 4; ++pick) EXPECT_EQ(even.PatternFor(pick), 4 + pick);
}

TEST(RateSetTest, MismatchedEmptyAndOverflowingLists) {
    // Lists of different length give an empty set, not an error. Only a total that doesn't fit an
    // int, as 2147483647 + 1 below, gives no set at all.
    EXPECT_EQ(GetRateData({1, 2}, {10})->TotalRate, 0);
    EXPECT_TRUE(GetRateData({1, 2}, {10})->Rate.empty());
    EXPECT_TRUE(GetRateData({}, {})->Rate.empty());
    EXPECT_FALSE(GetRateData({1, 2}, {2147483647, 1}).has_value());

    engine::Random random(11);
    const RateSet empty;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(empty.Draw(random), 0);
    // A weight of 0 is never drawn.
    const RateSet zeroFirst = *GetRateData({1, 2}, {0, 5});
    for (int i = 0; i < 200; ++i) EXPECT_EQ(zeroFirst.Draw(random), 2);
}

// Every weighted table draw names some entry on every draw, each in proportion to its weight:
// weighted rows must spawn, not only the picks that land on an entry's running sum.
TEST(WeightedDrawTest, EveryRowIsDrawnWithItsShare) {
    missile_levelList missiles;
    friends_levelList friends;
    obstacle_levelList levels;
    triggerList triggers;
    ASSERT_TRUE(missiles.SetRow("1,0,0,2,4,11;12;13,30;70;100"));
    ASSERT_TRUE(friends.SetRow("1,0,0,2,4,11;12;13,30;70;100"));
    ASSERT_TRUE(levels.SetRow("1,0,50,11;12;13,30;70;100,10"));
    ASSERT_TRUE(triggers.SetRow("91,1,11;12;13,30;70;100,1"));

    const std::map<std::string, std::function<int(engine::Random&)>> draws = {
        {"missile_level", [&](engine::Random& r) { return missiles.GetPatternRate(5, r); }},
        {"friends_level", [&](engine::Random& r) { return friends.GetPatternRate(5, r); }},
        {"obstacle_level",
         [&](engine::Random& r) {
             // Starts at -1 so that a call that leaves it untouched is not counted as a drawn id.
             int pattern = -1;
             float maxDistance = 0.0f;
             int levelId = 0;
             levels.GetPattern(0, pattern, maxDistance, levelId, r);
             return pattern;
         }},
        {"trigger",
         [&](engine::Random& r) {
             int type = 0;
             return triggers.GetPattern(91, type, r);
         }},
    };
    // The weights 30, 70 and 100 add up to 200, which gives 30/200 = 0.15, 70/200 = 0.35 and
    // 100/200 = 0.5.
    const std::map<int, double> shares = {{11, 0.15}, {12, 0.35}, {13, 0.5}};
    // With 40000 draws the standard deviation of a 0.5 share is about 0.0025, so the tolerance of
    // 0.01 below is four times that. Fewer draws would need a wider tolerance.
    constexpr int kDraws = 40000;
    for (const auto& [name, draw] : draws) {
        // Seeded anew for each table, so the result of one doesn't depend on how many numbers the
        // others used.
        engine::Random random(2024);
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[draw(random)];
        EXPECT_EQ(counts.count(0), 0u) << name << " drew nothing";
        for (const auto& [id, share] : shares) {
            EXPECT_NEAR(counts[id] / static_cast<double>(kDraws), share, 0.01) << name << " id " << id;
        }
    }
}

}  // namespace
}  // namespace zuli
