/*
 * Holds the settings shared by colliders and turns local geometry into pieces Box2D can take.
 * Enabling and disabling register the collider with the physics world and take it out again.
 * Setters tell that world only while the collider is live; otherwise they just store the value for
 * later. Numbers for a ShapeList pass through two mending helpers first.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector2 ShapeFrame::Apply(Vector2 local) const {
    // Scale comes before rotation: local (1, 0) with scale (2, 1) and a quarter turn lands at
    // position + (0, 2).
    const Vector2 scaled{local.x * scale.x, local.y * scale.y};
    if (angle == 0.0f) return position + scaled;
    const float c = std::cos(angle), s = std::sin(angle);
    return position + Vector2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c};
}

namespace {

float Extent(float v, bool& repaired) {
    // NaN and infinities become kMinExtent and larger values kMaxExtent, both flagged as repaired;
    // a tiny, zero or negative size is raised to kMinExtent without the flag.
    if (!std::isfinite(v) || v > ShapeList::kMaxExtent) {
        repaired = true;
        return std::isfinite(v) ? ShapeList::kMaxExtent : ShapeList::kMinExtent;
    }
    return std::max(v, ShapeList::kMinExtent);
}

float Coordinate(float v, bool& repaired) {
    if (std::isfinite(v) && std::fabs(v) <= ShapeList::kMaxExtent) return v;
    repaired = true;
    return 0;
}

}  // namespace

void ShapeList::AddBox(Vector2 center, Vector2 halfSize, float angle) {
    // A piece past the third is dropped without setting repaired.
    if (count == kMaxPieces) return;
    ShapePiece& p = pieces[count++];
    p = {};
    p.center = {Coordinate(center.x, repaired), Coordinate(center.y, repaired)};
    p.halfSize = {Extent(halfSize.x, repaired), Extent(halfSize.y, repaired)};
    p.angle = Coordinate(angle, repaired);
}

void ShapeList::AddCircle(Vector2 center, float radius) {
    if (count == kMaxPieces) return;
    ShapePiece& p = pieces[count++];
    p = {};
    p.circle = true;
    p.center = {Coordinate(center.x, repaired), Coordinate(center.y, repaired)};
    p.radius = Extent(radius, repaired);
}

// World, body and fixture pointers keep their null defaults, so the copy never shares fixtures
// with its source.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnEnable() { engine().physics().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    if (world_) world_->Retrigger(*this);
}

void Collider2D::SetOffset(Vector2 value) {
    if (offset_ == value) return;
    offset_ = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (world_) world_->Reshape(*this);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (rigidbody_) world_->Unpark(*rigidbody_);  // a parked body is not where Box2D has it
    for (int k = 0; k < fixtureCount_; ++k)
        if (fixtures_[k]->TestPoint({point.x, point.y})) return true;
    return false;
}

}  // namespace engine
