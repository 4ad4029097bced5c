/*
 * Runs one trigger line from placing to reuse. LoadTriggerActor sets it up and puts it in play,
 * and Update carries it along with the course. It is released either when an available player
 * touches it, after the owner is told, or when it passes the left limit untouched.
 */
#include "game/actors/TriggerObj.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/IActorCourse.h"
#include "game/actors/PlayerObj.h"

namespace zuli {

void TriggerObj::LoadTriggerActor(int _Idx, engine::Vector3 _Pos, float _Size, engine::Vector2 _TriggerPos) {
    m_ObjType = static_cast<ObjEnemyType>(_Idx);
    Idx = _Idx;
    engine::Rigidbody2D* body = &KinematicBody();
    body->SetContinuousCollision(true);
    body->SetFreezeRotation(true);
    // One line look per kind of trigger: missiles, items, companions.
    SetLook(_Idx == 92 ? "Prefab/Trigger/Trigger_Item"
                       : _Idx == 93 ? "Prefab/Trigger/Trigger_Friend" : "Prefab/Trigger/Trigger_Missile");
    auto* shape = gameObject().GetComponent<engine::CapsuleCollider2D>();
    if (!shape) shape = &gameObject().AddComponent<engine::CapsuleCollider2D>();
    shape->SetEnabled(true);
    shape->SetIsTrigger(true);
    shape->SetDirection(engine::CapsuleDirection2D::Vertical);
    shape->SetSize({0.69f, 1.73f});
    shape->SetOffset({0, 0});
    const float b = _TriggerPos.x, h = _TriggerPos.y;
    transform().SetLocalScale({1, 1, 1});
    if (resourceObject) {
        // Without a sprite of positive size the scale stays 1, which avoids dividing by zero. A
        // sprite 2 wide with _Size 1 gets an x scale of 0.5.
        const auto* sprite = resourceObject->GetComponentInChildren<engine::SpriteRenderer>(true);
        if (sprite && sprite->size.x > 0 && sprite->size.y > 0)
            transform().SetLocalScale({_Size / sprite->size.x, h / sprite->size.y, 1});
    }
    // _Pos.x is the left edge and b the bottom, so adding half of each size gives the centre:
    // bottom -4 and height 10 give y 1.
    transform().SetPosition({_Pos.x + _Size / 2, b + h / 2, _Pos.z});
    State = kInPlay;
}

void TriggerObj::HitTrigger() {
    // Leaving play before the owner is called makes OnTriggerEnter2D ignore further contacts
    // during that call.
    State = kReleased;
    if (Owner) Owner->SetTrigger(Idx);
    StopAllRoutines();
    Release();
}

void TriggerObj::OnTriggerEnter2D(engine::Collider2D& other) {
    if (State != kInPlay) return;
    PlayerObj* player = other.gameObject().GetComponent<PlayerObj>();
    // The collider may sit on another object than the player's own, so the one holding its
    // rigidbody is tried too.
    if (!player && other.attachedRigidbody()) player = other.attachedRigidbody()->gameObject().GetComponent<PlayerObj>();
    if (!player || !player->IsAvailable() || player->ObjectTeamType() != ObjTeamType::Player) return;
    HitTrigger();
}

void TriggerObj::Update() {
    if (State != kInPlay || !Course || !Course->IsGamePlaying()) return;
    engine::Vector3 p = transform().position();
    if (p.x < Course->WidthLeft()) {
        Release();
        return;
    }
    p.x -= Course->GetMoveObject() * engine().time().deltaTime();
    transform().SetPosition(p);
}

void TriggerObj::Release() {
    State = kReleased;
    BaseObj::Release();
}

}  // namespace zuli
