/*
 * Tests how routines start, wait, stop and give back their memory. StartRoutine runs a coroutine
 * at once up to its first wait; the engine's steps then resume it, and disabling or destroying the
 * owner ends it. The coroutines report through references to a log or a counter, which must
 * outlive them, and the tests compare those after a given number of steps. The last two tests
 * count the frame pool's system allocations instead, where a frame is a coroutine's memory and not
 * a step of the engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineFramePool.h"

using namespace engine;

namespace {

struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() : object(engine.CreateGameObject("host")), host(object.AddComponent<Host>()) {}
    void Frames(int n) {
        // At 0.1 s a step, waits of 0.25 and 0.15 s end between two steps, so float rounding
        // cannot shift the step they end on.
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    }

    std::vector<std::string> log;
    // Stands before object and host because members are built in declaration order and both are
    // made from it.
    Engine engine;
    GameObject& object;
    Host& host;
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("a");
    co_await NextFrame();
    log.push_back("b");
    co_await NextFrame();
    log.push_back("c");
}

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenOnceAFrame) {
    host.StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Frames(1);
    EXPECT_EQ(log.back(), "b");
    Frames(1);
    EXPECT_EQ(log.back(), "c");
    // The routine ends in the resume that logs c and leaves the count without a further step.
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

Routine WaitBoth(std::vector<std::string>& log, float seconds) {
    co_await WaitSeconds(seconds);
    log.push_back("scaled");
}

Routine WaitReal(std::vector<std::string>& log, float seconds) {
    co_await WaitSecondsRealtime(seconds);
    log.push_back("unscaled");
}

TEST_F(RoutineTest, ScaledWaitsHoldInPauseWhileUnscaledWaitsRun) {
    engine.time().SetTimeScale(0);
    host.StartRoutine(WaitBoth(log, 0.25f));
    host.StartRoutine(WaitReal(log, 0.25f));
    Frames(2);
    EXPECT_TRUE(log.empty());
    Frames(1);  // 0.3 s of unscaled time
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled"}));
    // Far more than 0.25 s of unscaled time, yet the scaled wait does not move at scale 0.
    Frames(20);
    EXPECT_EQ(log.size(), 1u);
    engine.time().SetTimeScale(1);
    // The scaled wait has gained nothing so far: two steps give 0.2 s, below 0.25 s, and the third
    // gives 0.3 s.
    Frames(2);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.back(), "scaled");
}

TEST_F(RoutineTest, ZeroSecondWaitStillLastsAFrame) {
    host.StartRoutine(WaitBoth(log, 0));
    // Nothing is logged inside StartRoutine: a wait of 0 still suspends and resumes on the next
    // step.
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-start");
    co_await WaitSeconds(0.15f);
    log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log, bool& flag) {
    log.push_back("parent-start");
    // The child runs to its own wait at once, inside the parent's start.
    co_await Child(log);
    log.push_back("after-child");
    co_await WaitUntil([&] { return flag; });
    log.push_back("after-flag");
    // Resumes after the draw hook of the same step, so its entry follows the draw.
    co_await WaitEndOfFrame();
    log.push_back("end-of-frame");
}

TEST_F(RoutineTest, AwaitsChildRoutinesPredicatesAndEndOfFrame) {
    bool flag = false;
    std::vector<std::string> order;
    engine.SetDrawHook([&] { log.push_back("draw"); });
    host.StartRoutine(Parent(log, flag));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
    Frames(1);  // 0.1 s
    EXPECT_EQ(log.back(), "draw");
    log.clear();
    Frames(1);  // 0.2 s: the child ends, the parent goes on in the same resume
    EXPECT_EQ(log, (std::vector<std::string>{"child-end", "after-child", "draw"}));
    log.clear();
    // Setting the flag resumes nothing by itself; the predicate is tested in the next step, before
    // the draw.
    flag = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"after-flag", "draw", "end-of-frame"}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StopsByHandleAndWithTheOwnersDisableOrDestroy) {
    int a = 0, b = 0;
    RoutineHandle ha = host.StartRoutine(Forever(a));
    host.StartRoutine(Forever(b));
    Frames(2);
    // One tick from the start itself and one from each of the two steps: 1 + 2. By the same count
    // b reaches 1 + 4 further down.
    EXPECT_EQ(a, 3);
    host.StopRoutine(ha);
    EXPECT_FALSE(engine.routines().IsRunning(ha));
    Frames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);

    object.SetActive(false);
    Frames(2);
    EXPECT_EQ(b, 5);
    object.SetActive(true);  // stopped routines do not come back
    Frames(1);
    EXPECT_EQ(b, 5);

    int c = 0;
    host.StartRoutine(Forever(c));
    engine.Destroy(object);
    Frames(1);
    // The one tick came from StartRoutine; the destroy outside a step ended the routine before a
    // step could resume it.
    EXPECT_EQ(c, 1);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

Routine DestroysItsOwner(Engine& engine, GameObject& owner, int& after) {
    co_await NextFrame();
    engine.Destroy(owner);
    ++after;  // the owner lives until this resume is over
    co_await NextFrame();
    ++after;
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
    int after = 0;
    host.StartRoutine(DestroysItsOwner(engine, object, after));
    Frames(3);
    // The increment right after Destroy runs, but the one behind the next wait does not, since the
    // routine went with its owner.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(RoutineTest, InactiveComponentStartsNothing) {
    object.SetActive(false);
    int ticks = 0;
    EXPECT_FALSE(host.StartRoutine(Forever(ticks)));
    // Not even the part before the first wait ran.
    EXPECT_EQ(ticks, 0);
}

TEST_F(RoutineTest, FramesAreReusedOnceThePoolIsWarm) {
    int ticks = 0;
    // Warms the pool: these rounds may allocate, so the count is read after them.
    for (int i = 0; i < 4; ++i) {
        RoutineHandle h = host.StartRoutine(Forever(ticks));
        host.StopRoutine(h);
    }
    const size_t before = RoutineFramePool::systemAllocations();
    for (int i = 0; i < 100; ++i) {
        RoutineHandle h = host.StartRoutine(Forever(ticks));
        host.StopRoutine(h);
    }
    EXPECT_EQ(RoutineFramePool::systemAllocations(), before);
}

// As an actor's hit does: stops every routine of its owner, itself included, then ends.
Routine StopsItsOwner(Component& owner, int& ends) {
    co_await NextFrame();
    owner.StopAllRoutines();
    ++ends;
}

// As a note does: hides its own object as its last step.
Routine HidesItsOwner(GameObject& owner, int& ends) {
    co_await NextFrame();
    ++ends;
    owner.SetActive(false);
}

Routine EndsAfterAFrame(int& ends) {
    co_await NextFrame();
    ++ends;
}

TEST_F(RoutineTest, FramesComeBackHoweverTheRoutineEnds) {
    int ticks = 0, ends = 0;
    struct Case {
        const char* how;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"ends by itself", [&] { host.StartRoutine(EndsAfterAFrame(ends)); Frames(2); }},
        {"stops its owner's routines", [&] { host.StartRoutine(StopsItsOwner(host, ends)); Frames(2); }},
        {"hides its owner", [&] {
             // The run before left the object hidden, and an inactive owner starts nothing, so
             // without this the case would measure an empty run.
             object.SetActive(true);
             Frames(1);
             host.StartRoutine(HidesItsOwner(object, ends));
             Frames(2);
         }},
        {"owner deactivated", [&] {
             host.StartRoutine(Forever(ticks));
             object.SetActive(false);
             Frames(1);
             // Back on so that the next round can start a routine; the one just stopped does not
             // return.
             object.SetActive(true);
             Frames(1);
         }},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) c.run();
        const size_t before = RoutineFramePool::systemAllocations();
        // If a way of ending kept its memory, these rounds would need new memory and raise the
        // count.
        for (int i = 0; i < 50; ++i) c.run();
        EXPECT_EQ(RoutineFramePool::systemAllocations(), before) << c.how;
    }
}

}  // namespace
