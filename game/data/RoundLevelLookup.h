#pragma once

#include <cstdint>

#include "game/data/OrderedTable.h"

namespace zuli {

// The row serving round n of a missile or companion level table: the first in table order
// whose round_max is not 0 and at least n, else the last row; nothing for an empty table.
template <class Row>
const Row* FindRoundRow(const OrderedTable<int32_t, Row>& rows, int n) {
    for (const auto& [key, row] : rows) {
        if (row.round_max != 0 && row.round_max >= n) return &row;
    }
    return rows.empty() ? nullptr : &rows.back().second;
}

}  // namespace zuli
