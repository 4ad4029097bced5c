/*
 * Builds a box as a single body-space piece; a changed size re-places the shape at once.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 value) {
    if (value == size_) return;
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::BuildShape(const ShapeFrame& frame, ShapeList& out) const {
    // Size 2 at scale -3 gives half size 3, since mirroring must not produce a negative extent.
    const Vector2 half{std::max(std::fabs(size_.x * frame.scale.x) * 0.5f, kMinExtent),
                       std::max(std::fabs(size_.y * frame.scale.y) * 0.5f, kMinExtent)};
    out.AddBox(frame.Apply(offset()), half, frame.angle);
}

}  // namespace engine
