#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The look (template name) of each course type, keyed by course type.
class obstacleList final : public KeyedTableList<obstacleRow, &obstacleRow::id> {
public:
    obstacleList() : KeyedTableList("obstacleFile") {}
};

}  // namespace zuli
