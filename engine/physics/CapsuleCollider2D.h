#pragma once

#include <cstdint>

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D : uint8_t { Vertical, Horizontal };

// A capsule filling the box of the given size: the size across the direction is the diameter
// of the round ends. Built from a box and two circles; when the size along the direction is
// not longer than the diameter, it is a single circle of that diameter.
class CapsuleCollider2D : public Collider2D {
public:
    CapsuleCollider2D() = default;
    CapsuleCollider2D(const CapsuleCollider2D&) = default;

    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D value);

protected:
    void BuildShape(const ShapeFrame& frame, ShapeList& out) const override;

private:
    Vector2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
