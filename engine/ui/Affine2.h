#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

// A 2D affine map: p' = (a, b) * p.x + (c, d) * p.y + (tx, ty). The UI keeps one per rectangle
// so a point test or a mesh corner costs a few multiplies instead of a walk up the tree.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Affine2&) const = default;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after other: (this * other)(p) == this(other(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // False when the map flattens the plane (a scale of zero), so nothing can be hit there.
    bool Invert(Affine2& out) const;

    // Local position, rotation and scale of one Transform, as TransformPoint applies them.
    static Affine2 Local(const Transform& t);
    // The whole chain from t up to its root.
    static Affine2 World(const Transform& t);
};

}  // namespace engine
