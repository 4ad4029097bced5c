/*
 * Runs a companion from its entry at the right edge, through rescue and following, to its release,
 * or shows it standing still for display. MoveState picks the movement in Update, while State
 * picks the animation through SetState. SetPlayerObj turns a drifting companion into a follower of
 * the given transform, or sends it off to the left when the crowd is full. RunDestroy and Release
 * end a use and leave both states at values that stop Update until the next load.
 */
#include "game/actors/FriendObj.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/actors/IActorCourse.h"
#include "game/data/friendsList.h"

namespace zuli {

bool FriendObj::LoadFriendActor(int _Idx, engine::Vector3 _Pos) {
    if (!LoadLook(_Idx)) return false;
    engine::Rigidbody2D* body = &KinematicBody();
    body->SetFreezeRotation(true);
    body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    auto* shape = gameObject().GetComponent<engine::CapsuleCollider2D>();
    if (!shape) shape = &gameObject().AddComponent<engine::CapsuleCollider2D>();
    // Switched on again because the rescue and the display loader switch it off on the same
    // object.
    shape->SetEnabled(true);
    shape->SetIsTrigger(true);
    shape->SetDirection(engine::CapsuleDirection2D::Vertical);
    shape->SetSize({4.5f, 1});
    shape->SetOffset({0, 1.51f});
    transform().SetLocalScale({0.4f, 0.4f, 1});
    const float right = Course ? Course->WidthRight() : _Pos.x;
    // _Pos.z is taken as a drop from _Pos.y: (8, 3, 1) gives height 2, the middle line of the
    // bobbing.
    fDefaultY = _Pos.y - _Pos.z;
    fSinTime = 0;
    transform().SetPosition({right, fDefaultY, 0});
    Target = nullptr;
    bLeaving = false;
    MoveState = FriendMoveState::Move;
    // Set directly first, so that SetState does not skip Bubble1 as a repeat when the actor is
    // reloaded while still in that state.
    State = FriendAnimatorState::Idle;
    SetState(FriendAnimatorState::Bubble1);
    return true;
}

bool FriendObj::LoadLook(int _Idx) {
    friendIdx = _Idx;
    const friendsRow* row = Friends ? Friends->GetRow(_Idx) : nullptr;
    if (!row) {
        engine().log().Info("friendTypeRes Error !!   ======== ", _Idx);
        return false;
    }
    gameObject().SetActive(true);
    // One text kept for the path, so a spawn in a run builds none once it has grown.
    lookPath_.assign("Prefab/Friend/");
    lookPath_ += row->res;
    SetLook(lookPath_);
    // A reused look may keep an earlier tint; white brings back the picture's own colours.
    ChangeColor(1, 1, 1, 1);
    return true;
}

// Show matches no movement branch in Update and fails IsRescuable, and the body is not simulated,
// so the display neither drifts nor can be rescued. The scale comes to 1.0 against 0.4 on the
// course.
bool FriendObj::LoadRenderFriendActor(int _Idx, engine::Vector3 _Pos) {
    if (!LoadLook(_Idx)) return false;
    auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!body) body = &gameObject().AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetSimulated(false);
    if (auto* shape = gameObject().GetComponent<engine::CapsuleCollider2D>()) shape->SetEnabled(false);
    transform().SetLocalScale({0.4f * 2.5f, 0.4f * 2.5f, 1});
    transform().SetPosition(_Pos);
    if (resourceObject) resourceObject->SetLayer(10);
    Target = nullptr;
    bLeaving = false;
    MoveState = FriendMoveState::Show;
    State = FriendAnimatorState::Idle;
    SetState(FriendAnimatorState::MoveF);
    return true;
}

void FriendObj::ChangeColor(float r, float g, float b, float a) {
    if (!resourceObject) return;
    tinted_.clear();
    resourceObject->GetComponentsInChildren(tinted_, true);
    for (engine::SpriteRenderer* sprite : tinted_) sprite->color = engine::Color{r, g, b, a};
}

void FriendObj::SetPlayerState(PlayerState state) {
    switch (state) {
        case PlayerState::Move_Down: SetState(FriendAnimatorState::Down); break;
        case PlayerState::Move_Hit: SetState(FriendAnimatorState::Hit); break;
        case PlayerState::Move_Normal: SetState(FriendAnimatorState::MoveF); break;
        case PlayerState::Move_Up: SetState(FriendAnimatorState::Up); break;
        default: break;
    }
}

engine::Animator* FriendObj::LookAnimator() const {
    return resourceObject ? resourceObject->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

// The bubble is switched before the animator is needed, so a look without an animator still loses
// it on rescue. Idle and Die send no trigger.
void FriendObj::SetState(FriendAnimatorState s) {
    if (s == State) return;
    State = s;
    // The bubble shows only while the companion waits to be rescued.
    if (resourceObject)
        if (engine::GameObject* bubble = resourceObject->FindChild("Bubble")) bubble->SetActive(s == FriendAnimatorState::Bubble1);
    engine::Animator* animator = LookAnimator();
    if (!animator) return;
    switch (s) {
        case FriendAnimatorState::Bubble1: animator->SetTrigger("Bubble"); break;
        case FriendAnimatorState::MoveF: animator->SetTrigger("MoveF"); break;
        case FriendAnimatorState::Down: animator->SetTrigger("MoveDown"); break;
        case FriendAnimatorState::Up: animator->SetTrigger("MoveUp"); break;
        case FriendAnimatorState::Hit: animator->SetTrigger("Hit"); break;
        case FriendAnimatorState::Idle:
        case FriendAnimatorState::Die: break;
        default: engine().log().Info(" Friend Animation Error = ", static_cast<int>(s)); break;
    }
}

void FriendObj::SetPlayerObj(engine::Transform& target) {
    if (!IsRescuable()) return;
    // Off first, so the same touch cannot rescue it twice.
    if (auto* shape = gameObject().GetComponent<engine::CapsuleCollider2D>()) shape->SetEnabled(false);
    MoveState = FriendMoveState::Add;
    SetState(FriendAnimatorState::MoveF);
    Target = &target;
    // A random speed per companion makes followers close in at different rates, so they do not
    // move as one block.
    _followSpeed = engine().random().Range(1.0f, 3.0f);
    _offsetX = Crowd ? Crowd->GetFollowOffsetX() : 0;
    _offsetY = Crowd ? Crowd->GetFollowOffsetY() : 0;
    // The count includes this companion, so with 15 following it stays and as the sixteenth it
    // leaves.
    if (Crowd && Crowd->FollowerCount() > kMaxFollowers) {
        // The swarm is full: this one still counted as rescued but swims away.
        bLeaving = true;
        // The goal is fixed at the moment of rescue, 21 units left of the target; bLeaving keeps
        // Update from pulling the companion back toward the player meanwhile.
        const engine::Vector3 p = target.position();
        engine().tweens()
            .Move(transform(), {p.x - 21, p.y + _offsetY, 0}, 5.0f)
            .SetLink(gameObject())
            .OnComplete([this] {
                engine().log().Info("Friend Destroy");
                RunDestroy();
            });
    }
}

void FriendObj::Update() {
    if (MoveState == FriendMoveState::Idle || State == FriendAnimatorState::Die) return;
    if (State == FriendAnimatorState::Hit) {
        // Released once its happy moment has played out.
        engine::Animator* animator = LookAnimator();
        const auto info = animator ? animator->GetCurrentAnimatorStateInfo() : engine::AnimatorStateInfo{};
        // Without an animator the hit cannot be timed, so the release follows at once.
        if (!animator || (info.IsName("Hit") && info.normalizedTime >= 0.99f)) {
            engine().log().Info("Friend Destroy");
            RunDestroy();
            return;
        }
    }
    const float dt = engine().time().deltaTime();
    engine::Vector3 p = transform().position();
    if (MoveState == FriendMoveState::Move) {
        if (!Course) return;
        if (p.x < Course->WidthLeft()) {
            engine().log().Info("Friend Destroy By Move ", gameObject().name(), " ", p.x, ",", p.y);
            RunDestroy();
            return;
        }
        fSinTime += 2 * dt;
        const bool tutorial = Crowd && Crowd->IsTutorial();
        // At course speed 5 a companion drifts 1 unit per second, or the full 5 in the tutorial.
        // The sine swings it one unit either side of fDefaultY, about 3.14 s per round.
        p.x -= Course->GetMoveObject() * dt * (tutorial ? 1.0f : 0.2f);
        p.y = fDefaultY + std::sin(fSinTime);
        transform().SetPosition(p);
    } else if (MoveState == FriendMoveState::Add && Target && !bLeaving) {
        const engine::Vector3 t = Target->position();
        const engine::Vector3 goal{t.x - 1 + _offsetX, t.y + _offsetY, t.z};
        // The share of the gap closed in this frame: dt 0.02 at speed 2 gives 0.04, so 4 percent.
        // The cap of 1 stops a long frame from overshooting, as dt 0.5 at speed 3 would give 1.5.
        const float k = std::min(1.0f, dt * _followSpeed);
        transform().SetPosition({p.x + (goal.x - p.x) * k, p.y + (goal.y - p.y) * k, p.z + (goal.z - p.z) * k});
    }
}

void FriendObj::RunDestroy() {
    engine().log().Info("RunDestroy");
    StopAllRoutines();
    Release();
}

void FriendObj::Release() {
    // A swim-away still under way must not release the companion once it is reused.
    if (bLeaving) engine().tweens().Kill(&transform());
    // Die and Idle each make Update return at its first line, and Idle also makes IsRescuable
    // false.
    State = FriendAnimatorState::Die;
    MoveState = FriendMoveState::Idle;
    Target = nullptr;
    bLeaving = false;
    BaseObj::Release();
}

}  // namespace zuli
