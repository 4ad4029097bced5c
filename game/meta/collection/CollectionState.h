#pragma once

#include "game/data/GameplayRows.h"
#include "game/data/ProgressionRows.h"
#include "game/wire/UserDataRecords.h"

namespace zuli {

class TableManager;

// What the collection shows of the user save: owned, identified and complete entries, and
// the counts towards their rewards.
namespace CollectionState {

using TavorneWebApi::UserData_Response;

// Costumes below costume_id 2 belong to everybody.
bool IsCostumeOwned(const UserData_Response& save, const costumeRow& row);
bool IsFriendIdentified(const UserData_Response& save, const friendRow& row);
int FriendCount(const UserData_Response& save, const friendRow& row);
bool IsTreasureComplete(const UserData_Response& save, const TreasureRow& row);
int TreasurePieces(const UserData_Response& save, const TreasureRow& row);
// A friend reward is offered once the rescues reach the row's count.
bool CanClaimFriend(const UserData_Response& save, const friendRow& row);
// A treasure can be assembled once its pieces reach the count and it is not yet complete.
bool CanAssembleTreasure(const UserData_Response& save, const TreasureRow& row);

// The tab alarms.
bool AnyFriendReward(const UserData_Response& save, const TableManager& tables);
bool AnyTreasureReward(const UserData_Response& save, const TableManager& tables);

}  // namespace CollectionState

}  // namespace zuli
