#pragma once

#include "game/data/ProgressionRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// The pies of the prize wheel, keyed by pie number.
class gacha_table_dailyList final : public KeyedTableList<gacha_table_dailyRow, &gacha_table_dailyRow::num> {
public:
    gacha_table_dailyList() : KeyedTableList("gacha_table_dailyFile") {}
};

}  // namespace zuli
