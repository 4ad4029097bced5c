/*
 * Picks the speed stage for a distance by scanning in table order.
 */
#include "game/data/speedList.h"

namespace zuli {

const speedRow* speedList::GetNextDistanceSpeed(float _Distance, float fObstacleSize) const {
    for (const auto& [key, row] : Data) {
        // With cells of 2 units, a distance_max of 100 serves distances below 200; exactly 200
        // moves on.
        if (row.distance_max != 0 && _Distance < fObstacleSize * static_cast<float>(row.distance_max)) return &row;
    }
    return Data.empty() ? nullptr : &Data.back().second;
}

}  // namespace zuli
