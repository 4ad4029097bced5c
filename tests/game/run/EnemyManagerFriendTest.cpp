/*
 * Tests how EnemyManager sends companions into a run: when a round is due, which companion the
 * level table picks, where it appears, how followers are counted and placed, and what the end of a
 * run clears. SetUp wires the manager to small tables and a BattleManager whose fields are set
 * directly, so no full run is started. A test calls Start and then either moves time with RunUntil
 * or spawns with AddFriend and SetTrigger. Released actors stay in friendObjList for reuse, so the
 * tests look through InPlay, which leaves them out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/FriendObj.h"
#include "game/actors/ItemObj.h"
#include "game/data/TableManager.h"
#include "game/run/BattleManager.h"
#include "game/run/EnemyManager.h"
#include "tests/game/run/RunFixture.h"

namespace zuli::testing {
namespace {

// The director's companions over a play area 12 units high centred on 0, with only the
// companion rounds switched on, driven through SetTime as the run controller does.
class EnemyManagerFriendTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle = &engine.CreateGameObject("battle").AddComponent<BattleManager>();
        enemies = &engine.CreateGameObject("enemies").AddComponent<EnemyManager>();
        battle->m_Player = &player;
        battle->m_WidthLeft = -8;
        battle->m_WidthRight = 8;
        // The playing flag is set by hand because these tests do not go through the battle's own
        // start.
        battle->m_GamePlaying = true;
        enemies->Wire({.tables = tables, .battle = *battle});
        enemies->SetMoveRect(0, 12, 0);
        enemies->MissilePattern = false;
        enemies->ObstaclePattern = false;
        // Rounds 0 to 2 send the seahorse 3 or 4 s apart; from round 3 on the clownfish, 7 s apart.
        Load(tables.friendLevelList, "1,0,2,3,5,11,1\n2,3,0,7,8,12,1\n");
        Load(tables.friendResList, "11,Seahorse\n12,Clownfish\n");
    }

    // A fatal assertion in a helper leaves only the helper. The test is marked as failed but runs
    // on.
    void Load(BaseTableList& list, const char* text) {
        const TableResult r = list.SetRow(text);
        ASSERT_TRUE(r.IsOk()) << r.Error();
    }

    // Initialize comes first: it hands over the player, and the pattern then starts at run time 0.
    void Start() {
        enemies->Initialize(&player);
        enemies->StartMissilePattern(0);
    }

    // Companions swimming in (loaded, not released).
    std::vector<FriendObj*> InPlay() const {
        // The Die state marks a released actor, which may still be in the list.
        std::vector<FriendObj*> out;
        for (FriendObj* f : enemies->friendObjList)
            if (f->State != FriendAnimatorState::Die) out.push_back(f);
        return out;
    }

    struct Arrival {
        float time;
        int id;
        float next;  // when the next round is due
    };
    // Run time in steps of 0.1 s up to `until`, noting each companion as it swims in.
    std::vector<Arrival> RunUntil(float until) {
        std::vector<Arrival> out;
        // Companions already in play when the call begins are not counted as arrivals.
        size_t seen = InPlay().size();
        for (int i = 1; static_cast<float>(i) * 0.1f <= until; ++i) {
            // The time is worked out from the step number, not summed, so rounding errors do not
            // build up. It starts from 0.1 on each call.
            const float t = static_cast<float>(i) * 0.1f;
            enemies->SetTime(t);
            const auto now = InPlay();
            // SetTime has already drawn the following round by now, so the third value is when the
            // next one is due, not when this one was.
            if (now.size() > seen) out.push_back({t, now.back()->friendIdx, enemies->fNextFriendPatternTime});
            seen = now.size();
        }
        return out;
    }

    engine::Engine engine;
    TableManager tables;
    FakePlayer player;
    BattleManager* battle = nullptr;
    EnemyManager* enemies = nullptr;
};

TEST_F(EnemyManagerFriendTest, TheLevelTableDecidesWhenAndWhichCompanionSwimsIn) {
    engine.random().Seed(7);
    Start();
    const float first = enemies->fNextFriendPatternTime;
    // The seed fixes the draw, but either whole second is accepted so that the test does not
    // depend on the generator's sequence.
    EXPECT_TRUE(first == 3 || first == 4) << "a whole number of seconds from 3 up to, not including, 5: " << first;
    // Even if each early draw is 4 s, the fifth companion comes after about 27 s, so 40 s is
    // enough.
    const auto arrivals = RunUntil(40);
    ASSERT_GE(arrivals.size(), 5u);
    std::vector<int> ids;
    for (const Arrival& a : arrivals) ids.push_back(a.id);
    // Rounds 0, 1 and 2 use the first row, and from round 3 on the second row applies.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 5), (std::vector<int>{11, 11, 11, 12, 12}));
    EXPECT_GT(arrivals[0].time, first) << "the first round once its time has passed";
    // Time moves in steps of 0.1 s, so a round can come up to one step late. The extra 1e-3 allows
    // for float rounding.
    EXPECT_LE(arrivals[0].time, first + 0.1f + 1e-3f);
    for (size_t i = 0; i < 2; ++i) {
        const float gap = arrivals[i].next - arrivals[i].time;
        EXPECT_TRUE(std::fabs(gap - 3) < 1e-3 || std::fabs(gap - 4) < 1e-3) << "round " << i + 1 << " gap " << gap;
    }
    // The time after round 3 comes from the row of round 3 already.
    EXPECT_NEAR(arrivals[2].next - arrivals[2].time, 7, 1e-3);
    // Later gaps stay at 7 because the range from 7 up to, not including, 8 holds a single whole
    // number.
    EXPECT_NEAR(arrivals[3].next - arrivals[3].time, 7, 1e-3);
    for (size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_GT(arrivals[i].time, arrivals[i - 1].next) << "no round before its time";

    // The engine has not been stepped, so the companion is still exactly where it was placed.
    const FriendObj& f = *InPlay().front();
    EXPECT_FLOAT_EQ(f.transform().position().x, 8) << "at the right edge";
    EXPECT_FLOAT_EQ(f.transform().position().y, enemies->FriendStartPos.y - enemies->FriendStartPos.z);
    EXPECT_EQ(f.MoveState, FriendMoveState::Move);
}

TEST_F(EnemyManagerFriendTest, CompanionsAndTriggerItemsSwimInAtTheMiddleOfThePlayArea) {
    struct Area {
        float centerY, height;
    };
    // The areas vary the centre and the height separately, so a start position tied to a fixed
    // height would fail in the last one.
    for (const Area a : {Area{0, 12}, Area{2, 12}, Area{-1, 7.2f}}) {
        enemies->SetMoveRect(a.centerY, a.height, 0);
        Start();
        ASSERT_TRUE(enemies->AddFriend(11));
        EXPECT_FLOAT_EQ(InPlay().back()->transform().position().y, a.centerY) << a.centerY << ", " << a.height;
        // The item gets the same three start values as a companion, and so must land on the same
        // line.
        enemies->AddItem(52, enemies->FriendStartPos.x, enemies->FriendStartPos.y, enemies->FriendStartPos.z, 1);
        ASSERT_FALSE(enemies->ItemObjList.empty());
        EXPECT_FLOAT_EQ(enemies->ItemObjList.back()->transform().position().y, a.centerY) << "a trigger's item";
        // Each area begins with empty lists, so back() is the object spawned for that area.
        enemies->Release();
    }
}

TEST_F(EnemyManagerFriendTest, ACompanionWithoutARowSpawnsNothingAndLeavesNoActorInPlay) {
    Start();
    EXPECT_FALSE(enemies->AddFriend(99));
    EXPECT_TRUE(InPlay().empty());
    // The failed call may already have taken an actor, which then has to be inactive and not left
    // standing in the scene.
    for (const FriendObj* f : enemies->friendObjList) EXPECT_FALSE(f->gameObject().activeSelf());
    ASSERT_TRUE(enemies->AddFriend(12));
    EXPECT_EQ(enemies->friendObjList.size(), 1u) << "the released actor is taken again";
    EXPECT_EQ(InPlay().front()->friendIdx, 12);

    // A round drawing an id without a row still counts and draws its next time.
    TableManager lonely;
    // The range 2 to 3 always draws 2 s, so in steps of 0.1 s the rounds come at about 2.1, 4.2,
    // 6.3 and 8.4, four of them within 10 s. Rounds that failed to count would leave the counter
    // at 0.
    Load(lonely.friendLevelList, "1,0,0,2,3,99,1\n");
    enemies->Release();
    enemies->Wire({.tables = lonely, .battle = *battle});
    Start();
    RunUntil(10);
    EXPECT_TRUE(InPlay().empty());
    EXPECT_GE(enemies->iFriendRoundCnt, 4);
}

TEST_F(EnemyManagerFriendTest, ACompanionTriggerSendsItsDrawnCompanion) {
    // The third column is the companion to send: 12 for trigger 93 and none for trigger 94.
    Load(tables.triggerList, "93,3,12,1,1\n94,3,0,1,1\n");
    Start();
    enemies->SetTrigger(94);
    EXPECT_TRUE(InPlay().empty()) << "a drawn 0 sends none";
    enemies->SetTrigger(93);
    ASSERT_EQ(InPlay().size(), 1u);
    EXPECT_EQ(InPlay().front()->friendIdx, 12);
}

TEST_F(EnemyManagerFriendTest, FollowOffsetsDrawEachValueOnceBeforeAnyRepeats) {
    engine.random().Seed(3);
    Start();
    // The second run repeats all the checks, which shows that Release and Start reset the draws.
    for (int run = 0; run < 2; ++run) {
        // Rows come in pairs {0, 1}, {2, 3}, {0, 1}, ... each pair in some order.
        for (int pair = 0; pair < 12; ++pair) {
            std::vector<int> rows;
            for (int i = 0; i < 2; ++i) {
                const float y = enemies->GetFollowOffsetY();
                // The jitter is at most half a row, so rounding gives back the row that was drawn.
                const int row = static_cast<int>(std::lround(y));
                EXPECT_LE(std::fabs(y - static_cast<float>(row)), 0.5f) << "a jitter of at most half a row";
                rows.push_back(row);
            }
            // The order inside a pair is random, so it is sorted before comparing. A value drawn
            // twice would still show, as {0, 0} for example.
            std::sort(rows.begin(), rows.end());
            const int base = pair % 2 == 0 ? 0 : 2;
            EXPECT_EQ(rows, (std::vector<int>{base, base + 1})) << "run " << run << " pair " << pair;
        }
        // Columns come in a fixed order from -1 to -5 and then start over. Twelve draws stop after
        // the second column of the third pass, so the next run would begin at -3 if Release and
        // Start did not reset it.
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(std::lround(enemies->GetFollowOffsetX()), -1 - i % 5) << "run " << run << " draw " << i;
        // The next run starts from the first row and column again, whatever was left in the bags.
        enemies->GetFollowOffsetY();
        // The 24 row draws above end on a whole pair, and the extra one has just opened another,
        // so the reset happens with a pair half used.
        enemies->Release();
        Start();
    }
}

TEST_F(EnemyManagerFriendTest, FollowersAreTheRescuedCompanionsStillInPlay) {
    Start();
    for (int id : {11, 12, 11}) ASSERT_TRUE(enemies->AddFriend(id));
    EXPECT_EQ(enemies->FriendFollowerCount(), 0) << "none rescued yet";
    engine::Transform& target = engine.CreateGameObject("player").transform();
    // The list is copied once, so the indexes keep meaning the same companions after one of them
    // is released.
    const auto swimming = InPlay();
    // Giving a companion a target to follow is what makes it count as rescued.
    swimming[0]->SetPlayerObj(target);
    swimming[2]->SetPlayerObj(target);
    EXPECT_EQ(enemies->FriendFollowerCount(), 2);
    swimming[0]->SetPlayerObj(target);
    EXPECT_EQ(enemies->FriendFollowerCount(), 2) << "a second rescue of the same one counts once";
    swimming[2]->Release();
    EXPECT_EQ(enemies->FriendFollowerCount(), 1) << "a released companion no longer follows";
}

TEST_F(EnemyManagerFriendTest, TheEndOfTheRunDestroysTheCompanionsAndRestartsTheRounds) {
    engine.random().Seed(11);
    Start();
    RunUntil(20);
    ASSERT_GE(enemies->friendObjList.size(), 3u);
    // The addresses are taken before Release, since the list is empty afterwards. They are only
    // compared later, not followed, because the objects are gone by then.
    std::vector<engine::GameObject*> objects;
    for (FriendObj* f : enemies->friendObjList) objects.push_back(&f->gameObject());
    enemies->Release();
    EXPECT_TRUE(enemies->friendObjList.empty());
    EXPECT_EQ(enemies->iFriendRoundCnt, 0);
    EXPECT_EQ(enemies->fNextFriendPatternTime, 0);
    // Destroyed objects leave the engine's roots during a step, so one is run before looking.
    engine.Step(0.02f);
    for (engine::GameObject* g : objects)
        EXPECT_EQ(std::count(engine.roots().begin(), engine.roots().end(), g), 0) << "destroyed";

    Start();
    // The first round is due after 3 or 4 s, so 5 s are enough to see it.
    const auto arrivals = RunUntil(5);
    ASSERT_FALSE(arrivals.empty());
    EXPECT_EQ(arrivals.front().id, 11) << "the next run starts at round 0 again";
}

}  // namespace
}  // namespace zuli::testing
