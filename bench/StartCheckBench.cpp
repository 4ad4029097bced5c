// The content checks every start runs (app/StartCheck), on the shipped tables: they must stay
// well under 20 ms so a start never waits on them noticeably.
// BM_StartCheckTables: the stray-quote scan and the row and cross-reference checks.
#include <benchmark/benchmark.h>

#include <string>

#include "app/StartCheck.h"
#include "tools/content_check/ContentSource.h"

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

}  // namespace

BENCHMARK_MAIN();
