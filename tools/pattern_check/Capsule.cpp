/*
 * Places capsule colliders in the world and answers how they meet: whether two overlap, and by
 * which heights one can be raised to touch the other. PlaceCapsule turns a CapsuleShape into a
 * segment with a radius, the form Overlap and TouchingSpan take. Overlap rests on SegmentDistance,
 * while TouchingSpan gathers its span edge by edge through CutAtZero.
 */
#include "tools/pattern_check/Capsule.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuli::patterns {

namespace {

// The engine's smallest extent of a shape.
constexpr double kMinExtent = 0.001;

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point Add(Point a, Point b, double t) { return {a.x + b.x * t, a.y + b.y * t}; }

}  // namespace

Capsule PlaceCapsule(const CapsuleShape& shape, Point origin, double sx, double sy, double degrees) {
    // Sizes take the absolute scale while the offset below keeps its sign, so a negative scale
    // mirrors the position but never gives a negative radius. A vertical 1 by 3 shape at scale 1
    // gets radius 0.5 and straight 2, so its ends lie 1 from the center.
    const double width = std::fabs(shape.width * sx), height = std::fabs(shape.height * sy);
    const double radius = std::max((shape.vertical ? width : height) * 0.5, kMinExtent);
    const double straight = std::max((shape.vertical ? height : width) - 2 * radius, 0.0);
    const double angle = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    const double ox = shape.offsetX * sx, oy = shape.offsetY * sy;
    const Point center{origin.x + ox * c - oy * s, origin.y + ox * s + oy * c};
    const Point axis = shape.vertical ? Point{-s, c} : Point{c, s};
    const double half = straight <= 2 * kMinExtent ? 0 : straight * 0.5;
    return {Add(center, axis, half), Add(center, axis, -half), radius};
}

double SegmentDistance(Point p0, Point p1, Point q0, Point q1) {
    const Point d1 = Sub(p1, p0), d2 = Sub(q1, q0), r = Sub(p0, q0);
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    double s = 0, t = 0;
    if (a <= 1e-12 && e <= 1e-12) {
        // Both are points.
    } else if (a <= 1e-12) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Dot(d1, r);
        if (e <= 1e-12) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Dot(d1, d2), denom = a * e - b * b;
            // Parallel segments bring denom near 0, where the division would blow up; s starts at
            // 0 instead, and t and the clamps below settle the pair.
            s = denom > 1e-12 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            // A t outside [0, 1] is pinned to the nearer end of q, and s must then be worked out
            // anew for that end, since the old s belonged to the unpinned t.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const Point cp = Add(p0, d1, s), cq = Add(q0, d2, t);
    const Point gap = Sub(cp, cq);
    return std::sqrt(Dot(gap, gap));
}

bool Overlap(const Capsule& p, const Capsule& q) {
    return SegmentDistance(p.a, p.b, q.a, q.b) <= p.radius + q.radius;
}

namespace {

// Grows [lo, hi] by the heights at which the segment e0-e1, widened by r, crosses x = 0.
void CutAtZero(Point e0, Point e1, double r, double& lo, double& hi) {
    const auto take = [&](double y) {
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    };
    for (const Point& e : {e0, e1})
        if (std::fabs(e.x) <= r) {
            const double h = std::sqrt(r * r - e.x * e.x);
            take(e.y - h);
            take(e.y + h);
        }
    const Point d = Sub(e1, e0);
    const double len = std::sqrt(Dot(d, d));
    // The end circles above already cover an edge of no length, and the normal below would divide
    // by zero.
    if (len < 1e-12) return;
    const Point n{-d.y / len, d.x / len};
    // Points e0 + t d + s n with t in [0, 1], |s| <= r, on x = 0: a t + b s = c.
    const double a = d.x, b = n.x, c = -e0.x;
    if (std::fabs(b) > 1e-12) {
        double t0 = 0, t1 = 1;
        if (std::fabs(a) > 1e-12) {
            double u = (c - b * r) / a, v = (c + b * r) / a;
            if (u > v) std::swap(u, v);
            t0 = std::max(t0, u);
            t1 = std::min(t1, v);
        } else if (std::fabs(c / b) > r) {
            return;
        }
        if (t0 > t1) return;
        for (double t : {t0, t1}) take(e0.y + t * d.y + (c - a * t) / b * n.y);
    } else {
        // The edge is level here, so a is not 0. From (-1, 0) to (1, 0) with r = 0.5, c is 1, a is
        // 2, t is 0.5 and the heights are -0.5 and 0.5.
        const double t = c / a;
        if (t < 0 || t > 1) return;
        take(e0.y + t * d.y - r * std::fabs(n.y));
        take(e0.y + t * d.y + r * std::fabs(n.y));
    }
}

}  // namespace

std::optional<std::pair<double, double>> TouchingSpan(const Capsule& moving, const Capsule& fixed) {
    // (0, y) lies in {q - p} widened by both radii: a parallelogram, cut along its edges.
    const double r = moving.radius + fixed.radius;
    // Neighbouring corners share one end point, so this order walks round the parallelogram;
    // another order could pair corners across a diagonal.
    const Point v[4] = {Sub(fixed.a, moving.a), Sub(fixed.b, moving.a), Sub(fixed.b, moving.b),
                        Sub(fixed.a, moving.b)};
    // The span starts reversed, so lo > hi afterwards means that no edge crossed x = 0.
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i < 4; ++i) CutAtZero(v[i], v[(i + 1) % 4], r, lo, hi);
    if (lo > hi) return std::nullopt;
    return std::make_pair(lo, hi);
}

}  // namespace zuli::patterns
