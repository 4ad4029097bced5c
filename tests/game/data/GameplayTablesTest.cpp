/*
 * Pins down how the gameplay tables pick rows, draw patterns and refuse bad text. A test fills a
 * list from comma-separated records through LoadOk, or calls SetRow itself when the load has to
 * fail, and then queries the lookups. Much of the behaviour rests on row order: range lookups and
 * groups depend on where a record first appeared. The random draws have a single possible outcome,
 * so the expected values hold for whatever seed engine::Random is given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/coin_patternList.h"
#include "game/data/defineList.h"
#include "game/data/friendList.h"
#include "game/data/friends_levelList.h"
#include "game/data/itemList.h"
#include "game/data/missile_levelList.h"
#include "game/data/missile_patternList.h"
#include "game/data/obstacle_levelList.h"
#include "game/data/obstacle_patternList.h"
#include "game/data/skillList.h"
#include "game/data/skilltypeList.h"
#include "game/data/speedList.h"
#include "game/data/triggerList.h"
#include "tests/game/data/LoadRows.h"

namespace zuli {
namespace {

using test::LoadOk;

// Loads text into a throwaway list and returns the failure reason, or an empty string when the
// load succeeds. The reason is returned by value, so it outlives both the list and the result.
template <class List>
std::string LoadError(std::string_view text) {
    List list;
    const TableResult result = list.SetRow(text);
    return result ? std::string() : result.Error();
}

TEST(SpeedListTest, StageLastsWhileDistanceIsBelowItsEnd) {
    speedList speeds;
    // The second and third columns bound a stage in cells, not in world distance. With cells of
    // 0.5, stage 1 ends at 10 * 0.5 = 5 and stage 2 at 20 * 0.5 = 10.
    LoadOk(speeds, "1,0,10,5.5\n2,10,20,6\n3,20,0,7.25\n");
    const float cell = 0.5f;
    struct Case {
        float distance;
        int id;
    };
    // An end is exclusive: 4.9 is still stage 1, while exactly 5.0 is already stage 2. Stage 3 has
    // an end of 0 and still answers at 10 and at 10000.
    const Case cases[] = {{0.0f, 1}, {4.9f, 1}, {5.0f, 2}, {9.9f, 2}, {10.0f, 3}, {10000.0f, 3}};
    for (const Case& c : cases) {
        const speedRow* row = speeds.GetNextDistanceSpeed(c.distance, cell);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.id) << c.distance;
    }
    EXPECT_FLOAT_EQ(speeds.GetRow(3)->speed, 7.25f);
    EXPECT_EQ(speedList().GetNextDistanceSpeed(1.0f, cell), nullptr);
}

// A repeated id overwrites the row without moving it to the back. Distance 15 lies below both
// ends, 30 and 20, so the lookup's answer depends on that order.
TEST(SpeedListTest, ALaterRecordReplacesTheRowInItsPlace) {
    speedList speeds;
    LoadOk(speeds, "1,0,10,5\n2,10,20,6\n1,0,30,9\n");
    std::vector<int> order;
    for (const auto& [id, row] : speeds.Data) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(speeds.GetRow(1)->distance_max, 30);
    // The replaced stage now reaches 30 cells and still comes first.
    EXPECT_EQ(speeds.GetNextDistanceSpeed(15.0f, 1.0f)->id, 1);
}

TEST(RoundLevelTest, RowsServeRoundsUpToTheirMaximumAndTheLastServesTheRest) {
    const char* text =
        "1,0,3,2,4,1,1\n"
        "2,4,0,2,4,2,1\n"  // round_max 0 serves no round except as the last row
        "3,4,6,1,3,3,1\n"
        "4,7,0,1,2,4,1\n";
    // Both lists read the same column layout, so one text serves for both and their lookups can be
    // compared round by round.
    missile_levelList missiles;
    friends_levelList friends;
    LoadOk(missiles, text);
    LoadOk(friends, text);
    engine::Random random(3);
    struct Case {
        int round;
        int id;
    };
    // Round 4 is past row 1's maximum of 3 and row 2's of 0, so row 3 with maximum 6 takes it.
    // Round 7 is past that too and falls to the last row, as does round 100.
    const Case cases[] = {{0, 1}, {3, 1}, {4, 3}, {6, 3}, {7, 4}, {100, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(missiles.GetPatternData(c.round)->id, c.id) << c.round;
        EXPECT_EQ(friends.GetPatternData(c.round)->id, c.id) << c.round;
        // Each row holds one id with weight 1, so the draw names the row's id.
        EXPECT_EQ(missiles.GetPatternRate(c.round, random), c.id) << c.round;
        EXPECT_EQ(friends.GetPatternRate(c.round, random), c.id) << c.round;
    }
    EXPECT_EQ(missiles.GetRow(3)->time_min, 1);
    EXPECT_EQ(missiles.GetRow(3)->time_max, 3);

    // An empty table has no last row to fall back on: the lookup gives null and the draw gives 0.
    missile_levelList empty;
    EXPECT_EQ(empty.GetPatternData(1), nullptr);
    EXPECT_EQ(empty.GetPatternRate(1, random), 0);
}

TEST(ObstacleLevelTest, LevelLookupAndPatternDraw) {
    obstacle_levelList levels;
    // The second column is the highest level a row serves, inclusive: level 50 still gets row 11,
    // 51 gets row 12, and 500 is beyond every row and stays with the last one.
    LoadOk(levels, "10,0,50,100,1,20\n11,50,80,200,1,30\n12,130,60,300,1,40\n");
    EXPECT_EQ(levels.GetPatternData(0)->id, 10);
    EXPECT_EQ(levels.GetPatternData(1)->id, 11);
    EXPECT_EQ(levels.GetPatternData(50)->id, 11);
    EXPECT_EQ(levels.GetPatternData(51)->id, 12);
    EXPECT_EQ(levels.GetPatternData(500)->id, 12);
    EXPECT_EQ(levels.GetRow(11)->AddTime, 30);

    engine::Random random(5);
    // The outputs start at -1, a value no row here holds, so the checks can tell a written result
    // from an untouched one.
    int pattern = -1;
    float maxDistance = -1.0f;
    int levelId = -1;
    // Level 40 is above row 10's maximum of 0 and within row 11's 50, so the pattern, distance and
    // id all come from row 11.
    EXPECT_TRUE(levels.GetPattern(40, pattern, maxDistance, levelId, random));
    EXPECT_EQ(pattern, 200);
    EXPECT_FLOAT_EQ(maxDistance, 80.0f);
    EXPECT_EQ(levelId, 11);

    // Without rows the draw reports false and leaves the three outputs as the caller set them.
    obstacle_levelList empty;
    pattern = -1;
    maxDistance = -1.0f;
    levelId = -1;
    EXPECT_FALSE(empty.GetPattern(40, pattern, maxDistance, levelId, random));
    EXPECT_EQ(pattern, -1);
    EXPECT_FLOAT_EQ(maxDistance, -1.0f);
    EXPECT_EQ(levelId, -1);
}

// A caller must set the type before the call, because an unknown trigger returns pattern 0 without
// writing it. The default missile type is 1, which row 91's own value of 2 keeps distinguishable.
TEST(TriggerListTest, UnknownTriggerLeavesTypeAndGivesDefaults) {
    triggerList triggers;
    LoadOk(triggers, "91,1,7,1,2\n92,2,50;52,1;1,1\n");
    engine::Random random(9);
    int type = -1;
    EXPECT_EQ(triggers.GetPattern(91, type, random), 7);
    EXPECT_EQ(type, 1);
    type = -1;
    EXPECT_EQ(triggers.GetPattern(99, type, random), 0);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(triggers.GetIdMissileType(91), 2);
    EXPECT_EQ(triggers.GetIdMissileType(99), 1);
}

TEST(PatternTablesTest, ObstaclePatternsGroupRowsInFileOrder) {
    obstacle_patternList patterns;
    // The pattern index is the second column, the twelve slots start at the fourth, and the coin
    // pattern comes last. Records 1 and 3 share index 7 although record 2 stands between them.
    LoadOk(patterns,
           "1,7,0,1,,0,-5,40,,,,,,,91,3\n"
           "2,8,0,,,,,,,,,,,,,0\n"
           "3,7,2,13,,,,,,,,,,,,\n");
    // Groups keep the order in which their index first appeared, so the late record for 7 does not
    // move it behind 8.
    std::vector<int> order;
    for (const auto& [index, rows] : patterns.DicData) order.push_back(index);
    EXPECT_EQ(order, (std::vector<int>{7, 8}));

    const auto* pattern = patterns.GetObstaclePatternIdx(7);
    ASSERT_NE(pattern, nullptr);
    ASSERT_EQ(pattern->size(), 2u);
    const obstacle_patternRow& first = (*pattern)[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.coinPattern, 3);
    // Empty cells, 0 and -5 leave their slots free.
    ASSERT_EQ(first.ListSlot.size(), 3u);
    EXPECT_EQ(first.ListSlot[0].Slot, 0);
    EXPECT_EQ(first.ListSlot[0].obstacleIdx, 1);
    EXPECT_EQ(first.ListSlot[1].Slot, 4);
    EXPECT_EQ(first.ListSlot[1].obstacleIdx, 40);
    EXPECT_EQ(first.ListSlot[2].Slot, 11);
    EXPECT_EQ(first.ListSlot[2].obstacleIdx, 91);
    // Record 3 leaves its coin cell empty, which reads as 0 instead of failing the load.
    EXPECT_EQ((*pattern)[1].id, 3);
    EXPECT_EQ((*pattern)[1].coinPattern, 0);
    EXPECT_TRUE(patterns.GetRow(8)->front().ListSlot.empty());
    EXPECT_EQ(patterns.GetObstaclePatternIdx(9), nullptr);
}

TEST(PatternTablesTest, CoinPatternsCountTheirCoins) {
    coin_patternList coins;
    // Pattern 5 spans two records: three coins in the first, then 41 and 42 in the second, where
    // the 0 is not counted, making 5.
    LoadOk(coins,
           "1,5,0,40,40,40,,,,,,,,,\n"
           "2,6,0,,,,,,,,,,,,41\n"
           "3,5,1,0,41,,,,,,,,,,42\n");
    EXPECT_EQ(coins.GetTotalRow(5), 5);
    EXPECT_EQ(coins.GetTotalRow(6), 1);
    EXPECT_EQ(coins.GetTotalRow(7), 0);
    // There is one total per pattern, not per record, in order of first appearance.
    ASSERT_EQ(coins.ListCoin.size(), 2u);
    EXPECT_EQ(coins.ListCoin[0].id, 5);
    EXPECT_EQ(coins.ListCoin[1].id, 6);
    ASSERT_NE(coins.GetRow(5), nullptr);
    EXPECT_EQ(coins.GetRow(5)->size(), 2u);
    EXPECT_EQ(coins.GetRow(7), nullptr);
}

TEST(SmallTablesTest, LookupsWithRulesOfTheirOwn) {
    friendList friends;
    // Friends 2 and 3 both carry 3 in the second column; the lookup by that column returns the
    // earlier row.
    LoadOk(friends, "1,0,pic1,name1,1,5,1,100\n2,3,pic2,name2,2,5,2,10\n3,3,pic3,name3,3,9,1,50\n");
    ASSERT_NE(friends.GetFriendId(3), nullptr);
    EXPECT_EQ(friends.GetFriendId(3)->id, 2);
    EXPECT_EQ(friends.GetFriendId(4), nullptr);

    defineList defines;
    LoadOk(defines, "27,60\n28,5\n");
    EXPECT_EQ(defines.GetValue(defineList::DefineType::LifeTime), 60);
    EXPECT_EQ(defines.GetValue(defineList::DefineType::ObstacleTime), 5);
    // A define absent from the table reads as 0.
    EXPECT_EQ(defines.GetValue(defineList::DefineType::ReviveCnt), 0);

    skillList skills;
    LoadOk(skills, "100,12,5,2.5\n");
    const skillRow* dash = skills.GetRow(100);
    ASSERT_NE(dash, nullptr);
    EXPECT_FLOAT_EQ(dash->GetSkillType(SkillType::Skill_Dash), 2.5f);
    // A skill answers with its value only for its own type and with 0 for another, which lets
    // callers add up skills without checking types first.
    EXPECT_FLOAT_EQ(dash->GetSkillType(SkillType::Skill_Giant), 0.0f);

    skilltypeList types;
    LoadOk(types, "12,fx_dash,0\n14,,1\n");
    EXPECT_EQ(types.GetRow(12)->res, "fx_dash");
    EXPECT_EQ(types.GetRow(14)->hit, 1);

    itemList items;
    LoadOk(items, "52,item_dash,100;101\n");
    EXPECT_EQ(items.GetRow(52)->skillList, (std::vector<int32_t>{100, 101}));

    missile_patternList missiles;
    LoadOk(missiles, "4,3,2,10;50;100\n");
    EXPECT_EQ(missiles.GetRow(4)->Listlocation, (std::vector<int32_t>{10, 50, 100}));
}

TEST(RateColumnsTest, UnevenListsGiveAnEmptySetAndRequiredListsFailWhenEmpty) {
    triggerList triggers;
    // Two ids against one rate do not fail the load; the row just gets an empty rate set with
    // total 0.
    LoadOk(triggers, "91,1,1;2,10,1\n");
    const triggerRow* row = triggers.GetRow(91);
    EXPECT_EQ(row->triggerRate.TotalRate, 0);
    EXPECT_TRUE(row->triggerRate.Rate.empty());
    engine::Random random(1);
    int type = 0;
    // Repeating the draw rules out a chance result: neither 1 nor 2 may come up from the
    // mismatched list.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(triggers.GetPattern(91, type, random), 0);

    struct Case {
        const char* name;
        std::string error;
        const char* column;
    };
    // Columns in the messages count from 1, while slots count from 0, so slot 1 is column 5. The
    // two rates of 2000000000 each fit a signed 32-bit integer, but their sum of 4000000000 does
    // not.
    const Case cases[] = {
        {"empty ids", LoadError<triggerList>("91,1,,1,1"), "column 3 \"ids\""},
        {"empty rates", LoadError<missile_levelList>("1,0,3,2,4,5,"), "column 7 \"rates\""},
        {"rates past 32 bits", LoadError<obstacle_levelList>("1,0,5,1;2,2000000000;2000000000,3"),
         "column 5 \"rates\""},
        {"empty skill list", LoadError<itemList>("52,item_dash,"), "column 3 \"skillList\""},
        {"empty location", LoadError<missile_patternList>("4,3,2,"), "column 4 \"location\""},
        {"bad slot", LoadError<obstacle_patternList>("1,7,0,1,x"), "column 5 \"slot 1\""},
        {"short coin row", LoadError<coin_patternList>("1,5,0,40"), "column 5 \"slot 1\""},
    };
    for (const Case& c : cases) {
        EXPECT_NE(c.error.find(c.column), std::string::npos) << c.name << ": " << c.error;
        EXPECT_NE(c.error.find("record 1"), std::string::npos) << c.name << ": " << c.error;
    }
}

// Loading is not all or nothing. Record 1 is stored before record 2 fails on "six", and reading
// stops there, so the well-formed record 3 is not added.
TEST(RateColumnsTest, RowsBeforeAFailedRecordStay) {
    speedList speeds;
    const TableResult result = speeds.SetRow("1,0,10,5\n2,0,20,six\n3,0,0,7\n");
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error().find("Table \"speedFile\", record 2"), std::string::npos) << result.Error();
    EXPECT_NE(speeds.GetRow(1), nullptr);
    EXPECT_EQ(speeds.GetRow(2), nullptr);
    EXPECT_EQ(speeds.GetRow(3), nullptr);
}

}  // namespace
}  // namespace zuli
