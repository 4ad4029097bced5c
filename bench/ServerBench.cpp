// The game server under load, beside the baselines the same machine reaches:
//
//   server_bench [seconds per phase, default 5]
//
// 1. "zuli/auth/load" requests per second from 64 keep-alive clients, and a minimal
//    cpp-httplib server answering a fixed 200 to the same 64 clients (goal: at least 50 %).
// 2. p50/p99 latency of "zuli/auth/load" with 100 concurrent clients (goal: p99 < 10 ms).
// 3. "zuli/stage/result" per second, each a durable transaction, beside raw SQLite inserts in
//    WAL with synchronous=FULL in the same folder (goal: at least 80 %).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/GameServer.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Load {
    double perSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
};

struct Session {
    std::string key;
};

// `clients` threads, each on its own keep-alive connection, send `path` for `seconds`.
Load Drive(int port, int clients, double seconds, const std::string& path, const std::string& body,
           const std::vector<Session>& sessions) {
    std::atomic<bool> stop{false};
    std::vector<std::vector<double>> latencies(clients);
    std::vector<long> failures(clients, 0);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            httplib::Headers headers{{"authorization", sessions.empty() ? "" : sessions[c % sessions.size()].key}};
            latencies[c].reserve(1 << 16);
            while (!stop) {
                const auto start = Clock::now();
                auto res = client.Post(path.c_str(), headers, body, "application/json");
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (!res || res->status != 200) {
                    if (failures[c]++ == 0 && c == 0)
                        std::fprintf(stderr, "  first failure on %s: %s\n", path.c_str(),
                                     res ? std::to_string(res->status).c_str() : httplib::to_string(res.error()).c_str());
                }
                else latencies[c].push_back(ms);
            }
        });
    }
    const auto begin = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& t : threads) t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();

    std::vector<double> all;
    long failed = 0;
    for (int c = 0; c < clients; ++c) {
        all.insert(all.end(), latencies[c].begin(), latencies[c].end());
        failed += failures[c];
    }
    if (failed) std::fprintf(stderr, "  %ld failed requests on %s\n", failed, path.c_str());
    std::sort(all.begin(), all.end());
    Load load;
    load.perSecond = all.size() / elapsed;
    if (!all.empty()) {
        load.p50Ms = all[all.size() / 2];
        load.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    }
    return load;
}

std::vector<Session> SignIn(int port, int count) {
    httplib::Client client("127.0.0.1", port);
    client.set_tcp_nodelay(true);
    std::vector<Session> sessions;
    for (int i = 0; i < count; ++i) {
        auto id = client.Post("/identity/anonymous", "{}", "application/json");
        auto token = nlohmann::json::parse(id->body).at("id_token").get<std::string>();
        auto login = client.Post("/zuli/auth/login", nlohmann::json{{"idtoken", token}}.dump(), "application/json");
        sessions.push_back({nlohmann::json::parse(login->body).at("session_key").get<std::string>()});
    }
    return sessions;
}

// The floor: cpp-httplib answering a fixed 200 with as many workers as the game server has.
Load FixedServer(int clients, double seconds) {
    httplib::Server fixed;
    fixed.new_task_queue = [] { return new httplib::ThreadPool(128); };
    fixed.set_tcp_nodelay(true);
    fixed.set_keep_alive_max_count(100000);
    fixed.Post("/fixed", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"err_msg":""})", "application/json");
    });
    const int port = fixed.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { fixed.listen_after_bind(); });
    while (!fixed.is_running()) std::this_thread::yield();
    Load load = Drive(port, clients, seconds, "/fixed", "{}", {});
    fixed.stop();
    thread.join();
    return load;
}

double RawInserts(const fs::path& folder, double seconds) {
    SQLite::Database db((folder / "raw.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode=WAL");
    db.exec("PRAGMA synchronous=FULL");
    db.exec("CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, uid TEXT, delta INTEGER)");
    SQLite::Statement insert(db, "INSERT INTO t (uid, delta) VALUES (?, ?)");
    long count = 0;
    const auto begin = Clock::now();
    while (std::chrono::duration<double>(Clock::now() - begin).count() < seconds) {
        insert.reset();
        insert.bind(1, "user");
        insert.bind(2, count);
        insert.exec();  // autocommit: one durable transaction each
        ++count;
    }
    return count / std::chrono::duration<double>(Clock::now() - begin).count();
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const fs::path folder = fs::path(ZULI_BUILD_DIR) / "bench-server";
    fs::remove_all(folder);
    fs::create_directories(folder);

    zuli::server::GameServerOptions options;
    options.settings.dataDir = folder / "data";
    options.settings.contentDir = fs::path(ZULI_SOURCE_DIR) / "content";
    options.settings.sessionRate = 0;  // the load is the point here
    options.settings.addressRate = 0;
    options.settings.threads = 128;
    options.logSink = [](std::string_view) {};
    std::string error;
    auto server = zuli::server::GameServer::Start(options, error);
    if (!server) {
        std::fprintf(stderr, "server_bench: %s\n", error.c_str());
        return 1;
    }
    const auto sessions = SignIn(server->Port(), 100);
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, f)) std::printf("machine load before: %s", line);
        std::fclose(f);
    }

    const Load fixed = FixedServer(64, seconds);
    const Load load64 = Drive(server->Port(), 64, seconds, "/zuli/auth/load", "{}", sessions);
    std::printf("read path, 64 keep-alive clients: zuli/auth/load %.0f req/s, fixed-200 httplib %.0f req/s: %.0f %% "
                "(goal >= 50 %%)\n",
                load64.perSecond, fixed.perSecond, 100 * load64.perSecond / fixed.perSecond);
    const Load load100 = Drive(server->Port(), 100, seconds, "/zuli/auth/load", "{}", sessions);
    std::printf("read path, 100 concurrent clients: %.0f req/s, p50 %.2f ms, p99 %.2f ms (goal p99 < 10 ms)\n",
                load100.perSecond, load100.p50Ms, load100.p99Ms);

    const std::string result = R"({"score":1000,"costume":1,"result_coin":100,"consume_coin":0,"box_count":1,)"
                               R"("rescue":[{"friend_id":1,"friend_count":1}]})";
    const double raw = RawInserts(folder, seconds);
    for (int clients : {1, 8, 32}) {
        const Load stage = Drive(server->Port(), clients, seconds, "/zuli/stage/result", result, sessions);
        std::printf("durable writes, %d client(s): zuli/stage/result %.0f /s, raw SQLite WAL FULL inserts %.0f /s: "
                    "%.0f %% (goal >= 80 %%), p50 %.2f ms\n",
                    clients, stage.perSecond, raw, 100 * stage.perSecond / raw, stage.p50Ms);
    }
    server->Stop();
    fs::remove_all(folder);
    return 0;
}
