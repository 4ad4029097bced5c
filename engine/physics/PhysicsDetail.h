#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// Small conversions shared by the physics sources; not for use outside engine/physics.
namespace engine::physics_detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// A fixture's user data is the handle of its collider in the contact tracker.
inline uint32_t HandleOf(b2Fixture* fixture) {
    return static_cast<uint32_t>(fixture->GetUserData().pointer);
}

// Box2D takes no NaN or infinity: a Transform holding one is not copied into a body.
inline bool IsFinitePose(Vector3 position, float rotation) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(rotation);
}

// A kinematic body without a velocity of its own.
inline bool AtRestKinematic(const b2Body& body) {
    const b2Vec2 v = body.GetLinearVelocity();
    return body.GetType() == b2_kinematicBody && v.x == 0 && v.y == 0 && body.GetAngularVelocity() == 0;
}

// True when the object and every parent stay active: during a deactivation or destruction
// the top of the tree is marked first, so a component still live below it is about to go.
inline bool StaysActive(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (!t->gameObject().activeInHierarchy()) return false;
    return true;
}

}  // namespace engine::physics_detail
