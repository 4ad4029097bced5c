// Whole runs of the game as the program plays them headless: the application started, the
// game screen loaded, the pilot steering through the shipped content.
//
//   run_bench
//
// BM_DenseRunFrame: one played frame well into a run (the clock topped up so it never runs
//   out), after twenty minutes of warm-up so every pool has grown; counters: allocs_per_frame (heap
//   allocations while the measured frames ran, every thread's; game_thread_allocs_per_frame, the
//   game thread's alone) and live_actors (course actors on the course,
//   on average).
//   Arg moves: how moved kinematic actors follow (PhysicsWorld::KinematicMoves: 3 placed
//   asleep near dynamic bodies and parked elsewhere, the default; 1 placed asleep everywhere;
//   0 placed awake, the older way; 2 carried by a velocity).
// BM_DenseRunFrameRequestInFlight: the same frames (the default moves) while a call to the game server is on its
//   way (a server that holds its answer until the frames are measured); allocs_per_frame counts
//   the request layer's worker thread too.
// BM_AutoplayRun3Min: a whole autoplay run of three minutes of game time, start-up included.
// BM_AutoplayRunToResult: one autoplay run as the program plays it, clock and all, from the
//   start to its result: the pilot's fever dashes and continue restarts included; counters:
//   frames, fevers, continues, allocs_per_frame (after the first ten seconds of the run; the
//   pools still grow while one run meets its content for the first time, so this is not the
//   steady state BM_DenseRunFrame measures).

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

#include "app/AppSession.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineFramePool.h"
#include "game/actors/CoinObj.h"
#include "game/actors/EnemyObj.h"
#include "game/actors/FriendObj.h"
#include "game/actors/ItemObj.h"
#include "game/actors/MissileRail.h"
#include "game/actors/TriggerObj.h"
#include "game/run/DistanceSystem.h"
#include "game/run/EnemyManager.h"
#include "game/online/web/WebRequest.h"
#include "game/run/GameScreen.h"

namespace {

using zuli::app::AppOptions;
using zuli::app::AppSession;
using zuli::app::Backend;
using zuli::app::GameLoop;

AppOptions RunOptions(uint64_t seed) {
    AppOptions options;
    options.headless = true;
    options.run = true;
    options.autoplay = true;
    options.seed = seed;
    options.userData = "/tmp/zuli-run-bench";
    return options;
}

template <class List>
int Live(const List& list) {
    int n = 0;
    for (const auto* actor : list) n += actor->gameObject().activeInHierarchy() ? 1 : 0;
    return n;
}

int LiveActors() {
    const zuli::EnemyManager& e = zuli::EnemyManager::Instance();
    return Live(e.EnemyObjList) + Live(e.CoinObjList) + Live(e.ItemObjList) + Live(e.TriggerObjList) +
           Live(e.ListMissile) + Live(e.friendObjList);
}

// A clock that never runs out, so a run can be as long as the measurement needs.
void TopUpClock() {
    if (zuli::GameScreen* screen = zuli::GameScreen::Instance())
        if (screen->DistanceSystem_ && screen->DistanceSystem_->LifeTime() < 30) screen->DistanceSystem_->AddLifeTime(60);
}

// The program's headless autoplay session for a seed, started; null (the benchmark skipped
// with the reason) when it cannot start.
std::unique_ptr<AppSession> OpenSession(uint64_t seed, benchmark::State& state) {
    const AppOptions options = RunOptions(seed);
    auto session = std::make_unique<AppSession>(options, Backend::Headless);
    std::string error;
    if (session->Open(options, &error)) return session;
    state.SkipWithError(error.c_str());
    return nullptr;
}

// Twenty minutes of play: every pattern, companion and effect of the content has been met and
// every pool has grown to what the run needs.
constexpr int kWarmUpFrames = 20 * 60 * 60;

// A server that takes a call and answers only when released.
class HeldServer {
public:
    HeldServer() {
        server_.Post("/zuli/held", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            arrived_ = true;
            arrivedCv_.notify_all();
            releaseCv_.wait(lock, [this] { return released_; });
            res.set_content("{}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~HeldServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    void WaitArrived() {
        std::unique_lock lock(mutex_);
        arrivedCv_.wait(lock, [this] { return arrived_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        releaseCv_.notify_all();
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable arrivedCv_, releaseCv_;
    bool arrived_ = false, released_ = false;
};

void DenseRunFrames(benchmark::State& state, bool requestInFlight) {
    const AppOptions options = RunOptions(7);
    AppSession session(options, Backend::Headless);
    std::string error;
    if (!session.Open(options, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    session.loop.engine().physics().kinematicMoves = static_cast<engine::PhysicsWorld::KinematicMoves>(state.range(0));
    for (int i = 0; i < kWarmUpFrames; ++i) {
        TopUpClock();
        session.Frame(GameLoop::kFixedFrameTime);
    }
    std::unique_ptr<HeldServer> held;
    if (requestInFlight) {
        held = std::make_unique<HeldServer>();
        zuli::WebSettings settings;
        settings.requestURL = held->Url();
        zuli::WebRequest::Instance().Configure(settings);
        zuli::WebRequest::Instance().RequestAsync("zuli/held", "{}", [](const zuli::WebRequest::Json&) {});
        held->WaitArrived();
        for (int i = 0; i < 60; ++i) session.Frame(GameLoop::kFixedFrameTime);
    }
    long long actors = 0, frames = 0;
    const double routinesBefore = static_cast<double>(session.loop.engine().routines().runningCount());
    const double framesBefore = static_cast<double>(engine::RoutineFramePool::systemAllocations());
    const long long before = bench::AllocationCount(), beforeHere = bench::ThreadAllocationCount();
    for (auto _ : state) {
        TopUpClock();
        session.Frame(GameLoop::kFixedFrameTime);
        actors += LiveActors();
        ++frames;
    }
    const long long allocations = bench::AllocationCount() - before;
    const long long allocationsHere = bench::ThreadAllocationCount() - beforeHere;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["game_thread_allocs_per_frame"] =
        frames ? static_cast<double>(allocationsHere) / static_cast<double>(frames) : 0;
    state.counters["routines_before"] = routinesBefore;
    state.counters["routine_frames_made"] = static_cast<double>(engine::RoutineFramePool::systemAllocations()) - framesBefore;
    state.counters["routines_after"] = static_cast<double>(session.loop.engine().routines().runningCount());
    state.counters["live_actors"] = frames ? static_cast<double>(actors) / static_cast<double>(frames) : 0;
    if (held) state.counters["in_flight_after"] = zuli::WebRequest::Instance().InFlight();
}

void BM_DenseRunFrame(benchmark::State& state) { DenseRunFrames(state, false); }
BENCHMARK(BM_DenseRunFrame)->ArgName("moves")->Arg(3)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_DenseRunFrameRequestInFlight(benchmark::State& state) { DenseRunFrames(state, true); }
BENCHMARK(BM_DenseRunFrameRequestInFlight)->ArgName("moves")->Arg(3)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_AutoplayRun3Min(benchmark::State& state) {
    for (auto _ : state) {
        const std::unique_ptr<AppSession> session = OpenSession(11, state);
        if (!session) return;
        for (int i = 0; i < 3 * 60 * 60; ++i) {
            TopUpClock();
            session->Frame(GameLoop::kFixedFrameTime);
        }
    }
}
BENCHMARK(BM_AutoplayRun3Min)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoplayRunToResult(benchmark::State& state) {
    for (auto _ : state) {
        const std::unique_ptr<AppSession> session = OpenSession(1, state);
        if (!session) return;
        long long frames = 0, measured = 0, before = 0;
        for (; !session->driver->finished() && frames < 60 * 60 * 60; ++frames) {
            if (frames == 10 * 60) before = bench::AllocationCount();
            session->Frame(GameLoop::kFixedFrameTime);
            if (frames >= 10 * 60) ++measured;
        }
        const long long allocations = bench::AllocationCount() - before;
        const auto& report = session->driver->report();
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["fevers"] = report ? report->fevers : 0;
        state.counters["continues"] = report ? report->continues : 0;
        state.counters["allocs_per_frame"] = measured ? static_cast<double>(allocations) / static_cast<double>(measured) : 0;
    }
}
BENCHMARK(BM_AutoplayRunToResult)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
