#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/BaseTableList.h"
#include "game/data/GameplayRows.h"
#include "game/data/OrderedTable.h"

namespace zuli {

// The designed course patterns: every row of one pattern number, in file order.
class obstacle_patternList final : public BaseTableList {
public:
    using Pattern = std::vector<obstacle_patternRow>;

    obstacle_patternList() : BaseTableList("obstacle_patternFile") {}

    TableResult SetRow(std::string_view text) override;

    // The rows of pattern _PatternIdx, or nothing.
    const Pattern* GetObstaclePatternIdx(int _PatternIdx) const { return DicData.Find(_PatternIdx); }
    const Pattern* GetRow(int index) const { return DicData.Find(index); }

    OrderedTable<int32_t, Pattern> DicData;
};

}  // namespace zuli
