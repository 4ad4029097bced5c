/*
 * Answers what the user save says about costumes, friends and treasures, for the slots, the panels
 * and the tab alarms. The functions take the save and a table row, or all tables, and keep no
 * state, so an answer is as fresh as the save passed in. The two Any functions start from the
 * save's own lists instead of a row.
 */
#include "game/meta/collection/CollectionState.h"

#include <algorithm>

#include "game/data/TableManager.h"
#include "game/online/account/UserSave.h"

namespace zuli::CollectionState {

// A costume_id of 0 or 1 is owned without a look at the save; from 2 on the save decides.
bool IsCostumeOwned(const UserData_Response& save, const costumeRow& row) {
    return row.costume_id < 2 || UserSave::GetCostume(save, row.costume_id);
}

bool IsFriendIdentified(const UserData_Response& save, const friendRow& row) { return UserSave::GetFriend(save, row.id); }

int FriendCount(const UserData_Response& save, const friendRow& row) { return UserSave::GetFriendCnt(save, row.id); }

bool IsTreasureComplete(const UserData_Response& save, const TreasureRow& row) {
    return UserSave::GetTreasure(save, row.id);
}

// Pieces are ordinary items stored under the treasure's row id; the first match counts, and no
// match means 0.
int TreasurePieces(const UserData_Response& save, const TreasureRow& row) {
    for (const TavorneWebApi::UserItem_Data& item : save.item_data)
        if (item.item_id == row.id) return item.count;
    return 0;
}

// With a count of 5, 4 rescues are not enough and 5 are. A row count of 0 offers no reward.
bool CanClaimFriend(const UserData_Response& save, const friendRow& row) {
    return IsFriendIdentified(save, row) && row.count > 0 && FriendCount(save, row) >= row.count;
}

bool CanAssembleTreasure(const UserData_Response& save, const TreasureRow& row) {
    return !IsTreasureComplete(save, row) && TreasurePieces(save, row) >= row.count;
}

bool AnyFriendReward(const UserData_Response& save, const TableManager& tables) {
    return std::any_of(save.friend_.begin(), save.friend_.end(), [&](const TavorneWebApi::UserFriend_Data& f) {
        const friendRow* row = tables.friendlist.GetRow(f.friend_id);
        return row && f.friend_count >= row->count;
    });
}

// The item list can hold ids that are no treasure; they have no row here and are passed over.
bool AnyTreasureReward(const UserData_Response& save, const TableManager& tables) {
    return std::any_of(save.item_data.begin(), save.item_data.end(), [&](const TavorneWebApi::UserItem_Data& i) {
        const TreasureRow* row = tables.treasurelist.GetRow(i.item_id);
        return row && !UserSave::GetTreasure(save, i.item_id) && i.count >= row->count;
    });
}

}  // namespace zuli::CollectionState
