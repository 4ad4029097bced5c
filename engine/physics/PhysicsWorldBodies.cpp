#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsDetail.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

// The world's side of Rigidbody2D: bodies made, removed and changed.
namespace engine {

using physics_detail::FromB2;
using physics_detail::IsFinitePose;
using physics_detail::StaysActive;
using physics_detail::ToB2;

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Holds the world's scratch list, or a fresh one when a callback asks again while it is in use.
class ScratchList {
public:
    ScratchList(std::vector<Collider2D*>& shared, bool& busy) : busy_(busy), owner_(!busy) {
        list_ = owner_ ? &shared : &local_;
        busy_ = true;
        list_->clear();
    }
    ~ScratchList() {
        if (owner_) busy_ = false;
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<Collider2D*>& get() { return *list_; }

private:
    std::vector<Collider2D*> local_;
    std::vector<Collider2D*>* list_;
    bool& busy_;
    bool owner_;
};

}  // namespace

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    const Vector3 p = t.position();
    const float rotation = t.rotationZ();
    const auto& s = rb.settings_;
    b2BodyDef def;
    def.type = ToB2(s.type);
    rb.poseRefused_ = !IsFinitePose(p, rotation);
    if (rb.poseRefused_) {
        engine_.log().Warning("Rigidbody2D of '", rb.gameObject().name(),
                              "': the Transform is not at a finite place; the body starts at the origin");
    } else {
        def.position.Set(p.x, p.y);
        def.angle = rotation * Mathf::Deg2Rad;
    }
    def.linearVelocity = ToB2(s.velocity);
    def.angularVelocity = s.angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = s.drag;
    def.angularDamping = s.angularDrag;
    def.fixedRotation = s.freezeRotation;
    def.bullet = s.continuousCollision;
    def.enabled = s.simulated;
    def.gravityScale = s.gravityScale;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.world_ = this;
    rb.body_ = world_->CreateBody(&def);
    rb.syncedPosition_ = {p.x, p.y};
    rb.syncedRotation_ = rotation;
    rb.bodyPosition_ = rb.stepStartPosition_ = FromB2(rb.body_->GetPosition());
    rb.bodyAngle_ = rb.stepStartAngle_ = rb.body_->GetAngle();
    rb.rotationBlended_ = false;
    rb.pendingForce_ = rb.pendingImpulse_ = {};
    rb.hasMoveTarget_ = rb.restoreVelocity_ = false;
    rb.listIndex_ = static_cast<int32_t>(bodies_.size());
    bodies_.push_back(&rb);

    // Colliders below that went live first (on a static body of their own or a body further
    // up) move over to this body.
    ScratchList scratch(scratch_, scratchBusy_);
    auto& found = scratch.get();
    rb.gameObject().GetComponentsInChildren<Collider2D>(found, false);
    for (Collider2D* c : found) {
        if (!c->world_ || !c->attached_ || c->rigidbody_ == &rb || NearestBody(*c) != &rb) continue;
        Detach(*c);
        if (c->world_ && rb.body_) Attach(*c, &rb);
    }
    if (rb.body_) ApplyMass(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    ScratchList scratch(scratch_, scratchBusy_);
    auto& attached = scratch.get();
    CollectColliders(*rb.body_, attached);
    for (Collider2D* c : attached) contacts_->EndContactsOf(c->handle_);
    if (!rb.body_) return;
    // Gather again: an exit call may have changed the colliders on the body.
    attached.clear();
    CollectColliders(*rb.body_, attached);
    for (Collider2D* c : attached) {
        c->fixtureCount_ = 0;
        c->rigidbody_ = nullptr;
        c->attached_ = false;
    }
    if (rb.parked_) {
        rb.parked_ = false;
        --parkedCount_;
    }
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    // A body that goes live again starts at rest.
    rb.settings_.velocity = {};
    rb.settings_.angularVelocity = 0;
    const auto index = static_cast<size_t>(rb.listIndex_);
    bodies_[index] = bodies_.back();
    bodies_[index]->listIndex_ = static_cast<int32_t>(index);
    bodies_.pop_back();
    rb.listIndex_ = -1;
    // Only the body went (its component switched off): its colliders stay, on the next body
    // up or a static one of their own. In a deactivated tree they are about to go as well.
    for (Collider2D* c : attached)
        if (c->world_ && !c->attached_ && c->isActiveAndEnabled() && StaysActive(c->gameObject()))
            Attach(*c, NearestBody(*c));
}

void PhysicsWorld::ApplyType(Rigidbody2D& rb) {
    Unpark(rb);
    rb.body_->SetType(ToB2(rb.settings_.type));
    ApplyMass(rb);
    rb.body_->SetAwake(true);
}

void PhysicsWorld::ApplySimulated(Rigidbody2D& rb) {
    if (rb.body_->IsEnabled() == rb.settings_.simulated) return;
    // The exit calls may destroy or switch off objects, this one included; as in any walk,
    // that waits until the body is done with.
    Engine::WalkScope scope(engine_);
    if (!rb.settings_.simulated) {
        ScratchList scratch(scratch_, scratchBusy_);
        auto& attached = scratch.get();
        CollectColliders(*rb.body_, attached);
        for (Collider2D* c : attached) contacts_->EndContactsOf(c->handle_);
        if (!rb.body_) return;
        // Off even when an exit call switched it back on: Box2D must drop the contacts whose
        // pairs just ended, or they would stay touching and never begin again.
        rb.body_->SetEnabled(false);
    }
    if (rb.settings_.simulated) {
        Unpark(rb);
        rb.body_->SetEnabled(true);
        rb.body_->SetAwake(true);
    }
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the fixtures' area; the game sets it per body instead.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    const float mass = rb.settings_.mass;
    if (data.mass > 0) {
        data.I *= mass / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

}  // namespace engine
