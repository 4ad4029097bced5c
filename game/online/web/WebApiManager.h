#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/frame/utilities/Singleton.h"
#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"
#include "game/wire/UserDataRecords.h"

namespace engine {
class Logger;
class Transform;
}  // namespace engine

namespace zuli {

// What the reward handling shows, filled by the screens that stand above this layer (the
// lobby's currency display and fly-ins, the shop's popups and refresh, the sound); each is
// skipped while unset.
struct WebApiScreens {
    std::function<void()> TopValueRefresh;
    // Starts a fly-in of `icons` icons from `from`; `done` when it has landed.
    std::function<void(engine::Transform* from, int icons, std::function<void()> done)> ColliectCoin;
    std::function<void(engine::Transform* from, int icons, std::function<void()> done)> ColliectDiamond;
    std::function<void(int costumeId)> ShowGetCostume;  // UIShop_GetCostume.Show
    std::function<void()> ShopRefreshUI;                // UIShopPage.RefreshUI
    std::function<TavorneWebApi::ShopInfo_Response*()> ShopInfo;  // UIShopPage.ShopInfo, or null
    std::function<void(const std::string& key)> PlaySound;
    // Calls `f` after `seconds` (the engine's delayed call).
    std::function<void(float seconds, std::function<void()> f)> Delay;
};

// The client of the game server's API: one operation per path; answers are read into their
// records, currency totals applied to the user save, and handed to the callbacks on the main
// thread. A duplicate call or an answer that is not JSON calls neither callback.
class WebApiManager : public Singleton<WebApiManager> {
public:
    using Failure = std::function<void()>;
    template <class R>
    using Success = std::function<void(const R&)>;

    WebApiManager();

    void LoginAuth(const TavorneWebApi::Login_Request& request, std::function<void()> success, Failure failure);
    void UserData_Load(Success<TavorneWebApi::UserData_Response> success, Failure failure);
    // `requestId` goes out as the call's idempotency key, so a repeated booking is paid once.
    void StageResult(const TavorneWebApi::StageResult_Request& request, Success<TavorneWebApi::StageResult_Response> success,
                     Failure failure, const std::string& requestId = {}, float gapTime = 1.0f);
    void StageCostume(const TavorneWebApi::Costume_Request& request, Success<TavorneWebApi::Costume_Response> success,
                      Failure failure);
    void FriednReward(const TavorneWebApi::FriendReward_Request& request,
                      Success<TavorneWebApi::FriendReward_Response> success, Failure failure);
    void TreasureComplete(const TavorneWebApi::Treasrue_Request& request,
                          Success<TavorneWebApi::Treasrue_Response> success, Failure failure);
    void RankingLoad(const TavorneWebApi::RankingLoad_Request& request,
                     Success<TavorneWebApi::RankingLoad_Response> success, Failure failure);
    void RankingHistory(Success<TavorneWebApi::RankingHistory_Response> success, Failure failure);
    void Request_AttendanceReward(Success<TavorneWebApi::Attendance_Response> success, Failure failure);
    void Request_AttendanceAdReward(Success<TavorneWebApi::Attendance_Response> success, Failure failure);
    void Request_ShopInfo(Success<TavorneWebApi::ShopInfo_Response> success, std::function<void(const std::string&)> exception);
    // The failure callback is ours: a failed purchase must not leave the shop waiting.
    void Request_BuyItem(const TavorneWebApi::BuyItem_Request& request, Success<TavorneWebApi::BuyStore_Response> success,
                         Failure failure);
    void Request_DailyReward(Success<TavorneWebApi::DailyReward_Response> success);
    // "zuli/version": the object under "version".
    void Request_Version(Success<TavorneWebApi::Version_Response> success, Failure failure);

    // True before login and while the last call failed: online-only controls grey out.
    bool IsOfflinePlay() const;

    void SetCollectPoint(engine::Transform* coin, engine::Transform* diamond, engine::Transform* item);
    void ProcessUserData(int64_t coin, int32_t fcash, int32_t pcash);
    void ProcessReward(int64_t coin, int32_t fcash, int32_t pcash);
    void ProcessCollectCoin(engine::Transform* position, int64_t coin);
    void ProcessCollectDiamond(engine::Transform* position, int32_t fcash, int32_t pcash);
    void ProcessReward(const std::vector<TavorneWebApi::Reward_Response>& rewards);
    void ProcessCollectReward(engine::Transform* position, const std::vector<TavorneWebApi::Reward_Response>& rewards);

    // False when the answer has no "err_code" or it is 0; otherwise logs it and answers true.
    bool ResponseErrorCode(const nlohmann::ordered_json& response);

    // The user save the answers' totals go to (AccountManager's); none until it is bound.
    void BindUserSave(TavorneWebApi::UserData_Response* save) { save_ = save; }
    void SetScreens(WebApiScreens screens) { screens_ = std::move(screens); }
    // One screen fills in its own hooks and leaves the others as they are.
    WebApiScreens& screens() { return screens_; }
    void SetLogger(engine::Logger* logger) { log_ = logger; }

    engine::Transform* EffectCollectPoint_Coin = nullptr;
    engine::Transform* EffectCollectPoint_Diamond = nullptr;
    engine::Transform* EffectCollectPoint_Item = nullptr;
    bool hasCollectPoint = false;

private:
    using Json = nlohmann::ordered_json;
    // Sends and, for a successful answer that is an object, runs `handle`; failures log
    // `failText` with the server's error text (never the body) and run `failure`.
    void Send(const std::string& path, const std::string& body, const char* failText,
              std::function<void(const Json&)> handle, Failure failure, float gapTime = 1.0f,
              const std::string& requestId = {});
    template <class R>
    bool Read(const Json& j, R& out, const char* what);
    // The answer handler of most operations: logs `line` (when given), reads R from the answer
    // and hands it to `handle`; an answer that is no R is logged and goes no further.
    template <class R>
    std::function<void(const Json&)> Then(const char* line, std::function<void(const R&)> handle);
    void LogErrCode(int32_t code);
    // Then for the answers that log their err_code before the caller has them; a non-zero one
    // goes to `refused` instead.
    template <class R>
    std::function<void(const Json&)> ThenLoggingErrCode(Success<R> success, Failure refused);
    void Refresh();

    TavorneWebApi::UserData_Response* save_ = nullptr;
    WebApiScreens screens_;
    engine::Logger* log_ = nullptr;
};

}  // namespace zuli
