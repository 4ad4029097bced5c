#pragma once

#include "game/data/ProgressionRows.h"
#include "game/data/KeyedTableList.h"

namespace zuli {

// Reward bundle rows; TableManager::GetRewards groups them.
class rewardList final : public KeyedTableList<rewardRow, &rewardRow::id> {
public:
    rewardList() : KeyedTableList("rewardFile") {}
};

}  // namespace zuli
