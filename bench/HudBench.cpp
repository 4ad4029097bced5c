// A HUD-like page drawn through the off-screen backend at 1280 x 720: 150 images and 40
// labels, 20 of which change every frame (scores, timers, counters).
//
//   hud_bench
//
// `allocs_per_frame` counts heap allocations while the measured frames run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LabelTextDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"

namespace {

using namespace engine;

// Times a UI page that is drawn without a window. Images come from SVG text held in memory, so the
// page needs no art files, and a text drawer over the system fonts makes the labels. The setup
// joins engine, renderer and UI pass, fills the page, then runs ten frames before the allocation
// count is read. After that each frame sets new label texts and steps the engine, which is also
// what sets off the drawing.
class HudArt : public AssetSource {
public:
    std::optional<std::vector<uint8_t>> Read(std::string_view path) const override {
        static const std::string icon =
            "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
            "<circle cx='32' cy='32' r='30' fill='#ffcc00' stroke='#aa6600' stroke-width='4'/></svg>";
        static const std::string panel =
            "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' viewBox='0 0 48 48'>"
            "<rect x='1' y='1' width='46' height='46' rx='12' fill='#ffffff'/></svg>";
        // Any path but panel.svg gets the icon, so a read never comes back empty.
        const std::string& svg = path == "panel.svg" ? panel : icon;
        return std::vector<uint8_t>(svg.begin(), svg.end());
    }
};

// Anchors and pivot sit at the parent's top left corner, so x and y count right and down from
// there. The UI's y axis points up, hence the sign change: a y of 88 is stored as -88.
RectTransform& Place(Engine& engine, GameObject& parent, float x, float y, float w, float h) {
    GameObject& g = engine.CreateGameObject("Part", &parent);
    auto& rt = g.AddComponent<RectTransform>();
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({w, h});
    rt.SetAnchoredPosition({x, -y});
    return rt;
}

void HudFrame(benchmark::State& state) {
    const int changingLabels = static_cast<int>(state.range(0));
    HudArt art;
    Engine engine;
    // The engine is given a pointer to a local; declaring art first means it is destroyed after
    // the engine.
    engine.SetAssets(&art);
    FontLibrary fonts;
    if (!AddSystemFonts(fonts)) {
        state.SkipWithError(fonts.lastError().c_str());
        return;
    }
    auto renderer = CreateOffscreenRenderer(1280, 720);
    if (!renderer) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    auto render = std::make_unique<RenderSystem>(engine, std::move(renderer));
    LabelTextDrawer text(fonts);
    UiRenderPass pass(engine);
    pass.SetTextDrawer(&text);
    pass.AttachTo(*render);

    GameObject& root = engine.CreateGameObject("Hud");
    root.AddComponent<Canvas>();
    for (int i = 0; i < 150; ++i) {
        const bool panel = i % 5 == 0;
        // One image in five is a 96 by 57.6 panel; the rest are square icons of 32, 40, 48 or 56,
        // laid out 15 to a row.
        const float size = panel ? 96.0f : 32.0f + static_cast<float>(i % 4) * 8;
        RectTransform& rt = Place(engine, root, static_cast<float>(20 + (i % 15) * 82),
                                  static_cast<float>(20 + (i / 15) * 68), size, size * (panel ? 0.6f : 1.0f));
        auto& image = rt.gameObject().AddComponent<Image>();
        image.SetSpritePath(panel ? "panel.svg" : "icon.svg");
        if (panel) {
            image.SetType(ImageType::Sliced);
            image.SetBorder(12, 12, 12, 12);
        }
        // Runs after the panel case and replaces its type: images 0, 35, 70, 105 and 140 are
        // panels that end up Filled rather than Sliced.
        if (i % 7 == 0) {
            image.SetType(ImageType::Filled);
            image.SetFillMethod(ImageFillMethod::Radial360);
            image.SetFillAmount(0.6f);
        }
    }
    std::vector<Text*> changing;
    changing.reserve(20);
    for (int i = 0; i < 40; ++i) {
        RectTransform& rt = Place(engine, root, static_cast<float>(20 + (i % 4) * 310),
                                  static_cast<float>(560 + (i / 4) * 15), 300, 28);
        auto& label = rt.gameObject().AddComponent<Text>();
        label.SetFontSize(i % 2 ? 22 : 18);
        // Labels that stay still carry bold and colour tags; with a benchmark argument of 0 all 40
        // are of this kind and changing stays empty.
        label.SetText(i < changingLabels ? "0" : "<b>Score</b> <color=#FFD166>best</color>");
        if (i < changingLabels) changing.push_back(&label);
    }

    char buffer[32];
    int frame = 0;
    auto step = [&] {
        ++frame;
        for (size_t i = 0; i < changing.size(); ++i) {
            // Formatting into a stack buffer adds no heap allocation of its own to the count. Each
            // label's number grows by 7 a frame, so its text is new each time: the label at index
            // 2 shows 33, then 40.
            const int n = std::snprintf(buffer, sizeof buffer, "%d", frame * 7 + static_cast<int>(i) * 13);
            changing[i]->SetText(std::string_view(buffer, static_cast<size_t>(n)));
        }
        engine.Step(1.0f / 60);
    };
    for (int i = 0; i < 10; ++i) step();  // art rasterised, label pictures made
    const long long before = bench::AllocationCount();
    for (auto _ : state) step();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.counters["graphics"] = pass.graphicsDrawn();
    text.Clear();
}
// The page as the HUD draws it (20 labels changing), and with every label still, which shows
// what the text pictures cost.
BENCHMARK(HudFrame)->Arg(20)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
