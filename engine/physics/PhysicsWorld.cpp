#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

Vector2 Rotate(Vector2 v, float radians) {
    if (radians == 0.0f) return v;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool StaysActive(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (!t->gameObject().activeInHierarchy()) return false;
    return true;
}

uint32_t HandleOf(b2Fixture* fixture) { return static_cast<uint32_t>(fixture->GetUserData().pointer); }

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

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      contacts_(std::make_unique<ContactTracker>(engine.log())),
      world_(std::make_unique<b2World>(ToB2(kDefaultGravity))) {
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    // Box2D does not update contacts between a sleeping body and a static one, so a trigger
    // placed or moved onto a resting body would never be noticed.
    world_->SetAllowSleeping(false);
    bodies_.reserve(256);
    colliders_.reserve(512);
    scratch_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() = default;

// --- Step ----------------------------------------------------------------------------------

void PhysicsWorld::Step(float fixedDeltaTime) {
    if (fixedDeltaTime <= 0) return;
    SyncBodies(fixedDeltaTime);
    SyncColliders();
    world_->Step(fixedDeltaTime, kVelocityIterations, kPositionIterations);
    WriteBack();
    contacts_->Dispatch();
}

void PhysicsWorld::SyncBodies(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body* body = rb.body_;
        const Transform& t = rb.transform();
        const Vector3 p = t.position();
        const float rotation = t.rotationZ();
        if (p.x != rb.syncedPosition_.x || p.y != rb.syncedPosition_.y || rotation != rb.syncedRotation_) {
            body->SetTransform({p.x, p.y}, rotation * Mathf::Deg2Rad);
            body->SetAwake(true);
            rb.syncedPosition_ = {p.x, p.y};
            rb.syncedRotation_ = rotation;
            rb.bodyPosition_ = FromB2(body->GetPosition());
            rb.bodyAngle_ = body->GetAngle();
        }
        if (rb.hasMoveTarget_) {
            rb.hasMoveTarget_ = false;
            const b2Vec2 delta = ToB2(rb.moveTarget_) - body->GetPosition();
            // Box2D caps a step's travel; a longer move is a jump.
            if (body->GetType() == b2_kinematicBody && body->IsEnabled() &&
                delta.LengthSquared() < 0.8f * b2_maxTranslationSquared) {
                rb.savedVelocity_ = FromB2(body->GetLinearVelocity());
                rb.restoreVelocity_ = true;
                body->SetLinearVelocity((1.0f / dt) * delta);
            } else {
                body->SetTransform(ToB2(rb.moveTarget_), body->GetAngle());
                body->SetAwake(true);
            }
        }
        if (rb.settings_.simulated && body->GetType() == b2_dynamicBody) {
            if (rb.pendingForce_.x != 0 || rb.pendingForce_.y != 0)
                body->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
            if (rb.pendingImpulse_.x != 0 || rb.pendingImpulse_.y != 0)
                body->ApplyLinearImpulseToCenter(ToB2(rb.pendingImpulse_), true);
        }
        rb.pendingForce_ = {};
        rb.pendingImpulse_ = {};
    }
}

void PhysicsWorld::SyncColliders() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        if (!c.attached_) continue;
        if (ChainChanged(c)) {
            Rigidbody2D* nearest = NearestBody(c);
            if (nearest != c.rigidbody_) {
                Detach(c);
                if (c.world_) Attach(c, nearest);
                continue;
            }
            RecordChain(c);
        }
        const int layer = LayerOf(c.gameObject());
        if (layer != contacts_->layerOf(c.handle_)) {
            contacts_->SetLayer(c.handle_, layer);
            for (int k = 0; k < c.fixtureCount_; ++k) c.fixtures_[k]->Refilter();
        }
        if (c.ownBody_) {
            const Transform& t = c.transform();
            const Vector3 p = t.position();
            const float rotation = t.rotationZ();
            if (p.x != c.ownPosition_.x || p.y != c.ownPosition_.y || rotation != c.ownRotation_) {
                c.ownBody_->SetTransform({p.x, p.y}, rotation * Mathf::Deg2Rad);
                c.ownPosition_ = {p.x, p.y};
                c.ownRotation_ = rotation;
            }
        }
        const ShapeFrame frame = FrameOf(c);
        if (!(frame == c.frame_)) Reshape(c);
    }
}

void PhysicsWorld::WriteBack() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body* body = rb.body_;
        if (rb.restoreVelocity_) {
            rb.restoreVelocity_ = false;
            body->SetLinearVelocity(ToB2(rb.savedVelocity_));
        }
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        const Vector2 position = FromB2(body->GetPosition());
        const float angle = body->GetAngle();
        const bool moved = !(position == rb.bodyPosition_);
        const bool turned = angle != rb.bodyAngle_;
        if (!moved && !turned) continue;
        Transform& t = rb.transform();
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

// --- World settings and queries ------------------------------------------------------------

Vector2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 gravity) {
    world_->SetGravity(ToB2(gravity));
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        engine_.log().Warning("IgnoreLayerCollision: layers ", layerA, " and ", layerB, " must both be within 0..",
                              kLayerCount - 1);
        return;
    }
    if (contacts_->LayersCollide(layerA, layerB) == !ignore) return;
    contacts_->SetLayersCollide(layerA, layerB, !ignore);
    RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return !contacts_->LayersCollide(layerA, layerB);
}

void PhysicsWorld::RefilterAll() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

namespace {

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(const ContactTracker& contacts, b2Vec2 point, uint32_t mask)
        : contacts_(contacts), point_(point), mask_(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        const uint32_t h = HandleOf(fixture);
        if (!((mask_ >> contacts_.layerOf(h)) & 1u) || !fixture->TestPoint(point_)) return true;
        hit = contacts_.Resolve(h);
        return hit == nullptr;
    }
    Collider2D* hit = nullptr;

private:
    const ContactTracker& contacts_;
    b2Vec2 point_;
    uint32_t mask_;
};

class BoxQuery final : public b2QueryCallback {
public:
    BoxQuery(const ContactTracker& contacts, const b2PolygonShape& box, uint32_t mask)
        : contacts_(contacts), box_(box), mask_(mask) {
        identity_.SetIdentity();
    }
    bool ReportFixture(b2Fixture* fixture) override {
        const uint32_t h = HandleOf(fixture);
        if (!((mask_ >> contacts_.layerOf(h)) & 1u)) return true;
        if (!b2TestOverlap(&box_, 0, fixture->GetShape(), 0, identity_, fixture->GetBody()->GetTransform()))
            return true;
        hit = contacts_.Resolve(h);
        return hit == nullptr;
    }
    Collider2D* hit = nullptr;

private:
    const ContactTracker& contacts_;
    const b2PolygonShape& box_;
    b2Transform identity_;
    uint32_t mask_;
};

}  // namespace

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    PointQuery query(*contacts_, ToB2(point), layerMask);
    b2AABB aabb;
    aabb.lowerBound = ToB2(point) - b2Vec2(0.001f, 0.001f);
    aabb.upperBound = ToB2(point) + b2Vec2(0.001f, 0.001f);
    world_->QueryAABB(&query, aabb);
    return query.hit;
}

Collider2D* PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, uint32_t layerMask) const {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 0.001f), std::max(std::fabs(size.y) * 0.5f, 0.001f),
                 ToB2(center), angleDegrees * Mathf::Deg2Rad);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB aabb;
    box.ComputeAABB(&aabb, identity, 0);
    BoxQuery query(*contacts_, box, layerMask);
    world_->QueryAABB(&query, aabb);
    return query.hit;
}

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

int PhysicsWorld::contactCount() const { return contacts_->contactCount(); }

// --- Bodies --------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    const Vector3 p = t.position();
    const float rotation = t.rotationZ();
    const auto& s = rb.settings_;
    b2BodyDef def;
    def.type = ToB2(s.type);
    def.position.Set(p.x, p.y);
    def.angle = rotation * Mathf::Deg2Rad;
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
    rb.bodyPosition_ = FromB2(rb.body_->GetPosition());
    rb.bodyAngle_ = rb.body_->GetAngle();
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

// --- Colliders -----------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& c) {
    c.world_ = this;
    c.handle_ = contacts_->Register(c, LayerOf(c.gameObject()));
    c.listIndex_ = static_cast<int32_t>(colliders_.size());
    colliders_.push_back(&c);
    if (c.handle_ != 0) Attach(c, NearestBody(c));
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    Detach(c);
    contacts_->Unregister(c.handle_);
    c.handle_ = 0;
    const auto index = static_cast<size_t>(c.listIndex_);
    colliders_[index] = colliders_.back();
    colliders_[index]->listIndex_ = static_cast<int32_t>(index);
    colliders_.pop_back();
    c.listIndex_ = -1;
    c.world_ = nullptr;
}

void PhysicsWorld::Attach(Collider2D& c, Rigidbody2D* rb) {
    if (c.attached_ || c.handle_ == 0) return;
    b2Body* body;
    if (rb) {
        body = rb->body_;
    } else {
        const Transform& t = c.transform();
        const Vector3 p = t.position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = t.rotationZ() * Mathf::Deg2Rad;
        body = world_->CreateBody(&def);
        c.ownBody_ = body;
        c.ownPosition_ = {p.x, p.y};
        c.ownRotation_ = t.rotationZ();
    }
    c.rigidbody_ = rb;
    c.attached_ = true;
    RecordChain(c);
    c.frame_ = FrameOf(c);
    ShapeList shapes;
    c.BuildShape(c.frame_, shapes);
    CreateFixtures(c, *body, shapes);
    if (rb) {
        ApplyMass(*rb);
        body->SetAwake(true);
    }
}

void PhysicsWorld::Detach(Collider2D& c) {
    if (!c.attached_) return;
    contacts_->EndContactsOf(c.handle_);
    if (!c.attached_) return;  // an exit call got there first
    DestroyFixtures(c);
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    Rigidbody2D* rb = c.rigidbody_;
    c.rigidbody_ = nullptr;
    c.attached_ = false;
    if (rb && rb->body_) {
        ApplyMass(*rb);
        rb->body_->SetAwake(true);
    }
}

void PhysicsWorld::Reshape(Collider2D& c) {
    if (!c.attached_) return;
    c.frame_ = FrameOf(c);
    ShapeList shapes;
    c.BuildShape(c.frame_, shapes);
    b2Body* body = c.fixtures_[0]->GetBody();
    // In place where the pieces keep their kinds, so lasting contacts (and a body resting on
    // them) carry on; otherwise the pieces are replaced and the touching counts bridge the gap.
    if (!UpdateFixtures(c, shapes)) {
        DestroyFixtures(c);
        CreateFixtures(c, *body, shapes);
    }
    if (c.rigidbody_) ApplyMass(*c.rigidbody_);
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad phase
    body->SetAwake(true);
}

void PhysicsWorld::Retrigger(Collider2D& c) {
    if (!c.attached_) return;
    Engine::WalkScope scope(engine_);  // see ApplySimulated
    // A contact changes kind only by ending and beginning again.
    contacts_->EndContactsOf(c.handle_);
    if (!c.attached_) return;
    b2Body* body = c.fixtures_[0]->GetBody();
    DestroyFixtures(c);
    ShapeList shapes;
    c.BuildShape(c.frame_, shapes);
    CreateFixtures(c, *body, shapes);
    if (c.rigidbody_) ApplyMass(*c.rigidbody_);
    body->SetAwake(true);
}

void PhysicsWorld::CreateFixtures(Collider2D& c, b2Body& body, const ShapeList& shapes) {
    b2FixtureDef def;
    def.density = 1;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = c.handle_;
    b2PolygonShape polygon;
    b2CircleShape circle;
    for (int k = 0; k < shapes.count; ++k) {
        const ShapePiece& piece = shapes.pieces[k];
        if (piece.circle) {
            circle.m_p = ToB2(piece.center);
            circle.m_radius = piece.radius;
            def.shape = &circle;
        } else {
            polygon.SetAsBox(piece.halfSize.x, piece.halfSize.y, ToB2(piece.center), piece.angle);
            def.shape = &polygon;
        }
        c.fixtures_[k] = body.CreateFixture(&def);
    }
    c.fixtureCount_ = shapes.count;
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    for (int k = 0; k < c.fixtureCount_; ++k) {
        c.fixtures_[k]->GetBody()->DestroyFixture(c.fixtures_[k]);
        c.fixtures_[k] = nullptr;
    }
    c.fixtureCount_ = 0;
}

bool PhysicsWorld::UpdateFixtures(Collider2D& c, const ShapeList& shapes) {
    if (shapes.count != c.fixtureCount_) return false;
    for (int k = 0; k < shapes.count; ++k) {
        const b2Shape::Type want = shapes.pieces[k].circle ? b2Shape::e_circle : b2Shape::e_polygon;
        if (c.fixtures_[k]->GetType() != want) return false;
    }
    for (int k = 0; k < shapes.count; ++k) {
        const ShapePiece& piece = shapes.pieces[k];
        b2Shape* shape = c.fixtures_[k]->GetShape();
        if (piece.circle) {
            auto* circle = static_cast<b2CircleShape*>(shape);
            circle->m_p = ToB2(piece.center);
            circle->m_radius = piece.radius;
        } else {
            static_cast<b2PolygonShape*>(shape)->SetAsBox(piece.halfSize.x, piece.halfSize.y, ToB2(piece.center),
                                                          piece.angle);
        }
    }
    return true;
}

Rigidbody2D* PhysicsWorld::NearestBody(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
            if (rb && rb->isActiveAndEnabled() && rb->body_) return rb;
        }
    }
    return nullptr;
}

ShapeFrame PhysicsWorld::FrameOf(const Collider2D& c) const {
    const Transform& t = c.transform();
    const Vector3 scale = t.lossyScale();
    const Transform* anchor = c.rigidbody_ ? &c.rigidbody_->transform() : &t;
    if (anchor == &t) return {{}, 0, {scale.x, scale.y}};
    const float anchorRotation = anchor->rotationZ();
    const Vector2 local = Rotate((t.position() - anchor->position()).xy(), -anchorRotation * Mathf::Deg2Rad);
    return {local, (t.rotationZ() - anchorRotation) * Mathf::Deg2Rad, {scale.x, scale.y}};
}

void PhysicsWorld::RecordChain(Collider2D& c) {
    const Transform* stop = c.rigidbody_ ? &c.rigidbody_->transform() : nullptr;
    const Transform* t = &c.transform();
    int n = 0;
    while (t != stop) {
        if (n == Collider2D::kChainDepth) {
            n = -1;  // too deep to remember: looked up every step
            break;
        }
        t = t->parent();
        c.chain_[n++] = t;
    }
    c.chainLength_ = n;
}

bool PhysicsWorld::ChainChanged(const Collider2D& c) {
    if (c.chainLength_ < 0) return true;
    const Transform* t = &c.transform();
    for (int i = 0; i < c.chainLength_; ++i) {
        t = t->parent();
        if (t != c.chain_[i]) return true;
    }
    return false;
}

int PhysicsWorld::LayerOf(const GameObject& object) {
    const int layer = object.layer();
    return layer >= 0 && layer < kLayerCount ? layer : 0;
}

void PhysicsWorld::CollectColliders(b2Body& body, std::vector<Collider2D*>& out) const {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        Collider2D* c = contacts_->Resolve(HandleOf(f));
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
}

}  // namespace engine
