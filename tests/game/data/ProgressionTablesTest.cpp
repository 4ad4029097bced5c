/*
 * Checks the tables behind costumes, treasures, sounds, texts, rewards and the shop. Costume and
 * treasure rows store only skill ids, so their bonus methods are handed the skill table to resolve
 * them; the fixture supplies that table. The reward tests go through TableManager, which gathers
 * rows by group, and the remaining tests load a list and read its rows directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/DataTypes.h"
#include "game/data/TableManager.h"
#include "tests/game/data/LoadRows.h"

namespace zuli {
namespace {

using test::LoadOk;

// GoogleTest builds a new fixture for each test, so the skill table is loaded afresh and no test
// sees another's changes.
class ProgressionTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skills: 1 adds 0.1 score rate, 2 adds 0.25 score rate, 3 adds 5 s of play time.
        LoadOk(skills, "1,10,0,0.1\n2,10,0,0.25\n3,1,0,5\n");
    }

    skillList skills;
};

TEST_F(ProgressionTablesTest, CostumeSkillsSumOverExistingSkills) {
    costumeList costumes;
    // Costume 2 has an empty first skill id, a missing skill 99 and a negative id.
    LoadOk(costumes,
           "1,1,pic1,skin1,name1,1,1,1,d1,2,d2,3,d3,0,\n"
           "2,5,pic2,skin2,name2,2,2,,,99,d2,-1,d3,2,d4\n");
    // Skills 1 and 2 share the score rate type and add up to 0.1 + 0.25 = 0.35. Skill 3 counts
    // only towards play time, and the 0 in the fourth place adds nothing.
    const costumeRow* first = costumes.GetRow(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->GetCostumeSkillType(SkillType::Skill_ScoreRate, skills), 0.35f);
    EXPECT_FLOAT_EQ(first->GetCostumeSkillType(SkillType::Skill_PlayTimeAdd, skills), 5.0f);
    EXPECT_FLOAT_EQ(first->GetCostumeSkillType(SkillType::Skill_Dash, skills), 0.0f);

    const costumeRow* second = costumes.GetRow(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->skill_id_01, 0);
    EXPECT_EQ(second->skill_desc_01, "");
    EXPECT_EQ(second->skin_res, "skin2");
    // Only skill 2 in the last place resolves. The empty, unknown and negative ids are passed over
    // and do not end the sum early.
    EXPECT_FLOAT_EQ(second->GetCostumeSkillType(SkillType::Skill_ScoreRate, skills), 0.25f);
}

TEST_F(ProgressionTablesTest, TreasureSkillAndEmptyName) {
    TreasureList treasures;
    // Treasure 7 refers to skill 2 and so yields 0.25. Treasure 8 has skill id 0, which means no
    // bonus. An empty name is accepted.
    LoadOk(treasures, "7,3,tpic,,4,10,2,desc\n8,4,tpic2,tname,5,10,0,\n");
    const TreasureRow* seventh = treasures.GetRow(7);
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->name_string, "");
    EXPECT_EQ(seventh->count, 10);
    EXPECT_FLOAT_EQ(seventh->GetTreasureSkillType(SkillType::Skill_ScoreRate, skills), 0.25f);
    EXPECT_FLOAT_EQ(treasures.GetRow(8)->GetTreasureSkillType(SkillType::Skill_ScoreRate, skills), 0.0f);
}

TEST_F(ProgressionTablesTest, TextKeyedTables) {
    soundList sounds;
    LoadOk(sounds, "BGM_Lobby,2,1,lobby\nSE_Coin,1,0,coin\n");
    // Rows keyed by text can be looked up with a string_view as well as with a literal; an unknown
    // key gives null.
    const std::string_view key = "BGM_Lobby";
    ASSERT_NE(sounds.GetRow(key), nullptr);
    EXPECT_EQ(sounds.GetRow(key)->filename, "lobby");
    EXPECT_EQ(sounds.GetRow("SE_Coin")->loop, 0);
    EXPECT_EQ(sounds.GetRow("missing"), nullptr);

    localstringList texts;
    // Quotes around a field are removed, and a comma inside them belongs to the text instead of
    // starting a new column.
    LoadOk(texts, "text_ok,\"확인\",OK,OK,hi,ru,br,tw,it,fr,es,jp,tr,\"cn, with comma\"\n");
    const localstringRow* ok = texts.GetRow("text_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text_kr, "확인");
    EXPECT_EQ(ok->text_en, "OK");
    EXPECT_EQ(ok->text_tr, "tr");
    EXPECT_EQ(ok->text_cn, "cn, with comma");
}

TEST(RewardGroupsTest, GroupsKeepTableOrderAcrossReplacedRecords) {
    TableManager tables;
    // The second column is the group. The last record replaces reward 1 with a count of 150 but
    // leaves it ahead of reward 3.
    LoadOk(tables.rewardList,
           "1,5,1,0,100,0\n"
           "2,6,2,0,10,0\n"
           "3,5,4,12,1,0\n"
           "1,5,1,0,150,0\n");
    const std::vector<const rewardRow*> group = tables.GetRewards(5);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->id, 1);
    EXPECT_EQ(group[0]->count, 150);
    EXPECT_EQ(group[1]->id, 3);
    EXPECT_EQ(group[1]->reward_id, 12);
    // The single lookup returns the first row of the group, so it follows the same order as
    // GetRewards. An unknown group gives null here and an empty vector there.
    EXPECT_EQ(tables.GetReward(5)->id, 1);
    EXPECT_EQ(tables.GetReward(6)->count, 10);
    EXPECT_EQ(tables.GetReward(99), nullptr);
    EXPECT_TRUE(tables.GetRewards(99).empty());
}

TEST(ProgressionReadTest, RowsOfTheMetaTables) {
    shopList shop;
    LoadOk(shop, "101,2,0,1,500,com.example.costume,0,40,0\n");
    EXPECT_EQ(shop.GetRow(101)->market_product_id, "com.example.costume");
    EXPECT_EQ(shop.GetRow(101)->reward, 40);

    attendanceList days;
    LoadOk(days, "1,1,100,2,5\n");
    EXPECT_EQ(days.GetRow(1)->ad_item_value, 5);

    gacha_table_dailyList wheel;
    LoadOk(wheel, "1,30,1001,100,200\n2,10,1003,5,10\n");
    // The item ids in this table share their numbering with DataTypes::ItemType, so 1003 has to
    // equal Free_Case.
    EXPECT_EQ(wheel.GetRow(2)->itemId, static_cast<int>(DataTypes::ItemType::Free_Case));

    costumeList costumes;
    // The sixth column must be a number, so "rare" is refused. The message has to name table,
    // record, line and column, enough to find the cell in the source text.
    const TableResult result = costumes.SetRow("1,1,a,b,c,rare,1,0,,0,,0,,0,");
    ASSERT_FALSE(result);
    EXPECT_NE(result.Error().find("Table \"costumeFile\", record 1 (line 1), column 6 \"grade\""), std::string::npos)
        << result.Error();
}

}  // namespace
}  // namespace zuli
