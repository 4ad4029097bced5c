#pragma once

#include <optional>
#include <utility>

namespace zuli::patterns {

struct Point {
    double x = 0, y = 0;
};

// A capsule contact shape as a segment with a radius: the box and two circles the engine
// builds for a CapsuleCollider2D cover exactly this region.
struct Capsule {
    Point a, b;
    double radius = 0;
};

// A capsule collider as a template describes it, on an object at the origin.
struct CapsuleShape {
    double width = 0, height = 0;
    double offsetX = 0, offsetY = 0;
    bool vertical = true;
};

// The described capsule on an object placed at `origin`, scaled by (sx, sy) and turned by `degrees`,
// built the way the engine builds the collider's shape.
Capsule PlaceCapsule(const CapsuleShape& shape, Point origin, double sx, double sy, double degrees);

// Whether two capsules overlap (touching counts).
bool Overlap(const Capsule& p, const Capsule& q);

// Smallest distance between the segments p0-p1 and q0-q1.
double SegmentDistance(Point p0, Point p1, Point q0, Point q1);

// The heights y by which `moving` (a capsule given at height 0) can be raised so that it
// touches `fixed`: one span, as both shapes are convex; nothing when no height touches.
std::optional<std::pair<double, double>> TouchingSpan(const Capsule& moving, const Capsule& fixed);

}  // namespace zuli::patterns
