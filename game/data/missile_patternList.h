#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// Missile volleys, keyed by pattern id.
class missile_patternList final : public KeyedTableList<missile_patternRow, &missile_patternRow::id> {
public:
    missile_patternList() : KeyedTableList("missile_patternFile") {}
};

}  // namespace zuli
