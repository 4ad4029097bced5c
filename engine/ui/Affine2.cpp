/*
 * Builds 2D maps from Transforms and inverts them; World multiplies the Local maps recursively,
 * parent on the left, so a point passes through the child's map first.
 */
#include "engine/ui/Affine2.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool Affine2::Invert(Affine2& out) const {
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    // out must be a different object: a is read again after out.a is written.
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // The inverse offset needs the inverted axes above.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Affine2 Affine2::Local(const Transform& t) {
    const Vector3 p = t.localPosition();
    const Vector3 s = t.localScale();
    const float z = t.localEulerAngles().z;
    float cs = 1, sn = 0;
    if (z != 0.0f) {
        cs = std::cos(z * Mathf::Deg2Rad);
        sn = std::sin(z * Mathf::Deg2Rad);
    }
    return {s.x * cs, s.x * sn, -s.y * sn, s.y * cs, p.x, p.y};
}

Affine2 Affine2::World(const Transform& t) {
    return t.parent() ? World(*t.parent()) * Local(t) : Local(t);
}

}  // namespace engine
