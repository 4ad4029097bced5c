#pragma once

#include <cstdint>

#include "game/wire/ResponseRecords.h"
#include "game/wire/UserDataRecords.h"

namespace zuli {

class TableManager;

// The operations of the user save and of the ranking records. The records are shared with the
// server and stay plain, so their operations are functions here; those that tell costumes from
// treasure pieces read the tables.
namespace UserSave {

using TavorneWebApi::UserData_Response;

inline int64_t GetCash(const UserData_Response& s) { return int64_t{s.fcash} + s.pcash; }
inline int32_t GetCostumeIdx(const UserData_Response& s) { return s.user_data.costume == 0 ? 1 : s.user_data.costume; }
bool GetCostume(const UserData_Response& s, int idx);
int GetCostumeCount(const UserData_Response& s, const TableManager& tables);
inline int64_t GetHighScore(const UserData_Response& s) { return s.user_data.score; }
bool GetFriend(const UserData_Response& s, int idx);
int GetFriendCnt(const UserData_Response& s, int idx);
void SetFriend(UserData_Response& s, int idx, int cnt);
void SetFriendData(UserData_Response& s, int idx, int cnt);
void UpdateFriendData(UserData_Response& s, const TavorneWebApi::FriendReward_Response& response);
int GetTreasureCnt(const UserData_Response& s, int idx, const TableManager& tables);
bool GetTreasure(const UserData_Response& s, int idx);
void SetTreasure(UserData_Response& s, int idx, int cnt);
void SetMakeTreasure(UserData_Response& s, int idx);
// A run's answer: the server's totals, best rank and score, friend counts and treasure pieces.
void SetResult(UserData_Response& s, const TavorneWebApi::StageResult_Response& result);
// 1 plus the score skills of every owned costume and every completed treasure.
float GetCostumeRate(const UserData_Response& s, const TableManager& tables);
// The extra play time of the same.
float GetCostumeAddTime(const UserData_Response& s, const TableManager& tables);

inline int GetCostumeIdx(const TavorneWebApi::RankData& r) { return r.costume == 0 ? 1 : r.costume; }
void SetData(TavorneWebApi::RankingLoad_Response& to, const TavorneWebApi::RankingLoad_Response& src);
// Appends the ranks not yet held, in order.
void AddData(TavorneWebApi::RankingLoad_Response& to, const TavorneWebApi::RankingLoad_Response& src);
int GetBuyCount(const TavorneWebApi::ShopInfo_Response& shop, int64_t productID);
inline bool isBuyProductID(const TavorneWebApi::ShopInfo_Response& shop, int64_t productID) {
    return GetBuyCount(shop, productID) > 0;
}

}  // namespace UserSave

}  // namespace zuli
