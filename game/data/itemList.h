#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// Collectible and booster items with the skills they grant, keyed by item id.
class itemList final : public KeyedTableList<itemRow, &itemRow::id> {
public:
    itemList() : KeyedTableList("itemFile") {}
};

}  // namespace zuli
