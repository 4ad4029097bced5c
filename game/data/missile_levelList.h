#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace engine {
class Random;
}

namespace zuli {

// The missile rounds: which volleys come after how many rounds, and the pause between them.
class missile_levelList final : public KeyedTableList<missile_levelRow, &missile_levelRow::id> {
public:
    missile_levelList() : KeyedTableList("missile_levelFile") {}

    // The row serving the given number of rounds already played.
    const missile_levelRow* GetPatternData(int _RoundIdx) const;
    // A missile pattern id drawn from that row's rates; 0 for none.
    int GetPatternRate(int _RountIdx, engine::Random& random) const;
};

}  // namespace zuli
