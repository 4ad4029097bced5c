/*
 * Moves an idle course actor each frame and passes player contact on to EnemyObj::HitCheck. Both
 * entry points stop unless the actor is Idle, so one that is playing its hit or has been released
 * neither scrolls nor hits again.
 */
#include "game/actors/EnemyMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyObj.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/IActorCourse.h"
#include "game/actors/PlayerObj.h"

namespace zuli {

void EnemyMove::Update() {
    EnemyObj* e = EnemyObject;
    if (!e || !e->Course || !e->Course->IsGamePlaying() || e->State != EnemyObj::EnemyState::Idle) return;
    engine::Transform& t = transform();
    engine::Vector3 p = t.position();
    if (p.x < e->Course->WidthLeft() - 2) {
        e->SetState(EnemyObj::EnemyState::Die);
        e->Release();
        // The actor has just been released, so its position must not be written below.
        return;
    }
    const float dt = engine().time().deltaTime();
    if (e->m_ObjType == BaseObj::ObjEnemyType::Obstacle_11 || e->m_ObjType == BaseObj::ObjEnemyType::Obstacle_12)
        Swing(dt);
    float v = e->Course->GetMoveObject();
    // Missiles close in faster than the course: at course speed 10 they cover 13 units a second.
    if (e->EnemyMissileType == EnemyObj::MissileType::MissileType) v *= 1.3f;
    p.x += MovePos.x * v * dt;
    p.y += MovePos.y * v * dt;
    t.SetPosition(p);
}

void EnemyMove::OnTriggerEnter2D(engine::Collider2D& other) {
    EnemyObj* e = EnemyObject;
    if (!e || e->State != EnemyObj::EnemyState::Idle) return;
    // Only the swimmer's body takes hits: its solid bars are there to rest on the floor and
    // the roof, and would make it a hand taller than it looks.
    if (!other.isTrigger()) return;
    PlayerObj* player = other.gameObject().GetComponent<PlayerObj>();
    if (!player && other.attachedRigidbody()) player = other.attachedRigidbody()->gameObject().GetComponent<PlayerObj>();
    if (!player || !player->IsAvailable() || player->ObjectTeamType() != ObjTeamType::Player) return;
    e->HitCheck(*player);
}

// Turns at 90 degrees a second, so a sweep from -90 to 90 takes two seconds. Overshoot is clamped
// before turning back: 89.5 plus 1.8 gives 91.3, which becomes 90, and the next equal step gives
// 88.2.
void EnemyMove::Swing(float dt) {
    fZ += (Euler ? 90.0f : -90.0f) * dt;
    if (fZ > 90) {
        fZ = 90;
        Euler = false;
    } else if (fZ < -90) {
        fZ = -90;
        Euler = true;
    }
    transform().SetLocalEulerAngles({0, 0, fZ});
}

}  // namespace zuli
