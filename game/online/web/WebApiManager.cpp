/*
 * Turns game operations into JSON posts and applies the answers to the bound user save and the
 * screens. An operation serializes its request and goes through Send, or directly through
 * WebRequest, whose main-thread callback reads the record, updates the save and then usually calls
 * the caller. Currency amounts in answers are new totals, not gains; the gain is worked out
 * against the save just before it is overwritten. SetCollectPoint arms a one-time fly-in for the
 * next reward, which clears hasCollectPoint again. The save, logger and screen hooks are optional
 * and are checked before use.
 */
#include "game/online/web/WebApiManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "engine/platform/Logger.h"
#include "game/online/web/WebRequest.h"

namespace zuli {

using namespace TavorneWebApi;

namespace {

// The server's own error text of a failed answer; the body itself is never logged, since the
// login exchange carries the ID token and the session key.
std::string ErrorText(const std::string& body) {
    // Parsing with exceptions off yields a discarded value for bad JSON, which is not an object. A
    // body of "<html>" is therefore reported as "6 bytes", while {"err_msg":"full"} gives "full".
    const auto j = nlohmann::ordered_json::parse(body, nullptr, false);
    if (j.is_object() && j.contains("err_msg") && j["err_msg"].is_string()) return j["err_msg"].get<std::string>();
    return std::to_string(body.size()) + " bytes";
}

}  // namespace

WebApiManager::WebApiManager() {
    // A 401 logs in again with the sign-in's current ID token; the new key serves the next call.
    WebRequest::Instance().SetReLogin([](const std::string& idToken) {
        // Both callbacks are empty, so this login only replaces the session key; the call that met
        // the 401 is not repeated here.
        WebApiManager::Instance().LoginAuth(Login_Request{idToken}, {}, {});
    });
}

bool WebApiManager::IsOfflinePlay() const {
    const WebRequest& web = WebRequest::Instance();
    // hasNetworkError is also set by an HTTP error status, so a 500 counts as offline until a
    // later call succeeds.
    return web.sessionKey.empty() || web.hasNetworkError;
}

// Exactly one of the two lambdas runs per completed call, but an answer that handle cannot read
// ends there without reaching failure. The failText pointer is kept until the answer arrives, so
// it must outlive the call, as string literals do. It ends with an open bracket that the error log
// closes: "... (6 bytes)".
void WebApiManager::Send(const std::string& path, const std::string& body, const char* failText,
                         std::function<void(const Json&)> handle, Failure failure, float gapTime,
                         const std::string& requestId) {
    engine::Logger* log = log_;
    WebRequest::Instance().RequestAsync(
        path, body,
        [handle = std::move(handle)](const Json& answer) {
            // A dropped duplicate completes with a string: no record, no callback.
            if (answer.is_object()) handle(answer);
        },
        [log, failText, failure = std::move(failure)](const std::string& answerBody) {
            if (log && failText) log->Error(failText, ErrorText(answerBody), ")");
            if (failure) failure();
        },
        gapTime, requestId);
}

// Converts inside a try block because FromJson may throw on a record that does not fit. In that
// case out keeps its previous value and the caller has to stop on false.
template <class R>
bool WebApiManager::Read(const Json& j, R& out, const char* what) {
    try {
        out = wire::FromJson<R>(j);
        return true;
    } catch (const std::exception& e) {
        if (log_) log_->Error(what, ": ", e.what());
        return false;
    }
}

// The returned function holds a pointer to the manager and the line pointer until the answer
// comes. It calls handle without a null check, so whoever passes an optional callback has to wrap
// it first, as RankingHistory does.
template <class R>
std::function<void(const WebApiManager::Json&)> WebApiManager::Then(const char* line, std::function<void(const R&)> handle) {
    return [this, line, handle = std::move(handle)](const Json& j) {
        if (line && log_) log_->Info(line);
        R r;
        if (Read(j, r, "the answer")) handle(r);
    };
}

void WebApiManager::LogErrCode(int32_t code) {
    if (log_) log_->Info("err_code: ", code);
}

// Gives operations one failure path for two cases: Send's failure covers transport and HTTP
// errors, while refused covers a 200 answer with a non-zero err_code. Callers pass the same
// callback to both, and a single answer can reach only one of them.
template <class R>
std::function<void(const WebApiManager::Json&)> WebApiManager::ThenLoggingErrCode(Success<R> success, Failure refused) {
    return Then<R>(nullptr, [this, success = std::move(success), refused = std::move(refused)](const R& r) {
        LogErrCode(r.err_code);
        // A refusal is answered 200 with its err_code: the caller must not apply it.
        if (r.err_code != 0) {
            if (refused) refused();
            return;
        }
        if (success) success(r);
    });
}

void WebApiManager::LoginAuth(const Login_Request& request, std::function<void()> success, Failure failure) {
    if (log_) log_->Info("LoginAuth");
    Send("zuli/auth/login", wire::ToText(request), "서버 인증에 실패했습니다. (",
         [this, success = std::move(success)](const Json& j) {
             Login_Response r;
             if (!Read(j, r, "Login_Response")) return;
             // WebRequest puts this key into the authorization header of the calls that follow. It
             // is stored before success runs, so a request started from that callback already
             // carries it. An unreadable answer leaves the old key in place.
             WebRequest::Instance().sessionKey = r.session_key;
             if (success) success();
         },
         std::move(failure));
}

void WebApiManager::UserData_Load(Success<UserData_Response> success, Failure failure) {
    if (log_) log_->Info("UserData_Load");
    Send("zuli/auth/load", "{}", "UserData_Load 데이터를 읽기에 실패했습니다. (",
         [this, success = std::move(success)](const Json& j) {
             // The type is checked as well as the presence, because get would throw on an err_msg
             // that is not a string.
             if (log_ && j.contains("err_msg") && j["err_msg"].is_string()) log_->Info(j["err_msg"].get<std::string>());
             UserData_Response r;
             // The key is tested first, since indexing a const JSON object with a missing key is
             // undefined. An answer without "data" reaches neither callback.
             if (!j.contains("data") || !Read(j["data"], r, "UserData_Response")) return;
             if (success) success(r);
         },
         std::move(failure));
}

// Unlike the operations built on ThenLoggingErrCode, a non-zero err_code is logged and still
// handed to success, so the caller has to look at it. Repeating the same booking with the same
// requestId is what lets the server recognize it.
void WebApiManager::StageResult(const StageResult_Request& request, Success<StageResult_Response> success,
                                Failure failure, const std::string& requestId, float gapTime) {
    if (log_) log_->Info("StageResult");
    Send("zuli/stage/result", wire::ToText(request), "스테이지 정보 저장에 실패했습니다. (",
         [this, success = std::move(success)](const Json& j) {
             StageResult_Response r;
             if (!Read(j, r, "StageResult_Response")) return;
             if (log_) {
                 log_->Info("UserData_Load: ", r.err_code);
                 log_->Info("Stage Result: ", r.rank.score);
             }
             if (success) success(r);
         },
         std::move(failure), gapTime, requestId);
}

void WebApiManager::StageCostume(const Costume_Request& request, Success<Costume_Response> success, Failure failure) {
    if (log_) log_->Info("StageCostume");
    // The failure callback is copied into both arguments. Moving it into one of them could empty
    // it before the other is built, since the evaluation order of arguments is unspecified.
    Send("zuli/collect/costume/equip", wire::ToText(request), "잠수함변경에 실패했습니다. (",
         ThenLoggingErrCode<Costume_Response>(std::move(success), failure), failure);
}

void WebApiManager::FriednReward(const FriendReward_Request& request, Success<FriendReward_Response> success,
                                 Failure failure) {
    if (log_) log_->Info("FriednReward");
    Send("zuli/collect/friend/reward", wire::ToText(request), "친구 보상 요청 실패했습니다.. (",
         Then<FriendReward_Response>(nullptr, [this, success = std::move(success), failure](const FriendReward_Response& r) {
             LogErrCode(r.err_code);
             if (r.err_code != 0) {
                 // A refused reward shows no fly-in, so the armed point is dropped here; otherwise
                 // the next unrelated reward would fly from it.
                 hasCollectPoint = false;
                 if (failure) failure();
                 return;
             }
             // Runs before success, so the callback already sees the new totals in the save.
             ProcessReward(r.coin, r.fcash, r.pcash);
             if (success) success(r);
         }),
         failure);
}

void WebApiManager::TreasureComplete(const Treasrue_Request& request, Success<Treasrue_Response> success,
                                     Failure failure) {
    if (log_) log_->Info("TreasureComplete");
    Send("zuli/collect/treasure/complete", wire::ToText(request), "보물 요청을 실패했습니다. (",
         ThenLoggingErrCode<Treasrue_Response>(std::move(success), failure), failure);
}

void WebApiManager::RankingLoad(const RankingLoad_Request& request, Success<RankingLoad_Response> success,
                                Failure failure) {
    if (log_) log_->Info("RankingLoad");
    // The shorter gap lets the same path go out again after 0.1 seconds: a second load 0.3 seconds
    // after the first is sent here, but would be dropped under the default of 1.0. The success
    // callback is called unchecked and must be set.
    Send("zuli/rank/get", wire::ToText(request), "랭킹 로드에 실패했습니다. (",
         Then<RankingLoad_Response>("랭킹 로드를 완료했습니다.", std::move(success)), std::move(failure), 0.1f);
}

void WebApiManager::RankingHistory(Success<RankingHistory_Response> success, Failure failure) {
    if (log_) log_->Info("RankingHistory");
    Send("zuli/rank/history", "{}", "RankingHistory 데이터를 읽기에 실패했습니다. (",
         Then<RankingHistory_Response>("RankingHistory 데이터 완료했습니다.",
                                       [success = std::move(success)](const RankingHistory_Response& r) {
                                           if (success) success(r);
                                       }),
         std::move(failure));
}

void WebApiManager::Request_AttendanceReward(Success<Attendance_Response> success, Failure failure) {
    if (log_) log_->Info("Request_AttendanceReward");
    Send("zuli/attendance/reward", "{}", "Request_AttendanceReward error. (",
         [this, success = std::move(success)](const Json& j) {
             if (log_ && j.contains("err_msg") && j["err_msg"].is_string()) log_->Info(j["err_msg"].get<std::string>());
             Attendance_Response r;
             if (!Read(j, r, "Attendance_Response")) return;
             ProcessReward(r.coin, r.fcash, r.pcash);
             if (success) success(r);
         },
         std::move(failure));
}

void WebApiManager::Request_AttendanceAdReward(Success<Attendance_Response> success, Failure failure) {
    if (log_) log_->Info("Request_AttendanceAdReward");
    Send("zuli/attendance/adreward", "{}", "Request_AttendanceAdReward error. (",
         [this, success = std::move(success)](const Json& j) {
             if (log_ && j.contains("err_msg") && j["err_msg"].is_string()) log_->Info(j["err_msg"].get<std::string>());
             Attendance_Response r;
             if (!Read(j, r, "Attendance_Response")) return;
             // Called before the totals are applied, the reverse of Request_AttendanceReward: the
             // callback still sees the old amounts, and a collect point it sets is used by the
             // next line.
             if (success) success(r);
             ProcessReward(r.coin, r.fcash, r.pcash);
         },
         std::move(failure));
}

// Goes to WebRequest directly because its exception callback needs the answer's body, which Send
// does not pass on. Both callbacks are called unchecked and must be set.
void WebApiManager::Request_ShopInfo(Success<ShopInfo_Response> success, std::function<void(const std::string&)> exception) {
    if (log_) log_->Info("Request_ShopInfo");
    engine::Logger* log = log_;
    WebRequest::Instance().RequestAsync(
        "zuli/shop/info", "{}",
        [this, success = std::move(success)](const Json& j) {
            if (!j.is_object()) return;
            ShopInfo_Response r;
            if (!Read(j, r, "ShopInfo_Response")) return;
            if (log_) log_->Info("ShopInfo: ", r.result);
            success(r);
        },
        [log, exception = std::move(exception)](const std::string& body) {
            if (log) log->Error("ShopInfo 상점 정보를 요청하였습니다. ", ErrorText(body));
            exception(body);
        });
}

void WebApiManager::Request_BuyItem(const BuyItem_Request& request, Success<BuyStore_Response> success, Failure failure) {
    if (log_) log_->Info("Request_BuyItem");
    // Copied out because the request is only a reference and may be gone when the answer arrives.
    const int64_t productId = request.product_id;
    // A separate copy for the refusal path, since the original is moved into Send's last argument.
    Failure refused = failure;
    Send("zuli/shop/buy/item", wire::ToText(request), "Request_BuyItem error. (",
         [this, productId, success = std::move(success), refused = std::move(refused)](const Json& j) {
             // A refused purchase changes nothing, but the shop must hear of it.
             if (ResponseErrorCode(j)) {
                 if (refused) refused();
                 return;
             }
             BuyStore_Response r;
             if (!Read(j, r, "BuyStore_Response")) return;
             if (log_) log_->Info("BuyItem: ", r.result);
             // Adds the purchase to the shop's own record without reloading it, before
             // ShopRefreshUI redraws. The hook may be unset or return null, and then only this
             // step is skipped.
             if (screens_.ShopInfo)
                 if (ShopInfo_Response* info = screens_.ShopInfo()) info->buy_info.push_back(BuyInfo{productId, 0});
             // The three collect steps are called one by one because the currency overload of
             // ProcessReward would clear the point without handling items. Both branches leave the
             // same totals and items in the save; they differ in what is shown.
             if (hasCollectPoint) {
                 ProcessCollectCoin(EffectCollectPoint_Coin, r.coin);
                 ProcessCollectDiamond(EffectCollectPoint_Diamond, r.fcash, r.pcash);
                 ProcessCollectReward(EffectCollectPoint_Item, r.reward);
                 hasCollectPoint = false;
             } else {
                 ProcessUserData(r.coin, r.fcash, r.pcash);
                 ProcessReward(r.reward);
             }
             if (screens_.ShopRefreshUI) screens_.ShopRefreshUI();
             success(r);
             if (screens_.PlaySound) screens_.PlaySound("Eff_Sound_Shop");
         },
         std::move(failure));
}

// There is no failure callback: a refusal, a transport error or an unreadable answer is logged and
// the caller hears nothing.
void WebApiManager::Request_DailyReward(Success<DailyReward_Response> success) {
    if (log_) log_->Info("Request_DailyReward");
    Send("zuli/shop/adview", "{}", "Request_DailyReward 요청에 실패했습니다. (",
         [this, success = std::move(success)](const Json& j) {
             if (ResponseErrorCode(j)) return;
             if (log_) log_->Info("Request_DailyReward 요청에 성공했습니다.");
             DailyReward_Response r;
             if (!Read(j, r, "DailyReward_Response")) return;
             if (success) success(r);
         },
         {});
}

void WebApiManager::Request_Version(Success<Version_Response> success, Failure failure) {
    Send("zuli/version", "{}", "zuli/version failed. (",
         [this, success = std::move(success)](const Json& j) {
             Version_Response r;
             // Only the nested object is read, so an answer without "version" calls neither
             // callback.
             if (!j.contains("version") || !Read(j["version"], r, "Version_Response")) return;
             if (success) success(r);
         },
         std::move(failure));
}

bool WebApiManager::ResponseErrorCode(const Json& response) {
    // Only a numeric zero passes. A text such as "0" counts as an error, and dump logs it with its
    // quotes.
    if (!response.contains("err_code") || response["err_code"] == 0) return false;
    if (log_) {
        const std::string code = response["err_code"].dump();
        const std::string text =
            response.contains("err_msg") && response["err_msg"].is_string() ? response["err_msg"].get<std::string>() : "";
        log_->Error("에러가 발생했습니다.(", code, "), ", text);
    }
    return true;
}

// The pointers are kept, not copied from, so the transforms must stay alive until the next reward
// has used them.
void WebApiManager::SetCollectPoint(engine::Transform* coin, engine::Transform* diamond, engine::Transform* item) {
    EffectCollectPoint_Coin = coin;
    EffectCollectPoint_Diamond = diamond;
    EffectCollectPoint_Item = item;
    hasCollectPoint = true;
}

void WebApiManager::Refresh() {
    if (screens_.TopValueRefresh) screens_.TopValueRefresh();
}

// Overwrites the save with totals and refreshes at once, with no fly-in. The refresh happens even
// when no save is bound.
void WebApiManager::ProcessUserData(int64_t coin, int32_t fcash, int32_t pcash) {
    if (log_) log_->Info("보상정보 : ", coin, ",", fcash, ",", pcash);
    if (save_) {
        save_->coin = coin;
        save_->fcash = fcash;
        save_->pcash = pcash;
    }
    Refresh();
}

void WebApiManager::ProcessReward(int64_t coin, int32_t fcash, int32_t pcash) {
    if (hasCollectPoint) {
        ProcessCollectCoin(EffectCollectPoint_Coin, coin);
        ProcessCollectDiamond(EffectCollectPoint_Diamond, fcash, pcash);
        hasCollectPoint = false;
    } else {
        ProcessUserData(coin, fcash, pcash);
    }
}

void WebApiManager::ProcessCollectCoin(engine::Transform* position, int64_t coin) {
    // Totals from the server may lie anywhere in 64 bits: a gain past the range counts as the
    // largest, and so does an icon count past an int's.
    int64_t delta = 0;
    // On overflow the builtin leaves a wrapped value in delta, so it is replaced by the limit. A
    // save of -1 and a total of INT64_MAX gives INT64_MAX rather than a negative gain.
    if (__builtin_sub_overflow(coin, save_ ? save_->coin : 0, &delta)) delta = coin > 0 ? INT64_MAX : INT64_MIN;
    // Stored before the fly-in starts, so the save is right even while icons are still moving;
    // only the display waits for them to land.
    if (save_) save_->coin = coin;
    if (delta <= 0 || !screens_.ColliectCoin) {
        Refresh();
        return;
    }
    // One icon per full 100 coins and at least one: a gain of 250 shows 2 icons, a gain of 40
    // shows 1.
    const int icons = delta >= 100 ? static_cast<int>(std::min<int64_t>(delta / 100, INT_MAX)) : 1;
    screens_.ColliectCoin(position, icons, [this] { Refresh(); });
}

void WebApiManager::ProcessCollectDiamond(engine::Transform* position, int32_t fcash, int32_t pcash) {
    // Both kinds are added in 64 bits, since two large 32-bit amounts would overflow an int. From
    // 30 and 5 to 50 and 10 the gain is 25, which shows 2 icons. The largest possible gain gives
    // 858993459 icons, so the cast needs no clamp.
    const int64_t before = save_ ? int64_t{save_->fcash} + save_->pcash : 0;
    const int64_t delta = int64_t{fcash} + pcash - before;
    if (save_) {
        save_->fcash = fcash;
        save_->pcash = pcash;
    }
    if (delta <= 0 || !screens_.ColliectDiamond) {
        Refresh();
        return;
    }
    const int icons = delta >= 10 ? static_cast<int>(delta / 10) : 1;
    screens_.ColliectDiamond(position, icons, [this] { Refresh(); });
}

// Logs the whole list, but only type 4 entries reach the save. Currency is not touched here;
// callers apply it separately.
void WebApiManager::ProcessReward(const std::vector<Reward_Response>& rewards) {
    for (const Reward_Response& r : rewards) {
        if (log_) log_->Info("보상정보 : ", r.reward_id, "/", r.type, "/", r.count);
        if (r.type == 4 && save_) save_->item_data.push_back(UserItem_Data{r.reward_id, 1});
    }
}

// Spaces the popups a second apart: three type 4 rewards appear at 0, 1 and 2 seconds. Without a
// Delay hook they are shown one after another at once.
void WebApiManager::ProcessCollectReward(engine::Transform*, const std::vector<Reward_Response>& rewards) {
    float at = 0;
    bool first = true;
    for (const Reward_Response& r : rewards) {
        if (r.type != 4) continue;
        const int id = r.reward_id;
        // The first popup stays silent because Request_BuyItem plays the same sound itself at the
        // end. The flag is captured by value, before first changes below.
        auto show = [this, id, sound = !first] {
            if (sound && screens_.PlaySound) screens_.PlaySound("Eff_Sound_Shop");
            if (screens_.ShowGetCostume) screens_.ShowGetCostume(id);
        };
        if (!first) at += 1.0f;
        if (at > 0 && screens_.Delay) screens_.Delay(at, show);
        else show();
        first = false;
    }
    // The items are booked immediately, without waiting for the delayed popups.
    ProcessReward(rewards);
}

}  // namespace zuli
