/*
 * Runs float tweens on a stepped engine and compares the value, the handle's state and the order
 * of callbacks after each control call. One frame is 0.125 s, so a linear tween from 0 to 8 over 1
 * s gains 1 a frame and ends on the eighth. Callbacks made by Note append to the fixture's log,
 * which a test clears when only later events matter. Tweens on local variables capture them by
 * reference, so those tests bring them to an end before the locals go out of scope.
 */
#include <algorithm>
#include <functional>

#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

class TweenControlTest : public TweenTest {
protected:
    // 0 -> 8 over 1 s, linear, every callback noted.
    Tween Noted() {
        return ToValue(8, 1)
            .SetEase(Ease::Linear)
            .OnStart(Note("start"))
            .OnUpdate(Note("update"))
            .OnStepComplete(Note("step"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    }
};

TEST_F(TweenControlTest, KillLeavesTheValueOrRunsToTheEnd) {
    struct Case {
        bool complete;
        float value;
        Log log;
    };
    // Two frames bring the value to 2. A plain kill stops there and adds only "kill"; a completing
    // one first goes to 8 and raises a last update, step and complete, with the kill still at the
    // end.
    const Case cases[] = {
        {false, 2, {"start", "update", "update", "kill"}},
        {true, 8, {"start", "update", "update", "update", "step", "complete", "kill"}},
    };
    for (const auto& c : cases) {
        value = 0;
        log.clear();
        Tween t = Noted();
        Frames(2);
        t.Kill(c.complete);
        EXPECT_FLOAT_EQ(value, c.value) << "complete " << c.complete;
        EXPECT_EQ(log, c.log) << "complete " << c.complete;
        EXPECT_FALSE(t.IsActive());
        Frames(2);
        EXPECT_EQ(log, c.log) << "nothing after the kill";
    }
}

TEST_F(TweenControlTest, CompleteBeforeTheFirstStepPassesEveryCallback) {
    Tween t = Noted().SetLoops(2).SetDelay(5);
    // One call skips the 5 s delay and both loops: a single update at the end value, yet one step
    // for each loop.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_EQ(log, (Log{"start", "update", "step", "step", "complete", "kill"}));
}

TEST_F(TweenControlTest, CompleteWithoutAutoKillKeepsTheTweenForRestart) {
    Tween t = Noted().SetAutoKill(false);
    Frames(8);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Complete();  // already complete: nothing more
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 1);

    t.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 4);
    Frames(4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 1);  // once per life
    EXPECT_EQ(std::count(log.begin(), log.end(), "kill"), 0);
}

TEST_F(TweenControlTest, RewindGoesBackPausedAndSilentAndArmsTheDelay) {
    // The 0.25 s delay takes two frames, so six frames leave four of movement: value 4.
    Tween t = Noted().SetDelay(0.25f);
    Frames(6);
    EXPECT_FLOAT_EQ(value, 4);
    log.clear();
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(log.empty());
    // Were the tween still playing, these four frames would use up the delay and move the value to
    // 2.
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);  // the delay again
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(TweenControlTest, PauseHoldsAndPlayResumes) {
    Tween t = Noted();
    Frames(2);
    t.Pause();
    Frames(4);
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    t.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenControlTest, GotoJumpsWithoutCallbacksAndCompletesAtTheEnd) {
    Tween t = Noted().SetLoops(2, LoopType::Yoyo);
    // A loop lasts 1 s, so 1.25 s is a quarter into the second, backward loop: 8 - 2 = 6, with one
    // loop completed.
    t.Goto(1.25f);
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(log.empty());
    t.Goto(0.5f, true);
    EXPECT_FLOAT_EQ(value, 4);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5);
    log.clear();
    // 3 s lies past the total of 2 s, so the tween ends where the yoyo's second loop does, at 0.
    // Complete and kill are heard, but no update or step.
    t.Goto(3);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(log, (Log{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControlTest, DelayHoldsTheStartAndItsLeftoverCounts) {
    ToValue(8, 1).SetEase(Ease::Linear).SetDelay(0.3f).OnStart(Note("start"));
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(log.empty());
    // The third frame reaches 0.375 s, 0.075 s past the delay, and that remainder moves the value:
    // 0.075 x 8 = 0.6. 0.3 has no exact float, hence EXPECT_NEAR.
    Frames(1);
    EXPECT_EQ(log, (Log{"start"}));
    EXPECT_NEAR(value, 0.6f, 1e-5f);
}

TEST_F(TweenControlTest, RelativeAndFromEnds) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> set;
        // Read before a frame has run, after four frames and after eight. From() writes its start
        // at once (6, or 2 + 6 = 8 when relative), while From(0.0f) leaves the 2 alone until a
        // step; its half is (0 + 6) / 2 = 3.
        float atOnce, half, end;
    };
    // The value starts at 2; the tween is linear over 1 s with end 6.
    const Case cases[] = {
        {"plain", [](Tween&) {}, 2, 4, 6},
        {"relative", [](Tween& t) { t.SetRelative(); }, 2, 5, 8},
        {"from", [](Tween& t) { t.From(); }, 6, 4, 2},
        {"relative from", [](Tween& t) { t.SetRelative().From(); }, 8, 5, 2},
        {"from a value", [](Tween& t) { t.From(0.0f); }, 2, 3, 6},
    };
    for (const auto& c : cases) {
        value = 2;
        Tween t = ToValue(6, 1).SetEase(Ease::Linear);
        c.set(t);
        EXPECT_FLOAT_EQ(value, c.atOnce) << c.name;
        Frames(4);
        EXPECT_FLOAT_EQ(value, c.half) << c.name;
        Frames(4);
        EXPECT_FLOAT_EQ(value, c.end) << c.name;
    }
}

TEST_F(TweenControlTest, StaleHandlesAreHarmlessEvenWhenTheRecordIsReused) {
    Tween old = ToValue(8, 1);
    old.Kill();
    float other = 0;
    Tween fresh = tweens().To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase(Ease::Linear);
    old.Kill();
    old.Pause();
    old.Complete();
    // Had these reached fresh, the 2 s delay would hold other at 0 through the eight frames below.
    old.SetLoops(3).SetDelay(2).OnComplete(Note("stale"));
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Duration(), 0);
    Frames(8);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(fresh.IsActive());

    TweenHandle none;
    none.Kill();
    none.Restart();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenControlTest, ARecordTakenAgainStartsAsANewTween) {
    float other = 0;
    ToValue(8, 1)
        .SetEase(Ease::InBack)
        .SetRelative()
        .SetDelay(2)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUpdate(true)
        .SetAutoKill(false)
        .OnStart(Note("old start"))
        .OnUpdate(Note("old update"))
        .OnComplete(Note("old complete"))
        .Kill();
    log.clear();
    Frames(1);  // the killed record goes back to the pool
    Tween fresh = tweens().To([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    engine.time().SetTimeScale(0);
    Frames(2);
    EXPECT_EQ(other, 0) << "on scaled time, not the old record's unscaled time";
    engine.time().SetTimeScale(1);
    // OutQuad at half time gives 1 - 0.5 x 0.5 = 0.75.
    Frames(4);
    EXPECT_FLOAT_EQ(other, 0.75f) << "no delay; OutQuad, not the old ease";
    Frames(4);
    EXPECT_FLOAT_EQ(other, 1) << "to the value given, once";
    EXPECT_FALSE(fresh.IsActive()) << "killed at its end";
    EXPECT_TRUE(log.empty()) << "none of the old callbacks";
}

TEST_F(TweenControlTest, TargetsAreKilledCompletedAndAskedAfterTogether) {
    // Only the addresses of these ints matter: they are the keys by which tweens are grouped.
    int target = 0, other = 0;
    float v2 = 0;
    ToValue(8, 1).SetTarget(&target);
    tweens().To([&] { return v2; }, [&](float v) { v2 = v; }, 4, 1).SetTarget(&target).SetEase(Ease::Linear);
    ToValue(1, 1).SetTarget(&other).OnKill(Note("other killed"));
    EXPECT_TRUE(tweens().IsTweening(&target));
    Frames(2);
    EXPECT_EQ(tweens().Complete(&target), 2);
    EXPECT_FLOAT_EQ(v2, 4);
    EXPECT_FALSE(tweens().IsTweening(&target));
    EXPECT_TRUE(tweens().IsTweening(&other));
    EXPECT_EQ(tweens().Kill(&other), 1);
    EXPECT_EQ(log, (Log{"other killed"}));
    EXPECT_EQ(tweens().liveCount(), 0);
}

TEST_F(TweenControlTest, DelayedCallRunsOnceAfterItsDelay) {
    tweens().DelayedCall(0.5f, Note("called"));
    // 0.5 s is four frames: silent after three, called on the fourth and not again in the eight
    // that follow.
    Frames(3);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (Log{"called"}));
    Frames(8);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
