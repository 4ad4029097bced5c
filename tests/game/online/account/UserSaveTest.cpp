/*
 * Checks the functions that read and change a user's save, with no server involved. Most tests
 * fill a plain save, call a function on it and read the result back through the matching query.
 * Item ids are told apart as costumes or treasures by the content tables, which is why several
 * queries take the tables along with the save. The last test asks AccountManager's shared instance
 * instead, which is given the tables before its queries run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "tests/server/rules/ContentTables.h"

namespace zuli {
namespace {

using namespace TavorneWebApi;
namespace US = UserSave;

// The user save's queries and operations over the shipped tables: costume 2 and treasure 201
// each add 0.02 to the score rate; treasure 201 is complete at 5 pieces.
class UserSaveTest : public ::testing::Test {
protected:
    std::unique_ptr<TableManager> tables = server::test::LoadContentTables();
    UserData_Response save;
};

TEST_F(UserSaveTest, CostumesTreasuresAndFriends) {
    ASSERT_TRUE(tables);
    EXPECT_EQ(US::GetCostumeIdx(save), 1) << "no costume reads as 1";
    // Costumes and treasure pieces share one list of id and count, so this mixes a costume, a
    // treasure and an id that is neither.
    save.item_data = {{2, 1}, {201, 3}, {99999, 1}};
    EXPECT_TRUE(US::GetCostume(save, 2));
    EXPECT_EQ(US::GetCostumeCount(save, *tables), 1) << "a treasure piece or an unknown id is no costume";
    EXPECT_EQ(US::GetTreasureCnt(save, 201, *tables), 3);
    EXPECT_EQ(US::GetTreasureCnt(save, 2, *tables), 0) << "a costume is no treasure";

    // SetTreasure adds to what is held: 3 pieces and 2 more make 5, the number that completes
    // treasure 201.
    US::SetTreasure(save, 201, 2);
    US::SetTreasure(save, 202, 1);
    EXPECT_EQ(US::GetTreasureCnt(save, 201, *tables), 5);
    EXPECT_EQ(US::GetTreasureCnt(save, 202, *tables), 1) << "a new treasure is appended";
    // Completing the treasure uses up its pieces: the count goes from 5 to 0 while GetTreasure
    // turns true.
    US::SetMakeTreasure(save, 201);
    EXPECT_TRUE(US::GetTreasure(save, 201));
    EXPECT_EQ(US::GetTreasureCnt(save, 201, *tables), 0);
    // 1 + 0.02 + 0.02, compared with a tolerance because float sums are not exact.
    EXPECT_NEAR(US::GetCostumeRate(save, *tables), 1.04f, 1e-5) << "costume 2 and completed treasure 201";

    US::SetFriend(save, 3, 4);
    US::SetFriendData(save, 9, 1);
    EXPECT_EQ(US::GetFriendCnt(save, 3), 4);
    EXPECT_FALSE(US::GetFriend(save, 9)) << "SetFriendData adds nothing";
}

TEST_F(UserSaveTest, ARunsAnswerReplacesTotalsAndAddsTreasurePieces) {
    // Starting amounts that let a replaced value be told from an added one: friend 1 goes from 3
    // to 5 and not to 8, treasure 201 from 2 to 3.
    save.item_data = {{201, 2}};
    save.friend_ = {{1, 3}};
    StageResult_Response r;
    r.coin = 1500;
    r.fcash = 2;
    r.pcash = 3;
    r.rank = {4, 7, 10, 9000, 50};
    r.friend_ = {{1, 5}, {2, 1}};
    // The second value is the item and the third its amount. The 100 in the last entry is not
    // added to the coins either, which end at the answer's 1500.
    r.box_result = {{6, 201, 1}, {6, 203, 2}, {1, 0, 100}};
    US::SetResult(save, r);
    EXPECT_EQ(save.coin, 1500);
    // Cash is the sum of both kinds, 2 + 3.
    EXPECT_EQ(US::GetCash(save), 5);
    EXPECT_EQ(US::GetHighScore(save), 9000);
    EXPECT_EQ(save.user_data.costume, 4);
    EXPECT_EQ(US::GetFriendCnt(save, 1), 5) << "the server sends totals";
    EXPECT_EQ(US::GetFriendCnt(save, 2), 1);
    EXPECT_EQ(US::GetTreasureCnt(save, 201, *tables), 3) << "pieces are added";
    EXPECT_EQ(US::GetTreasureCnt(save, 203, *tables), 2);
    EXPECT_EQ(save.item_data.size(), 2u) << "coins are not stored as items";
}

// Sets nothing but the rank, the one field the merge checks look at.
RankData Rank(int rank) {
    RankData r;
    r.rank = rank;
    return r;
}

TEST_F(UserSaveTest, RankingPagesMergeWithoutRepeatingRanks) {
    RankingLoad_Response held, page;
    page.top_100 = {Rank(1), Rank(2)};
    US::SetData(held, page);
    // Rank 2 is in both pages, so merging {1, 2} with {2, 3} has to give 1, 2, 3.
    page.top_100 = {Rank(2), Rank(3)};
    US::AddData(held, page);
    ASSERT_EQ(held.top_100.size(), 3u);
    EXPECT_EQ(held.top_100[2].rank, 3);
    page.top_100 = {Rank(1)};
    US::SetData(held, page);
    EXPECT_EQ(held.top_100.size(), 1u) << "a first page replaces the list";
}

TEST_F(UserSaveTest, AttendanceAndRewardQueries) {
    engine::Engine engine;
    AccountManager& account = AccountManager::Instance();
    account.SetTables(tables.get());
    const int days = static_cast<int>(tables->attendanceList.Data.size());
    struct Case {
        int dayCount;
        std::vector<bool> reward;
        bool due;
    };
    // Day n is due when its entry n - 1 is false: day 1 with reward[0] false is due, day 2 with
    // reward[1] true is not. Day 0 has no entry, and the last case has one but lies past the end
    // of the table, so neither is due.
    const Case cases[] = {
        {0, {false}, false},
        {1, {false, false}, true},
        {2, {false, true}, false},
        {3, {false, true}, false},  // past the reward list
        {days + 1, std::vector<bool>(days + 1, false), false},
    };
    for (const Case& c : cases) {
        account.UserData.attendance.day_count = c.dayCount;
        account.UserData.attendance.reward = c.reward;
        EXPECT_EQ(account.IsTodayAttendance(), c.due) << "day " << c.dayCount;
    }
    const friendRow* seahorse = tables->friendlist.GetRow(1);
    ASSERT_NE(seahorse, nullptr);
    // One short of the table's count gives no reward; reaching it exactly does.
    account.UserData.friend_ = {{1, seahorse->count - 1}};
    EXPECT_FALSE(account.hasFriendReward());
    account.UserData.friend_ = {{1, seahorse->count}, {424242, 999}};
    EXPECT_TRUE(account.hasFriendReward());
    account.UserData.item_data = {{201, 4}};
    EXPECT_FALSE(account.hasTreasureReward());
    account.UserData.item_data = {{201, 5}};
    EXPECT_TRUE(account.hasTreasureReward()) << "exactly the table's count";
}

}  // namespace
}  // namespace zuli
