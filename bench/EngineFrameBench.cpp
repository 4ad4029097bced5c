// One engine frame of a busy scene: 1,000 objects with an Update, 200 running routines,
// 200 tweens and 100 physics bodies resting in triggers, stepped at 1/60 s.
//
//   engine_bench --benchmark_filter=EngineFrame
//
// Reports the time per frame and `allocs_per_frame`, the heap allocations counted by the
// shared counting malloc family while the measured frames run (the scene is warmed up first).

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

constexpr float kFrameTime = 1.0f / 60;

// A typical per-frame behaviour: drifts its object a little.
struct Drifter : Component {
    float phase = 0;
    void Update() override {
        phase += engine().time().deltaTime();
        if (phase > 1) phase -= 1;
        Vector3 p = transform().localPosition();
        p.x = phase;
        transform().SetLocalPosition(p);
    }
};

struct Blinker : Component {
    int blinks = 0;
    Routine Blink() {
        for (;;) {
            co_await WaitSeconds(0.1f);
            ++blinks;
            co_await NextFrame();
        }
    }
};

struct ContactCounter : Component {
    int stays = 0;
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};

struct BusyScene {
    Engine engine;

    BusyScene() {
        for (int i = 0; i < 1000; ++i) engine.CreateGameObject("drifter").AddComponent<Drifter>();
        for (int i = 0; i < 200; ++i) {
            auto& b = engine.CreateGameObject("blinker").AddComponent<Blinker>();
            b.StartRoutine(b.Blink());
        }
        AddTweens(engine);
        for (int i = 0; i < 100; ++i) {
            const float x = static_cast<float>(i % 10) * 3;
            const float y = static_cast<float>(i / 10) * 3;
            GameObject& trigger = engine.CreateGameObject("trigger");
            trigger.transform().SetPosition({x, y, 0});
            auto& box = trigger.AddComponent<BoxCollider2D>();
            box.SetSize({2, 2});
            box.SetIsTrigger(true);

            GameObject& body = engine.CreateGameObject("body");
            body.transform().SetPosition({x, y, 0});
            auto& rb = body.AddComponent<Rigidbody2D>();
            rb.SetGravityScale(0);
            body.AddComponent<CircleCollider2D>().SetRadius(0.4f);
            body.AddComponent<ContactCounter>();
        }
        for (int i = 0; i < 120; ++i) engine.Step(kFrameTime);
    }

    static void AddTweens(Engine& engine);
};

void BusyScene::AddTweens(Engine& engine) {
    // The first roots are the drifters; each of 200 breathes its scale without end.
    for (int i = 0; i < 200; ++i) {
        Transform& t = engine.roots()[static_cast<size_t>(i)]->transform();
        engine.tweens()
            .Scale(t, 1.0f + 0.001f * static_cast<float>(i), 0.5f + 0.005f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
}

void EngineFrame(benchmark::State& state) {
    BusyScene scene;
    long long frames = 0;
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        scene.engine.Step(kFrameTime);
        ++frames;
    }
    const long long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["physics_bodies"] = 100;
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
