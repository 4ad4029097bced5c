// The game server under load, beside the baselines the same machine reaches:
//
//   server_bench [seconds per phase, default 5]
//
// 1. "zuli/auth/load" requests per second from 64 keep-alive clients, and a minimal
//    cpp-httplib server answering a fixed 200 to the same 64 clients (goal: at least 50 %).
// 2. p50/p99 latency of "zuli/auth/load" with 100 concurrent clients (goal: p99 < 10 ms).
// 3. "zuli/stage/result" per second, each a durable transaction, beside raw SQLite inserts in
//    WAL with synchronous=FULL in the same folder (goal: at least 80 %).
// 4. "zuli/stage/result" per second from 32 clients on SQLite, on PostgreSQL with one node and
//    with two nodes on one database (16 clients each), PostgreSQL started from the installed
//    binaries with fsync on. Both nodes share this machine's cores with the database and the
//    clients: the figure shows what a second node costs or gains here, not on two machines.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/GameServer.h"
#include "tests/server/PostgresHarness.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Load {
    double perSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
};

// Answers and their latencies over some slices of time.
struct Samples {
    std::vector<double> ms;
    double seconds = 0;

    void Add(Samples other) {
        ms.insert(ms.end(), other.ms.begin(), other.ms.end());
        seconds += other.seconds;
    }
    Load Summary() {
        std::sort(ms.begin(), ms.end());
        Load load;
        load.perSecond = seconds > 0 ? ms.size() / seconds : 0;
        if (!ms.empty()) {
            load.p50Ms = ms[ms.size() / 2];
            load.p99Ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        }
        return load;
    }
};

// The machine is shared, so its speed drifts: two things compared side by side run in turns
// of short slices and their sums are compared.
constexpr int kTurns = 5;

struct Session {
    std::string key;
};

// `clients` threads, each on its own keep-alive connection, send `path` for `seconds`.
Samples Drive(int port, int clients, double seconds, const std::string& path, const std::string& body,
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

    Samples samples;
    samples.seconds = elapsed;
    long failed = 0;
    for (int c = 0; c < clients; ++c) {
        samples.ms.insert(samples.ms.end(), latencies[c].begin(), latencies[c].end());
        failed += failures[c];
    }
    if (failed) std::fprintf(stderr, "  %ld failed requests on %s\n", failed, path.c_str());
    return samples;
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
class FixedServer {
public:
    FixedServer() {
        fixed_.new_task_queue = [] { return new httplib::ThreadPool(128); };
        fixed_.set_tcp_nodelay(true);
        fixed_.set_keep_alive_max_count(100000);
        fixed_.Post("/fixed", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"err_msg":""})", "application/json");
        });
        // The same listen backlog as the game server gives itself (GameServer.cpp).
        int listenSocket = -1;
        fixed_.set_socket_options([&listenSocket](int fd) {
            int yes = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            listenSocket = fd;
        });
        port_ = fixed_.bind_to_any_port("127.0.0.1");
        if (listenSocket >= 0) ::listen(listenSocket, SOMAXCONN);
        thread_ = std::thread([this] { fixed_.listen_after_bind(); });
        while (!fixed_.is_running()) std::this_thread::yield();
    }
    ~FixedServer() {
        fixed_.stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    httplib::Server fixed_;
    int port_ = 0;
    std::thread thread_;
};

// Raw inserts, each its own durable transaction, in a database beside the server's.
class RawInserts {
public:
    explicit RawInserts(const fs::path& folder)
        : db_((folder / "raw.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
        db_.exec("PRAGMA journal_mode=WAL");
        db_.exec("PRAGMA synchronous=FULL");
        db_.exec("CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, uid TEXT, delta INTEGER)");
    }
    Samples Run(double seconds) {
        SQLite::Statement insert(db_, "INSERT INTO t (uid, delta) VALUES (?, ?)");
        Samples samples;
        const auto begin = Clock::now();
        while (std::chrono::duration<double>(Clock::now() - begin).count() < seconds) {
            const auto start = Clock::now();
            insert.reset();
            insert.bind(1, "user");
            insert.bind(2, static_cast<int64_t>(samples.ms.size()));
            insert.exec();  // autocommit: one durable transaction each
            samples.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        samples.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        return samples;
    }

private:
    SQLite::Database db_;
};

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

    const double slice = seconds / kTurns;
    {
        FixedServer fixed;
        Samples fixedSamples, loadSamples;
        for (int turn = 0; turn < kTurns; ++turn) {
            fixedSamples.Add(Drive(fixed.port(), 64, slice, "/fixed", "{}", {}));
            loadSamples.Add(Drive(server->Port(), 64, slice, "/zuli/auth/load", "{}", sessions));
        }
        const Load f = fixedSamples.Summary(), l = loadSamples.Summary();
        std::printf("read path, 64 keep-alive clients: zuli/auth/load %.0f req/s, fixed-200 httplib %.0f req/s: "
                    "%.0f %% (goal >= 50 %%)\n",
                    l.perSecond, f.perSecond, 100 * l.perSecond / f.perSecond);
    }
    const Load load100 = Drive(server->Port(), 100, seconds, "/zuli/auth/load", "{}", sessions).Summary();
    std::printf("read path, 100 concurrent clients: %.0f req/s, p50 %.2f ms, p99 %.2f ms (goal p99 < 10 ms)\n",
                load100.perSecond, load100.p50Ms, load100.p99Ms);

    const std::string result = R"({"score":1000,"costume":1,"result_coin":100,"consume_coin":0,"box_count":1,)"
                               R"("rescue":[{"friend_id":1,"friend_count":1}]})";
    RawInserts raw(folder);
    for (int clients : {1, 8, 32}) {
        Samples rawSamples, stageSamples;
        for (int turn = 0; turn < kTurns; ++turn) {
            rawSamples.Add(raw.Run(slice));
            stageSamples.Add(Drive(server->Port(), clients, slice, "/zuli/stage/result", result, sessions));
        }
        const Load r = rawSamples.Summary(), st = stageSamples.Summary();
        std::printf("durable writes, %d client(s): zuli/stage/result %.0f /s (p50 %.2f ms), raw SQLite WAL FULL "
                    "inserts %.0f /s (p50 %.2f ms): %.0f %% (goal >= 80 %%)\n",
                    clients, st.perSecond, st.p50Ms, r.perSecond, r.p50Ms, 100 * st.perSecond / r.perSecond);
    }

    std::string why;
    auto pg = zuli::servertest::PostgresHarness::Start(true, why);
    if (!pg) {
        std::printf("stage results on PostgreSQL: skipped (%s)\n", why.c_str());
    } else {
        // Nodes as in production: their own data folders, one signing key, one database.
        auto node = [&](const std::string& storage, const char* name) {
            auto o = options;
            o.settings.dataDir = folder / name;
            o.settings.storage = storage;
            o.settings.signingKeyFile = (folder / "data" / "identity_key.pem").string();
            auto started = zuli::server::GameServer::Start(o, error);
            if (!started) std::fprintf(stderr, "server_bench: %s\n", error.c_str());
            return started;
        };
        auto single = node(pg->FreshDatabase(), "pg-one");
        const std::string shared = pg->FreshDatabase();
        auto first = node(shared, "pg-a"), second = node(shared, "pg-b");
        if (!single || !first || !second) return 1;
        const auto singleSessions = SignIn(single->Port(), 32);
        const auto pairSessions = SignIn(first->Port(), 32);
        const std::vector<Session> halfA(pairSessions.begin(), pairSessions.begin() + 16),
            halfB(pairSessions.begin() + 16, pairSessions.end());
        Samples sqliteSamples, oneSamples, twoSamples;
        for (int turn = 0; turn < kTurns; ++turn) {
            sqliteSamples.Add(Drive(server->Port(), 32, slice, "/zuli/stage/result", result, sessions));
            oneSamples.Add(Drive(single->Port(), 32, slice, "/zuli/stage/result", result, singleSessions));
            Samples onB;
            std::thread b([&] { onB = Drive(second->Port(), 16, slice, "/zuli/stage/result", result, halfB); });
            Samples both = Drive(first->Port(), 16, slice, "/zuli/stage/result", result, halfA);
            b.join();
            both.ms.insert(both.ms.end(), onB.ms.begin(), onB.ms.end());  // the same slice of time
            twoSamples.Add(std::move(both));
        }
        const Load q = sqliteSamples.Summary(), one = oneSamples.Summary(), two = twoSamples.Summary();
        std::printf("stage results, 32 clients: SQLite %.0f /s (p50 %.2f ms), PostgreSQL 1 node %.0f /s (p50 %.2f ms), "
                    "2 nodes on one database %.0f /s (p50 %.2f ms)\n",
                    q.perSecond, q.p50Ms, one.perSecond, one.p50Ms, two.perSecond, two.p50Ms);
        single.reset();
        first.reset();
        second.reset();
    }
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        char line[128] = {};
        if (std::fgets(line, sizeof line, f)) std::printf("machine load after: %s", line);
        std::fclose(f);
    }
    server->Stop();
    fs::remove_all(folder);
    return 0;
}
