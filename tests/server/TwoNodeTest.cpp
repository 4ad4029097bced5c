#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "tests/server/LedgerInvariants.h"
#include "tests/server/PostgresHarness.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProcess.h"

namespace zuli::servertest {
namespace {

int ErrCode(const Answer& a) { return a.body.is_object() ? a.body.value("err_code", 0) : -1; }

// Two zuli-server programs on one PostgreSQL database, both taking the same users' calls, as
// behind a load balancer without sticky sessions; one is SIGKILLed in the middle of the load.
TEST(TwoNodeTest, BothNodesServeTheSameUsersAndOneDyingLosesNothing) {
    if (!TestsOnPostgres()) GTEST_SKIP() << "two nodes share a PostgreSQL database: runs in the *_on_postgres pass";
    constexpr int kUsers = 6, kThreads = 16, kCalls = 120, kAnsweredBeforeKill = 300;
    TempFolder folder;
    const std::string storage = TestStorage();
    if (IsSkipped() || HasFailure()) return;
    std::ofstream(folder.path() / "server.json") << R"({"session_rate":0,"address_rate":0,"threads":24})";
    // The second node starts once the first has made the signing key both use.
    ServerProcess a(ServerArgs(folder.path(), storage));
    ASSERT_GT(a.port(), 0) << a.firstLine();
    ServerProcess b(ServerArgs(folder.path(), storage));
    ASSERT_GT(b.port(), 0) << b.firstLine();
    const int ports[2] = {a.port(), b.port()};

    std::vector<Player> players;
    ApiClient setupA(ports[0]), setupB(ports[1]);
    for (int i = 0; i < kUsers; ++i) players.push_back((i % 2 ? setupB : setupA).NewPlayer());
    // A session made on one node is good on the other.
    for (const Player& p : players) ASSERT_EQ(setupB.Post("zuli/auth/load", "{}", p.session).status, 200);

    // Once-only grants raced from both nodes are granted once.
    for (const char* path : {"zuli/attendance/reward", "zuli/shop/buy/item", "zuli/shop/adview"}) {
        const Json body = std::string(path) == "zuli/shop/buy/item" ? Json{{"product_id", 1000}} : Json::object();
        for (const Player& p : players) {
            std::atomic<int> granted{0};
            std::atomic<bool> go{false};
            std::vector<std::thread> racers;
            for (int i = 0; i < 8; ++i) {
                racers.emplace_back([&, i] {
                    ApiClient c(ports[i % 2]);
                    c.Post("zuli/shop/info", "{}", p.session);  // the connection is open before the race
                    while (!go) std::this_thread::yield();
                    const Answer answer = c.Post(path, body, p.session);
                    if (answer.status != 200) ADD_FAILURE() << path << ": " << answer.status << " " << answer.body.dump();
                    else if (ErrCode(answer) == 0) ++granted;
                });
            }
            go = true;
            for (auto& t : racers) t.join();
            EXPECT_EQ(granted, 1) << path;
        }
    }
    std::vector<int64_t> expected;
    for (const Player& p : players) expected.push_back(setupB.Load(p).at("coin").get<int64_t>());

    // A retry sent to the other node while the first call still runs there gets the first's
    // answer and books once.
    for (int round = 0; round < 10; ++round) {
        const int u = round % kUsers;
        const Json body{{"score", round}, {"result_coin", 100}};
        const std::string key = "twice-" + std::to_string(round);
        Answer answers[2];
        std::atomic<bool> go{false};
        std::vector<std::thread> pair;
        for (int n = 0; n < 2; ++n) {
            pair.emplace_back([&, n] {
                ApiClient c(ports[n]);
                c.Post("zuli/shop/info", "{}", players[u].session);
                while (!go) std::this_thread::yield();
                answers[n] = c.Post("zuli/stage/result", body, players[u].session, key);
            });
        }
        go = true;
        for (auto& t : pair) t.join();
        EXPECT_EQ(answers[0].status, 200) << answers[0].body.dump();
        EXPECT_EQ(answers[1].status, 200) << answers[1].body.dump();
        EXPECT_EQ(answers[0].body, answers[1].body);
        expected[u] += 100;
    }

    // The load: every thread starts on a node of its own parity and moves to the other once
    // its node is gone, retrying the unanswered call there under the same key.
    std::vector<std::vector<int64_t>> booked(kThreads, std::vector<int64_t>(kUsers, 0));
    std::atomic<int> answered{0}, unexpected{0}, movedOver{0};
    std::atomic<bool> killed{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            int node = t % 2;
            auto c = std::make_unique<ApiClient>(ports[node]);
            std::mt19937 rng(t);
            for (int i = 0; i < kCalls; ++i) {
                const int u = static_cast<int>(rng() % kUsers);
                const int earn = static_cast<int>(rng() % 301), spend = static_cast<int>(rng() % 601);
                const Json body{{"score", i}, {"result_coin", earn}, {"consume_coin", spend}};
                const std::string key = "n" + std::to_string(t) + "-" + std::to_string(i);
                Answer first = c->Post("zuli/stage/result", body, players[u].session, key);
                if (first.status == 0 && node == 0) {
                    node = 1;
                    c = std::make_unique<ApiClient>(ports[1]);
                    ++movedOver;
                    first = c->Post("zuli/stage/result", body, players[u].session, key);
                }
                if (first.status == 200) {
                    ++answered;
                    booked[t][u] += earn - spend;
                    // A retry on the other node (when it is up) is the same answer and books nothing.
                    if (i % 4 == 0 && node == 1 && !killed) {
                        ApiClient other(ports[0]);
                        const Answer again = other.Post("zuli/stage/result", body, players[u].session, key);
                        if (again.status == 200 && again.body != first.body) ++unexpected;
                    }
                } else if (first.status != 400) {
                    ++unexpected;
                    ADD_FAILURE() << first.status << " " << first.body.dump();
                }
            }
        });
    }
    while (answered < kAnsweredBeforeKill) std::this_thread::yield();
    killed = true;
    a.Signal(SIGKILL);
    for (auto& th : threads) th.join();
    EXPECT_EQ(a.Wait(), -SIGKILL);
    EXPECT_EQ(unexpected, 0);
    EXPECT_GT(movedOver, 0) << "the kill came after the load";
    std::printf("two nodes: %d calls answered, %d threads moved to the surviving node\n", answered.load(),
                movedOver.load());

    const auto coins = CheckLedger(*OpenTestDatabase(storage, folder.path()));
    for (int u = 0; u < kUsers; ++u) {
        for (int t = 0; t < kThreads; ++t) expected[u] += booked[t][u];
        EXPECT_EQ(coins.at(players[u].uid), expected[u]) << "user " << u;
        EXPECT_EQ(setupB.Load(players[u]).at("coin").get<int64_t>(), expected[u]);
    }
    b.Signal(SIGTERM);
    EXPECT_EQ(b.Wait(), 0);
}

TEST(TwoNodeTest, ASessionMeetsOneRateLimitOverBothNodes) {
    if (!TestsOnPostgres()) GTEST_SKIP() << "two nodes share a PostgreSQL database: runs in the *_on_postgres pass";
    TempFolder folder;
    const std::string storage = TestStorage();
    if (IsSkipped() || HasFailure()) return;
    std::ofstream(folder.path() / "server.json") << R"({"session_rate":1,"session_burst":5})";
    ServerProcess a(ServerArgs(folder.path(), storage));
    ASSERT_GT(a.port(), 0) << a.firstLine();
    ServerProcess b(ServerArgs(folder.path(), storage));
    ASSERT_GT(b.port(), 0) << b.firstLine();
    ApiClient ca(a.port()), cb(b.port());
    const Player p = ca.NewPlayer();
    int ok = 0, limited = 0;
    for (int i = 0; i < 20; ++i) {
        const int status = (i % 2 ? cb : ca).Post("zuli/auth/load", "{}", p.session).status;
        ok += status == 200;
        limited += status == 429;
    }
    EXPECT_LE(ok, 6) << "each node alone would let 5 through";
    EXPECT_GE(limited, 14);
}

}  // namespace
}  // namespace zuli::servertest
