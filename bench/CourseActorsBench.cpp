// Course actors on a headless engine: warning rails blinking through their 3 s, and coins
// taking their sparkle from the object pool, playing it and giving it back.
//
//   course_actors_bench
//
// `allocs_per_frame` counts heap allocations while the measured frames run (after warm-up).

#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/support/MeasureFrames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/CoinObj.h"
#include "game/actors/EnemyEffect.h"
#include "game/actors/IActorCourse.h"
#include "game/actors/MissileRail.h"
#include "game/frame/utilities/InstanceManager.h"

namespace {

// A course that stands still, 16 units wide from -8 to 8, and always counts as playing, so the
// actors run without a real battle behind them.
struct Course : zuli::IActorCourse {
    float GetMoveObject() const override { return 0; }
    float WidthLeft() const override { return -8; }
    float WidthRight() const override { return 8; }
    bool IsGamePlaying() const override { return true; }
};

// Takes the rails' reports and drops them, so no missile follows a warning and only the rails' own
// work is timed.
struct Owner : zuli::IMissileRailOwner {
    void SetMissileDeleteObj(zuli::MissileRail&, zuli::BaseObj::ObjEnemyType, engine::Vector3, int) override {}
};

// Eight rails restarted as each warning ends, as a busy missile round does.
void BM_RailWarnings(benchmark::State& state) {
    engine::Engine engine;
    Course course;
    Owner owner;
    zuli::MissileRail* rails[8];
    for (zuli::MissileRail*& rail : rails) {
        engine::GameObject& g = engine.CreateGameObject("Rail");
        // Both children are made before the rail component is added, so they are already in place
        // when its first code runs.
        engine.CreateGameObject("FlashObj", &g).AddComponent<engine::SpriteRenderer>().size = {0.6f, 0.6f};
        engine.CreateGameObject("LineObj", &g).AddComponent<engine::SpriteRenderer>().size = {12.8f, 0.15f};
        rail = &g.AddComponent<zuli::MissileRail>();
        rail->Course = &course;
    }
    int frame = 0;
    auto step = [&] {
        // 160 frames of 0.02 s are 3.2 s, just longer than the 3 s warning, so each round has
        // ended before the next begins. Frame 0 starts the first round, with the rails at heights
        // -4 to 3.
        if (frame % 160 == 0)
            for (int i = 0; i < 8; ++i) rails[i]->SetMissileFix(nullptr, {8, static_cast<float>(i) - 4, 0}, 0, &owner);
        engine.Step(0.02f);
        ++frame;
    };
    // 400 warm-up frames cover the starts at frames 0, 160 and 320, so restarting has happened
    // before allocations are counted.
    bench::MeasureFrames(state, step, 400);
}
BENCHMARK(BM_RailWarnings);

// Sixteen coins with pooled looks and sparkles: each frame one is collected (its sparkle
// plays), one released and loaded again.
void BM_CoinEffects(benchmark::State& state) {
    engine::Engine engine;
    Course course;
    engine::GameObject& holder = engine.CreateGameObject("Templates");
    // The inactive holder keeps the templates below it from drawing or playing in the scene
    // themselves.
    holder.SetActive(false);
    engine::GameObject& look = engine.CreateGameObject("Prefab/Coin/Coin_Gold", &holder);
    engine.CreateGameObject("Body", &look).AddComponent<engine::SpriteRenderer>().size = {0.6f, 0.6f};
    engine::GameObject& sparkle = engine.CreateGameObject("Prefab/Effect/Coin_S", &holder);
    auto& particles = sparkle.AddComponent<engine::ParticleSystem>();
    // One burst emits for 0.3 s at 50 a second, about 15 particles, which stays under the cap of
    // 24.
    particles.loop = false;
    particles.duration = 0.3f;
    particles.rateOverTime = 50;
    particles.maxParticles = 24;
    particles.startLifetime = 0.5f;
    zuli::InstanceManager& pool = zuli::InstanceManager::Instance();
    pool.SetResourceLoader([&](std::string_view path) -> engine::GameObject* {
        return path == "Prefab/Effect/Coin_S" ? &sparkle : &look;
    });
    // The coins store the address of this function object, so it must be a named local that lasts
    // through the measured frames, not a temporary.
    const zuli::BaseObj::LookSource looks = [&pool](std::string_view path) { return pool.GetFromResources(path); };
    zuli::CoinObj* coins[16];
    for (int i = 0; i < 16; ++i) {
        auto& coin = engine.CreateGameObject("Coin").AddComponent<zuli::CoinObj>();
        coin.Course = &course;
        coin.Looks = &looks;
        coin.LoadCoinActor(42, {static_cast<float>(i), 0, 0}, 0.6f, 0, 0, "Prefab/Coin/Coin_Gold");
        coins[i] = &coin;
    }
    int frame = 0;
    auto step = [&] {
        zuli::CoinObj& played = *coins[frame % 16];
        if (played.EnemyEffect) played.EnemyEffect->HitPlayEffect();
        // Half a round ahead of the played coin: coin 8 is played at frame 8 and released at frame
        // 16. That is 0.16 s later, within the sparkle's 0.3 s of emission, so effects are given
        // back while still running.
        zuli::CoinObj& reused = *coins[(frame + 8) % 16];
        reused.Release();
        // Switched on between release and load, so the coin is active whatever state the release
        // left it in.
        reused.gameObject().SetActive(true);
        reused.LoadCoinActor(42, {static_cast<float>(frame % 16), 0, 0}, 0.6f, 0, 0, "Prefab/Coin/Coin_Gold");
        engine.Step(0.02f);
        ++frame;
    };
    bench::MeasureFrames(state, step, 200);
}
BENCHMARK(BM_CoinEffects);

}  // namespace

BENCHMARK_MAIN();
