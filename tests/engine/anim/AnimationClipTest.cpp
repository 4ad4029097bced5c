/*
 * Checks curve evaluation and clip playback as plain functions of time, with no engine or object
 * involved. Tables list sample times with the values expected of two variants, straight against
 * eased keys and looping against single play, so both are held to the same times.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"

using namespace engine;

namespace {

TEST(AnimationCurveTest, StraightAndEasedBetweenKeysFlatOutside) {
    const AnimationCurve straight({{0, 0}, {1, 2}, {2, 0}}, false);
    const AnimationCurve eased({{0, 0}, {1, 2}, {2, 0}}, true);
    struct Case {
        float time, straight, eased;
    };
    // Eased at 0.25 follows 3t*t - 2t*t*t = 0.15625, times the rise of 2 = 0.3125; halfway, both
    // variants meet at 1.
    const Case cases[] = {
        {-1, 0, 0}, {0, 0, 0}, {0.25f, 0.5f, 0.3125f}, {0.5f, 1, 1}, {1, 2, 2}, {1.5f, 1, 1}, {3, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(straight.Evaluate(c.time), c.straight) << c.time;
        EXPECT_FLOAT_EQ(eased.Evaluate(c.time), c.eased) << c.time;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    // Two keys at one time: a jump, not a division by zero.
    EXPECT_FLOAT_EQ(AnimationCurve({{0, 0}, {1, 0}, {1, 5}}, false).Evaluate(1.0001f), 5);
}

TEST(AnimationClipTest, FramesLoopOrRestOnTheLastAndCurvesCombine) {
    AnimationClip clip;
    clip.frames = {"a", "b", "c"};
    clip.fps = 10;
    clip.length = 0.3f;
    struct Case {
        float time;
        int looping, once;
    };
    // A frame lasts 0.1 s. Time 7 is frame step 70, and 70 mod 3 = 1 when looping; without the
    // loop it rests on frame 2.
    const Case cases[] = {{0, 0, 0}, {0.099f, 0, 0}, {0.1f, 1, 1}, {0.25f, 2, 2}, {0.3f, 0, 2}, {0.45f, 1, 2}, {7, 1, 2}};
    for (const auto& c : cases) {
        clip.loop = true;
        EXPECT_EQ(clip.FrameAt(c.time), c.looping) << c.time;
        clip.loop = false;
        EXPECT_EQ(clip.FrameAt(c.time), c.once) << c.time;
    }

    // Frame steps summed from 1/60 s still land on their frames.
    float t = 0;
    for (int i = 0; i < 6; ++i) t += 1.0f / 60;
    EXPECT_EQ(clip.FrameAt(t), 1);

    clip.curves = {{CurveProperty::Scale, AnimationCurve({{0, 2}}, false)},
                   {CurveProperty::ScaleY, AnimationCurve({{0, 0.5f}}, false)},
                   {CurveProperty::PositionX, AnimationCurve({{0, 1}}, false)},
                   {CurveProperty::PositionX, AnimationCurve({{0, 2}}, false)}};
    // Scale acts on both axes and multiplies with ScaleY, 2 * 0.5 = 1, while the two PositionX
    // curves add up, 1 + 2 = 3.
    const PoseOffset pose = clip.PoseAt(0.1f);
    EXPECT_FLOAT_EQ(pose.scaleX, 2);
    EXPECT_FLOAT_EQ(pose.scaleY, 1);
    EXPECT_FLOAT_EQ(pose.x, 3);
    // A clip without frames gives -1, since 0 would name a frame.
    EXPECT_EQ(AnimationClip().FrameAt(1), -1);
}

}  // namespace
