#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// Reward items of the attendance calendar and their currency, keyed by item id.
class item_defineList final : public KeyedTableList<item_defineRow, &item_defineRow::id> {
public:
    item_defineList() : KeyedTableList("item_defineFile") {}
};

}  // namespace zuli
