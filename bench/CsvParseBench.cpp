// Table text reading speed on a generated 10 MB text of each kind the game ships: localised
// texts (plain and quoted cells, commas, doubled quotes, line breaks inside quotes, UTF-8) and
// course patterns (short integer cells, many of them empty).
//
//   csv_bench                    run the benchmarks; MB/s counts the table text read
//   csv_bench --write-text=DIR   write texts.csv and patterns.csv to DIR and exit, so that
//                                tools/python/bench_csv_python.py reads the very same text
//
// Side by side with Python's csv module, on a release build:
//   tools/python/bench_csv_python.py DIR --repeat 3 --ours <build>/bench/csv_bench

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

constexpr size_t kTextBytes = 10 * 1024 * 1024;

// A cell of a localised text the way a spreadsheet exports it: quoted only when it must be.
void AppendTextCell(std::string& text, engine::Random& random) {
    static const char* const kWords[] = {
        "Coin",   "Dash",  "\xEC\xBD\x94\xEC\x9D\xB8",  "M\xC3\xBCnze", "\xE3\x82\xB3\xE3\x82\xA4\xE3\x83\xB3",
        "moneda", "{0}",   "\xD0\x9C\xD0\xBE\xD0\xBD", "bonus",        "\xE9\x87\x91\xE5\xB8\x81",
    };
    std::string cell;
    const int words = 1 + random.Range(0, 6);
    for (int w = 0; w < words; ++w) {
        if (w) cell += ' ';
        cell += kWords[random.Range(0, 10)];
    }
    switch (random.Range(0, 8)) {
        case 0: cell += ", go!"; break;                    // a comma: must be quoted
        case 1: cell = "\"" + cell + "\" now"; break;      // quotes: doubled inside a quoted cell
        case 2: cell += "\nsecond line"; break;            // a line break inside the cell
        case 3: cell.clear(); break;                       // not translated yet
        default: break;
    }
    if (cell.find_first_of(",\"\n") == std::string::npos) {
        text += cell;
        return;
    }
    text += '"';
    for (char c : cell) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

std::string MakeTextsTable() {
    engine::Random random(2024);
    std::string text;
    text.reserve(kTextBytes + 4096);
    for (int id = 1; text.size() < kTextBytes; ++id) {
        text += "text_key_" + std::to_string(id);
        for (int column = 0; column < 13; ++column) {
            text += ',';
            AppendTextCell(text, random);
        }
        text += "\r\n";
    }
    return text;
}

std::string MakePatternsTable() {
    engine::Random random(4242);
    const int types[] = {1, 2, 3, 5, 8, 11, 13, 40, 40, 41, 43, 50, 52, 55, 91, 93};
    std::string text;
    text.reserve(kTextBytes + 256);
    int id = 1;
    for (int pattern = 1; text.size() < kTextBytes; ++pattern) {
        const int rows = 20 + random.Range(0, 80);
        int distance = 0;
        for (int r = 0; r < rows; ++r, ++id) {
            distance += 1 + random.Range(0, 3);
            text += std::to_string(id) + ',' + std::to_string(pattern) + ',' + std::to_string(distance);
            for (int slot = 0; slot < 12; ++slot) {
                text += ',';
                const int roll = random.Range(0, 10);
                if (roll < 2) text += std::to_string(types[random.Range(0, 16)]);
                else if (roll < 6) text += '0';
            }
            text += ',';
            text += random.Range(0, 10) == 0 ? std::to_string(1 + random.Range(0, 20)) : "0";
            text += '\n';
        }
    }
    return text;
}

const std::string& TextsTable() {
    static const std::string text = MakeTextsTable();
    return text;
}

const std::string& PatternsTable() {
    static const std::string text = MakePatternsTable();
    return text;
}

void ReportRate(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(bytes) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
}

// Enumerating the records alone, touching every field.
void ParseOnly(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        size_t fields = 0;
        size_t chars = 0;
        for (const zuli::CSVRecord& record : zuli::CSVParser::Parse(text)) {
            fields += record.size();
            for (size_t i = 0; i < record.size(); ++i) chars += record[i].size();
        }
        benchmark::DoNotOptimize(fields);
        benchmark::DoNotOptimize(chars);
    }
    ReportRate(state, text.size());
}

void BM_CsvParse_Texts(benchmark::State& state) { ParseOnly(state, TextsTable()); }
void BM_CsvParse_Patterns(benchmark::State& state) { ParseOnly(state, PatternsTable()); }

// Parsing and storing typed rows, as the table manager does at start-up.
template <class List>
void Load(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        List list;
        const zuli::TableResult result = list.SetRow(text);
        if (!result) {
            state.SkipWithError(result.Error().c_str());
            return;
        }
        benchmark::DoNotOptimize(list);
    }
    ReportRate(state, text.size());
}

void BM_TableLoad_Texts(benchmark::State& state) { Load<zuli::localstringList>(state, TextsTable()); }
void BM_TableLoad_Patterns(benchmark::State& state) { Load<zuli::obstacle_patternList>(state, PatternsTable()); }

BENCHMARK(BM_CsvParse_Texts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvParse_Patterns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLoad_Texts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLoad_Patterns)->Unit(benchmark::kMillisecond);

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kWrite = "--write-text=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, kWrite.size()) != kWrite) continue;
        const std::string dir(arg.substr(kWrite.size()));
        if (!WriteFile(dir + "/texts.csv", TextsTable()) || !WriteFile(dir + "/patterns.csv", PatternsTable())) {
            std::fprintf(stderr, "csv_bench: cannot write to %s\n", dir.c_str());
            return 1;
        }
        std::printf("wrote %s/texts.csv (%zu bytes) and %s/patterns.csv (%zu bytes)\n", dir.c_str(),
                    TextsTable().size(), dir.c_str(), PatternsTable().size());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
