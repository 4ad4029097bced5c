/*
 * Searches by friends_id, which is not the table's key, hence the scan.
 */
#include "game/data/friendList.h"

namespace zuli {

const friendRow* friendList::GetFriendId(int index) const {
    for (const auto& [key, row] : Data) {
        if (row.friends_id == index) return &row;
    }
    return nullptr;
}

}  // namespace zuli
