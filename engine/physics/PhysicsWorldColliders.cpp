/*
 * Gives each registered collider its Box2D fixtures, either on the nearest active Rigidbody2D at
 * or above it or on a static body of its own. Attach works out the collider's frame, builds its
 * pieces and creates the fixtures, and Detach takes them away again. Reshape and Retrigger renew
 * the pieces while the collider stays attached. Fixtures carry the collider's handle, which the
 * contact tracker turns back into a pointer. Ending contacts can run exit calls that detach the
 * collider, so attached_ is tested again before work goes on.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsDetail.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

// The world's side of Collider2D: shapes attached to bodies, re-placed and removed.
namespace engine {

using physics_detail::HandleOf;
using physics_detail::IsFinitePose;
using physics_detail::ToB2;

namespace {

// Positive angles turn counterclockwise: (1, 0) by a quarter turn gives (0, 1).
Vector2 Rotate(Vector2 v, float radians) {
    if (radians == 0.0f) return v;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// The handle comes before Attach because CreateFixtures stamps it on the fixtures. With a handle
// of 0 the collider is listed but gets no shapes.
void PhysicsWorld::AddCollider(Collider2D& c) {
    c.world_ = this;
    c.handle_ = contacts_->Register(c, LayerOf(c.gameObject()));
    c.listIndex_ = static_cast<int32_t>(colliders_.size());
    colliders_.push_back(&c);
    if (c.handle_ != 0) Attach(c, NearestBody(c));
}

// Detach goes first, as it needs the handle to end contacts. The last collider then fills the gap:
// removing index 1 of 4 moves index 3 to 1. Clearing listIndex_ waits until after that swap, which
// writes the index back when the collider is itself the last.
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

// A null rb asks for a static body of the collider's own; otherwise rb must already have its Box2D
// body.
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
        if (IsFinitePose(p, t.rotationZ())) {  // else at the origin until the Transform is usable
            def.position.Set(p.x, p.y);
            def.angle = t.rotationZ() * Mathf::Deg2Rad;
        }
        body = world_->CreateBody(&def);
        c.ownBody_ = body;
        c.ownPosition_ = {p.x, p.y};
        c.ownRotation_ = t.rotationZ();
    }
    // A parked body is placed before its shapes change, since the box kept for it was read when it
    // parked.
    if (rb) ShapesChanging(*rb);
    c.rigidbody_ = rb;
    c.attached_ = true;
    // RecordChain and FrameOf both read rigidbody_, so it has to be set by now.
    RecordChain(c);
    c.frame_ = FrameOf(c);
    ShapeList shapes;
    BuildShape(c, shapes);
    CreateFixtures(c, *body, shapes);
    if (rb) {
        // Adding fixtures makes Box2D work out the mass from area again, so the mass set by the
        // game is put back.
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
    // The remaining shapes give a new center and inertia, and a sleeping body would not react to
    // the loss.
    if (rb && rb->body_) {
        ApplyMass(*rb);
        rb->body_->SetAwake(true);
    }
}

void PhysicsWorld::Reshape(Collider2D& c) {
    if (!c.attached_) return;
    if (c.rigidbody_) ShapesChanging(*c.rigidbody_);
    c.frame_ = FrameOf(c);
    ShapeList shapes;
    BuildShape(c, shapes);
    // Works for a shared body and an own static one alike, but needs at least one fixture and must
    // come before DestroyFixtures clears the entry.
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
    if (c.rigidbody_) ShapesChanging(*c.rigidbody_);
    b2Body* body = c.fixtures_[0]->GetBody();
    DestroyFixtures(c);
    ShapeList shapes;
    // Uses frame_ as it stands: only the sensor flag is meant to differ, and CreateFixtures reads
    // that from isTrigger_.
    BuildShape(c, shapes);
    CreateFixtures(c, *body, shapes);
    if (c.rigidbody_) ApplyMass(*c.rigidbody_);
    body->SetAwake(true);
}

// Warns when a shape goes from usable to clamped, not on each rebuild: clamped, clamped, usable,
// clamped logs two warnings.
void PhysicsWorld::BuildShape(Collider2D& c, ShapeList& out) {
    c.BuildShape(c.frame_, out);
    if (out.repaired && !c.shapeRepaired_) {
        engine_.log().Warning("Collider2D of '", c.gameObject().name(),
                              "': size, offset or scale is not a usable number; the shape was clamped");
    }
    c.shapeRepaired_ = out.repaired;
}

// Writes fixtures_ from index 0, so earlier fixtures must be gone. Density 1 makes Box2D's mass
// equal the area, which ApplyMass scales: a 2 by 1 box weighs 2, and a set mass of 6 multiplies
// its inertia by 3.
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
        // Box2D clones the shape, so the two local shapes can serve the next piece.
        c.fixtures_[k] = body.CreateFixture(&def);
    }
    c.fixtureCount_ = shapes.count;
}

// Does nothing at a count of 0, which RemoveBody relies on: it zeroes the count because
// DestroyBody frees the fixtures itself.
void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    for (int k = 0; k < c.fixtureCount_; ++k) {
        c.fixtures_[k]->GetBody()->DestroyFixture(c.fixtures_[k]);
        c.fixtures_[k] = nullptr;
    }
    c.fixtureCount_ = 0;
}

// Checks the kinds of all pieces before writing, so false means nothing was touched. Editing
// shapes directly leaves mass and broad phase as they were; the caller must renew both.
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

// Starts at the collider's own object. Bodies without a Box2D body are passed over, which lets
// RemoveBody find the next one up after clearing body_.
Rigidbody2D* PhysicsWorld::NearestBody(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
            if (rb && rb->isActiveAndEnabled() && rb->body_) return rb;
        }
    }
    return nullptr;
}

// Gives the collider's place in its body's space, in radians. With the body at (5, 0) turned 90
// degrees and the collider at (5, 2), the offset (0, 2) turns back to (2, 0). Scale stays the
// collider's full world scale, since a Box2D body has none.
ShapeFrame PhysicsWorld::FrameOf(const Collider2D& c) const {
    const Transform& t = c.transform();
    const Vector3 scale = t.lossyScale();
    const Transform* anchor = c.rigidbody_ ? &c.rigidbody_->transform() : &t;
    if (anchor == &t) return {{}, 0, {scale.x, scale.y}};
    const float anchorRotation = anchor->rotationZ();
    const Vector2 local = Rotate((t.position() - anchor->position()).xy(), -anchorRotation * Mathf::Deg2Rad);
    return {local, (t.rotationZ() - anchorRotation) * Mathf::Deg2Rad, {scale.x, scale.y}};
}

// Stores the parents up to and including the body's transform, or the final null when there is no
// body, so a root that later gains a parent is noticed too. A collider on the body's own object
// records nothing.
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

// Stops at the first difference. Only the last entry can be null, so the walk does not step past a
// root.
bool PhysicsWorld::ChainChanged(const Collider2D& c) {
    if (c.chainLength_ < 0) return true;
    const Transform* t = &c.transform();
    for (int i = 0; i < c.chainLength_; ++i) {
        t = t->parent();
        if (t != c.chain_[i]) return true;
    }
    return false;
}

// Layers outside 0 to kLayerCount - 1 count as layer 0.
int PhysicsWorld::LayerOf(const GameObject& object) {
    const int layer = object.layer();
    return layer >= 0 && layer < kLayerCount ? layer : 0;
}

// Appends without clearing. A collider with several fixtures is added once, and handles that
// resolve to nothing are skipped.
void PhysicsWorld::CollectColliders(b2Body& body, std::vector<Collider2D*>& out) const {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        Collider2D* c = contacts_->Resolve(HandleOf(f));
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
}

}  // namespace engine
