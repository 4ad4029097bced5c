/*
 * Draws a coloured rectangle with an optional hole and lets pointers through that hole. The
 * setters store the hole in the rectangle's local space; Draw has BuildHoleMesh lay triangles
 * around it, and HitTest asks Contains about the same hole. Nothing is masked: the hole is simply
 * where no triangle lies, so the pieces must meet without gaps or overlaps, or a half-transparent
 * colour would show seams.
 */
#include "engine/ui/HoleOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

namespace {

Vector2 ClampInto(RectF r, Vector2 p) {
    return {Mathf::Clamp(p.x, r.x, r.x + r.w), Mathf::Clamp(p.y, r.y, r.y + r.h)};
}

// Where a ray from c (inside r) at angle a leaves r.
Vector2 ExitOf(RectF r, Vector2 c, float a) {
    // The ray leaves by the side it reaches first, the smallest t. From (50, 25) in a 100 x 50
    // rectangle at 45 degrees, the right side is 70.7 away and the top 35.4, so it exits at (75,
    // 50). Sides almost parallel to the ray are skipped to avoid dividing by nearly zero.
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (r.x + r.w - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.y + r.h - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
    return ClampInto(r, {c.x + dx * t, c.y + dy * t});
}

Vector2 St(RectF r, Vector2 p) { return {(p.x - r.x) / r.w, (p.y - r.y) / r.h}; }

}  // namespace

bool UiHole::Contains(Vector2 p) const {
    switch (shape) {
        case Shape::None: return false;
        case Shape::Circle: {
            const Vector2 d = p - centre;
            return d.x * d.x + d.y * d.y <= radius * radius;
        }
        case Shape::Rectangle:
            return std::fabs(p.x - centre.x) <= size.x * 0.5f && std::fabs(p.y - centre.y) <= size.y * 0.5f;
    }
    return false;
}

void BuildHoleMesh(UiMesh& mesh, RectF r, const UiHole& hole, int segments, Color color) {
    if (r.w <= 0 || r.h <= 0) return;
    auto quad = [&](Vector2 p0, Vector2 p1) {
        // Clamping turns a strip beyond the border into one without area: a hole starting at x =
        // -20 in a rectangle from 0 leaves a left strip from 0 to 0.
        p0 = ClampInto(r, p0);
        p1 = ClampInto(r, p1);
        mesh.AddQuad(p0, p1, St(r, p0), St(r, p1), color);
    };
    switch (hole.shape) {
        case UiHole::Shape::None:
            quad({r.x, r.y}, {r.x + r.w, r.y + r.h});
            return;
        case UiHole::Shape::Rectangle: {
            const float x0 = hole.centre.x - hole.size.x * 0.5f, x1 = hole.centre.x + hole.size.x * 0.5f;
            const float y0 = hole.centre.y - hole.size.y * 0.5f, y1 = hole.centre.y + hole.size.y * 0.5f;
            // The strips below and above take the full width, and the side ones only the hole's
            // height, so none overlap.
            quad({r.x, r.y}, {r.x + r.w, y0});              // below
            quad({r.x, y1}, {r.x + r.w, r.y + r.h});        // above
            quad({r.x, std::max(y0, r.y)}, {x0, std::min(y1, r.y + r.h)});        // left
            quad({x1, std::max(y0, r.y)}, {r.x + r.w, std::min(y1, r.y + r.h)});  // right
            return;
        }
        case UiHole::Shape::Circle: break;
    }
    const Vector2 c = ClampInto(r, hole.centre);
    const Vector2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const float step = 2 * Mathf::PI / static_cast<float>(segments);
    // Each slice between two rays from the centre: the chord of the circle, the border of the
    // rectangle and any corner in between make a convex polygon, drawn as a fan.
    for (int i = 0; i < segments; ++i) {
        // Each slice ends on the next one's ray exactly (the same float, and 0 for the last one
        // rather than 2 pi): a sliver between two would show as a line from the hole to the border.
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const float end = i + 1 == segments ? 0.0f : a1;
        const Vector2 c0 = ClampInto(r, {c.x + std::cos(a0) * hole.radius, c.y + std::sin(a0) * hole.radius});
        const Vector2 c1 = ClampInto(r, {c.x + std::cos(end) * hole.radius, c.y + std::sin(end) * hole.radius});
        const Vector2 e0 = ExitOf(r, c, a0), e1 = ExitOf(r, c, end);
        const int first = mesh.AddVertex(c0, St(r, c0), color);
        int prev = mesh.AddVertex(c1, St(r, c1), color);
        auto add = [&](Vector2 p) {
            const int index = mesh.AddVertex(p, St(r, p), color);
            mesh.AddTriangle(first, prev, index);
            prev = index;
        };
        add(e1);
        for (const Vector2& k : corners) {
            float a = std::atan2(k.y - c.y, k.x - c.x);
            // atan2 gives -pi to pi, while the slices run from 0 to 2 pi: a corner at -135 degrees
            // becomes 225.
            if (a < 0) a += 2 * Mathf::PI;
            // Compares with a1, not end, which is 0 in the last slice and would shut out its
            // corner. A corner exactly on a ray is already e0 or e1.
            if (a > a0 && a < a1) add(k);
        }
        add(e0);
    }
}

void HoleOverlay::SetCircleHole(Vector2 centre, float radius) {
    hole_.shape = UiHole::Shape::Circle;
    hole_.centre = centre;
    // Contains squares the radius, so a negative one would count as its positive size.
    hole_.radius = radius > 0 ? radius : 0;
}

void HoleOverlay::SetRectangleHole(Vector2 centre, Vector2 size) {
    hole_.shape = UiHole::Shape::Rectangle;
    hole_.centre = centre;
    hole_.size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
}

void HoleOverlay::Draw(UiDrawContext& context) {
    const Color color = DrawColor(context.alpha);
    if (color.a <= 0) return;
    UiMesh& mesh = *context.mesh;
    mesh.Clear();
    mesh.SetTransform(context.toScreen);
    mesh.SetUvFrame(0, 1, 1, 0);
    BuildHoleMesh(mesh, rectTransform().rect(), hole_, segments_, color);
    mesh.Draw(*context.renderer, nullptr);
}

bool HoleOverlay::HitTest(Vector2 world) const {
    if (!Graphic::HitTest(world)) return false;
    Vector2 local;
    // A point that can't be brought into local space is no hit.
    return rectTransform().WorldToLocal(world, local) && !hole_.Contains(local);
}

}  // namespace engine
