// The run's core on a headless engine: a played frame of the run controller with its clock,
// distance, score and fever gauge, and the score's float-to-decimal step.
//
//   run_core_bench
//
// `allocs_per_frame` counts heap allocations while the measured frames run (after warm-up).

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/TableManager.h"
#include "game/run/BattleManager.h"
#include "game/run/Decimal.h"
#include "game/run/DistanceSystem.h"
#include "game/run/FeverSystem.h"

namespace {

// Only the obstacle size is overridden, so the benchmark needs no real enemies on the course.
struct BenchEnemies : zuli::IEnemyManager {
    float fObstacleSize() const override { return 0.6f; }
};

// Objects are wired by hand in a fixed order: every pointer is set before Initialize runs, and
// StartGame comes after one engine step.
void BM_RunFrame(benchmark::State& state) {
    engine::Engine engine;
    zuli::TableManager tables;
    (void)tables.speedlist.SetRow("1,0,300,4.95\n2,300,800,5.5\n3,800,0,6.05\n");
    (void)tables.definelist.SetRow("15,1\n19,5\n20,100\n24,10\n26,1000\n27,60\n31,2\n");
    zuli::IRunPlayer player;
    zuli::IGameScreen screen;
    BenchEnemies enemies;
    auto& battle = engine.CreateGameObject("battle").AddComponent<zuli::BattleManager>();
    auto& distance = engine.CreateGameObject("distance").AddComponent<zuli::DistanceSystem>();
    auto& fever = engine.CreateGameObject("fever").AddComponent<zuli::FeverSystem>();
    battle.SetTables(&tables);
    battle.SetPlayer(&player);
    battle.SetGameScreen(&screen);
    battle.SetEnemyManager(&enemies);
    battle.SetDistanceSystem(&distance);
    distance.Battle = &battle;
    fever.Battle = &battle;
    battle.Initialize(false);
    distance.ReSet();
    fever.Initialize(&player);
    engine.Step(1.0f / 60);
    battle.StartGame();
    auto frame = [&] {
        if (distance.LifeTime() < 30) distance.AddLifeTime(500);  // never time out
        battle.AddHitCoin(40);
        fever.FeverAdd(0.5f);
        // Checked after the add and before the step, so a gauge filled by this frame's 0.5 is
        // initialised again before the engine runs.
        if (fever.FeverCurrent >= fever.FeverMax) fever.Initialize(&player);
        engine.Step(1.0f / 60);
    };
    for (int i = 0; i < 600; ++i) frame();  // warm-up: pools, strings, the first stages
    // Read after the warm-up, so allocations from building the run and from its first 600 frames
    // stay out of the count.
    const long long before = bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    // Thirty allocations over 6000 frames report 0.005; with no frames the divisor is 1, which
    // avoids dividing by zero.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames ? frames : 1));
    state.counters["score"] = static_cast<double>(battle.GetBattleScore().Truncate());
}
BENCHMARK(BM_RunFrame);

void BM_DecimalFromFloat(benchmark::State& state) {
    float v = 0.0833333f;
    zuli::Decimal sum;
    for (auto _ : state) {
        sum += zuli::Decimal::FromFloat(v);
        // The input has to move, or the same conversion would be timed over and over. Near 0.083
        // floats lie about 7.5e-9 apart, so adding 1e-7 really changes the value there.
        v += 1e-7f;
    }
    // Marks the sum as used, so the compiler cannot drop the additions that lead to it.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_DecimalFromFloat);

}  // namespace

BENCHMARK_MAIN();
