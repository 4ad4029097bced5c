/*
 * Prepares one reusable actor as an obstacle, a missile or the goal, and carries it from the
 * player's touch to its release. Each loader starts with CommonSetUp, which clears what the
 * previous use left, then picks the look, finds its contact shape or effect, and places the actor.
 * HitCheck decides what a touch does: a missile goes through SetState into a timed or animated hit
 * routine, while an obstacle may be thrown by MoveDestroy. Both ways end in Release, which returns
 * the effect before the base class releases the actor.
 */
#include "game/actors/EnemyObj.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/anim/Animator.h"
#include "game/actors/EnemyEffect.h"
#include "game/actors/EnemyMove.h"
#include "game/actors/PlayerObj.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/data/triggerList.h"

namespace zuli {

// For types 1 to 10 the offset is half the block, so the actor's position lands in the middle of
// it: type 7 covers 4 x 3 cells and moves 2 right and 1.5 down. Types 11 to 13 do not follow that
// rule, and 13 also ignores the slot's height and stands at 0.25.
std::optional<EnemyObj::Placement> EnemyObj::ObstaclePlacement(int type) {
    switch (type) {
        case 1: case 4: return Placement{1, 1, 2, 2, {}};
        case 2: case 5: return Placement{1.5f, 1, 3, 2, {}};
        case 3: case 6: return Placement{2, 1, 4, 2, {}};
        case 7: return Placement{2, 1.5f, 4, 3, {}};
        case 8: return Placement{1, 1.5f, 2, 3, {}};
        case 9: return Placement{1, 2, 2, 4, {}};
        case 10: return Placement{2, 0.5f, 4, 1, {}};
        case 11: return Placement{4, 0, 4, 4, {}};
        case 12: return Placement{2, 1, 4, 4, {}};
        case 13: return Placement{2, 0, 4, 4, 0.25f};
        default: return std::nullopt;
    }
}

void EnemyObj::CommonSetUp(ObjEnemyType type) {
    m_ObjType = type;
    // A hit routine still waiting from the previous use would otherwise release the actor in its
    // new role.
    StopRoutine(coAnimationHit);
    // A reload without a release must not leave the old look's effects out of the pool.
    ReleaseEffect();
    // Missiles and type 13 do not set this, so a pointer from an earlier look would otherwise stay
    // for HitCheck to use.
    Collider = nullptr;
    engine::Rigidbody2D* body = &KinematicBody();
    body->SetContinuousCollision(true);
    body->SetFreezeRotation(true);
    movement = gameObject().GetComponent<EnemyMove>();
    if (!movement) movement = &gameObject().AddComponent<EnemyMove>();
    movement->EnemyObject = this;
    movement->Euler = true;
    movement->fZ = -90;
    transform().SetLocalEulerAngles({0, 0, 0});
}

// The animator is looked up before the early return, so an actor without a look ends up with a
// null animator_ instead of the previous look's.
zuli::EnemyEffect* EnemyObj::TakeEffect() {
    animator_ = resourceObject ? resourceObject->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (!resourceObject) return nullptr;
    EnemyEffect = &zuli::EnemyEffect::On(*resourceObject, Looks);
    return EnemyEffect;
}

void EnemyObj::ReleaseEffect() {
    if (EnemyEffect) EnemyEffect->Release();
    EnemyEffect = nullptr;
}

// Divides the wanted size by the sprite's own: a 2 x 1 sprite asked to cover 4 x 2 gets scale 2 on
// both axes. Without a look, a sprite or a positive size the scale stays as it was, which also
// avoids dividing by zero.
void EnemyObj::FitLook(float width, float height) {
    if (!resourceObject) return;
    const auto* sprite = resourceObject->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    transform().SetLocalScale({width / sprite->size.x, height / sprite->size.y, 1});
}

void EnemyObj::LoadObstacleActor(int _Idx, engine::Vector3 _Pos, float _Size, std::string_view lookPath) {
    CommonSetUp(static_cast<ObjEnemyType>(_Idx));
    transform().SetLocalScale({1, 1, 1});
    if (!lookPath.empty()) SetLook(lookPath);
    EnemyMissileType = MissileType::None;
    TriggerIdx = 0;
    // Type 13 gets its contact shape through the effect, so Collider stays null and HitCheck
    // switches the shape off through the effect too.
    if (_Idx == 13) {
        if (zuli::EnemyEffect* effect = TakeEffect())
            effect->LoadObstacleCollider(resourceObject->transform(), resourceObject);
    } else {
        animator_ = resourceObject ? resourceObject->GetComponentInChildren<engine::Animator>(true) : nullptr;
        Collider = gameObject().GetComponentInChildren<engine::CapsuleCollider2D>(true);
        if (Collider) Collider->SetEnabled(true);
    }
    // Type 2 at slot (10, 3) with _Size 0.5 lands at (10.75, 2.5) and covers 1.5 x 1 units.
    engine::Vector3 p = _Pos;
    if (const auto place = ObstaclePlacement(_Idx)) {
        p.x += place->dx * _Size;
        p.y = place->y ? *place->y : p.y - place->dy * _Size;
        if (_Idx == 11)
            transform().SetLocalScale({0.9f, 0.9f, 1});
        else if (_Idx != 12)
            FitLook(place->width * _Size, place->height * _Size);
    }
    if (_Idx == 11 || _Idx == 12) transform().SetLocalEulerAngles({0, 0, -90});
    transform().SetPosition(p);
    State = EnemyState::Idle;
    gameObject().SetLayer(9);
}

void EnemyObj::LoadEnemyActor(ObjEnemyType _Type, engine::Vector3 _Pos, int _TriggerIdx, float _Size,
                              const triggerList* triggers) {
    CommonSetUp(_Type);
    TriggerIdx = _TriggerIdx;
    // Without a trigger list the actor becomes a hurdle.
    EnemyMissileType = static_cast<MissileType>(triggers ? triggers->GetIdMissileType(_TriggerIdx) : 1);
    transform().SetLocalScale({1, 1, 1});
    engine::Vector3 p = _Pos;
    if (EnemyMissileType == MissileType::MissileType) {
        SetLook("Prefab/Missile/Missile");
        p.x += 2 * _Size;
        FitLook(4 * _Size, 2 * _Size);
    } else {
        SetLook("Prefab/Missile/Hurdle");
        p.y -= 0.67f;
    }
    if (zuli::EnemyEffect* effect = TakeEffect())
        effect->LoadMissileEffect(resourceObject->transform(), resourceObject, static_cast<int32_t>(EnemyMissileType));
    transform().SetPosition(p);
    State = EnemyState::Idle;
}

void EnemyObj::LoadGoalObstacleActor(engine::Vector3 _Pos) {
    CommonSetUp(ObjEnemyType::Goal);
    SetLook("Prefab/Obstacle/Obstacle_Goal");
    animator_ = resourceObject ? resourceObject->GetComponentInChildren<engine::Animator>(true) : nullptr;
    // On or off as the template has it.
    Collider = gameObject().GetComponentInChildren<engine::CapsuleCollider2D>(true);
    EnemyMissileType = MissileType::None;
    TriggerIdx = 0;
    transform().SetPosition({_Pos.x, _Pos.y + 5, _Pos.z});
    transform().SetLocalScale({2.5f, 2.5f, 1});
    State = EnemyState::Idle;
}

void EnemyObj::MoveDestroy(engine::Vector2 _Nor, float rate) {
    engine().tweens()
        .Move(transform(), {_Nor.x * rate, _Nor.y * rate, transform().position().z}, 1.0f)
        .SetLink(gameObject())
        .OnComplete([this] {
            StopAllRoutines();
            Release();
        });
}

void EnemyObj::HitCheck(PlayerObj& player) {
    const int t = Id(m_ObjType);
    if (IsMissile(t)) {
        SetState(EnemyState::Hit);
    } else if (IsObstacle(t)) {
        if (player.bGiantOn() || player.bDashOn() || player.bFeverDashOn()) {
            const engine::Vector3 p = player.transform().position(), q = transform().position();
            const float dx = q.x - p.x, dy = q.y - p.y, len = std::sqrt(dx * dx + dy * dy);
            // An offset of (3, 4) has length 5 and gives direction (0.6, 0.8), so at rate 30 the
            // throw ends at (18, 24). When both stand on the same point there is no direction, and
            // it goes right instead of dividing by zero.
            MoveDestroy(len > 0 ? engine::Vector2{dx / len, dy / len} : engine::Vector2{1, 0}, MoveDestoryRate);
        } else if (t == 13) {
            // The big one lets the player through after the hit; the others stay solid.
            if (EnemyEffect) EnemyEffect->OffObstacleCollider();
        } else if (Collider) {
            Collider->SetEnabled(true);
        }
    } else {
        return;
    }
    player.PlayerHit(t);
}

// A repeat of the current state does nothing, so a second touch during the hit neither restarts
// the routine nor delays the release.
void EnemyObj::SetState(EnemyState s) {
    if (s == State) return;
    State = s;
    if (s == EnemyState::Hit) {
        StopRoutine(coAnimationHit);
        // Looks without their own hit animation take the plain hit, so every hit ends.
        const bool animated = EnemyMissileType == MissileType::HurdleType && animator_ && animator_->controller() &&
                              animator_->SetTrigger("Hit");
        coAnimationHit = StartRoutine(animated ? AnimatedHit() : AnimationHit());
    } else if (s == EnemyState::Idle && animator_ && animator_->controller()) {
        animator_->SetTrigger("Idle");
    }
}

engine::Routine EnemyObj::AnimationHit() {
    if (EnemyEffect) EnemyEffect->HitPlayEffect();
    co_await engine::WaitSeconds(0.5f);
    StopAllRoutines();
    Release();
}

engine::Routine EnemyObj::AnimatedHit() {
    if (EnemyEffect) EnemyEffect->HitPlayEffect();
    for (;;) {
        co_await engine::WaitSeconds(0.1f);
        // Right after the trigger another state may still be playing, possibly near its own end,
        // so the name is checked along with the time.
        const engine::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo();
        if (info.IsName("Hit") && info.normalizedTime >= 0.99f) break;
    }
    StopAllRoutines();
    Release();
}

void EnemyObj::Release() {
    State = EnemyState::Die;
    ReleaseEffect();
    BaseObj::Release();
}

}  // namespace zuli
