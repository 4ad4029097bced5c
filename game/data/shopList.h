#pragma once

#include "game/data/ProgressionRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The shop's goods, keyed by product id.
class shopList final : public KeyedTableList<shopRow, &shopRow::id> {
public:
    shopList() : KeyedTableList("shopFile") {}
};

}  // namespace zuli
