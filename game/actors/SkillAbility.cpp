/*
 * Picks a skill row's bonuses by its type and adds them to the row's base time.
 */
#include "game/actors/SkillAbility.h"

#include "game/data/SkillType.h"

namespace zuli {

float AddTime(const AddAbility& ability, const skillRow& skill) {
    const auto t = static_cast<float>(skill.time);
    switch (static_cast<SkillType>(skill.type)) {
        // With a time of 5, a dash bonus of 1 and an item bonus of 2, the dash lasts 8.
        case SkillType::Skill_Dash: return t + ability.fAddDashTime + ability.fAddGameItemTime;
        case SkillType::Skill_Magnet: return t + ability.fAddMagnetTime + ability.fAddGameItemTime;
        case SkillType::Skill_Giant: return t + ability.fAddGiantTime + ability.fAddGameItemTime;
        // The item bonus does not lengthen the fever.
        case SkillType::Skill_FeverDash: return t + ability.fFeverAddTime;
        default: return 0;
    }
}

}  // namespace zuli
