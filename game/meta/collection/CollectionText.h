#pragma once

#include <string>

namespace zuli::CollectionText {

// "text_submarine_no" with the entry's number.
std::string Number(int number);
// "text_submarine_collectcount": have / need.
std::string CollectCount(int have, int need);
// "text_friend_reward" with the amount and the currency's name (1 coins, else diamonds).
std::string FriendReward(int amount, int rewardType);
// The score rate as the collection shows it: "x" and the rate in percent cut to a whole
// number (1.999 is "x199%").
std::string Rate(float rate);
// "+" and the extra seconds with two decimals.
std::string AddTime(float seconds);

}  // namespace zuli::CollectionText
