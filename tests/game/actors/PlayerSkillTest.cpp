/*
 * Checks how skills start, run and end on the player, what items, coins and costumes feed into
 * them, and what the run is told. Timed skills sit in SkillAbilityList and are counted down by
 * SkillTime, which the fixture's Step calls after each engine step; instant ones change the
 * ability record or the run's time and leave no entry. Tests therefore store rows first, add the
 * skill, step a known number of 0.02 s frames and read links, ability and the player's flags.
 */
#include <cmath>

#include "game/actors/PlayerEffect.h"
#include "tests/game/actors/PlayerFixture.h"

namespace player_test {
namespace {

using DT = defineList::DefineType;

class PlayerSkillTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Define(DT::Skillinvincibility, 1);
        Define(DT::ScoreItem, 50);
        // The res name becomes the last part of the effect path, as in "Prefab/Effect/magnet".
        SkillTypeRow(SkillType::Skill_Giant, "giant", 1);
        SkillTypeRow(SkillType::Skill_Magnet, "magnet", 1);
    }
    float Scale() const { return player->transform().localScale().x; }
};

TEST_F(PlayerSkillTest, DurationsAddTheRunsBonuses) {
    struct Case {
        SkillType type;
        float itemTime, typeBonus, expected;
    };
    // With both bonuses a dash lasts 5 + 2 + 1 = 8 s. The last two types have no running time, so
    // the result is 0 whatever the bonuses are.
    const Case cases[] = {
        {SkillType::Skill_Dash, 0, 0, 5}, {SkillType::Skill_Dash, 2, 0, 7}, {SkillType::Skill_Dash, 2, 1, 8},
        {SkillType::Skill_Magnet, 2, 1, 8}, {SkillType::Skill_Giant, 2, 1, 8},
        // The item bonus does not lengthen a fever dash.
        {SkillType::Skill_FeverDash, 2, 0, 5}, {SkillType::Skill_FeverDash, 2, 1, 6},
        {SkillType::Skill_CoinParty, 2, 1, 0}, {SkillType::Skill_PlayTimeItem, 2, 1, 0},
    };
    for (const auto& c : cases) {
        AddAbility a;
        a.fAddGameItemTime = c.itemTime;
        // The same bonus goes into all four fields, so a sum that picked up another type's bonus
        // would show: a dash would come to more than 8.
        a.fAddDashTime = a.fAddMagnetTime = a.fAddGiantTime = a.fFeverAddTime = c.typeBonus;
        skillRow s;
        s.type = static_cast<int>(c.type);
        s.time = 5;
        EXPECT_FLOAT_EQ(AddTime(a, s), c.expected) << static_cast<int>(c.type);
    }
}

TEST_F(PlayerSkillTest, InstantSkillsRaiseTheRunsBonuses) {
    struct Case {
        SkillType type;
        // A pointer to member, so one loop can check a different field of the ability record in
        // each case.
        float AddAbility::*field;
        float after;  // from the value after Init, plus 0.5
    };
    // The two rates start at 1 and end at 1.5; the time bonuses start at 0 and end at 0.5.
    const Case cases[] = {
        {SkillType::Skill_ObstacleTime, &AddAbility::fObstacleTime, 0.5f},
        {SkillType::Skill_GoalTimeAdd, &AddAbility::fAddGoalTime, 0.5f},
        {SkillType::Skill_DashTimeAdd, &AddAbility::fAddDashTime, 0.5f},
        {SkillType::Skill_GiantTimeAdd, &AddAbility::fAddGiantTime, 0.5f},
        {SkillType::Skill_MagnetTimeAdd, &AddAbility::fAddMagnetTime, 0.5f},
        {SkillType::Skill_ClockTimeAdd, &AddAbility::fAddClockItemTime, 0.5f},
        {SkillType::Skill_FeverChargingRate, &AddAbility::fFeverChargingRate, 1.5f},
        {SkillType::Skill_FeverTimeAdd, &AddAbility::fFeverAddTime, 0.5f},
        {SkillType::Skill_ScoreRate, &AddAbility::fAddScoreRate, 1.5f},
        {SkillType::Skill_ItemTimeAdd, &AddAbility::fAddGameItemTime, 0.5f},
    };
    int id = 100;
    for (const auto& c : cases) {
        // Back to the starting values, so that one case's bonus does not reach the next.
        ability.Reset();
        player->SkillAdd(Skill(++id, c.type, 0, 0.5f));
        EXPECT_FLOAT_EQ(ability.*c.field, c.after) << static_cast<int>(c.type);
        EXPECT_TRUE(player->SkillAbilityList.empty()) << "an instant skill does not run";
    }
}

TEST_F(PlayerSkillTest, AnItemGivesItsScoreAndSkillsAndAMissingOneNothing) {
    // The item adds its 3 s plus the clock bonus of 1, which gives the 4 checked below.
    Skill(1, SkillType::Skill_PlayTimeItem, 0, 3);
    ability.fAddClockItemTime = 1;
    Item(50, {1, 999});
    player->ItemAdd(50, nullptr);
    EXPECT_EQ(links.itemScore, 50);
    EXPECT_EQ(links.distanceTime, std::vector<float>{4});
    EXPECT_EQ(links.events, std::vector<std::string>{"item_id=50"});

    // There is no item 77, so the score and the event list keep what item 50 left in them.
    player->ItemAdd(77, nullptr);
    EXPECT_EQ(links.itemScore, 50);
    EXPECT_EQ(links.events.size(), 1u);
}

TEST_F(PlayerSkillTest, DashRunsItsTimeThenReturnsToTheStageSpeed) {
    const skillRow& dash = Skill(4, SkillType::Skill_Dash, 2, 20);
    player->SkillAdd(dash);
    EXPECT_TRUE(player->bDashOn());
    EXPECT_FLOAT_EQ(links.objectSpeed, 20);
    EXPECT_EQ(links.sounds, std::vector<std::string>{"Eff_Sound_Dash_Start"});

    // Summed frame times land within a frame of the skill's time.
    Step(98);
    // 98 frames are 1.96 s, just short of the skill's two; three more make 2.02 s.
    EXPECT_TRUE(player->bDashOn());
    Step(3);
    EXPECT_FALSE(player->bDashOn());
    // The end of a dash makes three requests: the speed change back, one second of invincibility
    // from Skillinvincibility, and one AllObjectMove.
    EXPECT_EQ(links.changeSpeed, std::vector<float>{0});
    EXPECT_EQ(links.invincibility, std::vector<float>{1});
    EXPECT_EQ(links.allObjectMove, 1);
    EXPECT_TRUE(player->SkillAbilityList.empty());
}

TEST_F(PlayerSkillTest, ADashItemDuringAFeverDashGivesScoreButNoDash) {
    Skill(4, SkillType::Skill_Dash, 5, 20);
    Item(52, {4});
    player->SkillAdd(Skill(9, SkillType::Skill_FeverDash, 5, 30));
    ASSERT_TRUE(player->bFeverDashOn());
    player->ItemAdd(52, nullptr);
    // The score is given although the item's skill is refused. The object speed stays at the fever
    // dash's 30 and does not drop to the dash's 20.
    EXPECT_EQ(links.itemScore, 50);
    EXPECT_FALSE(player->bDashOn());
    EXPECT_FLOAT_EQ(links.objectSpeed, 30);
    EXPECT_EQ(player->SkillAbilityList.size(), 1u);
}

TEST_F(PlayerSkillTest, MagnetPullsEveryFrameAndARepeatKeepsItsTime) {
    const skillRow& magnet = Skill(5, SkillType::Skill_Magnet, 1, 0);
    player->SkillAdd(magnet);
    EXPECT_TRUE(player->bMagnetOn());
    EXPECT_EQ(links.magnetPulls, 1) << "the first pull on the starting frame";
    // After 25 frames half of the one second is gone, so the time reads 0.5 whether it counts up
    // or down; a restart would show 0 or 1.
    Step(25);
    player->SkillAdd(magnet);
    ASSERT_EQ(player->SkillAbilityList.size(), 1u);
    EXPECT_NEAR(player->SkillAbilityList[0].SkillTime, 0.5f, 1e-4f) << "a running skill is not restarted";
    Step(27);
    EXPECT_FALSE(player->bMagnetOn());
    const int pulls = links.magnetPulls;
    // One pull a frame for 50 frames, with one either way for the rounding of summed times.
    EXPECT_GE(pulls, 49);
    EXPECT_LE(pulls, 51);
    Step(10);
    EXPECT_EQ(links.magnetPulls, pulls) << "no pulls after the end";
    EXPECT_EQ(links.effects.back(), "Prefab/Effect/magnet");
    EXPECT_TRUE(player->EffectList.empty());
}

TEST_F(PlayerSkillTest, GiantGrowsOverThreeSecondsAndShrinksBack) {
    const float start = Scale();
    EXPECT_FLOAT_EQ(start, 0.175f) << "0.35 loaded, halved for the run";
    // A value of 2 doubles the size, from 0.175 to 0.35.
    player->SkillAdd(Skill(6, SkillType::Skill_Giant, 5, 2));
    EXPECT_TRUE(player->bGiantOn());
    // 75 frames are 1.5 s, half of the growth, so the size must lie strictly between its two ends.
    Step(75);
    EXPECT_GT(Scale(), start);
    EXPECT_LT(Scale(), 2 * start);
    EXPECT_TRUE(player->EffectList.empty()) << "the effect waits for the growth";
    Step(75);
    EXPECT_NEAR(Scale(), 2 * start, 1e-5f);
    ASSERT_EQ(player->EffectList.size(), 1u);
    // TakeEffect names the object after its path, so the player must have renamed it to the
    // skill's id.
    EXPECT_EQ(player->EffectList[0]->name(), "6");
    EXPECT_FLOAT_EQ(player->GetSkillTypeValue(SkillType::Skill_Giant), 2);

    // 150 + 102 frames are 5.04 s, so the three seconds of growth count towards the skill's five.
    Step(102);  // five seconds in all, and a frame
    EXPECT_FALSE(player->bGiantOn());
    EXPECT_EQ(links.invincibility, std::vector<float>{1});
    EXPECT_TRUE(player->EffectList.empty());
    // Unlike a dash, a giant asks for AllObjectMove only after the shrinking, which takes the 150
    // frames below.
    EXPECT_EQ(links.allObjectMove, 0);
    Step(150);
    EXPECT_NEAR(Scale(), start, 1e-5f);
    EXPECT_EQ(links.allObjectMove, 1);
    EXPECT_FLOAT_EQ(player->GetSkillTypeValue(SkillType::Skill_Giant), 0);
}

TEST_F(PlayerSkillTest, AGiantOfNoValueKeepsItsSize) {
    const float start = Scale();
    player->SkillAdd(Skill(6, SkillType::Skill_Giant, 1, 0));
    // 8 s cover the one-second skill together with three seconds of growth and three of shrinking.
    Step(400);
    EXPECT_NEAR(Scale(), start, 1e-5f);
    // A scale divided by the zero value would stop being finite.
    EXPECT_TRUE(std::isfinite(Scale()));
}

TEST_F(PlayerSkillTest, EscapeEndsEveryRunningSkill) {
    player->SkillAdd(Skill(4, SkillType::Skill_Dash, 5, 20));
    player->SkillAdd(Skill(5, SkillType::Skill_Magnet, 5, 0));
    // No frame follows, so both skills must end inside PlayerDie and not at the next countdown.
    player->PlayerDie();
    EXPECT_FALSE(player->bDashOn());
    EXPECT_FALSE(player->bMagnetOn());
    EXPECT_TRUE(player->SkillAbilityList.empty());
}

TEST_F(PlayerSkillTest, CoinsChargeTheFeverExceptDuringAFeverDash) {
    Define(DT::FeverCoinCnt, 3);
    Define(DT::FeverCoinAdd, 10);
    ability.fFeverChargingRate = 1.5f;
    // With three coins to a charge, the third and the sixth each add 10 x 1.5 = 15, and the
    // seventh stays in the count.
    for (int i = 0; i < 7; ++i) player->AddCoinFever();
    EXPECT_EQ(links.fever, (std::vector<float>{15, 15}));
    EXPECT_EQ(player->FeverCoinCnt, 1);
    player->SkillAdd(Skill(9, SkillType::Skill_FeverDash, 5, 30));
    // Coins picked up now are not saved for later either: the count stays at 1.
    for (int i = 0; i < 5; ++i) player->AddCoinFever();
    EXPECT_EQ(links.fever.size(), 2u);
    EXPECT_EQ(player->FeverCoinCnt, 1);
}

TEST_F(PlayerSkillTest, CostumeSkillsSkipTheOnesTheSaveCounts) {
    Skill(101, SkillType::Skill_PlayTimeAdd, 0, 5);
    Skill(102, SkillType::Skill_ObstacleTime, 0, 0.5f);
    Skill(103, SkillType::Skill_ScoreRate, 0, 0.5f);
    costumeRow row;
    row.skill_id_01 = 101;
    row.skill_id_02 = 102;
    row.skill_id_03 = 103;
    row.skill_id_04 = 555;  // not in the table
    player->SetcostumeSkill(row);
    // Skills 101 and 103 are left out, so no time is added and the score rate stays at 1; 102 is
    // applied, and the absent 555 is passed over.
    EXPECT_TRUE(links.distanceTime.empty());
    EXPECT_FLOAT_EQ(ability.fObstacleTime, 0.5f);
    EXPECT_FLOAT_EQ(ability.fAddScoreRate, 1);
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// Gives null both for no effect and for an effect without particles, so one ASSERT_NE covers the
// two.
engine::ParticleSystem* Particles(const engine::GameObject* effect) {
    return effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr;
}

// Runs on the plain base fixture, so none of the skill defines or type rows above are in the
// tables.
TEST_F(PlayerTest, TheTrailStopsAtTheEscapeAndTheReviveBurstPlaysAtAContinue) {
    PlayerEffect* effects = player->playerEffect();
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(Particles(effects->BubbleObj), nullptr);
    ASSERT_NE(Particles(effects->ReviveObj), nullptr);
    EXPECT_EQ(effects->BubbleObj->transform().parent(), &effects->transform());
    EXPECT_FLOAT_EQ(effects->ReviveObj->transform().localPosition().x, 3);
    // Started by hand, so that the stop in PlayerDie is a visible change.
    Particles(effects->BubbleObj)->Play();
    EXPECT_FALSE(Particles(effects->ReviveObj)->isPlaying());

    player->PlayerDie();
    EXPECT_FALSE(Particles(effects->BubbleObj)->isPlaying());
    player->PlayerAdReStart();
    EXPECT_TRUE(Particles(effects->ReviveObj)->isPlaying());

    player->Release();
    // effects is still read after Release, so Release has to clear the effect pointers but leave
    // the PlayerEffect itself in place.
    EXPECT_EQ(effects->BubbleObj, nullptr);
    EXPECT_FALSE(player->gameObject().activeSelf());
}

}  // namespace
}  // namespace player_test
