#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/storage/Storage.h"

namespace zuli::server {

// The kinds of currency, numbered as the client's CashType: 1 coins, 2 paid diamonds, 3 free.
enum class Currency : int32_t { Coin = 1, PaidDiamond = 2, FreeDiamond = 3 };

struct Balances {
    int64_t coin = 0;
    int64_t pcash = 0;
    int64_t fcash = 0;
};

// Every currency change goes through here: the balance row and one ledger row (user, reason,
// delta, balance after, request id) in the caller's transaction. A balance never goes below 0
// nor above what the wire's 32-bit totals can carry.
namespace Wallet {
constexpr int64_t kMaxBalance = 2147483647;

Balances Read(Transaction& tx, const std::string& uid);
int64_t Balance(Transaction& tx, const std::string& uid, Currency kind);
// The new balance, or nothing (and no change) when it would leave 0..kMaxBalance.
std::optional<int64_t> Apply(Transaction& tx, const std::string& uid, Currency kind, int64_t delta,
                             const std::string& reason, const std::string& requestId, int64_t now);
}  // namespace Wallet

}  // namespace zuli::server
