/*
 * Finds the row for a round count through the shared round lookup, then draws from its rates.
 * Without a row the result is 0 and random is not used.
 */
#include "game/data/friends_levelList.h"

#include "game/data/RoundLevelLookup.h"

namespace zuli {

const friends_levelRow* friends_levelList::GetPatternData(int _RoundIdx) const {
    return FindRoundRow(Data, _RoundIdx);
}

int friends_levelList::GetPatternRate(int _RountIdx, engine::Random& random) const {
    const friends_levelRow* row = GetPatternData(_RountIdx);
    return row ? row->FriendRate.Draw(random) : 0;
}

}  // namespace zuli
