/*
 * Runs the boss's act as a small state machine driven by BossMove. LoadActor places the boss and
 * links the two; BossMove then asks for the attack, AttackWatcher switches back to Move when the
 * animation is over, and BossMove finally calls RunDestroy. End is final for RunDestroy, which
 * does nothing once it is reached.
 */
#include "game/actors/BossObj.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/actors/BossMove.h"

namespace zuli {

void BossObj::Awake() {
    _Idle = engine::Animator::StringToHash("Idle");
    _Attack = engine::Animator::StringToHash("Attack");
}

void BossObj::LoadActor() {
    movement = gameObject().GetComponent<BossMove>();
    if (!movement) movement = &gameObject().AddComponent<BossMove>();
    movement->Boss = this;
    movement->isAnimation = false;
    animator_ = gameObject().GetComponentInChildren<engine::Animator>(true);
    const engine::Vector3 p = transform().position();
    transform().SetPosition({BossStartPos.x, BossStartPos.y, p.z});
    // Already in its idle animation: no trigger.
    State = BossState::Move;
}

void BossObj::SetState(BossState s) {
    if (s == State) return;
    State = s;
    if (s == BossState::Attack) {
        if (animator_ && animator_->controller()) animator_->SetTrigger(_Attack);
        // Leaves at most one watcher running, so an older one cannot end the new attack early.
        StopRoutine(coAnimationAttack);
        coAnimationAttack = StartRoutine(AttackWatcher());
    } else if (s == BossState::Move) {
        if (animator_ && animator_->controller()) animator_->SetTrigger(_Idle);
    }
}

engine::Routine BossObj::AttackWatcher() {
    for (;;) {
        co_await engine::WaitSeconds(0.1f);
        // Without an attack animation to wait for, the act goes on rather than stalling.
        if (!animator_ || !animator_->controller()) break;
        const engine::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo();
        // The name test keeps the loop waiting while another animation is current, however far
        // that one has played; 0.99 means 99% of one pass of the attack.
        if (info.IsName("Attack") && info.normalizedTime >= 0.99f) break;
    }
    SetState(BossState::Move);
}

void BossObj::RunDestroy() {
    if (State == BossState::End) return;
    // Taken out and cleared before the call, so a callback that gets back into RunDestroy cannot
    // run a second time. It runs while the boss still exists.
    std::function<void()> done = std::move(callbackAction);
    callbackAction = nullptr;
    if (done) done();
    State = BossState::End;
    StopAllRoutines();
    engine().Destroy(gameObject());
}

}  // namespace zuli
