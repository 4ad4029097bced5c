/*
 * Finds the missile row for a round count through the shared round lookup, then draws from its
 * rates, or gives 0 without using random when no row exists.
 */
#include "game/data/missile_levelList.h"

#include "game/data/RoundLevelLookup.h"

namespace zuli {

const missile_levelRow* missile_levelList::GetPatternData(int _RoundIdx) const {
    return FindRoundRow(Data, _RoundIdx);
}

int missile_levelList::GetPatternRate(int _RountIdx, engine::Random& random) const {
    const missile_levelRow* row = GetPatternData(_RountIdx);
    return row ? row->MissileRate.Draw(random) : 0;
}

}  // namespace zuli
