#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The course speed stages.
class speedList final : public KeyedTableList<speedRow, &speedRow::id> {
public:
    speedList() : KeyedTableList("speedFile") {}

    // The stage for a run distance in world units: the first whose distance_max is not 0 and
    // lies beyond the distance (cells of fObstacleSize world units), else the last stage.
    const speedRow* GetNextDistanceSpeed(float _Distance, float fObstacleSize) const;
};

}  // namespace zuli
