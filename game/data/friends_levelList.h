#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace engine {
class Random;
}

namespace zuli {

// The companion rounds: which companions come after how many rounds, and the pause between them.
class friends_levelList final : public KeyedTableList<friends_levelRow, &friends_levelRow::id> {
public:
    friends_levelList() : KeyedTableList("friends_levelFile") {}

    // The row serving the given number of rounds already played.
    const friends_levelRow* GetPatternData(int _RoundIdx) const;
    // A companion id drawn from that row's rates; 0 for none.
    int GetPatternRate(int _RountIdx, engine::Random& random) const;
};

}  // namespace zuli
