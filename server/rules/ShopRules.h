#pragma once

#include <cstdint>
#include <vector>

#include "server/rules/CollectionRules.h"
#include "server/rules/RuleOutcome.h"

namespace zuli {
class TableManager;
}

namespace zuli::server {

// How a product is paid.
enum class PaymentKind { Coin, Diamond, Purchase };

// A purchase decided: what it costs, what it grants, whether it can be bought only once.
struct PurchasePlan {
    int32_t productId = 0;
    PaymentKind payment = PaymentKind::Coin;
    bool oneTime = false;
    CurrencyDelta cost;    // negative parts
    CurrencyDelta gained;  // the currency rewards
    std::vector<Grant> rewards;
    std::vector<int32_t> costumes;  // costume ids to add to the items
};

// The shop table sells costumes (type 2) for coins or diamonds at `price`, once each; money
// rows (type 3) and packages (type 1) as often as wanted. A row whose price type is neither
// coins nor diamonds is paid with real money: the purchase stand-in (below) stands for the
// store's receipt check. Diamonds are spent free ones first, then paid ones.
class ShopRules {
public:
    explicit ShopRules(const TableManager& tables) : tables_(tables) {}

    RuleResult<PurchasePlan> Plan(int32_t productId, const Funds& balances, bool boughtBefore,
                                  const CollectionState& collection) const;
    bool IsOneTime(int32_t productId) const;

private:
    const TableManager& tables_;
};

// The stand-in for the phone store's in-app purchase: it approves every real-money purchase
// at once, so paid diamonds can be had on a desktop. A real store's receipt check replaces it.
struct PurchaseStandIn {
    bool Approve(int32_t productId) const {
        (void)productId;
        return true;
    }
};

}  // namespace zuli::server
