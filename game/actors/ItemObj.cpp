/*
 * Places an item, moves it left while the game is playing, and hands it to the player on contact.
 * The flag chooses between two ways of travelling: scrolling with the course, or bobbing in from
 * the right edge. Passing the left edge or being picked up ends in Release, which gives back the
 * effect and sets the state that makes Update and contact do nothing until the next load.
 */
#include "game/actors/ItemObj.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/EnemyEffect.h"
#include "game/actors/IActorCourse.h"
#include "game/actors/PlayerObj.h"

namespace zuli {

void ItemObj::LoadItemActor(int _Idx, engine::Vector3 _Pos, float _Size, int _Flag, std::string_view lookPath) {
    m_ObjType = static_cast<ObjEnemyType>(_Idx);
    ItemIdx = _Idx;
    Flag = _Flag;
    KinematicBody();
    if (EnemyEffect) EnemyEffect->Release();
    EnemyEffect = nullptr;
    if (!lookPath.empty()) SetLook(lookPath);
    if (resourceObject) {
        EnemyEffect = &zuli::EnemyEffect::On(*resourceObject, Looks);
        EnemyEffect->AddBubbleEffect(resourceObject->transform(), 1.8f);
    }
    auto* shape = gameObject().GetComponent<engine::CapsuleCollider2D>();
    if (!shape) shape = &gameObject().AddComponent<engine::CapsuleCollider2D>();
    shape->SetEnabled(true);
    shape->SetIsTrigger(true);
    shape->SetDirection(engine::CapsuleDirection2D::Horizontal);
    shape->SetSize({1, 1});
    shape->SetOffset({0, 0});
    transform().SetLocalScale({1, 1, 1});
    if (_Idx != 57 && resourceObject) {
        const auto* sprite = resourceObject->GetComponentInChildren<engine::SpriteRenderer>(true);
        if (sprite && sprite->size.x > 0) {
            // With _Size 1 and a sprite 2 wide the scale is 0.6, so the item appears 1.2 wide.
            const float s = _Size / sprite->size.x * 1.2f;
            transform().SetLocalScale({s, s, 1});
        }
    }
    if (_Flag != 0) {
        fDefaultY = _Pos.y - _Pos.z;
        fSinTime = 0;
        transform().SetPosition({Course ? Course->WidthRight() : _Pos.x, fDefaultY, 0});
        MoveState = kMove;
    } else {
        // Moves from the slot's corner to the middle of its cell: (10, 4) with _Size 2 gives (11,
        // 3).
        transform().SetPosition({_Pos.x + _Size / 2, _Pos.y - _Size / 2, _Pos.z});
        MoveState = kIdle;
    }
}

void ItemObj::Update() {
    if (MoveState == kReleased || !Course || !Course->IsGamePlaying()) return;
    engine::Vector3 p = transform().position();
    if (p.x < Course->WidthLeft()) {
        Release();
        return;
    }
    const float dt = engine().time().deltaTime();
    if (MoveState == kIdle) {
        p.x -= Course->GetMoveObject() * dt;
    } else {
        p.x -= Course->GetMoveObject() * 0.2f * dt;
        p.y = fDefaultY + std::sin(fSinTime);
        fSinTime += 2 * dt;
    }
    transform().SetPosition(p);
}

void ItemObj::OnTriggerEnter2D(engine::Collider2D& other) {
    // Release sets this state, so a further contact after the pickup cannot give the item twice.
    if (MoveState == kReleased) return;
    PlayerObj* player = other.gameObject().GetComponent<PlayerObj>();
    // The collider may sit on a child of the player, so the object holding its body is tried as
    // well.
    if (!player && other.attachedRigidbody()) player = other.attachedRigidbody()->gameObject().GetComponent<PlayerObj>();
    if (!player || player->IsEscape() || player->ObjectTeamType() != ObjTeamType::Player) return;
    engine().log().Info(" Hit Player Item : ", ItemIdx);
    player->ItemAdd(ItemIdx, &gameObject());
    StopAllRoutines();
    // Copied first so that the sound does not depend on what Release does to the actor.
    IActorCourse* course = Course;
    Release();
    if (course) course->PlaySound("Eff_Sound_Get_Item");
}

void ItemObj::Release() {
    MoveState = kReleased;
    if (EnemyEffect) EnemyEffect->Release();
    EnemyEffect = nullptr;
    BaseObj::Release();
}

}  // namespace zuli
