#pragma once

#include <cstdint>

#include "game/data/GameplayRows.h"
#include "game/actors/AddAbility.h"

namespace zuli {

// One running timed skill of the player.
struct SkillAbility {
    int32_t SkillIdx = 0;
    float SkillTime = 0;  // seconds left
    float SkillValue = 0;
};

// How long a skill runs with the run's bonuses; 0 for a skill that acts at once.
float AddTime(const AddAbility& ability, const skillRow& skill);

}  // namespace zuli
