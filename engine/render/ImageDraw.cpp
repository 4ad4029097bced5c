/*
 * Turns a picture and a target rectangle into renderer calls for plain, nine-slice and partly
 * filled images. The plain form only adjusts the rectangle and draws the texture, while the other
 * two build their own triangles with texture coordinates and send them as one geometry call.
 * Straight fills share a small quad helper, and radial fills build a fan from points on the
 * rectangle's edge. Empty rectangles are dropped before sliced or filled geometry is built.
 */
#include "engine/render/ImageDraw.h"

#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// A quad as two triangles with texture coordinates, so cuts can land between texels.
void DrawQuadUv(Renderer& renderer, const Texture& texture, RectF dest, Vector2 uv0, Vector2 uv1, Color tint) {
    if (dest.w <= 0 || dest.h <= 0) return;
    const std::array<Vertex, 4> v{{
        {{dest.x, dest.y}, tint, {uv0.x, uv0.y}},
        {{dest.x + dest.w, dest.y}, tint, {uv1.x, uv0.y}},
        {{dest.x + dest.w, dest.y + dest.h}, tint, {uv1.x, uv1.y}},
        {{dest.x, dest.y + dest.h}, tint, {uv0.x, uv1.y}},
    }};
    // Both triangles share the diagonal from corner 0 to corner 2.
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    renderer.DrawGeometry(&texture, v, kIndices);
}

// A point of the unit square's edge (-1..1, y up) in the direction of degrees.
Vector2 EdgePoint(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    // Dividing by the larger component pushes the circle point out to the square: 45 degrees gives
    // (0.707, 0.707) and so (1, 1). The larger one is never below about 0.707, so the division
    // cannot hit zero.
    const float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

}  // namespace

void DrawImageSimple(Renderer& renderer, const Texture& texture, RectF dest, Color tint, bool preserveAspect) {
    if (preserveAspect && texture.width() > 0 && texture.height() > 0 && dest.w > 0 && dest.h > 0) {
        const float aspect = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
        // A 200 x 100 texture in a 300 x 100 rectangle has aspect 2 against 3, so it is drawn 200
        // wide and moved 50 to the right.
        if (dest.w / dest.h > aspect) {
            const float w = dest.h * aspect;
            dest = {dest.x + (dest.w - w) * 0.5f, dest.y, w, dest.h};
        } else {
            const float h = dest.w / aspect;
            dest = {dest.x, dest.y + (dest.h - h) * 0.5f, dest.w, h};
        }
    }
    renderer.DrawTexture(texture, dest, tint);
}

void DrawImageSliced(Renderer& renderer, const Texture& texture, RectF dest, const SlicedSettings& sliced,
                     Color tint) {
    if (dest.w <= 0 || dest.h <= 0) return;
    PixelSize art = sliced.artSize;
    // The borders are measured against this size, so it must be positive before the divisions
    // below.
    if (art.width <= 0 || art.height <= 0) art = {texture.width(), texture.height()};
    if (art.width <= 0 || art.height <= 0) return;
    const SliceBorder& b = sliced.border;
    const float scale = sliced.borderScale > 0 ? sliced.borderScale : 1;

    float left = b.left * scale, right = b.right * scale, top = b.top * scale, bottom = b.bottom * scale;
    // Borders of 30 and 30 in a width of 40 give a factor of 2/3, so each becomes 20 and the two
    // meet without overlapping.
    if (left + right > dest.w && left + right > 0) {
        const float k = dest.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > dest.h && top + bottom > 0) {
        const float k = dest.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float aw = static_cast<float>(art.width), ah = static_cast<float>(art.height);
    const float xs[4] = {dest.x, dest.x + left, dest.x + dest.w - right, dest.x + dest.w};
    const float ys[4] = {dest.y, dest.y + top, dest.y + dest.h - bottom, dest.y + dest.h};
    // Uses the unscaled borders, because these are fractions of the art: a left border of 25 in
    // art 100 wide is 0.25 however large it is drawn.
    const float us[4] = {0, b.left / aw, 1 - b.right / aw, 1};
    const float vs[4] = {0, b.top / ah, 1 - b.bottom / ah, 1};

    std::array<Vertex, 16> v;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) v[static_cast<size_t>(row * 4 + col)] = {{xs[col], ys[row]}, tint, {us[col], vs[row]}};
    // Room for nine cells of two triangles, six indices each.
    std::array<int, 54> indices;
    size_t n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !sliced.fillCenter) continue;
            // Zero-width cells (no border on that side) add nothing.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            // The top-left vertex of the cell. With four vertices per row, k + 1 is to its right,
            // k + 4 below it and k + 5 diagonally opposite.
            const int k = row * 4 + col;
            for (int i : {k, k + 1, k + 5, k, k + 5, k + 4}) indices[n++] = i;
        }
    }
    // Nothing is left to draw when there are no borders and the centre is switched off.
    if (n > 0) renderer.DrawGeometry(&texture, v, std::span<const int>(indices.data(), n));
}

void DrawImageFilled(Renderer& renderer, const Texture& texture, RectF dest, const FillSettings& fill,
                     Color tint) {
    const float amount = Mathf::Clamp01(fill.amount);
    if (amount <= 0 || dest.w <= 0 || dest.h <= 0) return;
    switch (fill.method) {
        case FillMethod::Horizontal: {
            // Rectangle and texture range shrink together, so the picture is cut rather than
            // squeezed. At 0.25 from the right, the last quarter of the rectangle shows u from
            // 0.75 to 1.
            const float w = dest.w * amount;
            if (fill.origin == FillOrigin::Right)
                DrawQuadUv(renderer, texture, {dest.x + dest.w - w, dest.y, w, dest.h}, {1 - amount, 0}, {1, 1}, tint);
            else
                DrawQuadUv(renderer, texture, {dest.x, dest.y, w, dest.h}, {0, 0}, {amount, 1}, tint);
            return;
        }
        case FillMethod::Vertical: {
            const float h = dest.h * amount;
            if (fill.origin == FillOrigin::Top)
                DrawQuadUv(renderer, texture, {dest.x, dest.y, dest.w, h}, {0, 0}, {1, amount}, tint);
            else
                DrawQuadUv(renderer, texture, {dest.x, dest.y + dest.h - h, dest.w, h}, {0, 1 - amount}, {1, 1}, tint);
            return;
        }
        case FillMethod::Radial360: {
            static constexpr float kOriginDegrees[4] = {-90, 0, 90, 180};
            // The mask keeps the index within the four entries for any origin value.
            const float start = kOriginDegrees[fill.origin & 3];
            // Angles here are measured with y up, where they grow anticlockwise, so a clockwise
            // fill subtracts.
            const float sign = fill.clockwise ? -1.0f : 1.0f;
            const float sweep = 360 * amount;
            // A fan from the centre through the edge points; it bends only at the corners,
            // which lie 45 degrees past each origin and every 90 after.
            std::array<Vector2, 7> edge;
            size_t count = 0;
            edge[count++] = EdgePoint(start);
            // At amount 0.5 the sweep is 180, which adds the corners at 45 and 135 between start
            // and end. A full turn adds four, making six points. The strict comparison keeps a
            // sweep that ends exactly on a corner from adding it twice.
            for (float corner = 45; corner < sweep; corner += 90) edge[count++] = EdgePoint(start + sign * corner);
            edge[count++] = EdgePoint(start + sign * sweep);

            auto toVertex = [&](Vector2 p) {
                // Maps -1..1 to 0..1 and flips y, since the edge points have y up while the
                // rectangle and texture run downwards.
                const float u = (p.x + 1) * 0.5f, v = 1 - (p.y + 1) * 0.5f;
                return Vertex{{dest.x + u * dest.w, dest.y + v * dest.h}, tint, {u, v}};
            };
            std::array<Vertex, 8> v;
            v[0] = toVertex({0, 0});
            for (size_t i = 0; i < count; ++i) v[i + 1] = toVertex(edge[i]);
            std::array<int, 18> indices;
            size_t n = 0;
            // Vertex 0 is the centre and the edge points start at 1, so each triangle joins the
            // centre to two neighbouring points, giving count - 1 triangles.
            for (size_t i = 1; i < count; ++i) {
                indices[n++] = 0;
                indices[n++] = static_cast<int>(i);
                indices[n++] = static_cast<int>(i + 1);
            }
            renderer.DrawGeometry(&texture, std::span<const Vertex>(v.data(), count + 1),
                                  std::span<const int>(indices.data(), n));
            return;
        }
    }
}

}  // namespace engine
