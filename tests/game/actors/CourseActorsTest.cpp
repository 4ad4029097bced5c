/*
 * Checks how course actors place themselves, swing and give warning of missiles, with the course
 * and the receiver of missiles replaced by small fakes. An actor gets its Course before its load
 * or set call, and its position is then read at once or after a number of 0.02 s frames. The
 * receiver collects what a warning rail hands over, which shows when that happened and how often.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyMove.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/IActorCourse.h"
#include "game/actors/MissileRail.h"
#include "game/data/triggerList.h"

namespace zuli {
namespace {

// A course at rest with its edges at -8 and 8. Actors hold a pointer to it, so a test that changes
// playing reaches them while they run.
struct FakeCourse : IActorCourse {
    float speed = 0;
    bool playing = true;
    float GetMoveObject() const override { return speed; }
    float WidthLeft() const override { return -8; }
    float WidthRight() const override { return 8; }
    bool IsGamePlaying() const override { return playing; }
};

// Takes the rail's hand-over in place of a real owner. It keeps every call, so a second launch
// would show as a second entry, and it is the one that switches the rail off.
struct Launches : IMissileRailOwner {
    struct Launch {
        BaseObj::ObjEnemyType type;
        engine::Vector3 position;
        int triggerIdx;
    };
    std::vector<Launch> launched;
    void SetMissileDeleteObj(MissileRail& rail, BaseObj::ObjEnemyType type, engine::Vector3 position,
                             int triggerIdx) override {
        rail.gameObject().SetActive(false);
        launched.push_back({type, position, triggerIdx});
    }
};

class CourseActorsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50;

    EnemyObj& NewEnemy() {
        auto& e = engine.CreateGameObject("enemy").AddComponent<EnemyObj>();
        e.Course = &course;
        return e;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    engine::Engine engine;
    FakeCourse course;
};

TEST_F(CourseActorsTest, LoadersPlaceByType) {
    triggerList triggers;
    // Supplies the row for trigger 91 that the trigger missile case asks for.
    ASSERT_TRUE(triggers.SetRow("91,1,6,1,2\n").IsOk());
    struct Case {
        const char* name;
        void (*load)(EnemyObj&, const triggerList&);
        float x, y;
    };
    // With cells of 0.5, obstacle 3 is 2 wide and 1 high, and its middle lies half of that right
    // of and below 10, 2, at 11, 1.5. The trigger missile moves 2 x 0.5, from 8 to 9. The lambdas
    // must capture nothing to convert to plain function pointers, so the table comes in as an
    // argument.
    const Case cases[] = {
        {"obstacle 3 covers 4 x 2 cells below its slot point",
         [](EnemyObj& e, const triggerList&) { e.LoadObstacleActor(3, {10, 2, 0}, 0.5f); }, 11, 1.5f},
        {"obstacle 13 stands at 0.25 whatever its slot",
         [](EnemyObj& e, const triggerList&) { e.LoadObstacleActor(13, {10, 4, 0}, 0.5f); }, 11, 0.25f},
        {"unknown obstacle keeps its slot point",
         [](EnemyObj& e, const triggerList&) { e.LoadObstacleActor(20, {10, 4, 0}, 0.5f); }, 10, 4},
        {"timed missile is a hurdle 0.67 lower",
         [](EnemyObj& e, const triggerList& t) { e.LoadEnemyActor(BaseObj::ObjEnemyType::MissileFix, {8, 1, 0}, 0, 0.5f, &t); },
         8, 1 - 0.67f},
        {"trigger missile of look 2 stands 2 cells right",
         [](EnemyObj& e, const triggerList& t) { e.LoadEnemyActor(BaseObj::ObjEnemyType::MissileAuto, {8, 1, 0}, 91, 0.5f, &t); },
         9, 1},
        {"goal 5 above its point", [](EnemyObj& e, const triggerList&) { e.LoadGoalObstacleActor({30, 0, 0}); }, 30, 5},
    };
    for (const Case& c : cases) {
        EnemyObj& e = NewEnemy();
        c.load(e, triggers);
        EXPECT_FLOAT_EQ(e.transform().position().x, c.x) << c.name;
        EXPECT_FLOAT_EQ(e.transform().position().y, c.y) << c.name;
        EXPECT_EQ(e.State, EnemyObj::EnemyState::Idle) << c.name;
        ASSERT_NE(e.movement, nullptr) << c.name;
    }
}

TEST_F(CourseActorsTest, SwingingObstaclesTurnBackAtNinetyDegrees) {
    EnemyObj& e = NewEnemy();
    e.LoadObstacleActor(11, {0, 0, 0}, 0.5f);
    struct Step {
        int frames;
        float angle;
        bool growing;
    };
    // 90 degrees a second from -90: 0 after 1 s, turns at 90 after 2 s, 45 after 2.5 s, turns at
    // -90 after 4 s, -45 after 4.5 s. The frame that crosses a limit may fall either side of it.
    const Step steps[] = {{50, 0, true}, {75, 45, false}, {100, -45, true}};
    for (const Step& s : steps) {
        // The same enemy swings on from step to step, so the counts add up: 50, 125 and 225 frames
        // are 1, 2.5 and 4.5 s.
        Frames(s.frames);
        // One frame turns it 1.8 degrees, which the tolerance of 2 just covers.
        EXPECT_NEAR(e.movement->fZ, s.angle, 2) << s.frames;
        EXPECT_EQ(e.movement->Euler, s.growing) << s.frames;
        // Compared unwrapped: at -45 the transform must give -45, not 315.
        EXPECT_FLOAT_EQ(e.transform().localEulerAngles().z, e.movement->fZ);
    }
}

TEST_F(CourseActorsTest, AimedWarningFollowsItsTargetForTwoSecondsThenHoldsAndLaunches) {
    auto& target = engine.CreateGameObject("player").transform();
    target.SetPosition({-4, 1, 0});
    auto& rail = engine.CreateGameObject("rail").AddComponent<MissileRail>();
    rail.Course = &course;
    Launches owner;
    rail.SetMissileAuto(&target, 91, &owner);
    // The rail stands 0.8 above its target, 1 + 0.8 = 1.8, and level with the fake course's right
    // edge at 8.
    EXPECT_FLOAT_EQ(rail.transform().position().y, 1.8f);
    EXPECT_FLOAT_EQ(rail.transform().position().x, 8);
    target.SetPosition({-4, 2, 0});
    Frames(90);
    EXPECT_FLOAT_EQ(rail.transform().position().y, 2.8f) << "following while it blinks";
    // 105 frames are 2.1 s, past the two seconds of following, so the target's drop to -3 must no
    // longer move the rail.
    Frames(15);
    target.SetPosition({-4, -3, 0});
    Frames(5);
    EXPECT_FLOAT_EQ(rail.transform().position().y, 2.8f) << "holding its last height";
    EXPECT_TRUE(owner.launched.empty());
    // The launch falls between frame 110 and frame 155, that is between 2.2 and 3.1 s.
    Frames(45);
    ASSERT_EQ(owner.launched.size(), 1u);
    EXPECT_EQ(owner.launched[0].type, BaseObj::ObjEnemyType::MissileAuto);
    EXPECT_FLOAT_EQ(owner.launched[0].position.y, 2.8f);
    EXPECT_EQ(owner.launched[0].triggerIdx, 91);
    Frames(200);
    EXPECT_EQ(owner.launched.size(), 1u) << "handed over once";
}

TEST_F(CourseActorsTest, WarningHandsOverAtOnceWhenTheRunStopsPlaying) {
    auto& rail = engine.CreateGameObject("rail").AddComponent<MissileRail>();
    rail.Course = &course;
    Launches owner;
    // There is no target here: the rail keeps the height it is given, and -2 comes through without
    // the 0.8 added for an aimed one.
    rail.SetMissileFix(nullptr, {8, -2, 0}, 0, &owner);
    Frames(10);
    EXPECT_TRUE(owner.launched.empty());
    // Only 0.2 s have passed and nothing was launched, so a hand-over on the very next frame comes
    // from the stopped run, not from the warning's own time.
    course.playing = false;
    Frames(1);
    ASSERT_EQ(owner.launched.size(), 1u);
    EXPECT_EQ(owner.launched[0].type, BaseObj::ObjEnemyType::MissileFix);
    EXPECT_FLOAT_EQ(owner.launched[0].position.y, -2);
}

}  // namespace
}  // namespace zuli
