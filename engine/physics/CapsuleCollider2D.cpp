/*
 * Derives a capsule's pieces from its scaled size, measured along the object's own axes and then
 * turned by the frame's angle. A changed size or direction re-places the shape at once.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 value) {
    if (value == size_) return;
    size_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
    if (value == direction_) return;
    direction_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShape(const ShapeFrame& frame, ShapeList& out) const {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float width = std::fabs(size_.x * frame.scale.x);
    const float height = std::fabs(size_.y * frame.scale.y);
    // Size 0.5 by 1, vertical, at scale 1: radius 0.25 and straight 0.5, so the box has half size
    // 0.25 by 0.25 and the circles sit 0.25 from the center.
    const float radius = std::max((vertical ? width : height) * 0.5f, kMinExtent);
    const float straight = (vertical ? height : width) - 2 * radius;
    const Vector2 center = frame.Apply(offset());
    // Here half the straight part is no more than the minimum extent, too short for a box of its
    // own.
    if (straight <= 2 * kMinExtent) {
        out.AddCircle(center, radius);
        return;
    }
    const float c = std::cos(frame.angle), s = std::sin(frame.angle);
    const Vector2 axis = vertical ? Vector2{-s, c} : Vector2{c, s};
    const Vector2 half = vertical ? Vector2{radius, straight * 0.5f} : Vector2{straight * 0.5f, radius};
    out.AddBox(center, half, frame.angle);
    out.AddCircle(center + axis * (straight * 0.5f), radius);
    out.AddCircle(center - axis * (straight * 0.5f), radius);
}

}  // namespace engine
