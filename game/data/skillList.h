#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// Skills of items, costumes, treasures and the fever, keyed by skill id.
class skillList final : public KeyedTableList<skillRow, &skillRow::id> {
public:
    skillList() : KeyedTableList("skillFile") {}
};

}  // namespace zuli
