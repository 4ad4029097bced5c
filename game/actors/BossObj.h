#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/actors/BaseObj.h"

namespace engine {
class Animator;
}

namespace zuli {

class BossMove;

// The tutorial's boss: sweeps in from the right, attacks in the middle of the screen, rushes
// off to the left and then reports that its act is over.
class BossObj : public BaseObj {
public:
    enum class BossState : int32_t { Idle = 0, Move = 1, Attack = 2, End = 3 };

    BossObj() = default;
    // A copy keeps the template's positions; the rest belongs to one act.
    BossObj(const BossObj& other)
        : BaseObj(other), BossStartPos(other.BossStartPos), BossEndPos(other.BossEndPos), BossAnimPos(other.BossAnimPos) {}

    int32_t _Idle = 0, _Attack = 0;
    BossState State = BossState::Idle;
    BossMove* movement = nullptr;
    engine::RoutineHandle coAnimationAttack;
    engine::Vector2 BossStartPos{18, -1.2f};
    // At or below this x, after the attack, the act ends.
    engine::Vector2 BossEndPos{18, -1.2f};
    // Below this x the boss attacks.
    engine::Vector2 BossAnimPos{0, -1.2f};
    std::function<void()> callbackAction;

    bool IsMove() const { return State == BossState::Idle || State == BossState::Move; }
    bool IsShowMove() const { return IsMove() || State == BossState::Attack; }

    void LoadActor();
    void SetAction(std::function<void()> _Action) { callbackAction = std::move(_Action); }
    void SetState(BossState s);
    // Calls the callback once, then destroys the boss.
    void RunDestroy();

    void Awake() override;

private:
    engine::Routine AttackWatcher();
    engine::Animator* animator_ = nullptr;
};

}  // namespace zuli
