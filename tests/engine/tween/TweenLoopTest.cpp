/*
 * Checks how looping tweens behave over time: the value and loop count part-way, the value at
 * rest, the order of callbacks, and loops without end. Tests start a tween on the fixture's value
 * and advance it in frames of 1/8 s, so a loop of 1 s takes 8 frames.
 */
#include <cmath>

#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

TEST_F(TweenTest, LoopsGiveKnownValuesAtKnownTimes) {
    struct Case {
        LoopType type;
        int loops;
        int frames;  // of 1/8 s
        float expected;
        int completedLoops;
    };
    // 0 -> 8 over 1 s, linear.
    const Case cases[] = {
        {LoopType::Restart, 3, 4, 4, 0},
        {LoopType::Restart, 3, 12, 4, 1},
        {LoopType::Restart, 3, 18, 2, 2},
        {LoopType::Yoyo, 3, 10, 6, 1},
        {LoopType::Yoyo, 3, 14, 2, 1},
        {LoopType::Yoyo, 3, 20, 4, 2},
        {LoopType::Incremental, 3, 12, 12, 1},
        {LoopType::Incremental, 3, 20, 20, 2},
    };
    for (const auto& c : cases) {
        value = 0;
        Tween t = ToValue(8, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Frames(c.frames);
        const char* name = c.type == LoopType::Restart ? "restart" : c.type == LoopType::Yoyo ? "yoyo" : "incremental";
        EXPECT_FLOAT_EQ(value, c.expected) << name << " after " << c.frames << " frames";
        EXPECT_EQ(t.CompletedLoops(), c.completedLoops) << name << " after " << c.frames << " frames";
        // With 3 loops of 8 frames the tween is still running here, and would go on writing to
        // value during the next case.
        t.Kill();
    }
}

TEST_F(TweenTest, FinishedLoopsLandOnTheirEnds) {
    struct Case {
        LoopType type;
        int loops;
        float expected;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 8},
        {LoopType::Yoyo, 2, 0},
        {LoopType::Yoyo, 3, 8},
        {LoopType::Incremental, 3, 24},
    };
    for (const auto& c : cases) {
        value = 0;
        Tween t = ToValue(8, 1).SetEase(Ease::InOutQuad).SetLoops(c.loops, c.type);
        // Yoyo rests at 0 after an even number of loops and at 8 after an odd one.
        Frames(8 * c.loops);
        EXPECT_FLOAT_EQ(value, c.expected) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_FALSE(t.IsActive()) << static_cast<int>(c.type) << " x" << c.loops;
    }
}

TEST_F(TweenTest, EachLoopEndCallsStepCompleteThenTheLastCompletes) {
    ToValue(1, 0.5f)
        .SetLoops(3)
        .OnStart(Note("start"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // Three loops of 0.5 s take 1.5 s, which is 12 frames.
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, EndlessLoopsRunOnAndCompleteAtTheEndOfTheirLoop) {
    int steps = 0;
    Tween t = ToValue(8, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    EXPECT_TRUE(std::isinf(t.Duration()));
    // 84 frames are 10.5 loops, so the value is half-way through loop 10.
    Frames(8 * 10 + 4);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(t.CompletedLoops(), 10);
    EXPECT_EQ(steps, 10);
    EXPECT_TRUE(t.IsPlaying());

    // An endless tween has no final end, so completing it finishes the loop under way and counts
    // that as one more step.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 8);  // loop 10 runs forwards
    EXPECT_EQ(steps, 11);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EndlessTweenOfNoDurationPlaysOnce) {
    int completes = 0;
    ToValue(3, 0).SetLoops(-1).OnComplete([&] { ++completes; });
    Frames(2);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens().liveCount(), 0);
}

}  // namespace
