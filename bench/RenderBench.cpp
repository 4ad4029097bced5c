// Drawing costs: a frame of sprites (headless and off-screen), a particle effect's frame and
// the tints taken for drawables below a material.
//
//   render_bench
//
// `allocs_per_frame` counts heap allocations (the shared counting malloc family) while the measured
// frames run, after a warm-up frame; the steady state should make none.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

void ReportAllocations(benchmark::State& state, long long before) {
    const long long n = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(n) / static_cast<double>(state.iterations()));
}

class OneSvg : public AssetSource {
public:
    std::optional<std::vector<uint8_t>> Read(std::string_view) const override {
        static const std::string svg =
            "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
            "<circle cx='32' cy='32' r='30' fill='#ffcc00' stroke='#aa6600' stroke-width='4'/></svg>";
        return std::vector<uint8_t>(svg.begin(), svg.end());
    }
};

// The tint of 200 drawables three levels below a material, as drawing takes it for each one:
// walked up the tree each time (Material::Combined) or from the chain each keeps (kept: 1).
void BM_Tints(benchmark::State& state) {
    Engine engine;
    GameObject& root = engine.CreateGameObject("course");
    root.AddComponent<Material>().color = {1, 1, 1, 0.5f};
    std::vector<GameObject*> leaves;
    std::vector<MaterialChain> chains(200);
    for (int i = 0; i < 200; ++i) {
        GameObject& actor = engine.CreateGameObject("actor", &root);
        GameObject& look = engine.CreateGameObject("look", &actor);
        GameObject& leaf = engine.CreateGameObject("body", &look);
        leaf.AddComponent<SpriteRenderer>("coin.svg");
        leaves.push_back(&leaf);
    }
    const bool kept = state.range(0) != 0;
    float sum = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < leaves.size(); ++i)
            sum += kept ? chains[i].Combined(*leaves[i]).color.a : Material::Combined(*leaves[i]).color.a;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Tints)->ArgName("kept")->Arg(0)->Arg(1);

// A course's worth of sprites over several layers, drawn each frame: sorting, culling, cache
// lookups and the draws themselves.
void DrawSprites(benchmark::State& state, bool offscreen) {
    OneSvg assets;
    Engine engine;
    engine.SetAssets(&assets);
    RenderSystem render(engine, offscreen ? CreateOffscreenRenderer(640, 360) : CreateHeadlessRenderer(1280, 720));
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject& g = engine.CreateGameObject("sprite");
        g.transform().SetPosition({static_cast<float>(i % 40) * 0.4f - 8, static_cast<float>(i / 40) * 0.5f - 3.5f, 0});
        auto& s = g.AddComponent<SpriteRenderer>("coin.svg");
        s.size = {0.6f, 0.6f};
        s.sortingLayer = i % 3;
        s.orderInLayer = (i * 7) % 5;
    }
    render.DrawFrame();
    const long long before = bench::AllocationCount();
    for (auto _ : state) render.DrawFrame();
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_DrawSpritesHeadless(benchmark::State& state) { DrawSprites(state, false); }
void BM_DrawSpritesOffscreen(benchmark::State& state) { DrawSprites(state, true); }
BENCHMARK(BM_DrawSpritesHeadless)->Arg(200)->Arg(1000);
BENCHMARK(BM_DrawSpritesOffscreen)->Arg(200);

// A steady looping effect: emission, ageing and the batch it draws.
void BM_ParticleFrame(benchmark::State& state) {
    Engine engine;
    RenderSystem render(engine, CreateHeadlessRenderer(1280, 720));
    GameObject& g = engine.BuildTree([&]() -> GameObject& {
        GameObject& o = engine.CreateGameObject("effect");
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.rateOverTime = static_cast<float>(state.range(0));
        ps.startLifetime = 1;
        ps.gravityModifier = 0.5f;
        ps.colorOverLifetime = true;
        return o;
    });
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
    const long long before = bench::AllocationCount();
    for (auto _ : state) engine.Step(1.0f / 60);
    ReportAllocations(state, before);
    state.counters["particles"] = g.GetComponent<ParticleSystem>()->particleCount();
}
BENCHMARK(BM_ParticleFrame)->Arg(100)->Arg(900);

}  // namespace

BENCHMARK_MAIN();
