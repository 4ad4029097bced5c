// Table text parsing and loading throughput on generated 10 MB tables.
//
//   data_bench                       run the benchmarks (bytes per second = table text read)
//   data_bench --write-tables=DIR    write obstacle_pattern.txt and localstring.txt to DIR and
//                                    exit, for comparing other CSV readers on the same text

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "game/data/CSVParser.h"
#include "game/data/localstringList.h"
#include "game/data/obstacle_patternList.h"

namespace {

// Builds two table texts of about 10 MB in memory and times two things on each: splitting it into
// CSV records, and filling a row list from it. Each text is made once, on first use and ahead of
// the timed loop, and is then shared by the parse and load benchmarks, so both timings rest on the
// same bytes. The generators start from fixed seeds, which keeps the texts the same from run to
// run. With the write flag, main saves those texts to disk and leaves before the benchmark library
// starts.
constexpr size_t kTableBytes = 10 * 1024 * 1024;

// Course patterns as a designer's sheet exports them: CR LF line ends, each pattern's rows
// together with rising distances, mostly empty slots.
std::string MakeObstaclePatternText() {
    engine::Random random(12345);
    const int types[] = {1, 2, 3, 5, 8, 13, 40, 40, 40, 41, 42, 50, 52, 54, 91, 93};
    std::string text;
    text.reserve(kTableBytes + 256);
    int id = 1;
    // The size is tested only between patterns, so the last one is complete and the text ends
    // slightly past kTableBytes. Ids run on across patterns, while distance starts again at 0 in
    // each.
    for (int pattern = 1; text.size() < kTableBytes; ++pattern) {
        const int rows = 10 + random.Range(0, 50);
        int distance = 0;
        for (int r = 0; r < rows; ++r, ++id) {
            distance += random.Range(0, 4);
            text += std::to_string(id);
            text += ',';
            text += std::to_string(pattern);
            text += ',';
            text += std::to_string(distance);
            for (int slot = 0; slot < 12; ++slot) {
                text += ',';
                const int roll = random.Range(0, 10);
                // Rolls 0 to 2 write a type, 3 writes an explicit 0 and 4 to 9 leave the cell
                // empty. The bound 16 must match the length of types; the repeated 40 makes that
                // value come up more often.
                if (roll < 3) text += std::to_string(types[random.Range(0, 16)]);
                else if (roll == 3) text += '0';
            }
            text += ',';
            text += random.Range(0, 8) == 0 ? std::to_string(random.Range(1, 60)) : "0";
            text += "\r\n";
        }
    }
    return text;
}

// Localised texts: quoted cells with commas, doubled quotes and UTF-8.
std::string MakeLocalStringText() {
    const char* words[] = {"Coin", "\xEC\xBD\x94\xEC\x9D\xB8", "M\xC3\xBCnze", "\xE3\x82\xB3\xE3\x82\xA4\xE3\x83\xB3",
                           "moneda", "pi\xC3\xA8" "ce", "\"Dash\"", "go, go"};
    engine::Random random(777);
    std::string text;
    text.reserve(kTableBytes + 1024);
    for (int id = 1; text.size() < kTableBytes; ++id) {
        text += "text_key_" + std::to_string(id);
        for (int column = 0; column < 13; ++column) {
            text += ",\"";
            const int count = 1 + random.Range(0, 4);
            for (int w = 0; w < count; ++w) {
                if (w) text += ' ';
                for (const char* c = words[random.Range(0, 8)]; *c; ++c) {
                    // A quote inside a quoted cell is doubled, so "Dash" with its quotes is
                    // written as ""Dash"". The comma in go, go needs no such care because the cell
                    // is quoted.
                    if (*c == '"') text += '"';
                    text += *c;
                }
            }
            text += '"';
        }
        text += '\n';
    }
    return text;
}

const std::string& ObstaclePatternText() {
    static const std::string text = MakeObstaclePatternText();
    return text;
}

const std::string& LocalStringText() {
    static const std::string text = MakeLocalStringText();
    return text;
}

void ParseRecords(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        size_t fields = 0;
        // Adding up the field counts makes the result depend on each record, and DoNotOptimize
        // then keeps the work from being dropped as unused.
        for (const zuli::CSVRecord& record : zuli::CSVParser::Parse(text)) fields += record.size();
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_ParseObstaclePattern(benchmark::State& state) { ParseRecords(state, ObstaclePatternText()); }
void BM_ParseLocalString(benchmark::State& state) { ParseRecords(state, LocalStringText()); }

template <class List>
void LoadTable(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // A fresh list per pass means SetRow starts from an empty one each time; making and
        // destroying it is part of the measured time.
        List list;
        const zuli::TableResult result = list.SetRow(text);
        if (!result) state.SkipWithError(result.Error().c_str());
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_LoadObstaclePattern(benchmark::State& state) {
    LoadTable<zuli::obstacle_patternList>(state, ObstaclePatternText());
}
void BM_LoadLocalString(benchmark::State& state) { LoadTable<zuli::localstringList>(state, LocalStringText()); }

BENCHMARK(BM_ParseObstaclePattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadObstaclePattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLocalString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLocalString)->Unit(benchmark::kMillisecond);

bool WriteFile(const std::string& path, const std::string& text) {
    // Binary mode keeps the CR LF and LF line ends as generated, even on platforms that translate
    // them in text mode.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kWriteFlag = "--write-tables=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // substr clamps its length, so an argument shorter than the flag just fails to match. This
        // scan runs ahead of Initialize, as ReportUnrecognizedArguments would refuse the flag.
        if (arg.substr(0, kWriteFlag.size()) != kWriteFlag) continue;
        const std::string dir(arg.substr(kWriteFlag.size()));
        if (!WriteFile(dir + "/obstacle_pattern.txt", ObstaclePatternText()) ||
            !WriteFile(dir + "/localstring.txt", LocalStringText())) {
            std::fprintf(stderr, "data_bench: cannot write the tables to %s\n", dir.c_str());
            return 1;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
