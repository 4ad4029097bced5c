/*
 * Checks the easing curves at sample points with known results, then checks the ends of every
 * curve up to InOutElastic, including times outside 0..1.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

TEST(EaseTest, CurvesGiveTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad shows both halves: 2 * 0.25² = 0.125, and its mirror 1 - 0.125 = 0.875. The four
    // OutBounce times fall on its four separate arcs. The In forms mirror the Out forms, so
    // InElastic at 0.9 is 1 - 1.25 = -0.25; elastic and back curves may leave 0..1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.98453125f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.9f, -0.25f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
    // Walks the enum by number, so a curve added after InOutElastic needs this bound moved.
    for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << e;
        // Continuous near the ends: the curves themselves meet 0 and 1 there.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-4f), 0.0f, 2e-3f) << e;
        // The tolerance allows an average slope of up to 20 over this last 1e-4.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-4f), 1.0f, 2e-3f) << e;
    }
}

}  // namespace
