/*
 * Runs the server program as a separate process and drives it over HTTP, from start-up to exit
 * code. One test books a run and keeps two users apart, one sends SIGTERM while calls are under
 * way and then restarts on the same data, and one passes arguments the program has to refuse. A
 * port of 0 from ServerProcess stands for a server that did not come up, so the port is checked
 * before a client is made for it.
 */
#include <csignal>
#include <thread>

#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProcess.h"

namespace zuli::servertest {
namespace {

TEST(DoneWhenTest, TheProgramBooksARunAndKeepsUsersApart) {
    TempFolder folder;
    const std::string storage = TestStorage();
    // TestStorage can skip or fail the test, but that only returns from the helper, so the test
    // has to stop here itself.
    if (IsSkipped() || HasFailure()) return;
    ServerProcess program(ServerArgs(folder.path(), storage));
    ASSERT_GT(program.port(), 0) << program.firstLine();
    EXPECT_EQ(program.firstLine(), "listening on http://127.0.0.1:" + std::to_string(program.port()) + "/");
    ApiClient client(program.port());

    Player a = client.NewPlayer();
    const int64_t before = client.Load(a).at("coin");
    Json result{{"score", 4321}, {"costume", 1}, {"result_coin", 250}, {"consume_coin", 400}, {"box_count", 0},
                {"rescue", Json::array()}};
    ASSERT_EQ(client.Post("zuli/stage/result", result, a.session).status, 200);
    EXPECT_EQ(client.Load(a).at("coin").get<int64_t>() - before, 250 - 400);

    // Another user's session reads and changes only its own save.
    Player b = client.NewPlayer();
    Json bSave = client.Load(b);
    EXPECT_EQ(bSave.at("uid"), b.uid);
    EXPECT_EQ(bSave.at("user_data").at("score"), 0);
    result["result_coin"] = 999;
    ASSERT_EQ(client.Post("zuli/stage/result", result, b.session).status, 200);
    Json aSave = client.Load(a);
    // The first user's run booked 250 - 400 = -150; the 999 earned by the second user must not
    // show up here.
    EXPECT_EQ(aSave.at("coin"), before - 150);
    EXPECT_EQ(client.Load(b).at("coin"), 1000 + 999 - 400);
    // A body naming the other user changes nothing: the user is the session's.
    result["uid"] = a.uid;
    // Either status will do for the extra field; what counts is that the first user's balance
    // stays put.
    client.Post("zuli/stage/result", result, b.session);
    EXPECT_EQ(client.Load(a).at("coin"), before - 150);

    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST(DoneWhenTest, SigtermLetsTheCallsInFlightFinish) {
    TempFolder folder;
    const std::string storage = TestStorage();
    if (IsSkipped() || HasFailure()) return;
    ServerProcess program(ServerArgs(folder.path(), storage));
    ASSERT_GT(program.port(), 0) << program.firstLine();
    ApiClient setup(program.port());
    Player p = setup.NewPlayer();

    // Account sign-ins are slow on purpose (a salted, stretched hash): stop while they run.
    std::vector<std::thread> threads;
    std::atomic<int> broken{0};
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&, i] {
            ApiClient c(program.port());
            auto a = c.Post("identity/account", Json{{"account", "inflight" + std::to_string(i)}, {"secret", "12345678"}});
            // Either answered in full, or never taken (the listening socket was already shut).
            if (a.status != 200 && a.status != 0) ++broken;
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // real time for the requests to arrive
    program.Signal(SIGTERM);
    for (auto& t : threads) t.join();
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_EQ(broken, 0);

    // A second start on the same folder and storage shows that the stop left usable data: the
    // session handed out before it still has to be accepted.
    ServerProcess again(ServerArgs(folder.path(), storage));
    ASSERT_GT(again.port(), 0);
    ApiClient after(again.port());
    EXPECT_EQ(after.Post("zuli/auth/load", "{}", p.session).status, 200);
}

TEST(DoneWhenTest, TheProgramRefusesBadArguments) {
    TempFolder folder;
    // The faults include a missing --data, an address without a port, a port above 65535, an
    // unknown option, and storage addresses of an unknown kind, without a path or with no server
    // behind them.
    const std::vector<std::vector<std::string>> bad = {
        {"--listen", "127.0.0.1:0"},
        {"--listen", "127.0.0.1", "--data", folder.path().string()},
        {"--listen", "127.0.0.1:99999", "--data", folder.path().string()},
        {"--listen", "0.0.0.0:0", "--data", folder.path().string(), "--content", SourceContent().string()},
        {"--bogus"},
        {"--listen", "127.0.0.1:0", "--data", folder.path().string(), "--content", SourceContent().string(),
         "--storage", "mysql://db/zuli"},
        {"--listen", "127.0.0.1:0", "--data", folder.path().string(), "--content", SourceContent().string(),
         "--storage", "sqlite:"},
        // Nothing listens on port 1: the start fails rather than the first call.
        {"--listen", "127.0.0.1:0", "--data", folder.path().string(), "--content", SourceContent().string(),
         "--storage", "postgres://zuli@127.0.0.1:1/zuli"},
    };
    for (const auto& args : bad) {
        ServerProcess program(args);
        EXPECT_EQ(program.port(), 0);
        // Exit code 2 marks a refused start, as against 0 after a SIGTERM.
        EXPECT_EQ(program.Wait(), 2) << args[0];
    }
}

}  // namespace
}  // namespace zuli::servertest
