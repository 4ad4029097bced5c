/*
 * Builds one circle piece from the radius and offset, and re-places it when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    if (value == radius_) return;
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShape(const ShapeFrame& frame, ShapeList& out) const {
    // Scale (2, -3) with radius 0.5 gives 1.5: the sign is dropped, and one factor keeps the shape
    // round.
    const float scale = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    out.AddCircle(frame.Apply(offset()), std::max(std::fabs(radius_) * scale, kMinExtent));
}

}  // namespace engine
