#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/BaseTableList.h"
#include "game/data/GameplayRows.h"
#include "game/data/OrderedTable.h"

namespace zuli {

// The designed coin figures: every row of one coin pattern number, in file order, and the
// number of coins of each figure.
class coin_patternList final : public BaseTableList {
public:
    using Pattern = std::vector<coin_patternRow>;

    coin_patternList() : BaseTableList("coin_patternFile") {}

    TableResult SetRow(std::string_view text) override;

    // The rows of coin pattern index, or nothing.
    const Pattern* GetRow(int index) const { return DicData.Find(index); }
    // The number of coins of the figure, 0 for an unknown one.
    int GetTotalRow(int index) const;

    OrderedTable<int32_t, Pattern> DicData;
    // One entry per pattern number, in the order the numbers first appeared.
    std::vector<coindata> ListCoin;
};

}  // namespace zuli
