#include <random>
#include <thread>

#include "tests/server/LedgerInvariants.h"
#include "tests/server/ServerFixture.h"

namespace zuli::servertest {
namespace {

using ConcurrencyTest = ServerTest;

TEST_F(ConcurrencyTest, ManyClientsNeverLoseOrDoubleACoin) {
    constexpr int kUsers = 8, kThreads = 32, kCalls = 200;
    std::vector<Player> players;
    for (int i = 0; i < kUsers; ++i) players.push_back(client->NewPlayer());

    // Each thread's answered coin changes per user, summed after the threads end.
    std::vector<std::vector<int64_t>> booked(kThreads, std::vector<int64_t>(kUsers, 0));
    std::atomic<int> unexpected{0};
    // Each thread's connection is opened beforehand, one after the other: 32 connects at once
    // overflow the listening socket's short queue, and a request held up there past the
    // server's 2 s keep-alive wait is dropped.
    std::vector<std::unique_ptr<ApiClient>> clients;
    for (int t = 0; t < kThreads; ++t) {
        clients.push_back(std::make_unique<ApiClient>(server->Port()));
        ASSERT_EQ(clients.back()->Post("zuli/auth/load", "{}", players[0].session).status, 200);
    }
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ApiClient& c = *clients[t];
            std::mt19937 rng(t);
            for (int i = 0; i < kCalls; ++i) {
                const int u = static_cast<int>(rng() % kUsers);
                const Player& p = players[u];
                const int kind = static_cast<int>(rng() % 4);
                if (kind == 0) {
                    auto a = c.Post("zuli/auth/load", "{}", p.session);
                    if (a.status != 200 || a.body.at("data").at("coin").get<int64_t>() < 0) ++unexpected;
                    continue;
                }
                // Spending up to 600 against earnings up to 300 runs balances into the floor.
                const int earn = static_cast<int>(rng() % 301), spend = static_cast<int>(rng() % 601);
                Json body{{"score", i}, {"result_coin", earn}, {"consume_coin", spend}};
                const std::string key = kind == 3 ? "t" + std::to_string(t) + "-" + std::to_string(i) : "";
                auto a = c.Post("zuli/stage/result", body, p.session, key);
                if (kind == 3 && a.status == 200) {
                    // The retry of a call answered once is the same answer and books nothing.
                    auto again = c.Post("zuli/stage/result", body, p.session, key);
                    if (again.body != a.body) ++unexpected;
                }
                if (a.status == 200) booked[t][u] += earn - spend;
                else if (a.status != 400) {
                    ++unexpected;
                    ADD_FAILURE() << a.status << " " << a.body.dump();
                }
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(unexpected, 0);

    const auto coins = CheckLedger(server->database());
    for (int u = 0; u < kUsers; ++u) {
        int64_t expected = 1000;
        for (int t = 0; t < kThreads; ++t) expected += booked[t][u];
        EXPECT_EQ(coins.at(players[u].uid), expected) << "user " << u;
        EXPECT_EQ(Coins(players[u]), expected);
    }
}

}  // namespace
}  // namespace zuli::servertest
