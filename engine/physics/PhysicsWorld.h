#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;
class b2Body;

namespace engine {

class Engine;
class GameObject;
class Collider2D;
class Rigidbody2D;
class ContactTracker;
struct ShapeFrame;
struct ShapeList;

// The Box2D world of the engine: steps on the fixed clock and delivers contacts.
//
// World units are Box2D units; a sprite of 100 pixels is one unit long. Each step first moves
// bodies whose Transforms the game changed since the last step (and re-places colliders whose
// scale, offset inside the body or layer changed), then simulates, writes the poses of moved
// bodies back to their Transforms and finally calls the contact hooks of both objects of every
// pair that began, lasts (triggers only) or ended. Box2D makes contacts only where one of the
// two bodies is dynamic: a kinematic or static trigger sees a dynamic body, never another
// kinematic or static one.
// That is why a kinematic body at rest moved far from every dynamic body is parked: Box2D
// keeps it where it was until it comes near one, and its Rigidbody2D reports the game's pose.
class PhysicsWorld {
public:
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = ~0u;
    static constexpr Vector2 kDefaultGravity{0, -9.81f};

    explicit PhysicsWorld(Engine& engine);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // One fixed step: sync moved transforms into bodies, simulate, write bodies back,
    // deliver contact callbacks.
    void Step(float fixedDeltaTime);
    // Once a frame after the fixed steps: Transforms of interpolated bodies show the pose
    // blended between the last two steps; alpha is the share of a step the clock has run
    // past the last one (0..1).
    void Interpolate(float alpha);

    Engine& engine() const { return engine_; }

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // The layer collision matrix: every pair of layers collides until told otherwise.
    // Colliders on objects whose layer is outside 0..31 count as layer 0.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // A collider (triggers included) on one of the layers of the mask containing the point,
    // or null. Uses the poses of the last step.
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers) const;
    // A collider overlapping the box (world center and size, rotation in degrees), or null.
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees = 0,
                           uint32_t layerMask = kAllLayers) const;

    // Box2D bodies, including the static ones of colliders without a Rigidbody2D.
    int bodyCount() const;
    // Collider pairs in contact as of the last delivery.
    int contactCount() const;
    // Kinematic bodies left at an older pose in Box2D, far from every dynamic body.
    int parkedCount() const { return parkedCount_; }

    // How a kinematic body at rest follows its Transform when the game moved it.
    enum class KinematicMoves {
        PlaceAwake,   // placed there and kept awake, the older way (for comparison)
        PlaceAsleep,  // placed there and left asleep: out of Box2D's islands, contacts unchanged
        // Carried there by a velocity for the step when the move is short: Box2D keeps its
        // broad-phase proxy and predicts the motion, but it finds the new contacts from the
        // poses at the step's start, a step later than a placed body.
        Carry,
        // Placed asleep where it could meet a dynamic body; elsewhere left in Box2D where it
        // last was (parked), since Box2D makes contacts only with dynamic bodies: far from them
        // it can touch nothing either way, and its broad-phase proxy is not rebuilt each step.
        PlaceNear,
    };
    KinematicMoves kinematicMoves = KinematicMoves::PlaceNear;

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    // Rigidbody2D
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void ApplyType(Rigidbody2D& body);
    void ApplySimulated(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);

    // Collider2D
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void Reshape(Collider2D& collider);
    void Retrigger(Collider2D& collider);

    void Attach(Collider2D& collider, Rigidbody2D* body);
    void Detach(Collider2D& collider);
    Rigidbody2D* NearestBody(const Collider2D& collider) const;
    ShapeFrame FrameOf(const Collider2D& collider) const;
    void BuildShape(Collider2D& collider, ShapeList& out);
    void CreateFixtures(Collider2D& collider, b2Body& body, const ShapeList& shapes);
    void DestroyFixtures(Collider2D& collider);
    bool UpdateFixtures(Collider2D& collider, const ShapeList& shapes);
    void RecordChain(Collider2D& collider);
    static bool ChainChanged(const Collider2D& collider);
    static int LayerOf(const GameObject& object);
    void CollectColliders(b2Body& body, std::vector<Collider2D*>& out) const;
    void RefilterAll();

    void SyncColliders();
    void SyncBodies(float dt);
    // Parking (KinematicMoves::PlaceNear).
    static bool Parkable(const Rigidbody2D& body);
    void MarkDynamicZones(float dt);
    bool NearDynamic(Rigidbody2D& body, Vector2 position, float rotation) const;
    void Park(Rigidbody2D& body, Vector2 position, float rotation);
    void Unpark(Rigidbody2D& body);
    // Before a body's shapes change: placed, if parked; a dynamic one's zone is marked again.
    void ShapesChanging(Rigidbody2D& body);
    void UnparkNear();
    void UnparkAll() const;
    bool CarryByVelocity(Rigidbody2D& body, Vector2 target, float rotation, float dt) const;
    void Place(Rigidbody2D& body, Vector2 position, float rotation);
    void WriteBack();

    Engine& engine_;
    std::unique_ptr<ContactTracker> contacts_;  // outlives world_, which reports to it
    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> scratch_;
    bool scratchBusy_ = false;
    struct Zone {
        float lowX, lowY, highX, highY;
    };
    std::vector<Zone> dynamicZones_;  // where dynamic bodies could meet another body this step
    mutable int parkedCount_ = 0;
    bool dynamicShapesChanged_ = false;
};

}  // namespace engine
