#include "server/rules/RuleOutcome.h"

#include "game/data/DataTypes.h"

namespace zuli::server {

using DataTypes::ItemType;
using DataTypes::RewardType;

CurrencyDelta CurrencyOfRewardType(int32_t rewardType, int64_t count) {
    switch (static_cast<RewardType>(rewardType)) {
        case RewardType::Coin: return {count, 0, 0};
        case RewardType::FreeDiamond: return {0, count, 0};
        case RewardType::PaidDiamond: return {0, 0, count};
        default: return {};
    }
}

// Paid diamonds only under their own item id; item_define's "cash" (2) otherwise means the
// free ones, which is what the calendar and the wheel give away.
CurrencyDelta CurrencyOfItem(int32_t itemId, int64_t count, int32_t itemDefineType) {
    if (itemId == static_cast<int32_t>(ItemType::Coin)) return {count, 0, 0};
    if (itemId == static_cast<int32_t>(ItemType::Paid_Cash)) return {0, 0, count};
    if (itemId == static_cast<int32_t>(ItemType::Free_Case)) return {0, count, 0};
    if (itemDefineType == 1) return {count, 0, 0};
    if (itemDefineType == 2) return {0, count, 0};
    return {};
}

}  // namespace zuli::server
