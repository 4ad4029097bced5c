/*
 * Decides for each obstacle pattern whether the player can get through it at the top speed of the
 * speed table. CheckSource loads the tables, has MakeSetup turn tables and templates into one
 * CheckSetup, and hands both to CheckPatterns. That function takes the level positions from
 * RunLevels and calls CheckPattern, which places the obstacles and runs the path search. A failure
 * while loading or setting up ends in PatternReport::error with no verdicts, and the report's
 * methods turn either outcome into text.
 */
#include "tools/pattern_check/PatternCheck.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zuli::patterns {

namespace {

constexpr const char* kPlayerTemplate = "Prefab/Player/ZuliRuvo2";

// Chunks the spawn director loads for a level: one more each time until the loaded size
// reaches the level's length.
int ChunkCount(int length) {
    // There is at least one chunk, and an exact multiple needs no extra one: lengths 0 and 100
    // give 1, 101 gives 2, 250 gives 3.
    int chunks = 1;
    while (chunks * kLoadObstacleSize < length) ++chunks;
    return chunks;
}

}  // namespace

std::optional<CheckSetup> MakeSetup(const TableManager& tables, const PatternSource& source, std::string& error,
                                    double bottom, double height) {
    CheckSetup setup;
    // The director's cell is a float: 7.2f / 12 is a hair under 0.6, which moves its chunk loads.
    setup.grid = {static_cast<double>(static_cast<float>(height) / 12.0f), bottom};
    setup.arena = {bottom, bottom + height};
    const std::optional<std::string> player = source.templates ? source.templates(kPlayerTemplate) : std::nullopt;
    if (!player) {
        error = std::string("no character template ") + kPlayerTemplate;
        return std::nullopt;
    }
    std::string why;
    // Values the template leaves out keep what setup.player already holds.
    if (!ReadPlayerTemplate(*player, setup.player, why)) {
        error = std::string(kPlayerTemplate) + ": " + why;
        return std::nullopt;
    }
    // On equal speeds the first row stays, since only a greater speed replaces it. This matters
    // below, where the row's id decides whether variableMoveDownSpeed is set.
    const speedRow* fastest = nullptr;
    for (const auto& [id, row] : tables.speedlist.Data)
        if (!fastest || row.speed > fastest->speed) fastest = &row;
    if (!fastest || fastest->speed <= 0) {
        error = "the speed table has no stage with a speed above 0";
        return std::nullopt;
    }
    setup.run.speed = fastest->speed;
    // For ids up to 2 the value stays 0. Above that, a factor of 0.5 at speed 8 gives 4.
    if (fastest->id > 2) setup.variableMoveDownSpeed = setup.player.MoveDownSpeedFactor * fastest->speed;
    // One unreadable look ends the whole setup, even if no pattern uses that obstacle. A look
    // without a capsule is no error here; PlaceObstacles leaves it out later.
    for (const auto& [type, path] : ObstacleLookPaths(tables)) {
        const std::optional<std::string> text = source.templates ? source.templates(path) : std::nullopt;
        if (!text) {
            error = "obstacle " + std::to_string(type) + ": no template " + path;
            return std::nullopt;
        }
        std::optional<ObstacleLook> look = ReadObstacleLook(*text, why);
        if (!look) {
            error = path + ": " + why;
            return std::nullopt;
        }
        setup.looks[type] = *look;
    }
    return setup;
}

// Each level starts where the one before ends. With lengths 250 and 300, the first gets base 0,
// first chunk 0 and 3 chunks, the second base 250, first chunk 3 and 3 chunks, and the next lookup
// is at 550. The walk ends when the lookup finds no row or returns one already seen, which also
// stops it at a row of length 0. The row pointers come from the level list, so the list must
// outlive the result.
std::vector<std::pair<const obstacle_levelRow*, PatternLevel>> RunLevels(const obstacle_levelList& levels) {
    std::vector<std::pair<const obstacle_levelRow*, PatternLevel>> out;
    std::set<int> seen;
    double distance = 0;
    int chunk = 0;
    while (const obstacle_levelRow* row = levels.GetPatternData(static_cast<int>(std::trunc(distance)))) {
        if (!seen.insert(row->id).second) break;
        const int chunks = ChunkCount(row->distance_max);
        out.push_back({row, PatternLevel{distance, chunk, chunks}});
        chunk += chunks;
        distance += row->distance_max;
    }
    return out;
}

PatternVerdict CheckPattern(int pattern, const obstacle_patternList::Pattern& rows, const PatternLevel& level,
                            const CheckSetup& setup) {
    PatternVerdict verdict;
    verdict.pattern = pattern;
    const std::vector<CourseObstacle> obstacles = PlaceObstacles(rows, level, setup.grid, setup.run, setup.looks);
    const PlayerFlight flight(setup.player, setup.arena, setup.variableMoveDownSpeed);
    // The level's base is in cells, so it is scaled to world units: base 250 with a cell of 0.6
    // gives 150.
    const SearchResult found = SearchPath(obstacles, flight, setup.run, setup.grid.cell * level.base, setup.search);
    verdict.passed = found.passed;
    verdict.undecided = found.undecided;
    verdict.states = found.states;
    // Column and slot stay 0 for a passed or undecided pattern, so they mean something only when
    // it is blocked.
    if (found.blockedBy && !found.undecided) {
        verdict.column = found.blockedBy->column;
        verdict.slot = found.blockedBy->slot;
    }
    return verdict;
}

std::vector<PatternVerdict> CheckPatterns(const TableManager& tables, const CheckSetup& setup) {
    const auto levels = RunLevels(tables.obstacleLevelList);
    std::vector<PatternVerdict> out;
    for (const auto& [pattern, rows] : tables.obstaclePatternList.DicData) {
        std::optional<PatternVerdict> verdict;
        size_t states = 0;
        for (const auto& [row, level] : levels) {
            const auto& rates = row->obstacleRate.Rate;
            // Being listed in the level's rates is enough for a search; only the pattern index is
            // compared.
            if (std::none_of(rates.begin(), rates.end(), [&](const RateData& r) { return r.PatternIdx == pattern; }))
                continue;
            PatternVerdict v = CheckPattern(pattern, rows, level, setup);
            v.level = row->id;
            states += v.states;
            // The first pass is kept until a level fails, and that failure ends the loop. An
            // undecided search counts as a failure here, because its passed flag is false.
            if (!verdict || (verdict->passed && !v.passed)) verdict = v;
            if (!v.passed) break;
        }
        // The count covers all levels searched, not just the one reported: a pass with 1000 states
        // and then a block with 400 give 1400.
        if (verdict) verdict->states = states;
        if (!verdict) {
            int longest = 0;
            for (const obstacle_patternRow& row : rows) longest = std::max(longest, row.distance);
            // The chunks must reach the farthest row, as PlaceObstacles drops rows beyond them: a
            // longest distance of 230 needs 3 chunks. The verdict's level stays 0.
            verdict = CheckPattern(pattern, rows, PatternLevel{0, 0, ChunkCount(longest)}, setup);
        }
        out.push_back(*verdict);
    }
    return out;
}

bool PatternReport::Ok() const {
    // An undecided pattern makes the report fail just as a blocked one does.
    return error.empty() && std::all_of(verdicts.begin(), verdicts.end(), [](const PatternVerdict& v) { return v.passed; });
}

std::vector<std::string> PatternReport::Lines() const {
    std::vector<std::string> lines;
    if (!error.empty()) lines.push_back("pattern check: " + error);
    for (const PatternVerdict& v : verdicts) {
        std::string line = "pattern " + std::to_string(v.pattern);
        if (v.passed) line += " ok";
        else if (v.undecided) line += " undecided after " + std::to_string(v.states) + " states";
        else
            line += " blocked at cell (column " + std::to_string(v.column) + ", slot " + std::to_string(v.slot) + ")";
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string PatternReport::Summary() const {
    if (!error.empty()) return "Pattern check FAILED: the content could not be read.";
    // Blocked and undecided exclude each other, so their sum is the number of patterns that did
    // not pass. With 20 patterns, 2 blocked and 1 undecided, the text says 2 of 20 are blocked, 1
    // undecided.
    const auto blocked = std::count_if(verdicts.begin(), verdicts.end(),
                                       [](const PatternVerdict& v) { return !v.passed && !v.undecided; });
    const auto undecided = std::count_if(verdicts.begin(), verdicts.end(), [](const PatternVerdict& v) { return v.undecided; });
    if (blocked + undecided == 0)
        return "Pattern check passed: " + std::to_string(verdicts.size()) + " patterns have a way through.";
    std::string summary = "Pattern check FAILED: " + std::to_string(blocked) + " of " + std::to_string(verdicts.size()) +
                          " patterns are blocked";
    if (undecided > 0) summary += ", " + std::to_string(undecided) + " undecided";
    return summary + ".";
}

PatternReport CheckSource(const PatternSource& source) {
    PatternReport report;
    TableManager tables;
    if (!tables.Load(source.tables)) {
        report.error = "the tables of " + source.description + " do not load: " + tables.LastError();
        return report;
    }
    std::optional<CheckSetup> setup = MakeSetup(tables, source, report.error);
    if (!setup) return report;
    // The level pointers used inside refer to the local tables, but the verdicts hold plain
    // values, so the report can outlive them.
    report.verdicts = CheckPatterns(tables, *setup);
    return report;
}

}  // namespace zuli::patterns
