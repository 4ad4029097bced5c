/*
 * Runs a linear tween from 0 to 8 over eight frames, checking it midway, at its end and after its
 * removal.
 */
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

TEST_F(TweenTest, LinearFloatReachesItsEndOnTheLastFrameAndDies) {
    Tween t = ToValue(8, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_TRUE(t.IsPlaying());
    Frames(6);
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens().liveCount(), 0);
}

}  // namespace
