/*
 * Follows game events from AnalyticsManager::Log through the analytics service to the rows a
 * running server stores, and checks when they are sent. Events wait for a session key, for the
 * send interval or a full batch, and for the end of a request hold; those the server could not
 * take stay pending. The tests log, step the engine, let the service go idle and then read the
 * server's database. A last test checks the log line of a push message.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/utilities/MonoSingletonGroup.h"
#include "game/online/OnlineServicesHost.h"
#include "game/online/RequestHold.h"
#include "game/online/analytics/AnalyticsManager.h"
#include "game/online/analytics/PushMessage.h"
#include "game/online/web/WebRequest.h"
#include "server/storage/Storage.h"
#include "services/analytics/AnalyticsService.h"
#include "services/push/PushService.h"
#include "tests/game/online/OnlineFixture.h"

namespace zuli {
namespace {

class AnalyticsManagerTest : public onlinetest::OnlineFixture {
protected:
    // The server starts first, because the service takes its address once, when it is made.
    AnalyticsManagerTest() {
        StartServer();
        services::AnalyticsSettings settings;
        settings.baseUrl = Url();
        service = std::make_unique<services::AnalyticsService>(settings);
        AnalyticsManager::SetService(service.get());
    }
    // The service is shut down before it is unbound and the singletons go, so no sending is under
    // way while they are taken apart.
    ~AnalyticsManagerTest() override {
        service->Shutdown();
        AnalyticsManager::SetService(nullptr);
        MonoSingletonGroup::DestroyImmediate();
        WebRequest::DestroyInstance();
    }

    // A new player's uid and session key, as the login gives them.
    std::pair<std::string, std::string> NewPlayer() {
        auto identity = Post("identity/anonymous", nlohmann::json::object());
        auto login = Post("zuli/auth/login", {{"idtoken", identity["id_token"]}});
        return {identity["uid"].get<std::string>(), login["session_key"].get<std::string>()};
    }
    // The events the server stored: "name uid params" each.
    std::vector<std::string> Stored() {
        // Reads the database directly, so a test sees what was stored and not just what was sent.
        // Within one request, seq keeps the order of the events.
        auto tx = server->database().Begin(server::TxKind::Read);
        std::vector<std::string> out;
        for (const auto& row : tx->Query("SELECT name, uid, params FROM analytics_events ORDER BY at, request_id, seq"))
            out.push_back(row.Text(0) + " " + row.Text(1) + " " + row.Text(2));
        return out;
    }
    // Steps a quarter of a second at a time, so 1.5 s is six frames, then waits for the service so
    // that requests begun in these frames are finished.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) engine.Step(0.25f);
        service->WaitIdle();
    }

    std::unique_ptr<services::AnalyticsService> service;
    void SetSession(const std::string& key) { WebRequest::Instance().SetSessionKey(key); }
};

TEST_F(AnalyticsManagerTest, EventsArriveAtTheServerInBatchesWithTheirTypedParameters) {
    auto [uid, key] = NewPlayer();
    SetSession(key);
    AnalyticsManager::Instance();
    const AnalyticsParameter clear[] = {{"uid", std::string_view(uid)}, {"score", int64_t{8649}},
                                        {"score_rate", 1.5}, {"coin", int64_t{399}}};
    AnalyticsManager::Log("stage_clear", clear);
    AnalyticsManager::Log("booster", "type", 3);
    // Nothing is stored after 4 s and both events are after 5.5 s, so the interval ends between
    // the two.
    Seconds(4);
    EXPECT_TRUE(Stored().empty()) << "sent before its time";
    Seconds(1.5f);
    // Numbers keep their type in the stored JSON. The booster event has no uid parameter, yet its
    // row names the player, so that uid comes with the session.
    EXPECT_EQ(Stored(), (std::vector<std::string>{
                            "stage_clear " + uid + " {\"uid\":\"" + uid + "\",\"score\":8649,\"score_rate\":1.5,\"coin\":399}",
                            "booster " + uid + " {\"type\":3}"}));
    EXPECT_EQ(service->pending(), 0u);
}

TEST_F(AnalyticsManagerTest, EventsWaitForASessionAndForAServerThatCanTakeThem) {
    AnalyticsManager::Instance();
    AnalyticsManager::Log("tutorial", "type", 1);  // before login: no session key yet
    // Longer than the send interval, so the event is still pending for want of a session key and
    // not of time.
    Seconds(6);
    EXPECT_EQ(service->pending(), 1u);

    // The player is made while the server still runs, as this takes two calls to it.
    SetSession(NewPlayer().second);
    // The service keeps the address it was made with, so the restarted server has to listen on the
    // same port.
    const int port = server->Port();
    server->Stop();
    AnalyticsManager::Log("tutorial", "type", 2);
    Seconds(6);
    EXPECT_EQ(service->pending(), 2u) << "events were dropped while the server was down";

    StartServer([port](server::GameServerOptions& o) { o.port = port; });  // same data and session
    Seconds(6);
    EXPECT_EQ(service->pending(), 0u);
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(AnalyticsManagerTest, ManyEventsAreSentWithoutWaitingForTheInterval) {
    SetSession(NewPlayer().second);
    AnalyticsManager::Instance();
    for (int i = 0; i < static_cast<int>(AnalyticsManager::kSendCount); ++i) AnalyticsManager::Log("stage_play", "item_id", i);
    // One short frame is far less than the interval, so only the number of waiting events can have
    // set off the sending.
    engine.Step(1.0f / 60);
    service->WaitIdle();
    EXPECT_EQ(Stored().size(), AnalyticsManager::kSendCount);
}

// A run holds its events back however long it lasts (no request while playing), unless so
// many wait that the queue would soon drop some; they all arrive once it ends.
TEST_F(AnalyticsManagerTest, ARunsEventsWaitForItsEndAndAllArrive) {
    struct Case {
        const char* name;
        int events;
        size_t storedWhileHeld;
    };
    // Thirty events stay back for the whole hold; with kHeldSendCount of them the queue is sent
    // although the hold is still on.
    const Case cases[] = {
        {"a run's few events", 30, 0},
        {"more than a held queue keeps back", static_cast<int>(AnalyticsManager::kHeldSendCount), AnalyticsManager::kHeldSendCount},
    };
    auto [uid, key] = NewPlayer();
    SetSession(key);
    AnalyticsManager::Instance();
    // Rows stored within one second may come back in any order, so the whole store is compared.
    std::vector<std::string> logged;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round ends with the store equal to logged, so its size before the round is also the
        // number of rows already stored.
        const size_t before = logged.size();
        RequestHold::Set(true);
        for (int i = 0; i < c.events; ++i) {
            AnalyticsManager::Log("stage_play", "item_id", i);
            logged.push_back("stage_play " + uid + " {\"item_id\":" + std::to_string(i) + "}");
        }
        // Several send intervals pass, so a row count of 0 shows the hold at work and not a timer
        // that has yet to run out.
        Seconds(30);
        EXPECT_EQ(Stored().size() - before, c.storedWhileHeld);
        // With the hold lifted a single frame is enough to send what waited; no new interval has
        // to pass.
        RequestHold::Set(false);
        engine.Step(1.0f / 60);
        service->WaitIdle();
        std::vector<std::string> arrived = Stored(), expected = logged;
        std::sort(arrived.begin(), arrived.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(arrived, expected);
    }
}

TEST_F(AnalyticsManagerTest, TheServicesEndSendsTheEventsStillWaiting) {
    SetSession(NewPlayer().second);
    {
        // The inner scope ends the host at its closing brace, and the single frame before that is
        // too short for the interval. The row found afterwards was therefore sent by the host's
        // end.
        OnlineServicesOptions options;
        options.serverURL = Url();
        options.userData = folder / "user";
        OnlineServicesHost host(options);
        AnalyticsManager::Log("stage_clear", "score", 10);
        engine.Step(1.0f / 60);
        EXPECT_TRUE(Stored().empty());
    }
    EXPECT_EQ(Stored().size(), 1u);
    // The host worked with a service of its own, so the fixture's is bound again once the host is
    // gone.
    AnalyticsManager::SetService(service.get());
}

TEST(PushMessageTest, AMessageIsLoggedWithItsSender) {
    engine::Engine engine;
    std::vector<std::string> lines;
    engine.log().SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    services::LocalPushService push;
    PushMessage::SetService(&push);
    engine.CreateGameObject("PushMessage").AddComponent<PushMessage>();
    // One frame lets the new component start before the message comes.
    engine.Step(1.0f / 60);
    push.Deliver({"news@zuli", "Title", "Body"});
    // No frame follows Deliver, so this wait is what makes sure the message was handled before
    // lines is read.
    push.WaitIdle();
    push.Shutdown();
    PushMessage::SetService(nullptr);
    // Comparing the whole log also shows that the title and the body are not written to it.
    EXPECT_EQ(lines, std::vector<std::string>{"Received a new message from: news@zuli"});
}

}  // namespace
}  // namespace zuli
