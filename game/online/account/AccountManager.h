#pragma once

#include <functional>
#include <string>

#include "game/frame/utilities/MonoSingleton.h"
#include "game/wire/ResponseRecords.h"
#include "game/wire/UserDataRecords.h"

namespace zuli {

class TableManager;

struct OptionData {
    bool bgm = true;
    bool se = true;
};

// The signed-in user's save as the server last answered it, the last ranking answers and the
// two sound switches. Only the switches come from the device; the save lives on the server.
class AccountManager : public MonoSingletonDontDestroyed<AccountManager> {
public:
    AccountManager() = default;
    AccountManager(const AccountManager& other) : MonoSingletonDontDestroyed(other) {}

    OptionData Setting;
    TavorneWebApi::UserData_Response UserData;
    TavorneWebApi::RankingHistory_Response MyRankData;
    TavorneWebApi::RankingLoad_Response RankData;

    int32_t FreeCash() const { return UserData.fcash; }
    int32_t PaidCash() const { return UserData.pcash; }
    int64_t Cash() const { return int64_t{UserData.fcash} + UserData.pcash; }
    int64_t Coin() const { return UserData.coin; }
    bool isNetworkConnection() const;

    // The tables the queries read; none answers false and 0.
    void SetTables(const TableManager* tables) { tables_ = tables; }
    const TableManager* tables() const { return tables_; }
    // Where a loaded save's user id goes (the analytics user id).
    static inline std::function<void(const std::string& uid)> OnUserId;

    void Initialize();
    void SaveData() {}
    void LoadUserDataToServer(std::function<void()> success, std::function<void()> failure);
    void UpdateUserData(const TavorneWebApi::UserData_Response& userData);
    void RankHistorytoServer(std::function<void()> success, std::function<void()> failure);
    void UpdateMyRankData(const TavorneWebApi::RankingHistory_Response& response);
    void RankDatatoServer(int start, int end, std::function<void()> success, std::function<void()> failure);
    void UpdateRankData(const TavorneWebApi::RankingLoad_Response& response, int start, int end);

    bool IsTodayAttendance() const;
    bool hasFriendReward() const;
    bool hasTreasureReward() const;

    void Awake() override;
    void OnDestroy() override;

private:
    const TableManager* tables_ = nullptr;
};

}  // namespace zuli
