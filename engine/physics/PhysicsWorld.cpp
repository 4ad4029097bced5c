/*
 * Runs the fixed physics step and keeps Transforms and Box2D bodies in agreement. Each body has
 * two remembered poses: the synced pose is what the Transform last read, so a difference means the
 * game moved it, and the body pose is what Box2D last held, so a difference means the simulation
 * moved it. A step pushes game moves into bodies, then colliders, simulates, writes results back
 * and only then calls the contact hooks. Interpolation later changes Transforms alone and updates
 * the synced pose, so its blending is not mistaken for a game move.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsDetail.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using physics_detail::AtRestKinematic;
using physics_detail::FromB2;
using physics_detail::IsFinitePose;
using physics_detail::ToB2;

namespace {

// Solver passes per step: more of them resolve contacts more precisely and cost more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      contacts_(std::make_unique<ContactTracker>(engine.log())),
      world_(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
    // The tracker is both listener and filter, so Box2D asks it which fixtures may collide and
    // reports touching to it.
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    // Box2D does not update contacts between a sleeping body and a static one, so a trigger
    // placed or moved onto a resting body would never be noticed.
    world_->SetAllowSleeping(false);
    // Starting capacities, not limits; the vectors grow past them if needed.
    bodies_.reserve(256);
    colliders_.reserve(512);
    scratch_.reserve(64);
    dynamicZones_.reserve(8);
}

// Defined here because the unique_ptr members need the complete b2World and ContactTracker types
// to delete them.
PhysicsWorld::~PhysicsWorld() = default;

// --- Step ----------------------------------------------------------------------------------

void PhysicsWorld::Step(float fixedDeltaTime) {
    // A zero step would also break the divisions by the step length in SyncBodies.
    if (fixedDeltaTime <= 0) return;
    SyncBodies(fixedDeltaTime);
    SyncColliders();
    // A dynamic body's shapes that changed since may now reach a parked body.
    if (dynamicShapesChanged_ && kinematicMoves == KinematicMoves::PlaceNear && parkedCount_ > 0) {
        // The zones from SyncBodies predate the shape change, so they are marked again before
        // parked bodies are tested against them.
        MarkDynamicZones(fixedDeltaTime);
        UnparkNear();
    }
    // Cleared before the contact hooks run, so a shape changed inside a hook is still noticed in
    // the next step.
    dynamicShapesChanged_ = false;
    world_->Step(fixedDeltaTime, kVelocityIterations, kPositionIterations);
    WriteBack();
    // Comes after WriteBack so that hooks read Transforms already at their new poses, and after
    // the Box2D step, during which the world is locked against changes.
    contacts_->Dispatch();
}

// Handles one body at a time: first the game's move of the Transform, then a requested move
// target, then pending forces. The branches for a move are tried in order: refuse, carry, park,
// place.
void PhysicsWorld::SyncBodies(float dt) {
    const bool parking = kinematicMoves == KinematicMoves::PlaceNear;
    if (parking) MarkDynamicZones(dt);
    bool dynamicPlaced = false;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body* body = rb.body_;
        // A move target is measured from the position Box2D holds, which is out of date for a
        // parked body.
        if (rb.parked_ && (!parking || rb.hasMoveTarget_)) Unpark(rb);
        const Transform& t = rb.transform();
        const Vector3 p = t.position();
        const float rotation = t.rotationZ();
        const bool moved = p.x != rb.syncedPosition_.x || p.y != rb.syncedPosition_.y || rotation != rb.syncedRotation_;
        // The synced pose is left alone here, so a bad Transform is seen as moved again in each
        // step; poseRefused_ keeps the warning to one until a good move is carried or placed.
        if (moved && !IsFinitePose(p, rotation)) {
            if (!rb.poseRefused_) {
                engine_.log().Warning("Rigidbody2D of '", rb.gameObject().name(),
                                      "': the Transform is not at a finite place; the body stays where it was");
            }
            rb.poseRefused_ = true;
        } else if (moved && CarryByVelocity(rb, {p.x, p.y}, rotation, dt)) {
            rb.poseRefused_ = false;
            rb.followsTransform_ = true;
            // The body was at rest, so the velocity WriteBack restores is zero and the carry lasts
            // a single step.
            rb.savedVelocity_ = {};
            rb.restoreVelocity_ = true;
            // Velocity that covers the distance in one step: 0.1 units with a step of 0.02 s gives
            // 5 units per second.
            body->SetLinearVelocity((1.0f / dt) * (b2Vec2{p.x, p.y} - body->GetPosition()));
            rb.syncedPosition_ = {p.x, p.y};
        } else if (moved && parking && Parkable(rb) && !NearDynamic(rb, {p.x, p.y}, rotation)) {
            Park(rb, {p.x, p.y}, rotation);
        } else if (moved) {
            rb.poseRefused_ = false;
            // Place is about to set the current pose, so only the flag and the count need
            // correcting.
            if (rb.parked_) {
                rb.parked_ = false;
                --parkedCount_;
            }
            Place(rb, {p.x, p.y}, rotation);
            dynamicPlaced = dynamicPlaced || body->GetType() == b2_dynamicBody;
        } else if (rb.parked_ && NearDynamic(rb, rb.syncedPosition_, rb.syncedRotation_)) {
            Unpark(rb);
        }
        if (rb.hasMoveTarget_) {
            // A target is used once, whether it becomes a velocity or a jump.
            rb.hasMoveTarget_ = false;
            const b2Vec2 delta = ToB2(rb.moveTarget_) - body->GetPosition();
            // Box2D caps a step's travel; a longer move is a jump.
            if (body->GetType() == b2_kinematicBody && body->IsEnabled() &&
                delta.LengthSquared() < 0.8f * b2_maxTranslationSquared) {
                // The carrying velocity replaces the body's own for this step only; WriteBack puts
                // this one back.
                rb.savedVelocity_ = FromB2(body->GetLinearVelocity());
                rb.restoreVelocity_ = true;
                body->SetLinearVelocity((1.0f / dt) * delta);
            } else {
                // The remembered body pose is not updated, so WriteBack sees the jump as movement
                // and copies it to the Transform.
                body->SetTransform(ToB2(rb.moveTarget_), body->GetAngle());
                body->SetAwake(true);
                dynamicPlaced = dynamicPlaced || body->GetType() == b2_dynamicBody;
            }
        }
        if (rb.settings_.simulated && body->GetType() == b2_dynamicBody) {
            if (rb.pendingForce_.x != 0 || rb.pendingForce_.y != 0)
                body->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
            if (rb.pendingImpulse_.x != 0 || rb.pendingImpulse_.y != 0)
                body->ApplyLinearImpulseToCenter(ToB2(rb.pendingImpulse_), true);
        }
        // Cleared for bodies that could not use them too, so forces do not pile up and fire when a
        // body becomes dynamic.
        rb.pendingForce_ = {};
        rb.pendingImpulse_ = {};
        // Taken after all moves, so Interpolate blends only across simulated motion and not across
        // a placement or jump.
        rb.stepStartPosition_ = FromB2(body->GetPosition());
        rb.stepStartAngle_ = body->GetAngle();
    }
    // A dynamic body the game moved may now be near a parked one.
    if (parking && dynamicPlaced && parkedCount_ > 0) {
        // The zones marked at the start do not cover the new places of dynamic bodies.
        MarkDynamicZones(dt);
        UnparkNear();
    }
}

// Takes the rotation in degrees; Box2D gets radians.
void PhysicsWorld::Place(Rigidbody2D& rb, Vector2 position, float rotation) {
    b2Body* body = rb.body_;
    body->SetTransform(ToB2(position), rotation * Mathf::Deg2Rad);
    // A placed kinematic body at rest sleeps: Box2D then leaves it out of the islands it
    // solves (and their timers) yet still finds its contacts with awake bodies.
    body->SetAwake(kinematicMoves == KinematicMoves::PlaceAwake || !AtRestKinematic(*body));
    // Both remembered poses are set, so the placement counts neither as a new game move nor as
    // simulated movement.
    rb.syncedPosition_ = position;
    rb.syncedRotation_ = rotation;
    rb.bodyPosition_ = FromB2(body->GetPosition());
    rb.bodyAngle_ = body->GetAngle();
}

// Carrying needs the Carry mode, an enabled kinematic body at rest, no move target, no
// interpolation and an unchanged rotation, since only a linear velocity is given.
bool PhysicsWorld::CarryByVelocity(Rigidbody2D& rb, Vector2 target, float rotation, float dt) const {
    if (kinematicMoves != KinematicMoves::Carry || rb.hasMoveTarget_ || rotation != rb.syncedRotation_) return false;
    if (rb.settings_.interpolation != RigidbodyInterpolation2D::None) return false;
    const b2Body* body = rb.body_;
    if (!AtRestKinematic(*body) || !body->IsEnabled()) return false;
    // Box2D caps a step's travel; a longer move is a jump.
    const b2Vec2 delta = ToB2(target) - body->GetPosition();
    // The limit is on squared length: with Box2D's default cap of 2 units, 0.8 * 4 = 3.2, so moves
    // up to about 1.79 units are carried.
    return dt > 0 && delta.LengthSquared() < 0.8f * b2_maxTranslationSquared;
}

void PhysicsWorld::SyncColliders() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        if (!c.attached_) continue;
        // A changed parent chain may mean another body is now the nearest one. If so the collider
        // changes bodies; if not, only the new chain is recorded.
        if (ChainChanged(c)) {
            Rigidbody2D* nearest = NearestBody(c);
            if (nearest != c.rigidbody_) {
                Detach(c);
                // Checked again after Detach: a collider no longer in a world must not be
                // attached.
                if (c.world_) Attach(c, nearest);
                continue;
            }
            RecordChain(c);
        }
        const int layer = LayerOf(c.gameObject());
        if (layer != contacts_->layerOf(c.handle_)) {
            // The tracker must know the new layer before Refilter makes Box2D ask about the pairs
            // again.
            contacts_->SetLayer(c.handle_, layer);
            for (int k = 0; k < c.fixtureCount_; ++k) c.fixtures_[k]->Refilter();
        }
        if (c.ownBody_) {
            const Transform& t = c.transform();
            const Vector3 p = t.position();
            const float rotation = t.rotationZ();
            // A static body with a non-finite Transform stays at its last good pose.
            if ((p.x != c.ownPosition_.x || p.y != c.ownPosition_.y || rotation != c.ownRotation_) &&
                IsFinitePose(p, rotation)) {
                c.ownBody_->SetTransform({p.x, p.y}, rotation * Mathf::Deg2Rad);
                c.ownPosition_ = {p.x, p.y};
                c.ownRotation_ = rotation;
            }
        }
        // The frame is relative to the body, so a collider that merely travels with its body needs
        // no reshaping.
        const ShapeFrame frame = FrameOf(c);
        if (!(frame == c.frame_)) Reshape(c);
    }
}

void PhysicsWorld::WriteBack() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body* body = rb.body_;
        // Done before the early exits below, so a borrowed velocity is returned even to a body
        // disabled meanwhile.
        if (rb.restoreVelocity_) {
            rb.restoreVelocity_ = false;
            body->SetLinearVelocity(ToB2(rb.savedVelocity_));
        }
        const bool followed = rb.followsTransform_;
        rb.followsTransform_ = false;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const Vector2 position = FromB2(body->GetPosition());
        const float angle = body->GetAngle();
        if (followed) {
            // The Transform stays exactly where the game put it; the body is there but for rounding.
            rb.bodyPosition_ = position;
            rb.bodyAngle_ = angle;
            continue;
        }
        // Compared with the last body pose rather than the Transform, so a body the simulation
        // left alone never rewrites its Transform.
        const bool moved = !(position == rb.bodyPosition_);
        const bool turned = angle != rb.bodyAngle_;
        if (!moved && !turned) continue;
        Transform& t = rb.transform();
        // Physics has no z, so the Transform's own is kept.
        if (moved) t.SetPosition({position.x, position.y, t.position().z});
        if (turned) t.SetRotationZ(angle * Mathf::Rad2Deg);
        rb.bodyPosition_ = position;
        rb.bodyAngle_ = angle;
        // What the Transform reads back after rounding, so the next step sees no game move.
        const Vector3 now = t.position();
        rb.syncedPosition_ = {now.x, now.y};
        rb.syncedRotation_ = t.rotationZ();
    }
}

// Shows bodies up to one step behind: going from x = 1 to x = 2 with alpha 0.25 puts the Transform
// at 1.25, while the body stays at 2.
void PhysicsWorld::Interpolate(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (Rigidbody2D* rb : bodies_) {
        if (rb->settings_.interpolation != RigidbodyInterpolation2D::Interpolate) continue;
        const b2Body* body = rb->body_;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        Transform& t = rb->transform();
        const Vector3 p = t.position();
        // Moved by the game since the last step: the next step puts the body there.
        if (p.x != rb->syncedPosition_.x || p.y != rb->syncedPosition_.y || t.rotationZ() != rb->syncedRotation_)
            continue;
        const Vector2 from = rb->stepStartPosition_, to = FromB2(body->GetPosition());
        const Vector2 at = from + (to - from) * alpha;  // exactly `to` once the body rests
        if (at.x != p.x || at.y != p.y) t.SetPosition({at.x, at.y, p.z});
        const float fromAngle = rb->stepStartAngle_, toAngle = body->GetAngle();
        if (fromAngle != toAngle) {
            t.SetRotationZ((fromAngle + (toAngle - fromAngle) * alpha) * Mathf::Rad2Deg);
            rb->rotationBlended_ = true;
        } else if (rb->rotationBlended_) {
            // Once turning stops, one last write replaces the blended angle with the exact one.
            t.SetRotationZ(toAngle * Mathf::Rad2Deg);
            rb->rotationBlended_ = false;
        }
        // Read back after rounding, or SyncBodies would take the blended pose for a game move and
        // drag the body back to it.
        const Vector3 now = t.position();
        rb->syncedPosition_ = {now.x, now.y};
        rb->syncedRotation_ = t.rotationZ();
    }
}

// --- World settings and queries ------------------------------------------------------------

Vector2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        engine_.log().Warning("SetGravity: (", gravity.x, ", ", gravity.y, ") is not finite; gravity kept");
        return;
    }
    world_->SetGravity(ToB2(gravity));
    // A sleeping body would not feel the new gravity until something woke it.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        engine_.log().Warning("IgnoreLayerCollision: layers ", layerA, " and ", layerB, " must both be within 0..",
                              kLayerCount - 1);
        return;
    }
    // Nothing changes, so the costly pass over all fixtures is skipped.
    if (contacts_->LayersCollide(layerA, layerB) == !ignore) return;
    contacts_->SetLayersCollide(layerA, layerB, !ignore);
    RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // Layers out of range are reported as not ignored.
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return !contacts_->LayersCollide(layerA, layerB);
}

void PhysicsWorld::RefilterAll() {
    // Refilter makes Box2D check existing contacts again and look for pairs that were filtered out
    // before.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

int PhysicsWorld::contactCount() const { return contacts_->contactCount(); }

}  // namespace engine
