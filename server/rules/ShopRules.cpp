/*
 * Decides whether a product can be bought and what the purchase changes, without changing anything
 * itself. Plan looks up the shop row, turns its rewards into grants and a currency gain, then
 * checks the price against the balances and works out the cost. The first failing check ends it
 * with a refusal, so a plan that comes back has passed them all. Applying the plan is left to the
 * caller.
 */
#include "server/rules/ShopRules.h"

#include <algorithm>
#include <string>

#include "game/data/DataTypes.h"
#include "game/data/TableManager.h"

namespace zuli::server {

using DataTypes::PriceType;
using DataTypes::RewardType;
using DataTypes::ShopType;

bool ShopRules::IsOneTime(int32_t productId) const {
    const shopRow* row = tables_.shopList.GetRow(productId);
    // An unknown product answers false here; Plan refuses it on its own before asking.
    return row && row->type == static_cast<int32_t>(ShopType::Costume);
}

RuleResult<PurchasePlan> ShopRules::Plan(int32_t productId, const Funds& balances, bool boughtBefore,
                                         const CollectionState& collection) const {
    const shopRow* row = tables_.shopList.GetRow(productId);
    if (!row) return Refuse(RuleError::BadInput, "no product " + std::to_string(productId));
    PurchasePlan plan;
    plan.productId = productId;
    plan.oneTime = IsOneTime(productId);
    if (plan.oneTime && boughtBefore)
        return Refuse(RuleError::SoldOut, "product " + std::to_string(productId) + " was already bought");

    const auto rewards = tables_.GetRewards(row->reward);
    if (rewards.empty()) return Refuse(RuleError::NotForSale, "product " + std::to_string(productId) + " grants nothing");
    for (const rewardRow* r : rewards) {
        const auto type = static_cast<RewardType>(r->type);
        if (type == RewardType::Costume) {
            // The reward names the costume row; the user's items hold its costume_id.
            const costumeRow* costume = tables_.costumelist.GetRow(r->reward_id);
            if (!costume)
                return Refuse(RuleError::NotForSale, "product " + std::to_string(productId) + " names no costume");
            // An owned costume is not sold again: the purchase would give nothing.
            const auto owned = collection.items.find(costume->costume_id);
            // Ids below 2 are refused as owned whatever the collection holds; for the others a
            // count above 0 means owned, so an entry with count 0 can be bought.
            if (costume->costume_id < 2 || (owned != collection.items.end() && owned->second > 0))
                return Refuse(RuleError::SoldOut, "costume " + std::to_string(r->reward_id) + " is already owned");
            // Two ids are kept apart: costumes takes the costume_id that the items hold, while the
            // grant keeps the reward's own row id, with a count of 1 whatever the row says.
            plan.costumes.push_back(costume->costume_id);
            plan.rewards.push_back({r->type, r->reward_id, 1});
            continue;
        }
        const CurrencyDelta gain = CurrencyOfRewardType(r->type, r->count);
        // Kinds the user save cannot hold (start items) would be paid for and lost.
        if (gain.IsZero() || r->count <= 0)
            return Refuse(RuleError::NotForSale, "product " + std::to_string(productId) + " grants a kind not kept");
        plan.gained += gain;
        plan.rewards.push_back({r->type, r->reward_id, r->count});
    }

    const int64_t price = row->price;
    if (price < 0) return Refuse(RuleError::NotForSale, "product " + std::to_string(productId) + " has no price");
    switch (static_cast<PriceType>(row->price_type)) {
        case PriceType::Coin:
            plan.payment = PaymentKind::Coin;
            // The price is compared with the balance before the purchase; what the product itself
            // grants does not help to pay for it.
            if (balances.coin < price) return Refuse(RuleError::NotEnoughCurrency, "not enough coins");
            plan.cost = {-price, 0, 0};
            break;
        case PriceType::Diamond: {
            plan.payment = PaymentKind::Diamond;
            if (balances.Diamonds() < price) return Refuse(RuleError::NotEnoughCurrency, "not enough diamonds");
            // With a price of 100 and 30 free diamonds, fromFree is 30 and the cost is 30 free and
            // 70 paid; with 100 or more free ones the paid part is 0.
            const int64_t fromFree = std::min(balances.fcash, price);
            plan.cost = {0, -fromFree, -(price - fromFree)};
            break;
        }
        default:
            // The cost stays zero, since no balance pays for this; the caller has to look at
            // payment to know that approval is needed.
            plan.payment = PaymentKind::Purchase;
            break;
    }
    return plan;
}

}  // namespace zuli::server
