// The player character on a headless engine: frames of holding and letting go on its physics
// body while a magnet pulls every frame and the skill countdown runs.
//
//   player_bench
//
// `allocs_per_frame` counts heap allocations while the measured frames run (after warm-up).

#include <benchmark/benchmark.h>

#include "bench/support/MeasureFrames.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/actors/PlayerObj.h"
#include "game/actors/PlayerRunLinks.h"
#include "game/data/TableManager.h"

namespace {

void BM_PlayerFrame(benchmark::State& state) {
    engine::Engine engine;
    zuli::TableManager tables;
    (void)tables.skilllist.SetRow("5,13,100000,0\n");
    zuli::AddAbility ability;
    zuli::PlayerRunLinks links;
    engine::GameObject& g = engine.CreateGameObject("player");
    g.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    auto& player = g.AddComponent<zuli::PlayerObj>();
    player.SetRun(&tables, &ability, &links);
    player.LoadActor();
    player.SetGamePlayer();
    player.SetStartPos();
    if (const zuli::skillRow* magnet = tables.skilllist.GetRow(5)) player.SkillAdd(*magnet);

    int frame = 0;
    auto step = [&] {
        // Half a second held, half a second let go; the body is put back so it stays in view.
        if (frame % 50 == 0) player.InputDown();
        if (frame % 50 == 25) player.InputUp();
        if (frame % 100 == 99) player.SetStartPos();
        engine.Step(0.02f);
        player.SkillTime(0.02f);
        ++frame;
    };
    bench::MeasureFrames(state, step, 200);
}
BENCHMARK(BM_PlayerFrame);

}  // namespace

BENCHMARK_MAIN();
