#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// Effect template and hit protection per SkillType.
class skilltypeList final : public KeyedTableList<skilltypeRow, &skilltypeRow::SkillType> {
public:
    skilltypeList() : KeyedTableList("skilltypeFile") {}
};

}  // namespace zuli
