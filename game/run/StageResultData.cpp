/*
 * Tallies rescued companions for the run's result, with a linear search of the kinds found so far.
 */
#include "game/run/StageResultData.h"

#include "game/data/friendList.h"

namespace zuli {

void BuildRescueList(const friendList& friends, std::span<const int> friendIdx, std::vector<RescueCount>& out) {
    out.clear();
    for (int idx : friendIdx) {
        const friendRow* row = friends.GetFriendId(idx);
        if (!row) continue;
        bool found = false;
        for (RescueCount& r : out) {
            // Compares row ids, not the indices passed in: ids 7, 9, 7 give 7 twice and 9 once.
            if (r.friend_id == row->id) {
                ++r.friend_count;
                found = true;
                break;
            }
        }
        if (!found) out.push_back({row->id, 1});
    }
}

}  // namespace zuli
