/*
 * Turns the collection's numbers into display text. Number, CollectCount and FriendReward fill a
 * localised format through Composite, while Rate and AddTime build theirs directly, with fixed
 * signs and no string key.
 */
#include "game/meta/collection/CollectionText.h"

#include <cmath>

#include "game/frame/localisation/CSharpFormat.h"
#include "game/frame/localisation/LocalString.h"

namespace zuli::CollectionText {

namespace {
// Arguments are matched by position, so their order in the callers is part of the contract with
// the localised strings. Format errors are not reported to the caller.
std::string Composite(std::string_view key, std::initializer_list<FormatArg> args) {
    const std::string format = LocalString::Get(key);
    std::string out, error;
    CSharpFormat::AppendComposite(out, format, std::span<const FormatArg>(args.begin(), args.size()), error);
    return out;
}
}  // namespace

std::string Number(int number) { return Composite("text_submarine_no", {number}); }

std::string CollectCount(int have, int need) { return Composite("text_submarine_collectcount", {have, need}); }

std::string FriendReward(int amount, int rewardType) {
    // Kept in a local because the argument below is a view into it.
    const std::string currency = LocalString::Get(rewardType == 1 ? "shop_gold" : "shop_diamond");
    return Composite("text_friend_reward", {amount, std::string_view(currency)});
}

std::string Rate(float rate) {
    // In double, so a rate of 1.15f (1.14999...) is still 115 and 1.999 is 199.
    const double percent = std::floor(static_cast<double>(rate) * 100.0 + 1e-4);
    // The whole-number cast keeps std::to_string from printing six decimals.
    return "x" + std::to_string(static_cast<long long>(percent)) + "%";
}

std::string AddTime(float seconds) {
    std::string out = "+", error;
    CSharpFormat::AppendFormatted(out, FormatArg(static_cast<double>(seconds)), "F2", error);
    return out;
}

}  // namespace zuli::CollectionText
