/*
 * Samples the children of two looping effects frame by frame and checks their motion from the
 * samples, since single positions would depend on the layout. For the streaks it compares the x
 * positions of neighbouring frames; for the celebration it compares the drawn alpha with the value
 * at rest. Both effects must also stop when closed and run again when reopened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/hud/HudFixture.h"

namespace zuli::hudtest {
namespace {

// The moving effects of the game screen's template: the dash's speed streaks, the goal's
// celebration.
class EffectMotionTest : public HudFixture {
protected:
    // Returns one x per streak in child order, so the same index means the same streak in two
    // samples. Each child must have a RectTransform, as the result is used unchecked.
    std::vector<float> Xs() {
        std::vector<float> xs;
        const engine::Transform& lines = Screen().SpeedLine->transform();
        for (int i = 0; i < lines.childCount(); ++i)
            xs.push_back(lines.GetChild(i).gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x);
        return xs;
    }
};

TEST_F(EffectMotionTest, StreaksRunLeftAndComeBackOnTheRightWhileShownAndStandWhenClosed) {
    GameScreen& s = Screen();
    ASSERT_NE(s.SpeedLine, nullptr);
    const std::vector<float> start = Xs();
    ASSERT_GE(start.size(), 4u);
    s.SetSpeedLineEffect();
    EXPECT_TRUE(s.SpeedLine->activeSelf());
    // The first frame after opening is left out of the comparison; counting starts from the sample
    // taken after it.
    Frame();
    std::vector<float> last = Xs();
    std::vector<int> leftward(last.size()), wrapped(last.size());
    for (int f = 0; f < 90; ++f) {
        Frame();
        const std::vector<float> now = Xs();
        for (size_t i = 0; i < now.size(); ++i) {
            if (now[i] < last[i]) ++leftward[i];
            // A jump of more than 600 to the right counts as a wrap. Any smaller step to the right
            // fails, so a streak going from 100 to 120 is an error and one going from -700 to 700
            // is not.
            if (now[i] > last[i] + 600)
                ++wrapped[i];
            else
                EXPECT_LE(now[i], last[i]) << "line " << i << " runs right only to come back";
        }
        last = now;
    }
    for (size_t i = 0; i < last.size(); ++i) {
        // Out of 90 frames this leaves up to nine for wraps, in which the streak does not move
        // left.
        EXPECT_GT(leftward[i], 80) << "line " << i << " runs left";
        EXPECT_GE(wrapped[i], 2) << "line " << i << " crosses the screen again and again in 1.5 s";
    }

    // Paused, the streaks hold.
    engine.time().SetTimeScale(0);
    const std::vector<float> paused = Xs();
    Frames(10);
    EXPECT_EQ(Xs(), paused);
    engine.time().SetTimeScale(1);

    s.CloseSpeedLineEffect();
    EXPECT_FALSE(s.SpeedLine->activeSelf());
    const std::vector<float> closed = Xs();
    Frames(10);
    EXPECT_EQ(Xs(), closed) << "no streak runs on behind the closed effect";

    // A second dash starts them running again.
    s.SetSpeedLineEffect();
    Frames(5);
    EXPECT_NE(Xs(), closed);
}

TEST_F(EffectMotionTest, TheCelebrationFadesInItsSparksTwinkleAndItRestsWhenClosed) {
    GameScreen& s = Screen();
    const engine::Transform& all = s.Celebration->transform();
    ASSERT_GE(all.childCount(), 3);
    // Reads the alpha a child is drawn with; child 0 is the burst and child 1 a spark.
    auto alpha = [&all](int child) {
        const engine::GameObject& g = all.GetChild(child).gameObject();
        return g.GetComponent<engine::Graphic>()->DrawColor(1).a;
    };
    // Taken before the effect is first shown, as the yardstick for dimming, lighting and resting.
    const float sparkAlpha = alpha(1);
    s.SetCelebrationEffect();
    Frame();
    EXPECT_LT(alpha(0), 0.5f) << "the burst fades in";
    // The extremes start at the opposite ends, so the first sample replaces them.
    float low = 1, high = 0;
    for (int f = 0; f < 60; ++f) {
        Frame();
        low = std::min(low, alpha(1));
        high = std::max(high, alpha(1));
    }
    EXPECT_NEAR(alpha(0), 1, 1e-4f) << "in full after its fade";
    EXPECT_LT(low, 0.5f * sparkAlpha) << "a spark dims";
    EXPECT_GT(high, 0.9f * sparkAlpha) << "and lights again";
    for (int i = 0; i < all.childCount(); ++i)
        EXPECT_FLOAT_EQ(all.GetChild(i).localScale().x, 1) << "child " << i << " keeps its size: no new picture per frame";

    s.CloseCelebrationEffect();
    EXPECT_FALSE(s.Celebration->activeSelf());
    Frames(10);
    EXPECT_FLOAT_EQ(alpha(1), sparkAlpha) << "a spark rests at its own colour";

    // Shown again (the next goal), it starts over from its fade.
    s.SetCelebrationEffect();
    Frame();
    EXPECT_LT(alpha(0), 0.5f);
}

}  // namespace
}  // namespace zuli::hudtest
