/*
 * Keeps the server's latest answers and derives simple yes or no questions from them. A load goes
 * out through WebApiManager; its success path stores the answer first and then calls the caller
 * back, so the caller already reads the new data. Awake lends the save's address to WebApiManager
 * and OnDestroy takes it back. The reward questions compare the save with the tables given to
 * SetTables.
 */
#include "game/online/account/AccountManager.h"

#include <cstdint>

#include "engine/platform/Device.h"
#include "engine/platform/Logger.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/TableManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/web/WebApiManager.h"

namespace zuli {

using namespace TavorneWebApi;

namespace {

engine::Logger& Log() { return engine::Engine::Current()->log(); }

}  // namespace

// The web layer holds this address from now on. UpdateUserData assigns into the same object, so
// the address stays good across loads.
void AccountManager::Awake() { WebApiManager::Instance().BindUserSave(&UserData); }

void AccountManager::OnDestroy() {
    // At the end of the program the web manager may already be gone, so it is asked for only if it
    // exists.
    if (WebApiManager::IsInstanceExists()) WebApiManager::Instance().BindUserSave(nullptr);
}

bool AccountManager::isNetworkConnection() const { return engine().device().IsNetworkReachable(); }

void AccountManager::Initialize() {
    // A volume never stored reads as 1 and so counts as on. Only the switch is kept here: 0.3 is
    // on, 0 is off.
    Setting.bgm = engine().prefs().GetFloat("SOUND_VOL_BGM", 1) > 0;
    Setting.se = engine().prefs().GetFloat("SOUND_VOL_SE", 1) > 0;
}

void AccountManager::LoadUserDataToServer(std::function<void()> success, std::function<void()> failure) {
    WebApiManager::Instance().UserData_Load(
        [this, success = std::move(success)](const UserData_Response& answer) {
            Log().Info("유저 데이타를 가져왔습니다..");
            UpdateUserData(answer);
            if (success) success();
            // The id goes out after the caller's success, and only when the answer carries one and
            // somebody listens.
            if (!answer.uid.empty() && OnUserId) OnUserId(answer.uid);
        },
        std::move(failure));
}

void AccountManager::UpdateUserData(const UserData_Response& userData) {
    Log().Info("유저 데이터를 갱신합니다.");
    UserData = userData;
}

void AccountManager::RankHistorytoServer(std::function<void()> success, std::function<void()> failure) {
    WebApiManager::Instance().RankingHistory(
        [this, success = std::move(success)](const RankingHistory_Response& r) {
            UpdateMyRankData(r);
            if (success) success();
        },
        [failure = std::move(failure)] {
            Log().Error("RankingHistory 로드에 실패했습니다.");
            if (failure) failure();
        });
}

void AccountManager::UpdateMyRankData(const RankingHistory_Response& response) {
    Log().Info("RankingHistory 갱신합니다.");
    MyRankData = response;
}

void AccountManager::RankDatatoServer(int start, int end, std::function<void()> success, std::function<void()> failure) {
    Log().Info("RankDatatoServer..", start, " ~ ", end, " , ", RankData.top_100.size());
    WebApiManager::Instance().RankingLoad(
        RankingLoad_Request{start, end},
        [this, start, end, success = std::move(success)](const RankingLoad_Response& r) {
            UpdateRankData(r, start, end);
            if (success) success();
        },
        [failure = std::move(failure)] {
            Log().Error("랭킹 정보 로드에 실패했습니다.");
            if (failure) failure();
        });
}

void AccountManager::UpdateRankData(const RankingLoad_Response& response, int start, int end) {
    // The requested start decides, not the answer: ranks 1 to 50 go through SetData as a fresh
    // list, and 51 to 100 go through AddData. Pages therefore have to be asked for in order,
    // beginning with 1.
    if (start == 1) UserSave::SetData(RankData, response);
    else UserSave::AddData(RankData, response);
    Log().Info("RankingLoad 갱신후, ", start, " ~ ", end, " , ", response.top_100.size());
}

bool AccountManager::IsTodayAttendance() const {
    // In 64 bits: a day count of INT_MIN from the server must not wrap round.
    const int64_t d = int64_t{UserData.attendance.day_count} - 1;
    // Days count from 1 and the lists from 0, so day 3 looks at index 2. A day_count of 0 gives -1
    // and the answer no.
    if (d < 0 || !tables_) return false;
    if (static_cast<size_t>(d) >= tables_->attendanceList.Data.size()) return false;
    // The table and the server's list can differ in length, so the index has to fit both before it
    // is used.
    if (static_cast<size_t>(d) >= UserData.attendance.reward.size()) return false;
    // A set flag means the day's reward is already taken.
    return !UserData.attendance.reward[d];
}

bool AccountManager::hasFriendReward() const {
    if (!tables_) return false;
    // One friend who has reached the count of their row is enough: a row asking for 5 is met by 5
    // or more. A friend without a row is passed over.
    for (const UserFriend_Data& f : UserData.friend_)
        if (const friendRow* row = tables_->friendlist.GetRow(f.friend_id))
            if (row->count <= f.friend_count) return true;
    return false;
}

bool AccountManager::hasTreasureReward() const {
    if (!tables_) return false;
    // The same test as for friends, with the owned count of each item; items that are no treasure
    // have no row and are skipped.
    for (const UserItem_Data& i : UserData.item_data)
        if (const TreasureRow* row = tables_->treasurelist.GetRow(i.item_id))
            if (row->count <= i.count) return true;
    return false;
}

}  // namespace zuli
