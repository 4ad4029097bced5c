/*
 * Checks how the run picks its speed from the distance covered, and how extra speed, dashes and
 * the time factor alter the movement. SetSpeedData takes the stage for the current distance and
 * stores its speed and the distance at which the next one is due; PlayFrame advances the run and
 * changes stage once that point is reached. Some tests set the distance and call these methods
 * directly, others start a run and step the engine. The last test walks the shipped table instead
 * of the small one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/game/run/RunFixture.h"

namespace zuli::testing {
namespace {

using SpeedStageTest = RunFixture;

// Cells of 0.5 world units: stage ends at 5, 10 and 15 world units, then an open last stage.
TEST_F(SpeedStageTest, StageForDistanceFromTable) {
    struct Case {
        float distance;
        float speed;
        float next;
    };
    // The end of a stage belongs to the next one: 4.99 units are 9.98 cells and still stage 1,
    // while 5 units are 10 cells and give stage 2. A next distance of 0 means that no stage
    // follows.
    const Case cases[] = {
        {0, 2, 5}, {4.99f, 2, 5}, {5, 3, 10}, {9.9f, 3, 10}, {10, 4, 15}, {15, 5, 0}, {1000, 5, 0},
    };
    for (const auto& c : cases) {
        battle->fCurrentDistance = c.distance;
        battle->SetSpeedData();
        EXPECT_EQ(battle->SpeedMove, c.speed) << c.distance;
        EXPECT_EQ(battle->fNextSpeedDistance, c.next) << c.distance;
        EXPECT_EQ(battle->objectSpeed, c.speed) << c.distance;
    }
}

TEST_F(SpeedStageTest, ExtraSpeedInCellsAndRiseSpeedFromThirdStage) {
    battle->fCurrentDistance = 6;
    battle->SetSpeedData();
    EXPECT_EQ(player.moveDownSpeed, 0) << "stage 2 leaves the player's rise and fall alone";
    battle->SetChangeSpeed(2);  // two cells per second
    // The table speed counts in world units, the extra in cells: 3 + 2 * 0.5 = 4. The extra is
    // kept when the stage changes below.
    EXPECT_FLOAT_EQ(battle->objectSpeed, 3 + 2 * 0.5f);
    battle->fCurrentDistance = 11;
    battle->SetSpeedData();
    EXPECT_FLOAT_EQ(battle->objectSpeed, 4 + 2 * 0.5f);
    // The player gets the bare stage speed of 4, without the extra that makes the course run at 5.
    EXPECT_EQ(player.moveDownSpeed, 4);
    battle->SetObjectSpeed(10);  // a dash: cells per second
    EXPECT_FLOAT_EQ(battle->objectSpeed, 5);
    EXPECT_FLOAT_EQ(screen.bgSpeed, 0.5f);
}

TEST_F(SpeedStageTest, StagesChangeAsTheRunAdvancesAndTheLastStays) {
    StartRun();
    EXPECT_EQ(battle->SpeedMove, 2);
    float last = battle->SpeedMove;
    int changes = 0;
    // Covering 40 units takes about 5/2 + 5/3 + 5/4 + 25/5 = 10.4 s, so the limit of 30 s is there
    // for a run that hangs.
    for (int i = 0; i < 60 * 30 && battle->fCurrentDistance < 40; ++i) {
        // Read before the step, because a stage change overwrites it.
        const float due = battle->fNextSpeedDistance;
        engine.Step(kFrame);
        if (battle->SpeedMove != last) {
            ++changes;
            EXPECT_GE(battle->fCurrentDistance, due) << "a stage is taken once its distance is reached";
            last = battle->SpeedMove;
        }
    }
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(battle->SpeedMove, 5);
    EXPECT_EQ(battle->fNextSpeedDistance, 0);
}

TEST_F(SpeedStageTest, DashHoldsTheStageUntilItEnds) {
    for (bool fever : {false, true}) {
        // The first round leaves the distance at about 10, so the second has to be put back to
        // stage 1.
        battle->fCurrentDistance = 0;
        battle->SetSpeedData();
        (fever ? player.feverDash : player.dash) = true;
        battle->SetObjectSpeed(20);  // 10 world units per second
        for (int i = 0; i < 60; ++i) battle->PlayFrame(kFrame);
        EXPECT_GT(battle->fCurrentDistance, 5) << fever;
        EXPECT_EQ(battle->SpeedMove, 2) << fever;
        EXPECT_FLOAT_EQ(battle->objectSpeed, 10) << fever;
        player.dash = player.feverDash = false;
        // 60 frames at 10 units per second cover about 10 units, so this frame goes from stage 1
        // straight to stage 3 and skips speed 3.
        battle->PlayFrame(kFrame);
        EXPECT_EQ(battle->SpeedMove, 4) << "the stage of the distance reached, on the first frame after";
        EXPECT_EQ(battle->objectSpeed, 4) << fever;
    }
}

TEST_F(SpeedStageTest, GetMoveObjectScalesWithExtraTimeFactorAndStopsForEscape) {
    struct Case {
        bool available;
        float factor;
        float expected;
    };
    const Case cases[] = {{true, 1, 4}, {true, 0.25f, 1}, {true, 0, 0}, {false, 1, 0}};
    battle->objectSpeed = 4;
    for (const auto& c : cases) {
        player.available = c.available;
        battle->ExtraTimeFactor = c.factor;
        EXPECT_EQ(battle->GetMoveObject(), c.expected) << c.available << " " << c.factor;
    }
    battle->SetPlayer(nullptr);
    EXPECT_EQ(battle->GetMoveObject(), 0) << "no player";
}

TEST_F(SpeedStageTest, FramesMoveByTheScaledSpeedAndSkipWhileEscaping) {
    StartRun();
    const float before = battle->fCurrentDistance;
    battle->ExtraTimeFactor = 0.5f;
    battle->PlayFrame(0.5f);
    // Stage speed 2, factor 0.5 and a frame of 0.5 s give 0.5 units.
    EXPECT_FLOAT_EQ(battle->fCurrentDistance - before, 2 * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(enemies.lastTime, battle->fCurrentTime);
    player.available = false;
    const float at = battle->fCurrentDistance, time = battle->fCurrentTime;
    Frames(10);
    EXPECT_EQ(battle->fCurrentDistance, at);
    EXPECT_EQ(battle->fCurrentTime, time);
    player.available = true;
    Frames(1);
    EXPECT_GT(battle->fCurrentTime, time) << "a continue resumes the run routine by itself";
}

// A file that cannot be opened yields empty text, not an error; the caller's asserts on the parsed
// list have to catch it. Without ZULI_SOURCE_DIR the path starts at the working directory.
std::string ReadContent(const std::string& name) {
    const char* root = std::getenv("ZULI_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/content/Tables/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped speed table climbs stage by stage and ends in an open last stage.
TEST(ShippedSpeedTable, StagesRiseToAnOpenLastStage) {
    speedList list;
    ASSERT_TRUE(list.SetRow(ReadContent("speed.txt")).IsOk());
    ASSERT_FALSE(list.Data.empty());
    const float cell = 0.6f;
    float lastSpeed = 0;
    float d = 0;
    // The bound keeps a table whose ranges do not advance, or that has no open stage, from looping
    // for ever.
    for (int guard = 0; guard < 100; ++guard) {
        const speedRow* row = list.GetNextDistanceSpeed(d, cell);
        ASSERT_NE(row, nullptr);
        EXPECT_GT(row->speed, lastSpeed) << d;
        lastSpeed = row->speed;
        if (row->distance_max == 0) break;
        // A stage end belongs to the following stage, so looking it up yields the next row.
        d = static_cast<float>(row->distance_max) * cell;
    }
    EXPECT_EQ(list.GetNextDistanceSpeed(1e7f, cell), &list.Data.back().second);
    EXPECT_EQ(list.Data.back().second.distance_max, 0);
}

}  // namespace
}  // namespace zuli::testing
