/*
 * Recognises a pair of triangles that form a plain upright rectangle, so it can be drawn as a
 * copy. UprightQuadAt checks the six indices and their sharing pattern, then Rectangle checks
 * positions, texture coordinates and colours and fills in the quad. Comparisons are exact, so a
 * slightly turned shape is refused.
 */
#include "engine/render/UprightQuads.h"

namespace engine {
namespace {

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// a and c opposite corners, b and d the other two, in either order.
bool Rectangle(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, UprightQuad& quad) {
    // With a and c on one diagonal, b takes one of the two remaining corners and d must take the
    // other.
    const bool bFirst = b.position.x == a.position.x && b.position.y == c.position.y && d.position.x == c.position.x &&
                        d.position.y == a.position.y;
    const bool bSecond = b.position.x == c.position.x && b.position.y == a.position.y &&
                         d.position.x == a.position.x && d.position.y == c.position.y;
    if (!bFirst && !bSecond) return false;
    // The texture coordinates must follow the same corners.
    const Vertex& sameX = bFirst ? b : d;  // shares x with a, y with c
    const Vertex& other = bFirst ? d : b;  // shares x with c, y with a
    if (sameX.uv.x != a.uv.x || sameX.uv.y != c.uv.y || other.uv.x != c.uv.x || other.uv.y != a.uv.y) return false;
    if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || !SameColor(a.color, d.color)) return false;
    // Picked by x alone, so this is the left corner of the diagonal; aTop settles y separately.
    // With a at (10, 50) and c at (30, 20), a is left but c is top, giving dest 10, 20, 20, 30.
    const Vertex& topLeft = a.position.x <= c.position.x ? a : c;
    const Vertex& right = a.position.x <= c.position.x ? c : a;
    const bool aTop = a.position.y <= c.position.y;
    const float x0 = topLeft.position.x, x1 = right.position.x;
    const float y0 = aTop ? a.position.y : c.position.y, y1 = aTop ? c.position.y : a.position.y;
    const float u0 = topLeft.uv.x, u1 = right.uv.x;
    const float v0 = aTop ? a.uv.y : c.uv.y, v1 = aTop ? c.uv.y : a.uv.y;
    // Empty rectangles and mirrored textures are refused; equal texture coordinates pass, as when
    // one texel colours the whole area.
    if (x1 <= x0 || y1 <= y0 || u1 < u0 || v1 < v0) return false;
    quad = {{x0, y0, x1 - x0, y1 - y0}, {u0, v0}, {u1, v1}, a.color};
    return true;
}

}  // namespace

std::optional<UprightQuad> UprightQuadAt(std::span<const Vertex> vertices, std::span<const int> indices, size_t at) {
    if (at + 6 > indices.size()) return std::nullopt;
    const int* k = indices.data() + at;
    const auto n = static_cast<int>(vertices.size());
    for (int j = 0; j < 6; ++j)
        if (k[j] < 0 || k[j] >= n) return std::nullopt;
    UprightQuad quad;
    // The second triangle must reuse the first one's diagonal by index, as in 0 1 2 0 2 3; equal
    // vertices under other indices do not match.
    if (k[3] != k[0] || k[4] != k[2] ||
        !Rectangle(vertices[static_cast<size_t>(k[0])], vertices[static_cast<size_t>(k[1])],
                   vertices[static_cast<size_t>(k[2])], vertices[static_cast<size_t>(k[5])], quad))
        return std::nullopt;
    return quad;
}

}  // namespace engine
