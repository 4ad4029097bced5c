// The request layer's cost on loopback against the game server in this process.
//
//   web_request_bench
//
// BM_WebRequestRoundTrip: one "zuli/auth/load" through WebRequest, from the call on the main
//   thread to its answer handler run from the main-thread queue; counters: p50_ms and p90_ms of
//   the round trip, server_p50_ms (the server's own time from its log line) and
//   overhead_p50_ms (round trip less the server's time, per call). Goal: overhead under 0.5 ms.
// BM_RawClientRoundTrip: the same call through a plain blocking httplib client, for reference.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>

#include "engine/core/JobQueue.h"
#include "game/frame/utilities/MainThreadQueue.h"
#include "game/online/web/WebApiManager.h"
#include "game/online/web/WebRequest.h"
#include "game/wire/ServiceRecords.h"
#include "server/GameServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using zuli::WebRequest;

// Owns the in-process server, the queue that stands in for the game's main thread, and the
// signed-in session. The mutex and serverMs are declared before the server, so they are destroyed
// after it; its log sink writes to both through this.
struct Bench {
    std::mutex mutex;
    std::vector<double> serverMs;  // "ms=" of the server's log lines, in order
    std::unique_ptr<zuli::server::GameServer> server;
    engine::JobQueue jobs;
    std::string session;

    // Leaves server null when the start fails, with no queue bound and no session, so a benchmark
    // must test server before its first Call.
    Bench() {
        const char* source = std::getenv("ZULI_SOURCE_DIR");
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "zuli-web-bench";
        // An earlier run's data is wiped, so each Bench starts its server on an empty folder.
        std::filesystem::remove_all(data);
        zuli::server::GameServerOptions options;
        options.settings.dataDir = data;
        options.settings.contentDir = std::filesystem::path(source ? source : ZULI_SOURCE_DIR) / "content";
        options.settings.sessionRate = 0;
        options.settings.addressRate = 0;
        options.logSink = [this](std::string_view line) {
            // Takes the number after the last "ms=" of a line: "... ms=0.42" appends 0.42, and a
            // line without it is passed over. strtod needs a terminated text, hence the copy of
            // the view's tail.
            const size_t at = line.rfind("ms=");
            if (at == std::string_view::npos) return;
            std::lock_guard lock(mutex);
            serverMs.push_back(std::strtod(std::string(line.substr(at + 3)).c_str(), nullptr));
        };
        std::string error;
        server = zuli::server::GameServer::Start(std::move(options), error);
        if (!server) return;
        zuli::MainThreadQueue::Bind(&jobs);
        zuli::WebSettings s;
        s.requestURL = server->Url();
        WebRequest::Instance().Configure(s);
        WebRequest::Instance().SetClock([t = 0.0]() mutable { return t += 2; });  // no duplicate window
        // Signing in takes two calls in this order, since the login sends the id token that the
        // first answer brings. The session key must be set before the measured calls.
        Json answer = Call("identity/anonymous", "{}");
        const auto id = zuli::wire::FromJson<TavorneWebApi::Identity_Response>(answer);
        answer = Call("zuli/auth/login", zuli::wire::ToText(TavorneWebApi::Login_Request{id.id_token}));
        session = answer.value("session_key", "");
        WebRequest::Instance().SetSessionKey(session);
    }
    // The request layer is shut down while jobs still exists, then the global binding is cleared
    // so it doesn't point at a destroyed queue.
    ~Bench() {
        WebRequest::Instance().Shutdown();
        zuli::MainThreadQueue::Bind(nullptr);
    }

    using Json = WebRequest::Json;
    // Turns an asynchronous request into a blocking one by running the queue until a handler sets
    // done. The handlers hold references to locals, so it must not return earlier. It spins
    // without sleeping, which keeps a sleep's length out of the round trip. A failed request gives
    // a null Json.
    Json Call(const std::string& path, const std::string& body) {
        Json got;
        bool done = false;
        WebRequest::Instance().RequestAsync(path, body, [&](const Json& j) { got = j, done = true; },
                                            [&](const std::string&) { done = true; });
        while (!done) jobs.RunAll();
        return got;
    }
    // The sign-in calls can add entries as well, so callers read the newest one rather than an
    // index; 0 before the first.
    double LastServerMs() {
        std::lock_guard lock(mutex);
        return serverMs.empty() ? 0 : serverMs.back();
    }
};

// Sorts its own copy, so the caller's samples keep their call order. The index is cut down, not
// interpolated: 2000 samples at 0.9 give 0.9 * 1999 = 1799.1, so element 1799. p must lie in 0 to
// 1, as the index isn't checked.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

void BM_WebRequestRoundTrip(benchmark::State& state) {
    Bench bench;
    if (!bench.server) {
        state.SkipWithError("the game server did not start");
        return;
    }
    std::vector<double> trips, server, overhead;
    for (auto _ : state) {
        const auto start = Clock::now();
        bench.Call("zuli/auth/load", "{}");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double own = bench.LastServerMs();
        trips.push_back(ms);
        server.push_back(own);
        // Subtracted per call, because the median of differences isn't the difference of medians:
        // trips 1.0, 1.2, 3.0 with server times 0.2, 0.9, 0.8 give 0.8, not 0.4.
        overhead.push_back(ms - own);
    }
    state.counters["p50_ms"] = Percentile(trips, 0.5);
    state.counters["p90_ms"] = Percentile(trips, 0.9);
    state.counters["server_p50_ms"] = Percentile(server, 0.5);
    state.counters["overhead_p50_ms"] = Percentile(overhead, 0.5);
}
BENCHMARK(BM_WebRequestRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_RawClientRoundTrip(benchmark::State& state) {
    Bench bench;
    if (!bench.server) {
        state.SkipWithError("the game server did not start");
        return;
    }
    // One client serves the whole loop with keep-alive, so the calls can share a connection.
    // TCP_NODELAY stops small requests from being held back to be merged.
    httplib::Client client("127.0.0.1", bench.server->Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const httplib::Headers headers{{"authorization", bench.session}};
    std::vector<double> trips;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto res = client.Post("/zuli/auth/load", headers, "{}", "application/json");
        // The time is taken before the status is looked at, so the check isn't part of the sample.
        trips.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!res || res->status != 200) state.SkipWithError("the raw call failed");
    }
    state.counters["p50_ms"] = Percentile(trips, 0.5);
}
BENCHMARK(BM_RawClientRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
