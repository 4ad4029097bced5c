#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset; under a non-uniform scale the larger axis sets the radius.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    void BuildShape(const ShapeFrame& frame, ShapeList& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
