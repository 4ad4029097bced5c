#pragma once

#include "game/data/ProgressionRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The treasures of the collection, keyed by treasure id.
class TreasureList final : public KeyedTableList<TreasureRow, &TreasureRow::id> {
public:
    TreasureList() : KeyedTableList("TreasureFile") {}
};

}  // namespace zuli
