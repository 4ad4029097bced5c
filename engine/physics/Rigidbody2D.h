#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class ContactTracker;

enum class RigidbodyType2D : uint8_t { Dynamic, Kinematic, Static };
enum class ForceMode2D : uint8_t { Force, Impulse };
// Interpolate: between fixed steps the Transform shows the pose blended from the last two
// steps, so a body moves smoothly when frames and steps do not line up (60 frames a second
// over 50 steps). The blend lags the simulation by up to one step.
enum class RigidbodyInterpolation2D : uint8_t { None, Interpolate };

// The physics body of an object and of the colliders on it and below it. The body exists
// while the component is live. Moving the Transform moves the body at the next step;
// non-static bodies moved by the simulation write their pose back to the Transform.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    // Settings only: the copy gets its own body when it goes live.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return settings_.type; }
    void SetBodyType(RigidbodyType2D type);
    // Off: the body and its colliders leave the simulation and end their contacts.
    bool simulated() const { return settings_.simulated; }
    void SetSimulated(bool value);
    float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float value);
    // Linear damping.
    float drag() const { return settings_.drag; }
    void SetDrag(float value);
    float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float value);
    // The dynamic body's mass whatever the size of its colliders.
    float mass() const { return settings_.mass; }
    void SetMass(float value);
    bool freezeRotation() const { return settings_.freezeRotation; }
    void SetFreezeRotation(bool value);
    // Swept collision against other moving bodies too, for fast bodies.
    bool continuousCollision() const { return settings_.continuousCollision; }
    void SetContinuousCollision(bool value);
    RigidbodyInterpolation2D interpolation() const { return settings_.interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D value) { settings_.interpolation = value; }

    // World units per second; takes effect at once.
    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's pose as of the last step (or the Transform's when there is no body yet).
    Vector2 position() const;
    float rotation() const;

    // Force: acts during the next step (accumulates until then). Impulse: changes the
    // velocity by impulse / mass at the next step. Ignored while not simulated or not dynamic.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves to the world position during the next step: kinematic bodies travel there with a
    // velocity for that step (so they push what they meet), other bodies are placed there.
    void MovePosition(Vector2 position);

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool Usable(const char* what, float value) const;
    bool Usable(const char* what, Vector2 value) const;

    struct Settings {
        RigidbodyType2D type = RigidbodyType2D::Dynamic;
        bool simulated = true;
        bool freezeRotation = false;
        bool continuousCollision = false;
        RigidbodyInterpolation2D interpolation = RigidbodyInterpolation2D::None;
        float gravityScale = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        float mass = 1;
        Vector2 velocity;
        float angularVelocity = 0;  // degrees per second
    };

    Settings settings_;

    // Runtime state, owned by the world while the component is live.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vector2 pendingForce_;
    Vector2 pendingImpulse_;
    Vector2 moveTarget_;
    Vector2 savedVelocity_;  // restored after a kinematic MovePosition step
    Vector2 syncedPosition_;  // Transform pose at the last sync either way
    float syncedRotation_ = 0;
    Vector2 bodyPosition_;    // body pose at the last sync either way
    float bodyAngle_ = 0;
    Vector2 stepStartPosition_;  // body pose as the last step began, for interpolation
    float stepStartAngle_ = 0;
    int32_t listIndex_ = -1;
    bool hasMoveTarget_ = false;
    bool restoreVelocity_ = false;
    bool rotationBlended_ = false;  // the Transform shows a blended angle
    bool poseRefused_ = false;      // warned about a Transform at no finite place
    bool followsTransform_ = false;  // carried to the game's move by velocity this step
    bool parked_ = false;  // left in Box2D at an older pose, far from every dynamic body
    bool hasParkedBox_ = false;
    Vector2 parkedLow_, parkedHigh_;  // the box around its shapes where Box2D holds them
};

}  // namespace engine
