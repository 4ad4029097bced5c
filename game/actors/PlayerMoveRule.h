#pragma once

#include <cstdint>

#include "game/actors/PlayerState.h"

namespace zuli {

// The movement's rules without the body they act on: what a press does in each state and how
// the vertical velocity follows the control after each physics step. PlayerMove applies them
// to the character's rigid body; the pattern check applies them to its model of that body.
struct PlayerMoveRule {
    enum class PressEffect : uint8_t {
        Force,    // from rest: an upward force of PlayerJump for the next step
        Stop,     // while sinking: the velocity becomes zero
        Impulse,  // while still rising: an upward impulse of UpJump
        Refused,  // escaping: logged, nothing else
        None,     // hit: nothing
    };
    static constexpr PressEffect OnPress(PlayerState s) {
        switch (s) {
            case PlayerState::Move_Normal: return PressEffect::Force;
            case PlayerState::Move_Down: return PressEffect::Stop;
            case PlayerState::Move_Up: return PressEffect::Impulse;
            case PlayerState::Move_Escape: return PressEffect::Refused;
            default: return PressEffect::None;
        }
    }
    // A press that takes effect turns the character to rising with the control held.
    static constexpr bool PressStartsRise(PressEffect e) {
        return e == PressEffect::Force || e == PressEffect::Stop || e == PressEffect::Impulse;
    }

    struct StepResult {
        bool setVelocity = false;  // false: the movement leaves the body alone this step
        float vy = 0;
        bool sink = false;  // a released rise has run out: the state becomes Move_Down
    };
    // After one physics step, with the effective per-step speeds (TotalMoveUpSpeed and
    // TotalMoveDownSpeed): not scaled by time.
    static constexpr StepResult FixedStep(PlayerState s, bool held, float vy, float up, float down) {
        switch (s) {
            case PlayerState::Move_Down: return {true, vy - down, false};
            case PlayerState::Move_Up:
                if (held) return {true, vy + up, false};
                return {true, vy - down, vy - down <= 0};
            default: return {};
        }
    }
};

}  // namespace zuli
