/*
 * Keeps the game's settings for a body and passes changes on to Box2D while a body exists. Without
 * one, setters only store values, and AddBody builds the next body from them. Changes that also
 * affect mass, contacts or parking go through PhysicsWorld. Angles are in degrees here and in
 * radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// A NaN or an infinity handed to Box2D spreads through every body it touches; such values
// are refused where they come in.
bool Rigidbody2D::Usable(const char* what, float value) const {
    // The warning needs the game object's name and the engine's log, so an unattached component
    // refuses the value silently.
    if (std::isfinite(value)) return true;
    if (attached()) engine().log().Warning("Rigidbody2D of '", gameObject().name(), "': ", what, " ", value,
                                           " is not a finite number; ignored");
    return false;
}

bool Rigidbody2D::Usable(const char* what, Vector2 value) const {
    // Stops at the first bad part, so a vector logs at most one warning.
    return Usable(what, value.x) && Usable(what, value.y);
}

// Takes over settings only; the copy gets its own Box2D body through AddBody. Velocities are asked
// from the original because its settings_ do not follow the simulation.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : Component(other), settings_(other.settings_) {
    // A copy of a moving body moves on as the original did at the moment of the copy.
    settings_.velocity = other.velocity();
    settings_.angularVelocity = other.angularVelocity();
}

// RemoveBody clears world_, so nothing is left to do here if OnDisable ran before.
Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { engine().physics().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (settings_.type == type) return;
    settings_.type = type;
    if (body_) world_->ApplyType(*this);
}

// The setting is stored first because ApplySimulated reads it, and reads it again after exit calls
// that may have switched it back.
void Rigidbody2D::SetSimulated(bool value) {
    if (settings_.simulated == value) return;
    settings_.simulated = value;
    if (body_) world_->ApplySimulated(*this);
}

void Rigidbody2D::SetGravityScale(float value) {
    if (!Usable("gravity scale", value)) return;
    settings_.gravityScale = value;
    if (!body_) return;
    body_->SetGravityScale(value);
    // A sleeping body would otherwise hang where it is under the new gravity.
    body_->SetAwake(true);
}

void Rigidbody2D::SetDrag(float value) {
    if (!Usable("drag", value)) return;
    // Negative damping would speed the body up, so -2 is stored as 0.
    settings_.drag = value < 0 ? 0 : value;
    if (body_) body_->SetLinearDamping(settings_.drag);
}

void Rigidbody2D::SetAngularDrag(float value) {
    if (!Usable("angular drag", value)) return;
    settings_.angularDrag = value < 0 ? 0 : value;
    if (body_) body_->SetAngularDamping(settings_.angularDrag);
}

void Rigidbody2D::SetMass(float value) {
    if (!Usable("mass", value)) return;
    // Zero and negative masses are refused rather than clamped, and the old mass stays.
    if (!(value > 0)) {
        if (attached()) engine().log().Warning("Rigidbody2D of '", gameObject().name(), "': mass ", value,
                                               " is not positive; kept ", settings_.mass);
        return;
    }
    settings_.mass = value;
    if (body_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    settings_.freezeRotation = value;
    if (body_) body_->SetFixedRotation(value);
}

void Rigidbody2D::SetContinuousCollision(bool value) {
    settings_.continuousCollision = value;
    if (body_) body_->SetBullet(value);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return settings_.velocity;
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    if (!Usable("velocity", value)) return;
    settings_.velocity = value;
    if (!body_ || body_->GetType() == b2_staticBody) return;
    // Placing comes before the new velocity; otherwise the body would set off from where Box2D
    // last had it, not from where the game put it.
    world_->Unpark(*this);
    body_->SetLinearVelocity({value.x, value.y});
    body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : settings_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Usable("angular velocity", degreesPerSecond)) return;
    settings_.angularVelocity = degreesPerSecond;
    if (!body_ || body_->GetType() == b2_staticBody) return;
    // Parking is for bodies at rest, so this one is placed before it starts to turn.
    world_->Unpark(*this);
    body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    body_->SetAwake(true);
}

// While parked, the place Box2D holds is out of date and the synced one counts.
Vector2 Rigidbody2D::position() const {
    if (parked_) return syncedPosition_;
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    return attached() ? transform().position().xy() : Vector2{};
}

float Rigidbody2D::rotation() const {
    // Going to radians and back gives the same float rounding as an angle held by Box2D.
    if (parked_) return syncedRotation_ * Mathf::Deg2Rad * Mathf::Rad2Deg;
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    return attached() ? transform().rotationZ() : 0.0f;
}

// Forces add up until they are used: (3, 0) and (0, 2) make (3, 2). Those given without a body,
// while not simulated or to a body that is not dynamic are dropped, not saved for later.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!Usable("force", force)) return;
    if (!body_ || !settings_.simulated || settings_.type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse)
        pendingImpulse_ += force;
    else
        pendingForce_ += force;
}

// Only records the target, so a later call replaces an earlier one. A waiting target also keeps
// the body from being parked.
void Rigidbody2D::MovePosition(Vector2 position) {
    if (!Usable("position", position)) return;
    if (!body_) return;
    moveTarget_ = position;
    hasMoveTarget_ = true;
}

}  // namespace engine
