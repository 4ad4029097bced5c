// The online client's answer handlers: every WebApiManager operation given any server answer
// (parsed by the request layer as it parses a real one, nesting capped), any way the call can
// end (answered, refused with an HTTP status, a 401, cut off), and what its caller does with the
// answer: the account's save and ranking updates, the run's booking, the rewards and the shop.
// Every call ends (one callback at most, none waiting), nothing crashes, and the save stays
// readable: it writes as a record and reads back the same.
//
// An input is up to 16 calls, separated by NUL bytes (no JSON text holds one): each call's first
// byte picks the operation, the second how the call ends and what is set around it, the rest is
// the answer's body.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Logger.h"
#include "game/content/ContentSource.h"
#include "game/data/TableManager.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/UserSave.h"
#include "game/online/web/HttpWorker.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/web/WebRequest.h"
#include "game/wire/WireRecord.h"

namespace {

using namespace zuli;
using namespace TavorneWebApi;

constexpr float kFrame = 1.0f / 60;

[[noreturn]] void Die(const std::string& why) {
    std::fprintf(stderr, "fuzz_web_answers: %s\n", why.c_str());
    std::abort();
}

struct Client {
    engine::Logger logger{[](engine::LogLevel, std::string_view) {}};
    engine::Engine engine;
    TableManager tables;
    engine::Transform* point = nullptr;
    double now = 0;
    std::optional<ShopInfo_Response> shopInfo;
    std::vector<std::function<void()>> delayed;  // the delayed calls of the costume popups
    // The call in flight and how the transport ends it.
    std::function<void(HttpResult&&)> pending;
    int flyIns = 0;

    Client() {
        engine.log().SetSink([](engine::LogLevel, std::string_view) {});
        MainThreadQueue::Bind(&engine.jobs());
        const content::ContentSource source = content::FolderContent(std::string(ZULI_SOURCE_DIR) + "/content");
        if (!tables.Load(source.tables)) Die("the content's tables do not load");
        point = &engine.CreateGameObject("collect point").transform();

        WebRequest& web = WebRequest::Instance();
        web.SetLogger(&logger);
        web.SetBusyHook([](bool) {});
        web.SetClock([this] { return now; });
        web.SetIdTokenSource([] { return std::string("id-token"); });
        web.SetTransport([this](HttpCall&&, std::function<void(HttpResult&&)> done) {
            if (pending) Die("a second call went out while one was in flight");
            pending = std::move(done);
        });

        AccountManager& account = AccountManager::Instance();
        account.SetTables(&tables);
        WebApiManager& api = WebApiManager::Instance();
        api.SetLogger(&logger);
        WebApiScreens screens;
        screens.TopValueRefresh = [] {};
        screens.ColliectCoin = [this](engine::Transform*, int icons, std::function<void()> done) {
            if (icons < 1) Die("a coin fly-in of " + std::to_string(icons) + " icons");
            ++flyIns;
            done();
        };
        screens.ColliectDiamond = [this](engine::Transform*, int icons, std::function<void()> done) {
            if (icons < 1) Die("a diamond fly-in of " + std::to_string(icons) + " icons");
            ++flyIns;
            done();
        };
        screens.ShowGetCostume = [](int) {};
        screens.ShopRefreshUI = [] {};
        screens.ShopInfo = [this]() -> ShopInfo_Response* { return shopInfo ? &*shopInfo : nullptr; };
        screens.PlaySound = [](const std::string&) {};
        screens.Delay = [this](float, std::function<void()> f) { delayed.push_back(std::move(f)); };
        api.SetScreens(std::move(screens));
        engine.Step(kFrame);  // the account wakes and binds its save to the answers
    }

    UserData_Response& save() { return AccountManager::Instance().UserData; }

    // One call: the operation sent, its answer handed back as the worker hands one back, and the
    // main thread's jobs run. Answers how many of its callbacks ran.
    int Call(uint8_t op, uint8_t how, std::string body) {
        WebApiManager& api = WebApiManager::Instance();
        AccountManager& account = AccountManager::Instance();
        // Mostly two seconds after the last call; sometimes inside the duplicate window.
        now += (how & 0x80) ? 0.05 : 2.0;
        if (how & 0x40) api.SetCollectPoint(point, point, point);
        const int value = static_cast<int8_t>(how) * 7;  // request fields: small, zero or negative
        int calls = 0;
        auto once = [&calls] { ++calls; };
        switch (op % 15) {
            case 0: api.LoginAuth(Login_Request{"id-token"}, once, once); break;
            case 1: account.LoadUserDataToServer(once, once); break;
            case 2: {
                // As the run's booking takes it: a refused result keeps the save's own totals.
                StageResult_Request request{5000, UserSave::GetCostumeIdx(save()), 120, 0, 1, {{1, 2}}};
                api.StageResult(
                    request,
                    [&](const StageResult_Response& r) {
                        once();
                        if (r.err_code == 0) UserSave::SetResult(save(), r);
                    },
                    once, "0123456789abcdef0123456789abcdef");
                break;
            }
            case 3:
                api.StageCostume(
                    Costume_Request{value},
                    [&](const Costume_Response&) {
                        once();
                        save().user_data.costume = value;
                    },
                    once);
                break;
            case 4:
                api.FriednReward(
                    FriendReward_Request{value},
                    [&](const FriendReward_Response& r) {
                        once();
                        UserSave::UpdateFriendData(save(), r);
                    },
                    once);
                break;
            case 5:
                api.TreasureComplete(
                    Treasrue_Request{value},
                    [&](const Treasrue_Response& r) {
                        once();
                        if (r.err_code == 0) UserSave::SetMakeTreasure(save(), value);
                    },
                    once);
                break;
            case 6: account.RankDatatoServer((how & 1) ? 1 : 21, (how & 1) ? 20 : 40, once, once); break;
            case 7: account.RankHistorytoServer(once, once); break;
            case 8: api.Request_AttendanceReward([&](const Attendance_Response&) { once(); }, once); break;
            case 9: api.Request_AttendanceAdReward([&](const Attendance_Response&) { once(); }, once); break;
            case 10:
                api.Request_ShopInfo(
                    [&](const ShopInfo_Response& r) {
                        once();
                        shopInfo = r;
                    },
                    [&](const std::string&) { once(); });
                break;
            case 11: api.Request_BuyItem(BuyItem_Request{int64_t{value} * 1000}, [&](const BuyStore_Response&) { once(); }, once); break;
            case 12:
                // The prize wheel applies the currencies itself.
                api.Request_DailyReward([&](const DailyReward_Response& r) {
                    once();
                    api.ProcessCollectCoin(point, r.coin);
                    api.ProcessCollectDiamond(point, r.fcash, r.pcash);
                });
                break;
            case 13: api.Request_Version([&](const Version_Response&) { once(); }, once); break;
            case 14:
                api.ProcessReward(value, value, value);
                if (!(how & 0x40) && (save().coin != value || save().fcash != value || save().pcash != value))
                    Die("the save did not take over the totals " + std::to_string(value));
                break;
        }
        // The transport ends the call as the second byte says: answered, an HTTP error status
        // (a 401 starts a re-login, which is answered with the same body), or no answer.
        for (int round = 0; round < 2 && pending; ++round) {
            HttpResult result;
            switch ((how >> 1) & 3) {
                case 0:
                case 1: result.status = 200; break;
                case 2:
                    result.isHttpError = true;
                    result.status = (how & 0x20) ? 401 : 500;
                    result.error = "HTTP " + std::to_string(result.status);
                    break;
                case 3:
                    result.isNetworkError = true;
                    result.error = "the connection was cut";
                    break;
            }
            result.body = body;
            auto done = std::move(pending);
            pending = {};
            done(std::move(result));
            engine.Step(kFrame);  // the answer is handled on the next frame, as in the game
            now += 2.0;
        }
        if (pending) Die("a re-login started another re-login");
        if (WebRequest::Instance().InFlight() != 0) Die("a call was answered and is still in flight");
        for (auto& f : delayed) f();
        delayed.clear();
        return calls;
    }

    // What the lobby, the collection and the run ask of the save, and the save as a record.
    void Look() {
        AccountManager& account = AccountManager::Instance();
        const UserData_Response& s = save();
        (void)account.IsTodayAttendance();
        (void)account.hasFriendReward();
        (void)account.hasTreasureReward();
        (void)UserSave::GetCash(s);
        (void)UserSave::GetCostumeCount(s, tables);
        (void)UserSave::GetCostumeRate(s, tables);
        (void)UserSave::GetCostumeAddTime(s, tables);
        for (const UserItem_Data& i : s.item_data) (void)UserSave::GetTreasureCnt(s, i.item_id, tables);
        if (shopInfo) (void)UserSave::isBuyProductID(*shopInfo, 1000);
        const std::string text = wire::ToText(s);
        UserData_Response again;
        try {
            again = wire::FromJson<UserData_Response>(nlohmann::ordered_json::parse(text));
        } catch (const std::exception& e) {
            Die(std::string("the save does not read back: ") + e.what());
        }
        if (wire::ToText(again) != text) Die("the save reads back different: " + text);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Client client;
    // Each input starts from an empty save and no session.
    AccountManager::Instance().UserData = UserData_Response{};
    AccountManager::Instance().RankData = RankingLoad_Response{};
    AccountManager::Instance().MyRankData = RankingHistory_Response{};
    client.shopInfo.reset();
    WebRequest::Instance().sessionKey.clear();
    WebApiManager::Instance().hasCollectPoint = false;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    for (int n = 0; n < 16 && at + 2 <= input.size(); ++n) {
        size_t end = input.find('\0', at + 2);
        if (end == std::string_view::npos) end = input.size();
        const uint8_t op = static_cast<uint8_t>(input[at]), how = static_cast<uint8_t>(input[at + 1]);
        const int calls = client.Call(op, how, std::string(input.substr(at + 2, end - at - 2)));
        if (calls > 1) Die("one call ran " + std::to_string(calls) + " of its callbacks");
        client.Look();
        at = end + 1;
    }
    return 0;
}
