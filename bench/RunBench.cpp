// Whole runs of the game as the program plays them headless: the application started, the
// game screen loaded, the pilot steering through the shipped content.
//
//   run_bench
//
// BM_DenseRunFrame: one played frame well into a run (the clock topped up so it never runs
//   out), after twenty minutes of warm-up so every pool has grown; counters: allocs_per_frame (heap
//   allocations while the measured frames ran) and live_actors (course actors on the course,
//   on average).
//   Arg moves: how moved kinematic actors follow (PhysicsWorld::KinematicMoves: 1 placed
//   asleep, the default; 0 placed awake, the older way; 2 carried by a velocity).
// BM_AutoplayRun3Min: a whole autoplay run of three minutes of game time, start-up included.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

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

// Twenty minutes of play: every pattern, companion and effect of the content has been met and
// every pool has grown to what the run needs.
constexpr int kWarmUpFrames = 20 * 60 * 60;

void BM_DenseRunFrame(benchmark::State& state) {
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
    long long actors = 0, frames = 0;
    const double routinesBefore = static_cast<double>(session.loop.engine().routines().runningCount());
    const double framesBefore = static_cast<double>(engine::RoutineFramePool::systemAllocations());
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        TopUpClock();
        session.Frame(GameLoop::kFixedFrameTime);
        actors += LiveActors();
        ++frames;
    }
    const long long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["routines_before"] = routinesBefore;
    state.counters["routine_frames_made"] = static_cast<double>(engine::RoutineFramePool::systemAllocations()) - framesBefore;
    state.counters["routines_after"] = static_cast<double>(session.loop.engine().routines().runningCount());
    state.counters["live_actors"] = frames ? static_cast<double>(actors) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_DenseRunFrame)->ArgName("moves")->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_AutoplayRun3Min(benchmark::State& state) {
    for (auto _ : state) {
        const AppOptions options = RunOptions(11);
        AppSession session(options, Backend::Headless);
        std::string error;
        if (!session.Open(options, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int i = 0; i < 3 * 60 * 60; ++i) {
            TopUpClock();
            session.Frame(GameLoop::kFixedFrameTime);
        }
    }
}
BENCHMARK(BM_AutoplayRun3Min)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
