/*
 * Gives course actors what they share: a pooled look hung under the actor, a kinematic body and
 * scrolling by hand. SetLook keeps the object it takes in resourceObject, and ReleaseLook gives it
 * back; Release adds stopping the routines and deactivating the actor. ScrollLeft reads Course
 * without a check, so Course must be set first.
 */
#include "game/actors/BaseObj.h"

#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/IActorCourse.h"
#include "game/frame/utilities/InstanceManager.h"

namespace zuli {

const char* BaseObj::TypeName(ObjEnemyType type) {
    static const char* const obstacles[] = {"Obstacle_01", "Obstacle_02", "Obstacle_03", "Obstacle_04", "Obstacle_05",
                                            "Obstacle_06", "Obstacle_07", "Obstacle_08", "Obstacle_09", "Obstacle_10",
                                            "Obstacle_11", "Obstacle_12", "Obstacle_13"};
    const int v = static_cast<int>(type);
    // Obstacle types start at 1, so type 3 reads index 2, "Obstacle_03"; the table needs one entry
    // per obstacle type, in order.
    if (IsObstacle(v)) return obstacles[v - 1];
    switch (type) {
        case ObjEnemyType::MissileFix: return "MissileFix";
        case ObjEnemyType::MissileAuto: return "MissileAuto";
        case ObjEnemyType::Floor: return "Floor";
        case ObjEnemyType::TopWall: return "TopWall";
        case ObjEnemyType::Goal: return "Goal";
        case ObjEnemyType::Coin: return "Coin";
        case ObjEnemyType::Coin2: return "Coin2";
        case ObjEnemyType::Coin3: return "Coin3";
        case ObjEnemyType::Coin4: return "Coin4";
        // Items and triggers also end up here.
        default: return "None";
    }
}

engine::GameObject* BaseObj::SetLook(std::string_view path) {
    ReleaseLook();
    // Looks may be null or point to an empty function, and calling an empty one would throw.
    if (!Looks || !*Looks) return nullptr;
    resourceObject = (*Looks)(path);
    if (!resourceObject) return nullptr;
    resourceObject->transform().SetParent(&transform(), false);
    resourceObject->transform().SetLocalPosition({0, 0, 0});
    resourceObject->SetActive(true);
    return resourceObject;
}

void BaseObj::ReleaseLook() {
    if (!resourceObject) return;
    engine::GameObject* look = resourceObject;
    resourceObject = nullptr;
    // Only objects the pool handed out go back to it; others are destroyed.
    if (InstanceManager::IsInstanceExists() && InstanceManager::Instance().IsHandedOut(*look))
        InstanceManager::Instance().Return(look);
    else
        engine().Destroy(*look);
}

engine::Rigidbody2D& BaseObj::KinematicBody() {
    auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!body) body = &gameObject().AddComponent<engine::Rigidbody2D>();
    body->SetSimulated(true);
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);
    return *body;
}

void BaseObj::Release() {
    ReleaseLook();
    StopAllRoutines();
    gameObject().SetActive(false);
}

bool BaseObj::ScrollLeft(float rate) {
    engine::Transform& t = transform();
    engine::Vector3 p = t.position();
    // Tested before the step: with the edge at -10, an actor at -11.9 still moves, one at -12.1
    // does not.
    if (p.x < Course->WidthLeft() - 2) return false;
    p.x -= Course->GetMoveObject() * rate * engine().time().deltaTime();
    t.SetPosition(p);
    return true;
}

}  // namespace zuli
