#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of the given size around the offset, turned with its object.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);

protected:
    void BuildShape(const ShapeFrame& frame, ShapeList& out) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
