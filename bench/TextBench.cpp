// What a label costs: unchanged, when a counter changes (layout only, and layout with
// rasterising), and a wrapped paragraph per language.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLabelCache.h"
#include "engine/text/TextLayout.h"

namespace {

using namespace engine;

// Built on the first call and shared by the benchmarks here, so the system fonts are added once.
// It is never deleted, so references to it stay valid until the program ends.
FontLibrary& Fonts() {
    static FontLibrary* fonts = [] {
        auto* f = new FontLibrary();
        AddSystemFonts(*f);
        return f;
    }();
    return *fonts;
}

// The request is built once, outside the timed loop. Only the first Update meets new text; the
// later ones get an identical request.
void BM_UnchangedLabel(benchmark::State& state) {
    auto renderer = CreateOffscreenRenderer(320, 100);
    TextLabelCache label(Fonts(), *renderer);
    const TextLabelRequest request{"Score <b>12,345</b>", TextStyle{}, TextLayoutSettings{}, "en"};
    for (auto _ : state) benchmark::DoNotOptimize(label.Update(request));
}
BENCHMARK(BM_UnchangedLabel);

// A score counter that changes every frame; range(0): 1 draws pixels, 0 lays out only.
void BM_CounterLabel(benchmark::State& state) {
    auto renderer = state.range(0) ? CreateOffscreenRenderer(320, 100) : CreateHeadlessRenderer(320, 100);
    TextLabelCache label(Fonts(), *renderer);
    std::string text;
    int score = 0;
    for (auto _ : state) {
        // The text reads "Score 17", then "Score 34", so no request repeats the one before it.
        // Building the string is part of the measured time.
        text = "Score " + std::to_string(score += 17);
        benchmark::DoNotOptimize(label.Update({text, TextStyle{}, TextLayoutSettings{.outline = 2}, "en"}));
    }
}
BENCHMARK(BM_CounterLabel)->Arg(0)->Arg(1);

void BM_WrapParagraph(benchmark::State& state) {
    static const char* const kTexts[][2] = {
        {"en", "Hold to rise and let go to sink. Collect coins to fill the fever gauge, rescue your friends "
               "and reach the goal before the clock runs out. Every hit costs seconds!"},
        {"jp", "長押しで浮上、離すと沈みます。コインを集めてフィーバーゲージをためよう。時間切れになる前に"
               "仲間を助けてゴールを目指そう。ぶつかると時間が減ります！"},
        {"hi", "ऊपर जाने के लिए दबाए रखें और नीचे जाने के लिए छोड़ दें। फ़ीवर गेज भरने के लिए सिक्के इकट्ठा करें "
               "और समय खत्म होने से पहले अपने दोस्तों को बचाएँ।"},
    };
    // The argument is a row index, so the range registered below must stay within this table.
    const auto& [language, text] = kTexts[state.range(0)];
    TextLayout layout(Fonts());
    TextLayoutResult result;
    // Parsed once before the loop: the timing covers the font chain lookup and the layout, not the
    // markup.
    const auto spans = ParseRichText(text, TextStyle{});
    for (auto _ : state) {
        layout.Build(spans, Fonts().Chain(language), {.maxWidth = 400}, result);
        benchmark::DoNotOptimize(result.lines.size());
    }
    state.SetLabel(language);
}
// Both ends are included, giving rows 0, 1 and 2; a row added to the table needs a higher upper
// bound.
BENCHMARK(BM_WrapParagraph)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
