// The content checks every start runs (app/StartCheck), on the shipped tables: they must stay
// well under 20 ms so a start never waits on them noticeably.
// BM_StartCheckTables: the stray-quote scan and the row and cross-reference checks.
// BM_StartCheckBundles: opening and checking every payload of the shipped bundles the check
// covers (all but the fonts and the sounds).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/StartCheck.h"
#include "game/frame/bundles/AssetBundle.h"
#include "game/content/ContentSource.h"

namespace {

void BM_StartCheckTables(benchmark::State& state) {
    const zuli::content::ContentSource source = zuli::content::FolderContent(ZULI_SOURCE_DIR "/content");
    zuli::TableManager tables;
    zuli::app::TableTexts texts;
    tables.Load([&](const std::string& path) {
        auto text = source.tables(path);
        if (text) texts.emplace_back(path.substr(7, path.size() - 11), *text);  // "Tables/x.txt" -> "x"
        return text;
    });
    size_t findings = 0;
    for (auto _ : state) findings += zuli::app::CheckStartTables(tables, texts).size();
    if (findings) state.SkipWithError("the shipped content has findings");
}
BENCHMARK(BM_StartCheckTables)->Unit(benchmark::kMillisecond);

void BM_StartCheckBundles(benchmark::State& state) {
    const std::filesystem::path folder = zuli::content::DefaultBundleFolder();
    for (auto _ : state) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".bundle" || entry.file_size() > (size_t{2} << 20)) continue;
            std::string error;
            const auto bundle = zuli::AssetBundle::Load(entry.path(), error);
            if (!bundle || !bundle->VerifyAll(error)) state.SkipWithError(error.c_str());
        }
    }
}
BENCHMARK(BM_StartCheckBundles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
