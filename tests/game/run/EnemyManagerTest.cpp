/*
 * Runs an EnemyManager through short scripted courses and checks what it places: obstacles, coins,
 * items, missiles and the goal. Most tests load small text tables, call Start, then move the run
 * on by setting the run distance in the BattleManager and calling SetTime, which loads the next
 * stretch of course or fires the next missile round. Stepping the engine is separate: it runs the
 * actors' movement, missile warnings and coin showers. The lists inside the manager are the main
 * evidence, and since released actors stay in them for reuse, a test must look at an actor's state
 * as well as the list's size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/CoinObj.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/ItemObj.h"
#include "game/data/TableManager.h"
#include "game/run/BattleManager.h"
#include "game/run/DistanceSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/utilities/InstanceManager.h"
#include "game/run/EnemyManager.h"
#include "tests/game/run/RunFixture.h"

namespace zuli::testing {
namespace {

using Type = BaseObj::ObjEnemyType;

// A director on a real engine over a play area 12 units high, so one cell is one unit and the
// bottom of the area is at -6.
class EnemyManagerTest : public ::testing::Test {
protected:
    // Sixty steps make one second, so frame counts in the tests convert directly: 170 frames are
    // 2.83 s and 190 frames are 3.17 s.
    static constexpr float kFrame = 1.0f / 60;

    // Builds the three components on separate objects and joins them by hand. The play area is
    // centred on 0 and 12 high, which gives 12 cells of 1 unit from -6 to 6, and the side edges at
    // -8 and 8 are the ones missiles start from and actors leave by. Expected positions throughout
    // these tests are worked out from these numbers, so changing them here breaks the sums in the
    // tests.
    void SetUp() override {
        battle = &engine.CreateGameObject("battle").AddComponent<BattleManager>();
        distance = &engine.CreateGameObject("distance").AddComponent<DistanceSystem>();
        enemies = &engine.CreateGameObject("enemies").AddComponent<EnemyManager>();
        distance->Battle = battle;
        battle->m_Player = &player;
        battle->m_WidthLeft = -8;
        battle->m_WidthRight = 8;
        enemies->Wire({.tables = tables, .battle = *battle, .distance = distance});
        enemies->SetMoveRect(0, 12, 0);
        enemies->FriendPattern = false;
    }

    // Feeds rows to one table and reports the parser's message if they are refused. A failed
    // ASSERT returns only from this helper, so the test that called it carries on with whatever
    // the table then holds.
    void Load(BaseTableList& list, const char* text) {
        const TableResult r = list.SetRow(text);
        ASSERT_TRUE(r.IsOk()) << r.Error();
    }

    // Begins a run the way the tests need it: Initialize first, which also clears actors left from
    // an earlier run, then the missile schedule from time 0. Tests that use obstacle or missile
    // level rows load them before calling this.
    void Start() {
        enemies->Initialize(&player);
        enemies->StartMissilePattern(0);
    }

    // Steps the engine only. The run distance and the time given to SetTime do not follow these
    // frames, so a test that needs either to move on must set it itself.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    // Collects the actors of one type that are Idle. The state check matters because a released
    // actor keeps its place and type in EnemyObjList until it is reused, and counting the list
    // alone would include it.
    std::vector<EnemyObj*> InPlay(Type type) const {
        std::vector<EnemyObj*> out;
        for (EnemyObj* e : enemies->EnemyObjList)
            if (e->m_ObjType == type && e->State == EnemyObj::EnemyState::Idle) out.push_back(e);
        return out;
    }

    engine::Engine engine;
    TableManager tables;
    FakePlayer player;
    // These three point at components held by game objects of the engine above and are filled in
    // by SetUp, so they are valid only inside a running test.
    BattleManager* battle = nullptr;
    DistanceSystem* distance = nullptr;
    EnemyManager* enemies = nullptr;
};

TEST_F(EnemyManagerTest, GeometryFromThePlayArea) {
    // Centre 1 and height 11 put the bottom at 1 - 11 / 2 = -4.5, and a twelfth of the height
    // makes one cell. These values differ from SetUp's so that a result left over from the first
    // call would show.
    enemies->SetMoveRect(1, 11, 2);
    EXPECT_FLOAT_EQ(enemies->fObstacleSize(), 11.0f / 12);
    EXPECT_FLOAT_EQ(enemies->ObstacleStartPos.y, -4.5f);
    // A slot's line is the top of its cell, so slot 0 is already one cell above the bottom and
    // slot 11 lands on the top edge, -4.5 + 11 = 6.5.
    EXPECT_FLOAT_EQ(enemies->SlotY(0), -4.5f + 11.0f / 12);
    EXPECT_FLOAT_EQ(enemies->SlotY(11), -4.5f + 11);
    // Missile heights divide the area by 11, not 12: key 10 is one step up and key 100 is ten.
    // With a height of 11 a step is 1 unit, giving -3.5 and 5.5.
    EXPECT_FLOAT_EQ(enemies->MissileHeight(10), -3.5f);
    EXPECT_FLOAT_EQ(enemies->MissileHeight(100), 5.5f);
    EXPECT_FLOAT_EQ(enemies->MissileHeight(55), 0) << "a key without a height places the rail at 0";
    EXPECT_FLOAT_EQ(enemies->FriendStartPos.x, 2);
    EXPECT_FLOAT_EQ(enemies->TriggerPos.x, -4.5f);
    EXPECT_FLOAT_EQ(enemies->TriggerPos.y, 11);
}

TEST_F(EnemyManagerTest, LevelOf250CellsLoadsAsThreeChunksAndPlacesTheGoalWithTheThird) {
    // A level row holds its number, start cell, length, obstacle pattern and, in the last column,
    // its time bonus. Level 1 covers cells 0 to 250 with pattern 7, and level 2 takes over at 250
    // with pattern 8.
    Load(tables.obstacleLevelList, "1,0,250,7,1,10\n2,250,150,8,1,20\n");
    // A pattern row holds its number, pattern, cell within the level and then one column per slot.
    // The 3 in the second row is therefore obstacle 3 in slot 1, at cell 150.
    Load(tables.obstaclePatternList,
         "1,7,50,1,,,,,,,,,,,,0\n"
         "2,7,150,,3,,,,,,,,,,,0\n"
         "3,7,240,,,13,,,,,,,,,,0\n"
         "4,8,50,2,,,,,,,,,,,,0\n");
    Start();
    // The director's expected state right after one chunk has loaded.
    struct Chunk {
        float runCells;  // run distance when the director asks for the chunk
        float loadSize, levelBase;
        int levelId, patternId;
        float nextLoad;
        bool goal;
    };
    // Each load moves the next threshold on by 100: 50, 150, 250, 350. The run distances 51, 151
    // and 251 are just past those thresholds, so each SetTime loads one chunk. The third chunk
    // reaches the end of level 1 at 250, so the load size returns to 0 and the base and pattern
    // switch to level 2.
    const Chunk chunks[] = {
        {0, 100, 0, 1, 7, 50, false},
        {51, 200, 0, 1, 7, 150, false},
        {151, 0, 250, 2, 8, 250, true},
        {251, 100, 250, 2, 8, 350, false},
    };
    for (const Chunk& c : chunks) {
        battle->fCurrentDistance = c.runCells;
        // The first chunk comes with the course start; the others as the run passes them.
        if (c.runCells == 0)
            enemies->SetObstaclePattern();
        else
            enemies->SetTime(0);
        EXPECT_FLOAT_EQ(enemies->CurrentLoadSize, c.loadSize) << c.runCells;
        EXPECT_FLOAT_EQ(enemies->CurrentDistance, c.levelBase) << c.runCells;
        EXPECT_EQ(enemies->CurrentLevelPatternID, c.levelId) << c.runCells;
        EXPECT_EQ(enemies->CurrentPatternID, c.patternId) << c.runCells;
        EXPECT_FLOAT_EQ(enemies->fMaxPatternDistance, c.nextLoad) << c.runCells;
        const auto goals = InPlay(Type::Goal);
        // The goal placed with the third chunk is still in play during the fourth, so the count
        // stays at one there; a second goal would also fail this.
        EXPECT_EQ(goals.size(), c.goal || c.runCells > 151 ? 1u : 0u) << c.runCells;
        if (c.goal) {
            ASSERT_EQ(goals.size(), 1u);
            // The goal stands at the level's end measured from the player: loaded at run distance
            // 151, it is placed at 250 - 151 = 99.
            EXPECT_FLOAT_EQ(goals[0]->transform().position().x, 250 - c.runCells);
        }
        Frames(3);
    }
    // Each row placed once, at its cell minus the run distance of its chunk's start.
    struct Placed {
        Type type;
        float x, y;
    };
    // Positions follow x = cell - run distance + dx and y = slot line - dy, with dx and dy taken
    // from the obstacle's type. Obstacle 3 at cell 150 in slot 1, loaded at 51, gives x = 150 - 51
    // + 2 = 101 and y = -4 - 1 = -5. Obstacle 13 has a fixed height instead, whatever its slot.
    // Obstacle 2 counts from level 2's base, so its cell is 250 + 50 = 300.
    const Placed placed[] = {
        {Type::Obstacle_01, 50 - 0 + 1, -6 + 1 - 1},
        {Type::Obstacle_03, 150 - 51 + 2, -6 + 2 - 1},
        {Type::Obstacle_13, 240 - 151 + 2, 0.25f},
        {Type::Obstacle_02, 300 - 251 + 1.5f, -6 + 1 - 1},
    };
    for (const Placed& p : placed) {
        const auto actors = InPlay(p.type);
        ASSERT_EQ(actors.size(), 1u) << BaseObj::TypeName(p.type);
        EXPECT_FLOAT_EQ(actors[0]->transform().position().x, p.x) << BaseObj::TypeName(p.type);
        EXPECT_FLOAT_EQ(actors[0]->transform().position().y, p.y) << BaseObj::TypeName(p.type);
    }
}

TEST_F(EnemyManagerTest, ALevelWithoutALengthNeverEndsAndPlacesNoGoal) {
    // The third column is the level's length, here 0. Four loads then keep adding 100 cells to the
    // same level: the load size reaches 400 and the next threshold 350, while the level base stays
    // at 0.
    Load(tables.obstacleLevelList, "1,0,0,7,1,10\n");
    Start();
    for (int i = 0; i < 4; ++i) enemies->SetObstaclePattern();
    EXPECT_TRUE(InPlay(Type::Goal).empty());
    EXPECT_FLOAT_EQ(enemies->CurrentDistance, 0);
    EXPECT_FLOAT_EQ(enemies->CurrentLoadSize, 400);
    EXPECT_FLOAT_EQ(enemies->fMaxPatternDistance, 350);
}

TEST_F(EnemyManagerTest, GoalBonusIsArmedForTheLevelEndAndGrantedOnce) {
    Load(tables.obstacleLevelList, "1,0,250,7,1,10\n2,250,100,8,1,20\n");
    Start();
    // Extra seconds on top of the level's own bonus of 10, which makes the 12 expected below.
    battle->GameAbility.fAddGoalTime = 2;
    enemies->SetObstaclePattern();
    // The bonus is armed as soon as the first chunk loads, for a point 7.22 cells past the level's
    // end, 257.22.
    EXPECT_FLOAT_EQ(enemies->cPatternAddTime.fDistance, 250 + 7.22f);
    EXPECT_FLOAT_EQ(enemies->cPatternAddTime.fAddTime, 10);
    const float before = distance->fLifeTime;
    // The distances close in on 257.22: 257 is just short of it and 257.5 just past. The last
    // value, 258, is past it as well and would add the bonus a second time if it were still armed.
    for (float d : {150.0f, 250.0f, 257.0f, 257.5f, 258.0f}) {
        battle->fCurrentDistance = d;
        enemies->SetTime(0);
    }
    EXPECT_FLOAT_EQ(distance->fLifeTime, before + 12) << "level bonus plus the goal skill, once";
    // The progress bar now starts at level 2's first cell, 250, and spans that level's length of
    // 100.
    EXPECT_FLOAT_EQ(distance->StartDis, 250);
    EXPECT_FLOAT_EQ(distance->MoveMaxDis, 100) << "the bar moves to the next level";
}

TEST_F(EnemyManagerTest, EveryCoinKeyIsPlacedOnceAheadOfThePlayer) {
    // Two levels of 100 cells; the second level's coins sit at absolute keys 150 to 190.
    Load(tables.obstacleLevelList, "1,0,100,7,1,10\n2,100,100,7,1,10\n3,200,100,7,1,10\n");
    // The last column names a coin figure instead of an obstacle. Figure 5 starts at cells 20 and
    // 95, and figure 6 at cell 50.
    Load(tables.obstaclePatternList,
         "1,7,20,,,,,,,,,,,,,5\n"
         "2,7,50,,,,,,,,,,,,,6\n"
         "3,7,95,,,,,,,,,,,,,5\n");
    // A coin row holds its number, figure, offset along the course and a coin type per slot.
    // Figure 5 has coins at +0 and +4, so starting at cell 95 it reaches 99, the last cell of a
    // 100-cell level. Figure 6 has two coins of type 42 side by side at +0 and a late one at +40.
    Load(tables.coinPatternList,
         "1,5,0,40,,,,,,,,,,,\n"
         "2,5,4,,41,,,,,,,,,,\n"
         "3,6,0,,,42,42,,,,,,,,\n"
         "4,6,40,,,,,43,,,,,,,\n");
    Start();
    enemies->SetObstaclePattern();
    // A multiset, because the two type 42 coins of figure 6 share a cell and a type. Both give the
    // number 5042, and a plain set would hide a missing or doubled one.
    std::multiset<int> keys;
    size_t seen = 0;
    for (float d = 0; d <= 260; d += 0.5f) {
        battle->fCurrentDistance = d;
        enemies->SetTime(0);
        engine.Step(kFrame);
        // Looks only at coins added since the last step, while d is still the distance they were
        // placed at. This relies on no coin being reused during the test, as a reused coin would
        // not lengthen the list.
        for (; seen < enemies->CoinObjList.size(); ++seen) {
            const CoinObj* coin = enemies->CoinObjList[seen];
            const float x = coin->transform().position().x;
            EXPECT_GT(x, 0) << "placed ahead of the player at run distance " << d;
            // A coin fills the cell right of and below its slot point.
            keys.insert(static_cast<int>(std::lround(x - 0.5f + d)) * 100 + static_cast<int>(coin->m_ObjType));
        }
    }
    // Key * 100 + coin type, per level base; the last level row serves every later base.
    std::multiset<int> expected;
    for (int base : {0, 100, 200, 300}) {
        // Worked for base 0: figure 5 at cell 20 gives 20 * 100 + 40 = 2040 and, four cells on,
        // 2441. The late coin of figure 6 falls at 50 + 40 = 90 and gives 9043.
        for (int v : {(base + 20) * 100 + 40, (base + 24) * 100 + 41, (base + 50) * 100 + 42, (base + 50) * 100 + 42,
                      (base + 90) * 100 + 43, (base + 95) * 100 + 40, (base + 99) * 100 + 41})
            expected.insert(v);
    }
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(enemies->Coins.empty()) << "no key left behind";
    EXPECT_EQ(enemies->CoinObjList[0]->Total, 2) << "coin pattern 5 holds two coins";
}

// Two figures laid over the same cell: the first one's coin stays, and each figure carries its
// own running number.
TEST_F(EnemyManagerTest, OverlappingCoinFiguresKeepTheFirstCoinOfASharedSlot) {
    Load(tables.obstacleLevelList, "1,0,100,7,1,10\n");
    // Figure 5 covers cells 20 and 22 in slot 0. Figure 6 starts at cell 22, so its slot 0 coin
    // meets a cell already taken, while its slot 1 coin is free.
    Load(tables.obstaclePatternList,
         "1,7,20,,,,,,,,,,,,,5\n"
         "2,7,22,,,,,,,,,,,,,6\n");
    // Figure 5 has coins at +0 and +2 in slot 0; figure 6 one at +0 in slot 0 and one in slot 1.
    Load(tables.coinPatternList,
         "1,5,0,40,,,,,,,,,,,\n"
         "2,5,2,40,,,,,,,,,,,\n"
         "3,6,0,42,41,,,,,,,,,,\n");
    Start();
    // The running number is read before the chunk loads and the expected values are counted from
    // it, so the test does not depend on where the numbering starts.
    const int before = enemies->Coins.PatternID;
    enemies->SetObstaclePattern();
    for (float d = 0; d <= 30; d += 0.5f) {
        battle->fCurrentDistance = d;
        enemies->SetTime(0);
        engine.Step(kFrame);
    }
    ASSERT_EQ(enemies->CoinObjList.size(), 3u) << "one coin per cell";
    std::vector<int> secondOnFirst, figures;
    for (const CoinObj* coin : enemies->CoinObjList) {
        figures.push_back(coin->Pattern);
        if (coin->m_ObjType == Type::Coin3) secondOnFirst.push_back(42);
    }
    EXPECT_TRUE(secondOnFirst.empty()) << "the second figure's coin on the first's cell is skipped";
    // Sorted because the order in which coins of the two figures reach the list is not what is
    // being checked.
    std::sort(figures.begin(), figures.end());
    EXPECT_EQ(figures, (std::vector<int>{before + 1, before + 1, before + 2})) << "numbered by PatternID";
}

TEST_F(EnemyManagerTest, MissileRoundsFireVolleysAndLaunchAfterTheWarning) {
    Load(tables.missileLevelList, "1,0,0,3,4,5,1\n");
    // Pattern 5 is of type 3, whose missiles fly as MissileFix, and carries three height keys
    // separated by semicolons, one rail for each.
    Load(tables.missilePatternList, "5,3,0,10;50;100\n");
    Start();
    // Set before the first round because warnings launch nothing once the run has stopped.
    battle->m_GamePlaying = true;
    enemies->SetTime(0.01f);
    EXPECT_EQ(enemies->ListMissile.size(), 3u);
    EXPECT_EQ(enemies->iMissileRoundCnt, 1);
    // The next round is set 3 s after the time given to SetTime, 0.01 + 3. The 3.0 passed below is
    // an absolute time just short of that, not a step of three seconds.
    EXPECT_FLOAT_EQ(enemies->fNextMissilePatternTime, 3.01f);
    enemies->SetTime(3.0f);
    EXPECT_EQ(enemies->iMissileRoundCnt, 1) << "the next round waits for its time";
    // The warning lasts about 3 s. These 170 frames end before it, and the 20 that follow carry it
    // past the end.
    Frames(170);
    EXPECT_TRUE(InPlay(Type::MissileFix).empty()) << "still warning";
    Frames(20);
    const auto missiles = InPlay(Type::MissileFix);
    ASSERT_EQ(missiles.size(), 3u);
    std::vector<float> heights;
    for (const EnemyObj* m : missiles) heights.push_back(m->transform().position().y);
    // The missiles' order in the list is not part of the check, so the heights are sorted and
    // compared from lowest to highest.
    std::sort(heights.begin(), heights.end());
    // Height keys 10, 50, 100 of an area 12 high from -6; hurdles sit 0.67 lower.
    EXPECT_NEAR(heights[0], -6 + 12.0f / 11 - 0.67f, 1e-4);
    EXPECT_NEAR(heights[1], -6 + 12.0f / 11 * 5 - 0.67f, 1e-4);
    EXPECT_NEAR(heights[2], -6 + 12.0f / 11 * 10 - 0.67f, 1e-4);
    for (const MissileRail* r : enemies->ListMissile) EXPECT_FALSE(r->gameObject().activeSelf());
    enemies->SetTime(3.5f);
    EXPECT_EQ(enemies->ListMissile.size(), 3u) << "the next volley reuses the rails";
}

TEST_F(EnemyManagerTest, AimedMissilesArrivingDuringASequenceExtendIt) {
    // Pattern 6 is of type 2, the aimed kind, with a count of 2 in its third column.
    Load(tables.missilePatternList, "6,2,2,10\n");
    Start();
    battle->m_GamePlaying = true;
    enemies->SetMissilePattern(6, 0);
    EXPECT_TRUE(enemies->bAutoMissile);
    // Half a second later the first sequence is still running, so the second call adds its two
    // missiles to the total instead of starting again.
    Frames(30);
    enemies->SetMissilePattern(6, 0);
    EXPECT_EQ(enemies->icoAutoMissileMaxCnt, 4);
    Frames(60 * 10);
    EXPECT_FALSE(enemies->bAutoMissile);
    EXPECT_EQ(enemies->icoAutoMissileCnt, 4);
    EXPECT_EQ(InPlay(Type::MissileAuto).size(), 4u) << "four aimed missiles from one sequence";
}

TEST_F(EnemyManagerTest, TriggersByType) {
    // A trigger row holds its index, type and value. Type 1 starts the missile pattern named by
    // the value, here 6, and type 2 drops the item whose number it is, here 52. The last column is
    // the look of a missile the trigger sends.
    Load(tables.triggerList, "91,1,6,1,2\n92,2,52,1,1\n93,2,0,1,1\n");
    Load(tables.missilePatternList, "6,1,0,50\n");
    Start();
    battle->m_GamePlaying = true;
    enemies->SetTrigger(93);
    EXPECT_TRUE(enemies->ItemObjList.empty()) << "a drawn 0 does nothing";
    enemies->SetTrigger(92);
    ASSERT_EQ(enemies->ItemObjList.size(), 1u);
    EXPECT_EQ(enemies->ItemObjList[0]->m_ObjType, Type::ItemDash);
    EXPECT_EQ(enemies->ItemObjList[0]->Flag, 1);
    enemies->SetTrigger(91);
    // Five frames more than three seconds, enough for the warning started by trigger 91 to run
    // out.
    Frames(60 * 3 + 5);
    const auto missiles = InPlay(Type::MissileFix);
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles[0]->TriggerIdx, 91) << "the trigger's index travels with its missile";
    EXPECT_EQ(missiles[0]->EnemyMissileType, EnemyObj::MissileType::MissileType);
    // Missiles start at the right edge of the area, 8, and look 2 adds its own 2 cells.
    EXPECT_FLOAT_EQ(missiles[0]->transform().position().x, 8 + 2) << "look 2 stands 2 cells right";
}

TEST_F(EnemyManagerTest, WarningsEndedByADashOrAStoppedRunLaunchNothing) {
    Load(tables.missilePatternList, "5,3,0,10;50\n");
    Start();
    battle->m_GamePlaying = true;
    enemies->SetMissilePattern(5, 0);
    Frames(30);
    // The call made at the end of a dash also ends the warnings on screen. The 200 frames after it
    // are longer than a full warning, so a launch that was merely delayed would show.
    enemies->AllObjectMove();
    Frames(200);
    EXPECT_TRUE(InPlay(Type::MissileFix).empty());
    enemies->SetMissilePattern(5, 0);
    // Two frames are far too few for a warning to run out, so the rails being switched off below
    // shows that stopping the run ended them.
    battle->m_GamePlaying = false;
    Frames(2);
    EXPECT_TRUE(InPlay(Type::MissileFix).empty());
    for (const MissileRail* r : enemies->ListMissile) EXPECT_FALSE(r->gameObject().activeSelf());
}

TEST_F(EnemyManagerTest, ActorsAreReusedFromTheListsAndDestroyedAtTheEnd) {
    Start();
    enemies->AddObstacle(3, 5, 0);
    EnemyObj* first = enemies->EnemyObjList.at(0);
    EXPECT_EQ(first->gameObject().name(), "Obstacle_031");
    enemies->AddObstacle(4, 5, 0);
    EXPECT_EQ(enemies->EnemyObjList.size(), 2u) << "an actor in play is not taken";
    // Releasing marks the actor as free. Adding obstacle 5 afterwards takes this same object and
    // gives it the new type, so the list stays at two.
    first->Release();
    Frames(1);
    enemies->AddObstacle(5, 5, 0);
    EXPECT_EQ(enemies->EnemyObjList.size(), 2u);
    EXPECT_EQ(first->m_ObjType, Type::Obstacle_05);
    EXPECT_TRUE(first->gameObject().activeSelf());
    // One entry point sorts by number: 41 goes to the coins, 55 to the items and 91 to the
    // triggers, each with a list of its own.
    enemies->AddObstacleAll(41, 1, 1);
    enemies->AddObstacleAll(55, 1, 1);
    enemies->AddObstacleAll(91, 1, 1);
    EXPECT_EQ(enemies->CoinObjList.size(), 1u);
    EXPECT_EQ(enemies->ItemObjList.size(), 1u);
    EXPECT_EQ(enemies->TriggerObjList.size(), 1u);
    enemies->Release();
    EXPECT_TRUE(enemies->EnemyObjList.empty());
    EXPECT_TRUE(enemies->CoinObjList.empty());
    Frames(1);
    EXPECT_EQ(engine.Find("Obstacle_031"), nullptr);

    // A new run without a release before it leaves no actor of the old one in play.
    enemies->AddObstacle(3, 5, 0);
    // The name is read from the actor rather than written out, so the check below does not depend
    // on the running number in it.
    const std::string name = enemies->EnemyObjList.at(0)->gameObject().name();
    Start();
    EXPECT_TRUE(enemies->EnemyObjList.empty());
    Frames(1);
    EXPECT_EQ(engine.Find(name), nullptr);
}

TEST_F(EnemyManagerTest, ActorsScrollByTheCourseSpeedAndLeaveOnTheLeft) {
    Start();
    // At 3 units per second, the 60 frames below move an actor by 3 units.
    battle->objectSpeed = 3;
    battle->m_GamePlaying = true;
    enemies->AddObstacle(1, 0, 0);
    enemies->AddGroupCoin(40, 1, 0, 0, 0);
    enemies->AddEnemy(Type::MissileFix, 0, 0, 0);
    Load(tables.triggerList, "91,1,6,1,2\n");
    // The same missile type as the call before, but with trigger index 91, from which it takes
    // look 2: placed 2 cells further right and 1.3 times as fast, it is at 2 - 3.9 = -1.9 after
    // one second.
    enemies->AddEnemy(Type::MissileFix, 0, 0, 91);
    Frames(60);
    EXPECT_NEAR(enemies->EnemyObjList[0]->transform().position().x, 1 - 3, 1e-3) << "obstacle 1 stands 1 cell right";
    EXPECT_NEAR(enemies->CoinObjList[0]->transform().position().x, 1.5f - 3, 1e-3) << "a coin fills its cell";
    EXPECT_NEAR(enemies->EnemyObjList[1]->transform().position().x, 0 - 3, 1e-3) << "a hurdle moves with the course";
    EXPECT_NEAR(enemies->EnemyObjList[2]->transform().position().x, 2 - 3 * 1.3f, 1e-3) << "look 2 is faster";
    battle->m_GamePlaying = false;
    Frames(60);
    EXPECT_NEAR(enemies->CoinObjList[0]->transform().position().x, 1.5f - 3, 1e-3) << "nothing moves while not playing";
    battle->m_GamePlaying = true;
    // Three more seconds take the obstacle from -2 to -11 and the coin from -1.5 to -10.5. Both
    // are then past -10, which is 2 units beyond the left edge at -8.
    Frames(60 * 3);
    EXPECT_EQ(enemies->EnemyObjList[0]->State, EnemyObj::EnemyState::Die) << "past 2 units beyond the left edge";
    EXPECT_EQ(enemies->CoinObjList[0]->State, CoinObj::kReleased);
    EXPECT_FALSE(enemies->EnemyObjList[0]->gameObject().activeSelf());
}

TEST_F(EnemyManagerTest, ADirectorNotYetWiredPlacesNothing) {
    // This director gets neither Wire nor SetMoveRect. Each public call below must return without
    // using the tables, battle or distance it was never given, and so must the frames that follow.
    auto& idle = engine.CreateGameObject("idle").AddComponent<EnemyManager>();
    idle.Initialize(&player);
    idle.StartMissilePattern(0);
    idle.SetObstaclePattern();
    idle.SetTime(100);
    idle.SetCoinParty(5);
    idle.AllObjectMove();
    idle.GetCoinMagnetMove();
    Frames(60);
    EXPECT_TRUE(idle.EnemyObjList.empty());
    EXPECT_TRUE(idle.CoinObjList.empty());
    EXPECT_TRUE(idle.ListMissile.empty());
    EXPECT_TRUE(idle.friendObjList.empty());
}

TEST_F(EnemyManagerTest, EndOfADashThrowsNearObstaclesAwayAndCancelsWarnings) {
    Load(tables.missilePatternList, "5,3,0,50\n");
    // This local transform hides the fixture's FakePlayer of the same name. Start still passes the
    // FakePlayer to Initialize, while Wire gets this transform as the point that distances are
    // measured from.
    auto& player = engine.CreateGameObject("player").transform();
    player.SetPosition({0, 0, 0});
    enemies->Wire({.tables = tables, .battle = *battle, .distance = distance, .player = &player});
    Start();
    battle->m_GamePlaying = true;
    enemies->AddObstacle(1, 3, 1);                  // stands at (4, 0): within 10 units
    enemies->AddObstacle(1, 20, 1);                 // too far
    enemies->AddGoalObstacle(1, -4);                // the goal is never thrown
    // The warning has to be running before AllObjectMove, since the test also checks that this
    // call ends it.
    enemies->SetMissilePattern(5, 0);
    enemies->AllObjectMove();
    EXPECT_FALSE(enemies->ListMissile[0]->gameObject().activeSelf());
    Frames(30);
    const auto& list = enemies->EnemyObjList;
    // The course scrolls to the left, so an x beyond the starting 4 can only come from the throw.
    EXPECT_GT(list[0]->transform().position().x, 4) << "thrown away from the player";
    Frames(40);
    EXPECT_EQ(list[0]->State, EnemyObj::EnemyState::Die) << "released once the throw ends";
    EXPECT_EQ(list[1]->State, EnemyObj::EnemyState::Idle);
    EXPECT_EQ(list[2]->State, EnemyObj::EnemyState::Idle);
    Frames(200);
    EXPECT_TRUE(InPlay(Type::MissileFix).empty()) << "the cancelled warning launches nothing";
}

TEST_F(EnemyManagerTest, MagnetPullsNearCoinsTowardThePlayer) {
    auto& player = engine.CreateGameObject("player").transform();
    player.SetPosition({0, 0, 0});
    enemies->Wire({.tables = tables, .battle = *battle, .distance = distance, .player = &player});
    Start();
    battle->objectSpeed = 1;
    // A coin is placed half a cell right of and below the point it is given, so (2.5, 2.5) becomes
    // (3, 2). Its distance from the player at the origin is the root of 9 + 4, about 3.6.
    enemies->AddGroupCoin(40, 2.5f, 2.5f, 0, 0);  // at (3, 2), 3.6 away: pulled
    enemies->AddGroupCoin(41, 6.5f, 0.5f, 0, 0);  // at (7, 0), 7 away: left alone
    // Gives the engine a frame length before the magnet is called by hand. At course speed 1 the
    // pull is 2 units per second, so one frame takes the coin from 3 to about 2.967.
    engine.Step(kFrame);
    enemies->GetCoinMagnetMove();
    // Toward (0, 2) by twice the course speed per second.
    EXPECT_NEAR(enemies->CoinObjList[0]->transform().position().x, 3 - 2 * engine.time().deltaTime(), 1e-4);
    EXPECT_NEAR(enemies->CoinObjList[0]->transform().position().y, 2, 1e-4);
    EXPECT_FLOAT_EQ(enemies->CoinObjList[1]->transform().position().x, 7);
}

TEST_F(EnemyManagerTest, FollowOffsetsCycleThroughRowsAndColumns) {
    Start();
    std::vector<int> rows, columns;
    for (int i = 0; i < 6; ++i) rows.push_back(static_cast<int>(std::lround(enemies->GetFollowOffsetY())));
    for (int i = 0; i < 6; ++i) columns.push_back(static_cast<int>(std::lround(enemies->GetFollowOffsetX())));
    // Rows come in pairs, 0 with 1 and 2 with 3, before starting over. Sorting inside each pair
    // leaves the order within it open but still fails if the pairs themselves are mixed up.
    std::sort(rows.begin(), rows.begin() + 2);
    std::sort(rows.begin() + 2, rows.begin() + 4);
    std::sort(rows.begin() + 4, rows.end());
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(columns, (std::vector<int>{-1, -2, -3, -4, -5, -1}));
}

TEST_F(EnemyManagerTest, LooksComeFromThePoolFitTheirCellsAndGoBackOnRelease) {
    // Gives types 3 and 40 the names of their looks. The director adds the folder in front
    // according to the kind of actor, which makes the paths checked below.
    Load(tables.obstacleList, "3,Rock_Large\n40,Coin_Bronze\n");
    engine::GameObject& art = engine.CreateGameObject("art");
    art.AddComponent<engine::SpriteRenderer>().size = {2, 1};
    art.SetActive(false);
    std::vector<std::string> asked;
    InstanceManager& pool = InstanceManager::Instance();
    // Stands in for loading from disk: it records each path asked for and answers with the same
    // picture, 2 x 1 in size, so the scales below can be worked out.
    pool.SetResourceLoader([&](std::string_view path) {
        asked.emplace_back(path);
        return &art;
    });
    enemies->Wire({.tables = tables,
                   .battle = *battle,
                   .distance = distance,
                   .looks = [&pool](std::string_view path) { return pool.GetFromResources(path); }});
    Start();
    enemies->AddObstacle(3, 0, 0);
    enemies->AddGroupCoin(40, 0, 0, 0, 0);
    EnemyObj* rock = enemies->EnemyObjList.at(0);
    ASSERT_NE(rock->resourceObject, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"Prefab/Obstacle/Rock_Large", "Prefab/Coin/Coin_Bronze",
                                               "Prefab/Effect/Coin_S"}))
        << "the coin's sparkle comes from the pool too";
    // Obstacle 3 covers 4 x 2 cells of 1 unit; its picture is 2 x 1.
    EXPECT_FLOAT_EQ(rock->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(rock->transform().localScale().y, 2);
    engine::GameObject* look = rock->resourceObject;
    EXPECT_TRUE(pool.IsHandedOut(*look));
    rock->Release();
    EXPECT_EQ(rock->resourceObject, nullptr);
    EXPECT_FALSE(pool.IsHandedOut(*look)) << "back in the pool";
    Frames(1);
    // Types and look are the same as before the release, so both the actor and its picture should
    // come back rather than new ones being made.
    enemies->AddObstacle(3, 0, 0);
    EXPECT_EQ(rock->resourceObject, look) << "the same look reused";
}

TEST_F(EnemyManagerTest, CoinPartyDropsTwoCoinsPerSecondAndATakenItemExtendsIt) {
    Start();
    battle->GameAbility.fAddGameItemTime = 0.5f;
    // The half second from the ability only counts through the rounding: int(1.0 + 0.5) is 1,
    // which gives 2 coins, and int(2.0 + 0.5) is 2, which gives 4.
    enemies->SetCoinParty(1.0f);  // 2 x int(1.5) = 2 coins
    EXPECT_EQ(enemies->icoinPartyMaxCnt, 2);
    EXPECT_EQ(enemies->CoinObjList.size(), 1u) << "the first coin at once";
    enemies->SetCoinParty(2.0f);  // + 2 x int(2.5) = 4 more, same shower
    EXPECT_EQ(enemies->icoinPartyMaxCnt, 6);
    // The shower waits here without losing coins: after a full second the list still holds one,
    // and the remaining five fall once the player is available again.
    player.available = false;
    Frames(60);
    EXPECT_EQ(enemies->CoinObjList.size(), 1u) << "held while the player is not available";
    player.available = true;
    Frames(120);
    EXPECT_EQ(enemies->CoinObjList.size(), 6u);
    EXPECT_FALSE(enemies->bCoinParty);
    EXPECT_EQ(enemies->icoinPartyMaxCnt, 0);
    EXPECT_TRUE(enemies->CoinObjList[0]->bCoinMove) << "party coins bob in";
    for (const CoinObj* c : enemies->CoinObjList) {
        const int type = static_cast<int>(c->m_ObjType);
        EXPECT_TRUE(type >= 40 && type <= 43) << type;
        // Placed like a pattern coin: filling the cell right of and below the drop point.
        const float lane = c->transform().position().y + 0.5f + 6 - 1;  // cells above slot 0's line
        // Undoes the placement to get back the lane: a coin in lane 3 has y = -5 + 3 - 0.5 = -2.5,
        // and -2.5 + 0.5 + 6 - 1 is 3 again.
        EXPECT_TRUE(lane == 3 || lane == 5 || lane == 7) << lane;
        // The drop point is the same for each coin, about 2.105, so the coins themselves stand at
        // about 2.605.
        EXPECT_NEAR(c->transform().position().x - 0.5f, -8 + 16 * 0.6f / 0.95f, 1e-4);
    }
}

TEST(EnemyObjTest, ObstaclePlacementByType) {
    struct Case {
        int type;
        float dx, dy, w, h;
    };
    // For most types dx and dy are half the width and height, which puts the obstacle's lower left
    // or upper left corner on its slot point: type 5 is 3 x 2 and gets 1.5 and 1. Type 11 is the
    // exception, 4 x 4 with offsets 4 and 0, so its offsets cannot be worked out from its size.
    const Case cases[] = {{1, 1, 1, 2, 2}, {5, 1.5f, 1, 3, 2}, {3, 2, 1, 4, 2}, {7, 2, 1.5f, 4, 3},
                          {8, 1, 1.5f, 2, 3}, {9, 1, 2, 2, 4}, {10, 2, 0.5f, 4, 1}, {11, 4, 0, 4, 4}};
    for (const Case& c : cases) {
        const auto p = EnemyObj::ObstaclePlacement(c.type);
        ASSERT_TRUE(p) << c.type;
        EXPECT_EQ((std::vector<float>{p->dx, p->dy, p->width, p->height}), (std::vector<float>{c.dx, c.dy, c.w, c.h}))
            << c.type;
        EXPECT_FALSE(p->y) << c.type;
    }
    // Type 13 carries a height of its own, which replaces the one from the slot. Type 14 has no
    // placement, and callers must test the result before using it.
    EXPECT_FLOAT_EQ(*EnemyObj::ObstaclePlacement(13)->y, 0.25f);
    EXPECT_FALSE(EnemyObj::ObstaclePlacement(14));
}

}  // namespace
}  // namespace zuli::testing
