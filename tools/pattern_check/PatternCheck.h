#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/TableManager.h"
#include "tools/pattern_check/CourseObstacles.h"
#include "tools/pattern_check/PatternContent.h"
#include "tools/pattern_check/PatternSearch.h"
#include "tools/pattern_check/PlayerFlight.h"

namespace zuli::patterns {

// Everything the search needs besides the pattern rows.
struct CheckSetup {
    CourseGrid grid;
    Arena arena;
    PlayerBody player;
    CourseRun run;
    float variableMoveDownSpeed = 0;
    std::map<int, ObstacleLook> looks;
    SearchGrid search;
};

// The setup for a play area of the given bottom and height (the game screen's, 7.2 high
// around 0 by default) at the top speed of the speed table: the fastest stage's `speed`,
// and, for a stage id above 2, the rise and fall speeds that grow with it.
std::optional<CheckSetup> MakeSetup(const TableManager& tables, const PatternSource& source, std::string& error,
                                    double bottom = -3.6, double height = 7.2);

struct PatternVerdict {
    int pattern = 0;
    bool passed = false;
    int level = 0;            // the level id it was checked in; 0 when no level draws it
    int column = 0, slot = 0;  // where every path was blocked
    bool undecided = false;    // the search gave up: neither a way nor a block
    size_t states = 0;
};

// Where each level stands in a run: levels follow each other from distance 0 as the spawn
// director looks them up, each level row once.
std::vector<std::pair<const obstacle_levelRow*, PatternLevel>> RunLevels(const obstacle_levelList& levels);

// Every pattern of the pattern table, in table order, searched in every level that can draw it
// (a pattern no level draws as if it began the run); blocked when one of them has no way.
std::vector<PatternVerdict> CheckPatterns(const TableManager& tables, const CheckSetup& setup);
// One pattern in one level.
PatternVerdict CheckPattern(int pattern, const obstacle_patternList::Pattern& rows, const PatternLevel& level,
                            const CheckSetup& setup);

struct PatternReport {
    std::string error;  // content that could not be read; no verdicts then
    std::vector<PatternVerdict> verdicts;
    bool Ok() const;
    // "pattern 12 ok", "pattern 12 blocked at cell (column 34, slot 5)" or "pattern 12
    // undecided after 40000000 states" per pattern.
    std::vector<std::string> Lines() const;
    std::string Summary() const;
};

// Loads the tables and templates of the source and checks every pattern.
PatternReport CheckSource(const PatternSource& source);

}  // namespace zuli::patterns
