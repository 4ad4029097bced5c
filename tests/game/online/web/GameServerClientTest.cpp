/*
 * Drives the client's request layer, API, account and result booking against a real game server
 * running in the same process. SignIn obtains an anonymous identity, logs in and loads the save;
 * the tests then book runs, stop the server or advance its clock, and check the coins and the
 * results still kept. Answers come in through the engine's job queue, which runs only when the
 * test's thread runs it, so a step starts a call and pumps until its callback has set a flag.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/online/account/AccountManager.h"
#include "game/online/account/ResultBooking.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/web/WebRequest.h"
#include "game/wire/ServiceRecords.h"
#include "server/GameServer.h"
#include "server/core/ServerClock.h"

namespace zuli::webtest {
namespace {

using namespace TavorneWebApi;
using Json = WebRequest::Json;

// The folder carries the name of the running test, so tests do not share data, and it is emptied
// first, so a repeated run starts anew. It can be called only while a test is current, which holds
// for the member initializers below, and XDG_DATA_HOME has to be set.
std::filesystem::path Fresh(const std::string& what) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto path = std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "online-web" / (std::string(info->name()) + what);
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// The client's request layer, API and account against the real game server over loopback.
class GameServerClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebRequest::DestroyInstance();
        WebApiManager::DestroyInstance();
        // Answers reach the test through this queue, so it is bound before the first call goes
        // out.
        MainThreadQueue::Bind(&engine.jobs());
        StartServer();
        // Each call two seconds after the last: the duplicate guard has tests of its own.
        WebRequest::Instance().SetClock([t = 0.0]() mutable { return t += 2; });
        account = &AccountManager::Instance();
    }
    // The client goes while the server is still up, and the jobs it left run while the queue is
    // still bound. The queue is then unbound because it points into an engine that ends with this
    // fixture.
    void TearDown() override {
        WebRequest::DestroyInstance();
        WebApiManager::DestroyInstance();
        engine.jobs().RunAll();
        MainThreadQueue::Bind(nullptr);
        server.reset();
    }

    // Also called again within a test after a stop. The data folder stays the same, so the new
    // server finds the earlier users, and the request layer is configured again because the
    // address may have changed.
    void StartServer() {
        server::GameServerOptions options;
        options.settings.dataDir = serverData;
        options.settings.contentDir = std::filesystem::path(std::getenv("ZULI_SOURCE_DIR")) / "content";
        options.settings.sessionIdleSeconds = 60;
        // The server takes its time from the fixture's clock, so a slow test run does not use up
        // the 60 idle seconds of a session.
        options.clock = &clock;
        options.logSink = [](std::string_view) {};
        std::string error;
        server = server::GameServer::Start(std::move(options), error);
        ASSERT_TRUE(server) << error;
        WebSettings s;
        s.requestURL = server->Url();
        WebRequest::Instance().Configure(s);
    }

    bool Pump(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine.jobs().RunAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Jobs queued since the last round still run and the condition is asked once more, so an
        // answer that comes right at the 20 second limit counts.
        engine.jobs().RunAll();
        return done();
    }

    // Signs in anonymously and logs in; the ID token is what a re-login sends.
    void SignIn() {
        bool done = false;
        WebRequest::Instance().RequestAsync("identity/anonymous", "{}", [&](const Json& j) {
            auto id = wire::FromJson<Identity_Response>(j);
            uid = id.uid;
            idToken = id.id_token;
            done = true;
        });
        ASSERT_TRUE(Pump([&] { return done; }));
        // The source is a function and not a copy of the token: a re-login reads what idToken
        // holds at that time.
        WebRequest::Instance().SetIdTokenSource([this] { return idToken; });
        LogIn();
    }
    void LogIn() {
        bool logged = false;
        WebApiManager::Instance().LoginAuth(Login_Request{idToken}, [&] { logged = true; }, {});
        ASSERT_TRUE(Pump([&] { return logged; }));
        Load();
    }
    void Load() {
        bool loaded = false;
        account->LoadUserDataToServer([&] { loaded = true; }, {});
        ASSERT_TRUE(Pump([&] { return loaded; }));
    }
    // Books a run and waits for the answer or the failure.
    bool Book(ResultBooking& booking, int coins) {
        // Empty until the callback comes, then true for booked and false for not booked. With no
        // callback in time the expectation fails and the result is false.
        std::optional<bool> booked;
        StageResult_Request r;
        r.score = 500;
        r.costume = 1;
        r.result_coin = coins;
        booking.Book(uid, r, [&](bool b, const StageResult_Response& answer) {
            booked = b;
            // The total is taken only from a booked answer; after a failure the account keeps the
            // coins it had.
            if (b) account->UserData.coin = answer.coin;
        });
        EXPECT_TRUE(Pump([&] { return booked.has_value(); }));
        return booked.value_or(false);
    }

    // Members are destroyed in reverse order, so the engine and the clock outlive the server,
    // which holds a pointer to that clock.
    engine::Engine engine;
    std::filesystem::path serverData = Fresh("-server");
    std::filesystem::path userData = Fresh("-user");
    server::ManualClock clock{1798761600};
    std::unique_ptr<server::GameServer> server;
    AccountManager* account = nullptr;
    std::string uid, idToken;
};

TEST_F(GameServerClientTest, LoginCarriesTheSessionKeyAndTheLoadedSaveIsTheServers) {
    SignIn();
    EXPECT_TRUE(WebRequest::Instance().HasSessionKey());
    EXPECT_FALSE(WebApiManager::Instance().IsOfflinePlay());
    EXPECT_EQ(account->UserData.uid, uid);
    EXPECT_EQ(account->Coin(), 1000) << "a new user's coins";
}

TEST_F(GameServerClientTest, AResultLostWithTheServerIsKeptAndBookedOnceAfterTheNextLogin) {
    SignIn();
    ResultBooking booking(userData / "unbooked.json");
    // The new user's 1000 coins and the run's 300 make 1300.
    ASSERT_TRUE(Book(booking, 300));
    EXPECT_EQ(account->Coin(), 1300);
    EXPECT_TRUE(booking.Pending().empty());

    // The object stays after the stop, so the next booking meets an address where nothing answers.
    // StartServer replaces it later.
    server->Stop();  // the server goes away in the middle of the next run
    EXPECT_FALSE(Book(booking, 200));
    ASSERT_EQ(booking.Pending().size(), 1u) << "the result waits in the user data folder";
    EXPECT_TRUE(WebApiManager::Instance().IsOfflinePlay());

    StartServer();
    LogIn();  // the same user: the server kept its signing key in its folder
    EXPECT_EQ(account->Coin(), 1300);
    bool done = false;
    booking.BookPending(uid, [&](bool booked, const StageResult_Response& r) {
        EXPECT_TRUE(booked);
        // The 200 coins of the lost run come on top of the 1300 the server had saved.
        EXPECT_EQ(r.coin, 1500);
        done = true;
    });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_TRUE(booking.Pending().empty());

    // A result the server took whose answer was lost stays kept: sent again under its request
    // id, the server answers from its record and pays nothing more.
    StageResult_Request lost;
    lost.result_coin = 50;
    // The entry is written to the file by hand in both rounds, as if the first answer had never
    // come. Round one pays 50 and takes 1500 to 1550; round two sends the same id and leaves it
    // there, not at 1600.
    for (int round = 0; round < 2; ++round) {
        std::ofstream(booking.file())
            << Json::array({{{"uid", uid}, {"request_id", "run-a"}, {"request", wire::ToJson(lost)}}}).dump();
        done = false;
        booking.BookPending(uid, [&](bool, const StageResult_Response&) { done = true; });
        ASSERT_TRUE(Pump([&] { return done; }));
    }
    Load();
    EXPECT_EQ(account->Coin(), 1550) << "booked once under its request id";
}

TEST_F(GameServerClientTest, ResultsKeptForAnotherUserWaitForThatUser) {
    SignIn();
    ResultBooking booking(userData / "unbooked.json");
    std::ofstream(booking.file()) << Json::array({{{"uid", "someone-else"}, {"request_id", "x1"},
                                                   {"request", wire::ToJson(StageResult_Request{})}}})
                                         .dump();
    bool done = false, booked = true;
    // The callback comes even when no entry belongs to this user, with false, and the other user's
    // entry stays in the file. Starting booked at true shows that the callback set it.
    booking.BookPending(uid, [&](bool b, const StageResult_Response&) { done = true, booked = b; });
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_FALSE(booked);
    EXPECT_EQ(booking.Pending().size(), 1u);
}

TEST_F(GameServerClientTest, ARepeatedTapBooksTheResultOnce) {
    SignIn();
    ResultBooking booking(userData / "unbooked.json");
    int answers = 0;
    StageResult_Request r;
    r.result_coin = 100;
    // Both taps come before any job has run, so the first is still under way at the second, which
    // is dropped without a callback of its own.
    for (int tap = 0; tap < 2; ++tap) booking.Book(uid, r, [&](bool, const StageResult_Response&) { ++answers; });
    // Waiting for InFlight to reach 0 as well gives a second request, had one been sent, the time
    // to show up in the count and the coins: 1100, not 1200.
    ASSERT_TRUE(Pump([&] { return answers >= 1 && WebRequest::Instance().InFlight() == 0; }));
    Load();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(account->Coin(), 1100);
    EXPECT_TRUE(booking.Pending().empty());
}

TEST_F(GameServerClientTest, AnExpiredSessionKeyLogsInAgainWithTheCurrentIdToken) {
    SignIn();
    const std::string firstKey = WebRequest::Instance().sessionKey;
    clock.Advance(120);  // past the session's idle time, the ID token still good

    bool failed = false;
    // The load meets the expired key and fails for its caller, while the client starts the login
    // by itself. Hence two waits: one for the failure, one for the key to change.
    account->LoadUserDataToServer({}, [&] { failed = true; });
    ASSERT_TRUE(Pump([&] { return failed; })) << "the call itself is not repeated";
    ASSERT_TRUE(Pump([&] { return WebRequest::Instance().sessionKey != firstKey; })) << "a new key from the re-login";
    // Loading again is up to the caller, and it works with the new key.
    Load();
    EXPECT_EQ(account->UserData.uid, uid);
    EXPECT_FALSE(WebApiManager::Instance().IsOfflinePlay());
}

}  // namespace
}  // namespace zuli::webtest
