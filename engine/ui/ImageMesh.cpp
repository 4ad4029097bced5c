/*
 * Turns an image's rectangle and settings into triangles: one quad, a nine-slice grid, or the part
 * that a fill amount reveals. Fills are worked out in a unit square whose points serve both as
 * sprite coordinates and, through At, as positions in the rectangle, so the art is uncovered in
 * place and not squeezed. Radial fills choose a centre, a start angle and a signed sweep, and
 * BuildFan cuts that wedge to the square.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/UiMesh.h"

namespace engine {

namespace {

Vector2 At(RectF r, Vector2 n) { return {r.x + r.w * n.x, r.y + r.h * n.y}; }

// Where a ray from c (inside the unit square) at angle a leaves the square.
Vector2 RayExit(Vector2 c, float a) {
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    // The threshold also matters for a centre on the border. From (0.5, 0) at 180 degrees,
    // rounding can make dy a tiny negative number; dividing by it would give t = 0 and end the ray
    // where it began.
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {Mathf::Clamp01(c.x + dx * t), Mathf::Clamp01(c.y + dy * t)};
}

// A fan from centre c over sweep radians from angle start (positive: counter-clockwise, y
// up), cut to the unit square: the exits of both edge rays and every corner in between.
void BuildFan(UiMesh& mesh, RectF r, Vector2 c, float start, float sweep, Color color) {
    if (std::fabs(sweep) < 1e-6f) return;
    const float dir = sweep > 0 ? 1.0f : -1.0f;
    const float span = std::fabs(sweep);
    std::array<std::pair<float, Vector2>, 4> corners{};
    int n = 0;
    const Vector2 squareCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& k : squareCorners) {
        const Vector2 d = k - c;
        // A fan centred on a corner has no direction to that corner.
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
        // How far the sweep turns before it meets this corner, wrapped to 0 to 2 pi. With start at
        // 90 degrees going clockwise, a corner at 45 degrees gives t = 45 degrees.
        float t = (std::atan2(d.y, d.x) - start) * dir;
        t = std::fmod(t, 2 * Mathf::PI);
        if (t < 0) t += 2 * Mathf::PI;
        // A corner lying on either edge ray is left out, because RayExit already yields that point
        // and a second copy would add an empty triangle.
        if (t > 1e-5f && t < span - 1e-5f) corners[static_cast<size_t>(n++)] = {t, k};
    }
    // At most four: an insertion sort (std::sort on so few trips GCC's bounds warning).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && corners[static_cast<size_t>(j)].first < corners[static_cast<size_t>(j - 1)].first; --j)
            std::swap(corners[static_cast<size_t>(j)], corners[static_cast<size_t>(j - 1)]);

    const int centre = mesh.AddVertex(At(r, c), c, color);
    Vector2 prev = RayExit(c, start);
    int prevIndex = mesh.AddVertex(At(r, prev), prev, color);
    auto addPoint = [&](Vector2 p) {
        const int index = mesh.AddVertex(At(r, p), p, color);
        // Keep every triangle counter-clockwise; the renderer draws both windings anyway.
        if (dir > 0)
            mesh.AddTriangle(centre, prevIndex, index);
        else
            mesh.AddTriangle(centre, index, prevIndex);
        prevIndex = index;
    };
    // Each triangle shares an edge with the one before, so the corners must come in sweep order or
    // the fan would fold over itself.
    for (int i = 0; i < n; ++i) addPoint(corners[static_cast<size_t>(i)].second);
    addPoint(RayExit(c, start + sweep));
}

}  // namespace

void BuildSimpleMesh(UiMesh& mesh, RectF r, Color color) {
    mesh.AddQuad({r.x, r.y}, {r.x + r.w, r.y + r.h}, {0, 0}, {1, 1}, color);
}

void BuildSlicedMesh(UiMesh& mesh, RectF r, Vector2 spriteSize, const float border[4], bool fillCenter,
                     Color color) {
    // Without a sprite size the borders can't be turned into sprite coordinates, so the whole
    // rectangle is filled, even with fillCenter off.
    if (spriteSize.x <= 0 || spriteSize.y <= 0) {
        BuildSimpleMesh(mesh, r, color);
        return;
    }
    float l = border[0], b = border[1], rt = border[2], t = border[3];
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves the middle column
    // no width.
    if (l + rt > r.w && l + rt > 0) {
        const float k = r.w / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.h && b + t > 0) {
        const float k = r.h / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
    const float ys[4] = {r.y, r.y + b, r.y + r.h - t, r.y + r.h};
    // These use the borders before shrinking, so a cramped corner shows its whole art scaled down,
    // not cropped.
    const float ss[4] = {0, border[0] / spriteSize.x, 1 - border[2] / spriteSize.x, 1};
    const float ts[4] = {0, border[1] / spriteSize.y, 1 - border[3] / spriteSize.y, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {ss[i], ts[j]}, {ss[i + 1], ts[j + 1]}, color);
        }
    }
}

void BuildFilledMesh(UiMesh& mesh, RectF r, const ImageFill& fill, Color color) {
    const float a = Mathf::Clamp01(fill.amount);
    if (a <= 0) return;
    constexpr float kDeg = Mathf::Deg2Rad;
    const float turn = fill.clockwise ? -1.0f : 1.0f;
    switch (fill.method) {
        case ImageFillMethod::Horizontal: {
            // An amount of 0.25 from the right covers 0.75 to 1. Any origin other than Right
            // starts at the left.
            const float s0 = fill.origin == ImageOrigin::Right ? 1 - a : 0;
            mesh.AddQuad(At(r, {s0, 0}), At(r, {s0 + a, 1}), {s0, 0}, {s0 + a, 1}, color);
            return;
        }
        case ImageFillMethod::Vertical: {
            const float t0 = fill.origin == ImageOrigin::Top ? 1 - a : 0;
            mesh.AddQuad(At(r, {0, t0}), At(r, {1, t0 + a}), {0, t0}, {1, t0 + a}, color);
            return;
        }
        case ImageFillMethod::Radial90: {
            static constexpr Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kFacing[4] = {45, -45, -135, 135};
            const int o = std::clamp(fill.origin, 0, 3);
            // kFacing points from the corner along the diagonal, and the start lies 45 degrees
            // back against the turn, on one of the corner's edges. BottomLeft clockwise starts at
            // 45 + 45 = 90 degrees, up the left edge; an amount of 0.5 sweeps 45 degrees, to the
            // opposite corner.
            const float start = (kFacing[o] - 45 * turn) * kDeg;
            BuildFan(mesh, r, kCorner[o], start, turn * a * 90 * kDeg, color);
            return;
        }
        case ImageFillMethod::Radial180: {
            static constexpr Vector2 kSide[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kFacing[4] = {90, 0, -90, 180};
            const int o = std::clamp(fill.origin, 0, 3);
            // The same with half a turn: the start runs along the side itself, so Bottom clockwise
            // goes from 180 degrees over the top to 0.
            const float start = (kFacing[o] - 90 * turn) * kDeg;
            BuildFan(mesh, r, kSide[o], start, turn * a * 180 * kDeg, color);
            return;
        }
        case ImageFillMethod::Radial360: {
            static constexpr float kStart[4] = {-90, 0, 90, 180};
            const int o = std::clamp(fill.origin, 0, 3);
            if (a >= 1) {
                BuildSimpleMesh(mesh, r, color);
                return;
            }
            // From a side's middle, every whole quarter turn sweeps one quarter of the
            // rectangle: those go in as quads (a renderer may copy them), the rest as a fan.
            const int quarters = std::min(3, static_cast<int>(a * 4));
            // An amount of 0.6 is 216 degrees: two quads, then a fan of 36. At exactly 0.5 nothing
            // remains and BuildFan returns at once.
            float start = kStart[o];
            for (int q = 0; q < quarters; ++q, start += turn * 90) {
                // The middle of the quarter is a diagonal, so the signs of its cosine and sine
                // tell which corner of the square it holds.
                const float corner = (start + turn * 45) * kDeg;
                const Vector2 k{std::cos(corner) > 0 ? 1.0f : 0.0f, std::sin(corner) > 0 ? 1.0f : 0.0f};
                const Vector2 lo{std::min(k.x, 0.5f), std::min(k.y, 0.5f)}, hi{std::max(k.x, 0.5f), std::max(k.y, 0.5f)};
                mesh.AddQuad(At(r, lo), At(r, hi), lo, hi, color);
            }
            BuildFan(mesh, r, {0.5f, 0.5f}, start * kDeg, turn * (a * 360 - 90 * static_cast<float>(quarters)) * kDeg,
                     color);
            return;
        }
    }
}

RectF FitAspect(RectF r, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    float w = r.w, h = r.h;
    // A square sprite in 200 x 100 becomes 100 x 100; pivot.x then shares out the spare 100, so
    // 0.5 moves it right by 50.
    if (w / h > spriteAspect)
        w = h * spriteAspect;
    else
        h = w / spriteAspect;
    return {r.x + (r.w - w) * pivot.x, r.y + (r.h - h) * pivot.y, w, h};
}

}  // namespace engine
