#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsDetail.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

// Kinematic bodies the game moves far from every dynamic body stay where Box2D last had them.
// Box2D makes contacts only where one body is dynamic and finds them from the shapes' boxes,
// so a body whose box, at the place Box2D has it and at the place the game put it, is well
// clear of every dynamic body's box touches nothing either way. It is placed again before any
// step in which either box comes near, before anything else reads or changes it, and before a
// query.
namespace engine {

using physics_detail::AtRestKinematic;
using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {

// Clearance beyond a dynamic body's box, in world units: Box2D's fattened boxes (up to five
// times its 0.1 margin around a shape) on both sides, with room to spare. The body's own
// travel in a step is added, five times over as Box2D predicts it.
constexpr float kClearance = 1.5f;

// The box around the body's shapes as Box2D holds them; false when it holds none.
bool ShapesBox(const b2Body& body, b2AABB& box) {
    bool any = false;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const int children = body.IsEnabled() ? f->GetShape()->GetChildCount() : 0;
        for (int i = 0; i < children; ++i) {
            if (any) {
                box.Combine(f->GetAABB(i));
            } else {
                box = f->GetAABB(i);
                any = true;
            }
        }
    }
    return any;
}

}  // namespace

bool PhysicsWorld::Parkable(const Rigidbody2D& rb) {
    return rb.body_->IsEnabled() && AtRestKinematic(*rb.body_) && !rb.hasMoveTarget_ &&
           rb.settings_.interpolation == RigidbodyInterpolation2D::None;
}

void PhysicsWorld::MarkDynamicZones(float dt) {
    dynamicZones_.clear();
    const b2Vec2 gravity = world_->GetGravity();
    for (const Rigidbody2D* rb : bodies_) {
        const b2Body& body = *rb->body_;
        b2AABB box{};
        if (body.GetType() != b2_dynamicBody || !ShapesBox(body, box)) continue;
        const b2Vec2 v = body.GetLinearVelocity();
        const float travel = (v.Length() + gravity.Length() * std::fabs(body.GetGravityScale()) * dt) * dt;
        const float reach = kClearance + 5 * travel;
        dynamicZones_.push_back(
            {box.lowerBound.x - reach, box.lowerBound.y - reach, box.upperBound.x + reach, box.upperBound.y + reach});
    }
}

bool PhysicsWorld::NearDynamic(Rigidbody2D& rb, Vector2 position, float rotation) const {
    const b2Body& body = *rb.body_;
    // A parked body's shapes stay where Box2D had them (any change to them places it first),
    // so their box is read once, when it parks.
    if (!rb.parked_) {
        b2AABB box{};
        rb.hasParkedBox_ = ShapesBox(body, box);
        rb.parkedLow_ = FromB2(box.lowerBound);
        rb.parkedHigh_ = FromB2(box.upperBound);
    }
    if (dynamicZones_.empty() || !rb.hasParkedBox_) return false;
    b2AABB held;
    held.lowerBound = ToB2(rb.parkedLow_);
    held.upperBound = ToB2(rb.parkedHigh_);
    const b2Vec2 at = body.GetPosition();
    b2AABB placed;
    if (rotation * Mathf::Deg2Rad == body.GetAngle()) {
        const b2Vec2 shift = ToB2(position) - at;
        placed.lowerBound = held.lowerBound + shift;
        placed.upperBound = held.upperBound + shift;
    } else {
        // Turned: within the circle around the body's origin that holds the box.
        const b2Vec2 far = b2Max(b2Abs(held.lowerBound - at), b2Abs(held.upperBound - at));
        const float r = far.Length();
        placed.lowerBound = ToB2(position) - b2Vec2(r, r);
        placed.upperBound = ToB2(position) + b2Vec2(r, r);
    }
    for (const Zone& z : dynamicZones_) {
        for (const b2AABB* box : {&held, &placed}) {
            if (box->lowerBound.x <= z.highX && box->upperBound.x >= z.lowX && box->lowerBound.y <= z.highY &&
                box->upperBound.y >= z.lowY)
                return true;
        }
    }
    return false;
}

void PhysicsWorld::Park(Rigidbody2D& rb, Vector2 position, float rotation) {
    if (!rb.parked_) ++parkedCount_;
    rb.parked_ = true;
    rb.poseRefused_ = false;
    rb.syncedPosition_ = position;
    rb.syncedRotation_ = rotation;
    // Asleep, as a placed one: out of Box2D's islands and their timers.
    rb.body_->SetAwake(false);
}

void PhysicsWorld::Unpark(Rigidbody2D& rb) {
    if (!rb.parked_) return;
    rb.parked_ = false;
    --parkedCount_;
    Place(rb, rb.syncedPosition_, rb.syncedRotation_);
}

void PhysicsWorld::ShapesChanging(Rigidbody2D& rb) {
    Unpark(rb);
    if (rb.body_ && rb.body_->GetType() == b2_dynamicBody) dynamicShapesChanged_ = true;
}

void PhysicsWorld::UnparkNear() {
    for (Rigidbody2D* rb : bodies_)
        if (rb->parked_ && NearDynamic(*rb, rb->syncedPosition_, rb->syncedRotation_)) Unpark(*rb);
}

void PhysicsWorld::UnparkAll() const {
    if (parkedCount_ == 0) return;
    auto& self = const_cast<PhysicsWorld&>(*this);
    for (Rigidbody2D* rb : bodies_) self.Unpark(*rb);
}

}  // namespace engine
