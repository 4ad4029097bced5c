#include <gtest/gtest.h>

#include <cmath>

#include "tools/pattern_check/Capsule.h"

namespace zuli::patterns {
namespace {

TEST(CapsuleTest, SegmentDistanceCoversCrossingParallelAndEndPoints) {
    struct Case {
        Point p0, p1, q0, q1;
        double distance;
    };
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, 0},        // crossing
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, 1},         // parallel above
        {{0, 0}, {2, 0}, {3, 0}, {5, 0}, 1},         // in line, end to end
        {{0, 0}, {2, 0}, {4, 3}, {4, 3}, std::sqrt(13.0)},  // a point beyond the end
        {{1, 1}, {1, 1}, {1, 1}, {1, 1}, 0},         // two points
        {{0, 0}, {0, 4}, {1, 5}, {3, 5}, std::sqrt(2.0)},   // corner to corner
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SegmentDistance(c.p0, c.p1, c.q0, c.q1), c.distance, 1e-12);
        EXPECT_NEAR(SegmentDistance(c.q0, c.q1, c.p0, c.p1), c.distance, 1e-12);
    }
}

TEST(CapsuleTest, PlacedCapsulesAreBuiltLikeTheEngines) {
    // A vertical capsule 1 x 3 turned by 90 degrees lies flat; scale applies before the turn.
    const Capsule c = PlaceCapsule({1, 3, 0, 1, true}, {10, 0}, 2, 1, 90);
    EXPECT_NEAR(c.radius, 1, 1e-12) << "the width 1 scaled by 2 is the diameter";
    EXPECT_NEAR(std::fabs(c.a.x - c.b.x), 1, 1e-9) << "3 high less the two round ends";
    EXPECT_NEAR(c.a.y, 0, 1e-9);
    EXPECT_NEAR((c.a.x + c.b.x) / 2, 9, 1e-9) << "the offset (0, 1) turned points left";
    // As wide as it is long: a circle.
    const Capsule round = PlaceCapsule({0.96, 0.96, 0, 0, false}, {0, 0}, 1, 1, 0);
    EXPECT_NEAR(round.a.x, round.b.x, 1e-12);
    EXPECT_NEAR(round.radius, 0.48, 1e-12);
}

TEST(CapsuleTest, TouchingSpanIsEveryHeightAtWhichTheShapesOverlap) {
    struct Case {
        Capsule moving, fixed;
    };
    const Case cases[] = {
        {{{-0.2, 1}, {0.2, 1}, 0.47}, {{0.5, 0}, {0.5, 2}, 0.48}},        // flat against upright
        {{{-0.7, 0.3}, {0.7, 0.3}, 0.03}, {{0.3, 0.1}, {1.5, 0.9}, 0.4}},  // bar against a tilted one
        {{{0, 0}, {0, 0}, 0.5}, {{0.2, 3}, {0.2, 3}, 0.5}},                // two circles
        {{{-1, 0}, {1, 0}, 0.2}, {{3, 0}, {3, 5}, 0.2}},                   // never side by side
        {{{-1, 2}, {1, 2}, 0.1}, {{-3, -1}, {3, 1}, 0.1}},                 // long tilted under
    };
    for (const Case& c : cases) {
        const auto touches = [&](double y) {
            const Capsule m{{c.moving.a.x, c.moving.a.y + y}, {c.moving.b.x, c.moving.b.y + y}, c.moving.radius};
            return Overlap(m, c.fixed);
        };
        const auto span = TouchingSpan(c.moving, c.fixed);
        bool any = false;
        for (double y = -10; y <= 10; y += 0.001) {
            if (!touches(y)) continue;
            any = true;
            ASSERT_TRUE(span) << "touches at " << y;
            EXPECT_GE(y, span->first - 1e-9);
            EXPECT_LE(y, span->second + 1e-9);
        }
        EXPECT_EQ(any, span.has_value());
        if (span) {
            EXPECT_TRUE(touches(span->first + 1e-7)) << span->first;
            EXPECT_TRUE(touches(span->second - 1e-7)) << span->second;
            EXPECT_FALSE(touches(span->first - 1e-4)) << span->first;
            EXPECT_FALSE(touches(span->second + 1e-4)) << span->second;
        }
    }
}

}  // namespace
}  // namespace zuli::patterns
