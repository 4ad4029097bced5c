/*
 * Registers the rigid body and the three collider types, binding each template field name to a
 * setter. The fields common to the colliders are added by ColliderFields, which returns the
 * builder so that a type's own fields follow in the same chain.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/registry/RegisterComponents.h"

namespace engine {

namespace {

// Binds the setters of Collider2D for a collider type T, so a field added here appears on all
// three. The builder comes in by non-const reference and must be a named variable, not a
// temporary.
template <class T>
ComponentTypeBuilder<T>& ColliderFields(ComponentTypeBuilder<T>& type) {
    return type.Field("isTrigger", &Collider2D::SetIsTrigger).Field("offset", &Collider2D::SetOffset);
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody2D>("Rigidbody2D")
        .Enum("bodyType",
              {{"Dynamic", RigidbodyType2D::Dynamic},
               {"Kinematic", RigidbodyType2D::Kinematic},
               {"Static", RigidbodyType2D::Static}},
              &Rigidbody2D::SetBodyType)
        .Field("simulated", &Rigidbody2D::SetSimulated)
        .Field("gravityScale", &Rigidbody2D::SetGravityScale)
        .Field("drag", &Rigidbody2D::SetDrag)
        .Field("angularDrag", &Rigidbody2D::SetAngularDrag)
        .Field("mass", &Rigidbody2D::SetMass)
        .Field("freezeRotation", &Rigidbody2D::SetFreezeRotation)
        .Field("continuousCollision", &Rigidbody2D::SetContinuousCollision)
        .Field("velocity", &Rigidbody2D::SetVelocity)
        .Field("angularVelocity", &Rigidbody2D::SetAngularVelocity);

    auto box = registry.Register<BoxCollider2D>("BoxCollider2D");
    ColliderFields(box).Field("size", &BoxCollider2D::SetSize);

    auto circle = registry.Register<CircleCollider2D>("CircleCollider2D");
    ColliderFields(circle).Field("radius", &CircleCollider2D::SetRadius);

    // "size" is registered here and for the box rather than in ColliderFields, since the circle
    // has a radius instead.
    auto capsule = registry.Register<CapsuleCollider2D>("CapsuleCollider2D");
    ColliderFields(capsule)
        .Field("size", &CapsuleCollider2D::SetSize)
        .Enum("direction",
              {{"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}},
              &CapsuleCollider2D::SetDirection);
}

}  // namespace engine
