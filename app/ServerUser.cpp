#include "app/ServerUser.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <thread>

#include "app/SignInForSession.h"
#include "engine/core/Engine.h"
#include "engine/core/JobQueue.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/web/WebApiManager.h"
#include "game/run/GameScreen.h"

namespace zuli::app {

using namespace TavorneWebApi;

namespace {

engine::Logger& Log() { return engine::Engine::Current()->log(); }

// Each step is bounded by the request layer's time-outs; this only guards against a chain
// that never answers (a dropped duplicate).
constexpr auto kConnectLimit = std::chrono::seconds(120);

}  // namespace

ServerUser::ServerUser(std::filesystem::path userData, bool hasServer)
    : userData_(std::move(userData)), hasServer_(hasServer), booking_(userData_ / "unbooked_results.json") {
    uid_ = RememberedUid(userData_);
}

void ServerUser::Prepare(const TableManager& tables) {
    tables_ = &tables;
    AccountManager& account = AccountManager::Instance();
    account.SetTables(&tables);
    account.Initialize();
}

void ServerUser::LoginWith(const std::string& uid, const std::string& idToken,
                           std::function<void(bool, bool)> done) {
    uid_ = uid;
    auto failed = [done] { done(false, false); };
    WebApiManager::Instance().LoginAuth(
        Login_Request{idToken},
        [this, done, failed] {
            loggedIn_ = true;
            // Results an earlier session could not book go first, with their own ids; the
            // save is loaded after them so it holds their totals.
            booking_.BookPending(uid_, [done](bool, const StageResult_Response&) {
                AccountManager::Instance().LoadUserDataToServer([done] { done(true, true); },
                                                                [done] { done(true, false); });
            });
        },
        failed);
}

bool ServerUser::Connect(engine::JobQueue& jobs, const TableManager& tables) {
    Prepare(tables);
    if (!hasServer_) return false;

    // Shared with the answers: one that comes after the wait gave up finds it still there.
    auto done = std::make_shared<bool>(false);
    SignInForSession([this, done](const std::string& uid, const std::string& idToken) {
        if (uid.empty()) {
            *done = true;
            return;
        }
        LoginWith(uid, idToken, [done](bool, bool) { *done = true; });
    });
    const auto end = std::chrono::steady_clock::now() + kConnectLimit;
    while (!*done && std::chrono::steady_clock::now() < end) {
        jobs.RunAll();
        if (!*done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!loggedIn_) Log().Warning("zuli: the game server could not be reached; playing offline");
    return loggedIn_;
}

RunUser ServerUser::user() const {
    const UserData_Response& save = AccountManager::Instance().UserData;
    RunUser u;
    u.uid = save.uid.empty() ? uid_ : save.uid;
    u.coin = save.coin;
    u.highScore = static_cast<int32_t>(std::clamp<int64_t>(UserSave::GetHighScore(save), 0, std::numeric_limits<int32_t>::max()));
    return u;
}

RunSetup ServerUser::MakeRunSetup(const TableManager& tables) {
    tables_ = &tables;
    const UserData_Response& save = AccountManager::Instance().UserData;
    RunSetup setup;
    setup.tables = &tables;
    setup.user = user();
    setup.refreshCostume = [&tables](RunSetup& s) {
        const UserData_Response& now = AccountManager::Instance().UserData;
        s.costumeIdx = UserSave::GetCostumeIdx(now);
        s.scoreRate = UserSave::GetCostumeRate(now, tables);
        s.addPlayTime = UserSave::GetCostumeAddTime(now, tables);
    };
    setup.refreshCostume(setup);
    setup.sendResult = [this](const StageResultData& result) { SendResult(result); };
    setup.analytics = [](std::string_view event, std::span<const AnalyticsParameter> parameters) {
        AnalyticsManager::Log(event, parameters);
    };
    return setup;
}

void ServerUser::SendResult(const StageResultData& result) {
    last_ = LastRun{};
    last_.spent = result.consume_coin;
    auto leave = [this](bool booked) {
        last_.done = true;
        last_.booked = booked;
        UpdateRunUser(user());
        GameScreen* screen = GameScreen::Instance();
        if (!screen) return;
        // Won boxes are opened on the game screen first; its close leads to the lobby.
        if (booked && !last_.answer.box_result.empty()) screen->TreasureRewardOpen(last_.answer.box_result);
        else screen->ExitBattleResult();
    };
    // No user known at all (never signed in): nothing to book it for.
    if (uid_.empty()) {
        Log().Error("스테이지 정보 저장 실패했습니다.");
        leave(false);
        return;
    }
    StageResult_Request request;
    request.score = result.score;
    request.costume = UserSave::GetCostumeIdx(AccountManager::Instance().UserData);
    request.result_coin = result.result_coin;
    request.consume_coin = result.consume_coin;
    request.box_count = result.box_count;
    for (const RescueCount& r : result.rescue) request.rescue.push_back(UserFriend_Data{r.friend_id, r.friend_count});
    booking_.Book(uid_, request, [this, leave](bool booked, const StageResult_Response& response) {
        last_.answer = response;
        if (!booked) {
            Log().Error("스테이지 정보 저장 실패했습니다.");
        } else if (response.err_code != 0) {
            // A refused result carries no totals: the save keeps its own.
            Log().Error("스테이지 정보 저장 실패했습니다. (", response.err_code, ")");
        } else {
            UserSave::SetResult(AccountManager::Instance().UserData, response);
        }
        leave(booked && response.err_code == 0);
    });
}

}  // namespace zuli::app
