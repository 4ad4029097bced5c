/*
 * Kills the server with SIGKILL under load, restarts it on the same data and checks that no
 * answered call was lost. Several threads send keyed stage results and record each call with its
 * answer; after the restart every recorded call is sent again under its key. Answered calls must
 * return the same body, and each call, answered or not, must count once in the balances.
 */
#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include "tests/server/LedgerInvariants.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProcess.h"

namespace zuli::servertest {
namespace {

struct Sent {
    int user = 0;
    std::string key;
    int earn = 0;
    Answer first;
};

TEST(DurabilityTest, AKilledServerKeepsEveryAnsweredCall) {
    constexpr int kUsers = 8, kThreads = 8, kCallsBeforeKill = 400;
    TempFolder folder;
    const std::string storage = TestStorage();
    if (IsSkipped() || HasFailure()) return;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // server starts on this folder.
    std::ofstream(folder.path() / "server.json") << R"({"session_rate":0,"address_rate":0})";

    std::vector<Player> players;
    std::vector<Sent> sent;
    {
        ServerProcess program(ServerArgs(folder.path(), storage));
        ASSERT_GT(program.port(), 0) << program.firstLine();
        ApiClient setup(program.port());
        for (int i = 0; i < kUsers; ++i) players.push_back(setup.NewPlayer());

        std::atomic<int> answered{0};
        std::atomic<bool> killed{false};
        std::vector<std::vector<Sent>> perThread(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                ApiClient c(program.port());
                for (int i = 0; !killed; ++i) {
                    // Keys combine thread and call number, so none repeats: thread 3 at call 5
                    // uses user 0, key k3-5 and 6 coins.
                    Sent s{(t + i) % kUsers, "k" + std::to_string(t) + "-" + std::to_string(i), 1 + (i % 50), {}};
                    s.first = c.Post("zuli/stage/result", Json{{"score", i}, {"result_coin", s.earn}},
                                     players[s.user].session, s.key);
                    const int status = s.first.status;
                    if (status == 200) ++answered;
                    // Recorded whatever the status: a call cut off by the kill may or may not have
                    // been booked, and the retry has to settle it.
                    perThread[t].push_back(std::move(s));
                    if (status == 0) break;
                }
            });
        }
        while (answered < kCallsBeforeKill) std::this_thread::yield();
        // The signal goes out before the flag is set, so the threads are still sending when the
        // server dies.
        program.Signal(SIGKILL);
        killed = true;
        for (auto& th : threads) th.join();
        EXPECT_EQ(program.Wait(), -SIGKILL);
        for (auto& list : perThread)
            for (auto& s : list) sent.push_back(std::move(s));
    }

    ServerProcess again(ServerArgs(folder.path(), storage));
    ASSERT_GT(again.port(), 0) << again.firstLine();
    ApiClient c(again.port());
    std::vector<int64_t> expected(kUsers, 1000);
    int answeredBefore = 0;
    for (const Sent& s : sent) {
        auto retry = c.Post("zuli/stage/result", Json{{"score", 0}, {"result_coin", s.earn}},
                            players[s.user].session, s.key);
        ASSERT_EQ(retry.status, 200);
        if (s.first.status == 200) {
            ++answeredBefore;
            EXPECT_EQ(retry.body, s.first.body) << "answered before the kill, so stored: " << s.key;
        }
        // Added once per call although it was sent twice, so a key that failed to stop a second
        // booking would leave the balance too high.
        expected[s.user] += s.earn;
    }
    EXPECT_GE(answeredBefore, kCallsBeforeKill);
    std::printf("durability: %d calls answered before SIGKILL, all kept; %zu unanswered calls retried and "
                "applied once\n",
                answeredBefore, sent.size() - answeredBefore);
    for (int u = 0; u < kUsers; ++u) EXPECT_EQ(c.Load(players[u]).at("coin"), expected[u]) << "user " << u;
    again.Signal(SIGTERM);
    EXPECT_EQ(again.Wait(), 0);

    CheckLedger(*OpenTestDatabase(storage, folder.path()));
}

}  // namespace
}  // namespace zuli::servertest
