#pragma once

#include <cstdint>

namespace zuli {

enum class ObjTeamType : int32_t { None = 0, Player = 1, Enemy = 2 };

// The player character's movement state; the values are the animation state order.
enum class PlayerState : int32_t {
    Move_Down = 0,
    Move_Escape = 1,
    Move_Hit = 2,
    Move_Normal = 3,
    Move_Up = 4,
};

}  // namespace zuli
