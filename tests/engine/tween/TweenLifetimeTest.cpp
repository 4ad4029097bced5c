/*
 * Checks how long tweens live and what may happen to them while a frame is being stepped. Tweens
 * on a transform or linked to an object must die with that object and must not touch it again.
 * Callbacks may kill, start or restart tweens, their own included, in the middle of a step. The
 * rest covers scaled and unscaled time, reuse of the record pool, and the values that punches,
 * shakes, rotations, vectors and colours pass through. Many tests end by checking that no live
 * tween is left behind.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Counts writes so a test can tell that nothing reached a dead object.
struct Gauge : Component {
    float level = 0;
    int writes = 0;
    void Set(float v) {
        level = v;
        ++writes;
    }
};

TEST_F(TweenTest, ScaledTweensHoldAtTimeScaleZeroWhileUnscaledOnesRun) {
    float real = 0;
    ToValue(8, 1).SetEase(Ease::Linear);
    tweens().To([&] { return real; }, [&](float v) { real = v; }, 8, 1).SetEase(Ease::Linear).SetUpdate(true);
    Sequence s = tweens().CreateSequence();
    // Due at 0.375 s, the third frame, which falls while the time scale is 0; it can fire because
    // the sequence runs on unscaled time.
    s.AppendInterval(0.375f).AppendCallback(Note("unscaled sequence")).SetUpdate(true);
    Frames(2);
    engine.time().SetTimeScale(0);
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_FLOAT_EQ(real, 4);
    EXPECT_EQ(log, (Log{"unscaled sequence"}));
    engine.time().SetTimeScale(0.5f);
    // Two frames at half speed advance the scaled tween by one frame's worth, from 2 to 3, and the
    // unscaled one by two.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_FLOAT_EQ(real, 6);
}

TEST_F(TweenTest, TransformTweensDieWithTheirObject) {
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent);
    Tween move = tweens().LocalMove(child.transform(), {4, 0, 0}, 1).OnKill(Note("move killed"));
    Tween scale = tweens().Scale(child.transform(), 2.0f, 1).OnComplete(Note("never"));
    Frames(2);
    // Takes the child along, and its tweens die at once with no SetLink needed. They are killed,
    // not completed, so "never" stays out of the log.
    engine.Destroy(parent);
    EXPECT_EQ(log, (Log{"move killed"}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    Frames(8);
    EXPECT_EQ(log, (Log{"move killed"}));
    EXPECT_EQ(tweens().liveCount(), 0);
}

TEST_F(TweenTest, LinkedTweenNeverCallsIntoItsDeadObject) {
    GameObject& o = engine.CreateGameObject("gauge");
    Gauge* gauge = &o.AddComponent<Gauge>();
    // The getter and setter hide the gauge from the manager, so the link is what ties this tween
    // to the object.
    tweens()
        .To([gauge] { return gauge->level; }, [gauge](float v) { gauge->Set(v); }, 1, 1)
        .SetLink(o)
        .OnUpdate([gauge] { EXPECT_GT(gauge->writes, 0); })
        .OnKill(Note("killed"));
    Frames(2);
    // Read before the Destroy below, after which the gauge may no longer be used.
    const int writes = gauge->writes;
    EXPECT_EQ(writes, 2);
    engine.Destroy(o);
    EXPECT_EQ(log, (Log{"killed"}));
    Frames(4);  // the gauge's memory is gone now; a write would be caught by the sanitizers
    EXPECT_EQ(tweens().liveCount(), 0);
}

TEST_F(TweenTest, OnlyTheLatestLinkCounts) {
    GameObject& first = engine.CreateGameObject("first");
    GameObject& second = engine.CreateGameObject("second");
    // The second link replaces the first, so destroying the first object leaves the tween running.
    Tween t = ToValue(1, 1).SetLink(first).SetLink(second);
    engine.Destroy(first);
    EXPECT_TRUE(t.IsActive());
    engine.Destroy(second);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, NestedTweenOfADeadObjectFallsSilentAndTheSequenceGoesOn) {
    GameObject& doomed = engine.CreateGameObject("doomed");
    GameObject& kept = engine.CreateGameObject("kept");
    Sequence s = tweens().CreateSequence();
    s.Append(tweens().LocalMoveX(doomed.transform(), 4, 1).OnUpdate(Note("doomed update")))
        .Join(tweens().LocalMoveX(kept.transform(), 4, 1).SetEase(Ease::Linear))
        .OnComplete(Note("complete"));
    Frames(2);
    engine.Destroy(doomed);
    // Drops the updates from the first two frames, so any later "doomed update" would show.
    log.clear();
    // The dead child keeps its place in time: the sequence still ends at 1 s, and its sibling
    // arrives.
    Frames(6);
    EXPECT_FLOAT_EQ(kept.transform().localPosition().x, 4);
    EXPECT_EQ(log, (Log{"complete"}));
}

TEST_F(TweenTest, ACallbackMayKillAnotherTweenOrItselfMidFrame) {
    float later = 0;
    Tween victim;
    // Made before its victim, so it steps first in each frame. The victim's handle is captured by
    // reference because it is assigned further down.
    Tween killer = ToValue(8, 1).OnUpdate([&] {
        victim.Kill();
        log.push_back("killer");
    });
    victim = tweens().To([&] { return later; }, [&](float v) { later = v; }, 1, 1).OnKill(Note("victim killed"));
    Tween suicide = ToValue(8, 1).OnUpdate([&] { suicide.Kill(); }).OnComplete(Note("never"));
    Frames(3);
    EXPECT_FLOAT_EQ(later, 0);  // killed before its first step in that frame
    // Kill runs the victim's callback on the spot, hence its entry before the first "killer". The
    // kills in later frames meet a dead handle and log nothing.
    EXPECT_EQ(log, (Log{"victim killed", "killer", "killer", "killer"}));
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(suicide.IsActive());
    EXPECT_TRUE(killer.IsActive());
}

TEST_F(TweenTest, ACallbackMayStartATweenWhichFirstMovesNextFrame) {
    float second = 0;
    Tween made;
    ToValue(1, 0.25f).OnComplete([&] {
        made = tweens().To([&] { return second; }, [&](float v) { second = v; }, 8, 1).SetEase(Ease::Linear);
    });
    // The short tween completes in the second frame; the tween made there is not stepped until the
    // next one.
    Frames(2);
    EXPECT_TRUE(made.IsActive());
    EXPECT_FLOAT_EQ(second, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(second, 1);
}

TEST_F(TweenTest, ACallbackMayRestartItsOwnTween) {
    int rounds = 0;
    // Auto-kill must be off, or the tween would be finished for good on its first completion.
    Tween t = ToValue(8, 0.25f).SetEase(Ease::Linear).SetAutoKill(false);
    t.OnComplete([&] {
        if (++rounds < 3) t.Restart();
    });
    // Three rounds of two frames take six; the two spare frames show that it stays complete.
    Frames(8);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweenTest, KillingASequenceFromItsChildStopsTheStep) {
    Sequence s = tweens().CreateSequence();
    // The child ends at 0.125 s, exactly where the next callback is due, so the kill must cut the
    // step short between the two.
    s.Append(ToValue(1, 0.125f).OnComplete([&] { s.Kill(); }))
        .AppendCallback(Note("never"))
        .OnKill(Note("killed"));
    Frames(3);
    EXPECT_EQ(log, (Log{"killed"}));
    EXPECT_EQ(tweens().liveCount(), 0);
}

TEST_F(TweenTest, AWarmPoolIsReusedRatherThanGrown) {
    GameObject& o = engine.CreateGameObject("o");
    for (int i = 0; i < 100; ++i) tweens().Scale(o.transform(), 2.0f, 0.25f);
    // The tweens last two frames; the third makes sure that all of them have been freed before the
    // pool is measured.
    Frames(3);
    EXPECT_EQ(tweens().liveCount(), 0);
    const size_t pool = tweens().poolSize();
    for (int round = 0; round < 3; ++round) {
        // Uses another kind of tween than the warm-up, so records must be shared between kinds.
        for (int i = 0; i < 100; ++i) tweens().Move(o.transform(), {1, 1, 0}, 0.25f);
        Frames(3);
    }
    EXPECT_EQ(tweens().poolSize(), pool);
}

TEST_F(TweenTest, PunchAndShakeReturnToRest) {
    GameObject& o = engine.CreateGameObject("o");
    o.transform().SetLocalPosition({1, 1, 0});
    tweens().PunchScale(o.transform(), {0.5f, 0.5f, 0.5f}, 1, 4, 1);
    Tween shake = tweens().ShakePosition(o.transform(), 1, {0.5f, 0.5f, 0});
    Frames(1);
    EXPECT_GT(o.transform().localScale().x, 1.0f);  // the first swing goes out
    float furthest = 0;
    for (int i = 0; i < 6; ++i) {
        const Vector3 p = o.transform().localPosition();
        furthest = std::max(furthest, (p - Vector3{1, 1, 0}).Magnitude());
        // Each axis may stray by 0.5, so the furthest corner is the square root of 0.5, about
        // 0.707.
        EXPECT_LE((p - Vector3{1, 1, 0}).Magnitude(), 0.71f);
        Frames(1);
    }
    // Guards against a shake that passes the limit by not moving at all.
    EXPECT_GT(furthest, 0.05f);
    // The eighth frame, 1 s: both must land exactly on the rest values, with no drift left over.
    Frames(1);
    EXPECT_EQ(o.transform().localScale(), Vector3::One());
    EXPECT_EQ(o.transform().localPosition(), (Vector3{1, 1, 0}));
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenTest, RotationsTakeTheAnglesAsGiven) {
    GameObject& o = engine.CreateGameObject("spinner");
    // A full turn must not be reduced to 0 degrees, or the halfway angle would not be 180.
    tweens().Rotate(o.transform(), 360, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_FLOAT_EQ(o.transform().rotationZ(), 180);
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
    Vector2 v2{};
    Color colour = Color::White();
    tweens().To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, -4}, 1).SetEase(Ease::Linear);
    tweens().To([&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 1).SetEase(Ease::Linear);
    // Halfway from white to clear, alpha fades together with the colour channels.
    Frames(4);
    EXPECT_EQ(v2, (Vector2{1, -2}));
    EXPECT_EQ(colour, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
