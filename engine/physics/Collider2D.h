#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class PhysicsWorld;
class ContactTracker;

// Where a collider's object sits in the space of the body it is attached to: the object's
// origin and rotation relative to the body, and the object's world scale.
struct ShapeFrame {
    Vector2 position;
    float angle = 0;  // radians
    Vector2 scale{1, 1};

    Vector2 Apply(Vector2 local) const;
    bool operator==(const ShapeFrame&) const = default;
};

// A collider's geometry in body space, as at most three boxes and circles.
struct ShapePiece {
    bool circle = false;
    Vector2 center;
    Vector2 halfSize;  // boxes
    float angle = 0;   // boxes, radians
    float radius = 0;  // circles
};

struct ShapeList {
    static constexpr int kMaxPieces = 3;
    // Box2D needs finite pieces with some area; anything else is mended on the way in.
    static constexpr float kMinExtent = 0.001f;
    static constexpr float kMaxExtent = 100000.0f;
    ShapePiece pieces[kMaxPieces];
    int count = 0;
    bool repaired = false;  // a non-finite or out-of-range value was mended

    void AddBox(Vector2 center, Vector2 halfSize, float angle);
    void AddCircle(Vector2 center, float radius);
};

// A contact shape of an object: solid or trigger, switched on and off with the component's
// enabled flag, on the object's layer. It belongs to the Rigidbody2D on its own object or the
// nearest parent, or, with none, to a static body of its own. Sizes and offsets are in the
// object's local units and follow its world scale.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);

    // The body this collider moves with, or null for a collider without one.
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    // Whether the point (world units) lies inside the shape as last placed in the world.
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider2D() = default;
    // Settings only: the copy attaches to its own body when it goes live.
    Collider2D(const Collider2D& other);

    // The shape's pieces for the given placement.
    virtual void BuildShape(const ShapeFrame& frame, ShapeList& out) const = 0;
    // Size-like settings changed: re-place the shape now.
    void ShapeChanged();

    // Shapes never shrink below this, as Box2D cannot take polygons without area.
    static constexpr float kMinExtent = ShapeList::kMinExtent;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    static constexpr int kChainDepth = 8;

    bool isTrigger_ = false;
    Vector2 offset_;

    // Runtime state, owned by the world while the collider is live.
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when there is no Rigidbody2D
    b2Fixture* fixtures_[ShapeList::kMaxPieces] = {};
    int fixtureCount_ = 0;
    ShapeFrame frame_;
    // The parents between this object and its body's object (or the root), to notice re-parenting.
    const Transform* chain_[kChainDepth] = {};
    int chainLength_ = 0;
    Vector2 ownPosition_;  // pose last given to ownBody_
    float ownRotation_ = 0;
    uint32_t handle_ = 0;
    int32_t listIndex_ = -1;
    bool attached_ = false;
    bool shapeRepaired_ = false;  // warned about a mended shape
};

}  // namespace engine
