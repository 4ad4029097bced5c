#pragma once

#include <cstdint>

namespace zuli {

// The kinds of skill granted by items, costumes, treasures and the fever.
enum class SkillType : int32_t {
    SKill_None = 0,
    Skill_PlayTimeAdd = 1,
    Skill_ObstacleTime = 2,
    Skill_GoalTimeAdd = 3,
    Skill_DashTimeAdd = 4,
    Skill_GiantTimeAdd = 5,
    Skill_MagnetTimeAdd = 6,
    Skill_ClockTimeAdd = 7,
    Skill_FeverChargingRate = 8,
    Skill_FeverTimeAdd = 9,
    Skill_ScoreRate = 10,
    Skill_ItemTimeAdd = 11,
    Skill_Dash = 12,
    Skill_Magnet = 13,
    Skill_Giant = 14,
    Skill_FeverDash = 15,
    Skill_CoinParty = 16,
    Skill_PlayTimeItem = 17,
    Skill_Treasure = 18,
};

// Timed skills run for a duration and end by themselves; the others act once when given.
constexpr bool IsTimedSkill(SkillType type) {
    return type == SkillType::Skill_Dash || type == SkillType::Skill_Magnet || type == SkillType::Skill_Giant ||
           type == SkillType::Skill_FeverDash;
}

}  // namespace zuli
