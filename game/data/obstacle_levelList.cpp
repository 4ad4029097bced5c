/*
 * Chooses a course level by distance, then copies out its id and length and draws a pattern from
 * its rates.
 */
#include "game/data/obstacle_levelList.h"

namespace zuli {

const obstacle_levelRow* obstacle_levelList::GetPatternData(int _RoundIdx) const {
    for (const auto& [key, row] : Data) {
        // Table order decides: with distance_min values 0, 50 and 100, distance 30 gives the
        // second row, and 120 falls through to the last.
        if (row.distance_min >= _RoundIdx) return &row;
    }
    return Data.empty() ? nullptr : &Data.back().second;
}

bool obstacle_levelList::GetPattern(int _Distance, int& _Pattern, float& _MaxDistance, int& _LevelPatternID,
                                    engine::Random& random) const {
    const obstacle_levelRow* row = GetPatternData(_Distance);
    if (!row) return false;
    _LevelPatternID = row->id;
    _MaxDistance = static_cast<float>(row->distance_max);
    _Pattern = row->obstacleRate.Draw(random);
    return true;
}

}  // namespace zuli
