/*
 * Checks how sequences place tweens, intervals, callbacks and other sequences on one timeline, and
 * how that timeline is played, looped, rewound and jumped through. The tests build a sequence,
 * step the engine in frames of 1/8 s, and compare the tweened values and the callback log with
 * what the elapsed time calls for. Eight frames make one second, and most tweens are linear, so
 * the expected values are plain fractions of the way. Once a tween is inside a sequence, the
 * sequence drives it.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

class SequenceTest : public TweenTest {
protected:
    // Reads and writes v by reference, so the float must outlive the tween. The start is whatever
    // v holds when the tween begins, not an argument.
    Tween Linear(float& v, float end, float duration) {
        return tweens().To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    float a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SequenceTest, PlacesAppendJoinInsertAndIntervalsOnOneTimeline) {
    Sequence s = tweens().CreateSequence();
    s.Append(Linear(a, 1, 1))        // 0 .. 1
        .AppendInterval(0.5f)        // 1 .. 1.5
        .Append(Linear(b, 1, 1))     // 1.5 .. 2.5
        .Join(Linear(c, 2, 0.5f))    // 1.5 .. 2
        .Insert(0.25f, Linear(d, 1, 0.5f))  // 0.25 .. 0.75
        .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    struct Check {
        int frames;  // total, of 1/8 s
        float a, b, c, d;
    };
    // Frame 14 is 1.75 s: b is 0.25 s into its second, so 0.25, and c is halfway through its half
    // second, so 1 of 2. At frame 4, d is 0.25 s into its 0.5 s, so 0.5.
    const Check checks[] = {
        {4, 0.5f, 0, 0, 0.5f},
        {10, 1, 0, 0, 1},
        {14, 1, 0.25f, 1, 1},
        {20, 1, 1, 2, 1},
    };
    int done = 0;
    for (const auto& k : checks) {
        // The table holds totals, so each round runs just the frames since the last check.
        Frames(k.frames - done);
        done = k.frames;
        EXPECT_FLOAT_EQ(a, k.a) << "at frame " << k.frames;
        EXPECT_FLOAT_EQ(b, k.b) << "at frame " << k.frames;
        EXPECT_FLOAT_EQ(c, k.c) << "at frame " << k.frames;
        EXPECT_FLOAT_EQ(d, k.d) << "at frame " << k.frames;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(s.IsActive());
    // Finishing frees the children along with the sequence.
    EXPECT_EQ(tweens().liveCount(), 0);
}

TEST_F(SequenceTest, CallbacksFireInTimelineOrderOnTheirFrames) {
    Sequence s = tweens().CreateSequence();
    s.AppendCallback(Note("first"))
        .Append(Linear(a, 1, 0.5f).OnStart(Note("a starts")).OnComplete(Note("a done")))
        .AppendCallback(Note("after a"))
        .InsertCallback(0.25f, Note("quarter"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("last"))
        .OnStart(Note("start"))
        .OnComplete(Note("complete"));
    // A callback placed at time 0 fires in the first frame, after the sequence's own start and
    // before the tween beside it starts.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "first", "a starts"}));
    Frames(1);
    EXPECT_EQ(log.back(), "quarter");
    // At 0.5 s the tween's completion and the next callback fall due together; the tween finishes
    // first.
    Frames(2);
    EXPECT_EQ(log.back(), "after a");
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "first", "a starts", "quarter", "a done", "after a", "last",
                                             "complete"}));
}

TEST_F(SequenceTest, NestedDelayShiftsTheTweensPlace) {
    Sequence s = tweens().CreateSequence();
    s.Append(Linear(a, 1, 0.5f).SetDelay(0.5f)).Append(Linear(b, 1, 0.5f));
    // The child's delay takes up room on the timeline: 0.5 wait + 0.5 run + 0.5 for b.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(a, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesLeftTheValue) {
    GameObject& o = engine.CreateGameObject("mover");
    Sequence s = tweens().CreateSequence();
    // The second move must read its start when its turn comes. Had it taken x = 0 at creation, x
    // would be 1 and not 2 at the 1.5 s check.
    s.Append(tweens().LocalMove(o.transform(), {2, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(tweens().LocalMove(o.transform(), {2, 4, 0}, 1).SetEase(Ease::Linear));
    Frames(12);
    EXPECT_EQ(o.transform().localPosition(), (Vector3{2, 2, 0}));
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenFromTheirStart) {
    int halves = 0;
    Sequence s = tweens().CreateSequence();
    s.Append(Linear(a, 1, 1)).InsertCallback(0.5f, [&] { ++halves; }).SetLoops(3);
    // 1.5 s is halfway through the second loop, so the callback at 0.5 has fired in both loops.
    Frames(12);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(halves, 2);
    EXPECT_EQ(s.CompletedLoops(), 1);
    Frames(12);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(halves, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoRunsTheTimelineBackAndCallbacksFireBothWays) {
    Sequence s = tweens().CreateSequence();
    s.Append(Linear(a, 1, 1)).InsertCallback(0.5f, Note("half")).AppendCallback(Note("end")).SetLoops(2, LoopType::Yoyo);
    // 1.25 s is 0.25 s into the way back, so a is 0.75. The callback at the turning point fires
    // once, not once for each direction.
    Frames(10);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "end"}));
    Frames(6);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"half", "end", "half"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequencesNestInsideSequences) {
    Sequence inner = tweens().CreateSequence();
    inner.Append(Linear(b, 1, 0.5f)).Append(Linear(c, 1, 0.5f));
    Sequence outer = tweens().CreateSequence();
    outer.Append(Linear(a, 1, 0.5f)).Append(inner).AppendCallback(Note("end"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // A nested sequence still answers for its own length.
    EXPECT_FLOAT_EQ(inner.Duration(), 1);
    Frames(6);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // At 1 s, b has ended and c is just at its start.
    Frames(2);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FLOAT_EQ(c, 0);
    Frames(4);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    EXPECT_EQ(tweens().liveCount(), 0);
}

TEST_F(SequenceTest, RewindPutsEveryChildBackAndRestartPlaysAgain) {
    Sequence s = tweens().CreateSequence();
    // Without this auto-kill setting the sequence would be gone on completion, with nothing left
    // to rewind.
    s.Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetAutoKill(false).OnComplete(Note("complete"));
    Frames(8);
    EXPECT_TRUE(s.IsComplete());
    s.Rewind();
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FALSE(s.IsPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0);
    s.Restart();
    Frames(6);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // The second run has reached 0.75 s of 1 s, so it has not completed again.
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(SequenceTest, CountInOfScalesFromAGivenStartHoldsInPause) {
    GameObject& label = engine.CreateGameObject("label");
    std::string text;
    Sequence s = tweens().CreateSequence();
    for (const char* step : {"3", "2", "1", "GO"}) {
        // The step is captured by value because the loop variable changes; text is captured by
        // reference so the test can see it.
        s.AppendCallback([&text, step] { text = step; })
            .Append(tweens().Scale(label.transform(), 1.0f, 0.5f).From(Vector3{2.2f, 2.2f, 2.2f}).SetEase(Ease::OutBounce));
    }
    s.OnComplete(Note("go"));
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    // 0.5 s is the border between the first two steps: the second one's callback and its From
    // scale have already taken over.
    Frames(4);
    EXPECT_EQ(text, "2");
    EXPECT_FLOAT_EQ(label.transform().localScale().x, 2.2f);  // the next step starts where the last ended
    engine.time().SetTimeScale(0);
    Frames(20);
    EXPECT_EQ(text, "2");
    engine.time().SetTimeScale(1);
    // 4 + 11 frames make 1.875 s, one frame short of the end; the 20 held frames count for
    // nothing.
    Frames(11);
    EXPECT_EQ(text, "GO");
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"go"}));
    EXPECT_EQ(label.transform().localScale(), Vector3::One());
}

TEST_F(SequenceTest, GotoDrawsTheTimelineBothWaysWithoutCallbacks) {
    b = 5;
    Sequence s = tweens().CreateSequence();
    s.Append(Linear(a, 1, 1)).AppendCallback(Note("between")).Append(Linear(b, 7, 1).OnStart(Note("b starts")));
    // 1.5 s is halfway through b's run from 5 to 7, so 6.
    s.Goto(1.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 6);
    // Going back before b's place restores the value it had before it started.
    s.Goto(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 5);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    // Plays from 0.5 s to 1.5 s, across the callback at 1 s.
    Frames(8);
    EXPECT_EQ(log, (std::vector<std::string>{"between"}));  // b started during the Goto
    EXPECT_FLOAT_EQ(b, 6);
}

TEST_F(SequenceTest, RefusesTweensThatAreNotFreshAndItself) {
    Tween running = Linear(a, 1, 1);
    Frames(1);
    Sequence s = tweens().CreateSequence();
    // The running tween, the sequence itself and the empty handle are skipped without taking up
    // time or breaking the chain, so b starts at 0.
    s.Append(running).Append(s).Append(TweenHandle{}).Append(Linear(b, 1, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_TRUE(running.IsPlaying());  // still its own tween
    // One frame before the refused Append and four after it: 5/8.
    EXPECT_FLOAT_EQ(a, 0.625f);
}

TEST_F(SequenceTest, ControlsOnANestedTweenDoNothing) {
    Tween child = Linear(a, 1, 1);
    Sequence s = tweens().CreateSequence();
    s.Append(child);
    // A nested tween belongs to its sequence, so these calls must neither stop it nor move it;
    // killing the sequence does end it.
    child.Kill();
    child.Complete();
    child.Pause();
    Frames(4);
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_FLOAT_EQ(a, 0.5f);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
}

}  // namespace
