#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace engine {
class Random;
}

namespace zuli {

// The course levels: where each begins, how long it is and which patterns fill it.
class obstacle_levelList final : public KeyedTableList<obstacle_levelRow, &obstacle_levelRow::id> {
public:
    obstacle_levelList() : KeyedTableList("obstacle_levelFile") {}

    // The first level in table order whose distance_min is at least the distance in cells,
    // else the last level; nothing for an empty table.
    const obstacle_levelRow* GetPatternData(int _RoundIdx) const;
    // Sets the level id, its length in cells and a pattern drawn from its rates (0 for none);
    // leaves all three unchanged and returns false when there is no level.
    bool GetPattern(int _Distance, int& _Pattern, float& _MaxDistance, int& _LevelPatternID,
                    engine::Random& random) const;
};

}  // namespace zuli
