#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuli::server {

// A user's three currencies, as the rules see them.
struct Funds {
    int64_t coin = 0;
    int64_t fcash = 0;  // free diamonds
    int64_t pcash = 0;  // paid diamonds

    int64_t Diamonds() const { return fcash + pcash; }
};

// What a call adds to (or takes from) the balances; the ledger books each non-zero part.
struct CurrencyDelta {
    int64_t coin = 0;
    int64_t fcash = 0;
    int64_t pcash = 0;

    bool IsZero() const { return coin == 0 && fcash == 0 && pcash == 0; }
    CurrencyDelta& operator+=(const CurrencyDelta& o) {
        coin += o.coin;
        fcash += o.fcash;
        pcash += o.pcash;
        return *this;
    }
    friend bool operator==(const CurrencyDelta&, const CurrencyDelta&) = default;
};

// One thing granted, as the answers list it: `type` a reward type (1 coins, 2 paid diamonds,
// 4 costume, 5 free diamonds, 6 treasure piece), `reward_id` the costume or treasure.
struct Grant {
    int32_t type = 0;
    int32_t reward_id = 0;
    int32_t count = 0;

    friend bool operator==(const Grant&, const Grant&) = default;
};

// Why a rule said no. BadInput (an unknown id, a page out of order) is HTTP 400; every other code is a refusal the
// answer carries as err_code with HTTP 200, and changes nothing.
enum class RuleError : int32_t {
    None = 0,
    BadInput = 1,
    AlreadyClaimed = 10,
    NotYet = 11,
    NotOwned = 12,
    NotEnoughCurrency = 13,
    SoldOut = 14,
    NotForSale = 15,
    Cooldown = 16,
    DailyLimit = 17,
};

struct Refusal {
    RuleError code = RuleError::None;
    std::string message;

    bool IsBadInput() const { return code == RuleError::BadInput; }
};

// A rule's decision: a value or the refusal.
template <class T>
class RuleResult {
public:
    RuleResult(T value) : value_(std::move(value)) {}
    RuleResult(Refusal refusal) : refusal_(std::move(refusal)) {}

    bool Ok() const { return value_.has_value(); }
    const T& Value() const { return *value_; }
    T& Value() { return *value_; }
    const Refusal& Error() const { return refusal_; }

private:
    std::optional<T> value_;
    Refusal refusal_;
};

inline Refusal Refuse(RuleError code, std::string message) { return {code, std::move(message)}; }

// A count or total as the wire's 32-bit fields carry it.
inline int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(value < 0 ? 0 : value > INT32_MAX ? INT32_MAX : value);
}

// The currency that a reward of the reward table, or an item of item_define, puts in a wallet.
CurrencyDelta CurrencyOfRewardType(int32_t rewardType, int64_t count);
CurrencyDelta CurrencyOfItem(int32_t itemId, int64_t count, int32_t itemDefineType);

}  // namespace zuli::server
