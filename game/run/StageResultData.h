#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zuli {

class friendList;

// One rescued companion kind of a run, by collection friend id.
struct RescueCount {
    int32_t friend_id = 0;
    int32_t friend_count = 0;
    friend bool operator==(const RescueCount&, const RescueCount&) = default;
};

// What a finished run reports to the server; the online layer turns it into its request.
struct StageResultData {
    int32_t score = 0;
    int32_t costume = 0;
    int32_t result_coin = 0;
    int32_t consume_coin = 0;
    int32_t box_count = 0;
    std::vector<RescueCount> rescue;
};

// Counts the rescued companions (their course friend indices) by collection row id, in the
// order each first appears; a companion without a row is skipped.
void BuildRescueList(const friendList& friends, std::span<const int> friendIdx, std::vector<RescueCount>& out);

}  // namespace zuli
