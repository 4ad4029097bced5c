#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "tools/pattern_check/CourseObstacles.h"
#include "tools/pattern_check/PlayerFlight.h"

namespace zuli::patterns {

// How finely states count as the same: two states of one step whose heights and speeds fall
// into one bin are searched once. Every path found is flown exactly; the bins only prune.
struct SearchGrid {
    double height = 0.01;  // world units
    double speed = 0.05;   // world units per second
    // States searched before the search gives up undecided (0: no limit); a way is found in
    // far fewer, and the shipped blocks need a few million at most.
    size_t maxStates = 40'000'000;
};

struct SearchResult {
    bool passed = false;
    // Without a way: the obstacle that stopped the paths that came farthest.
    std::optional<CourseObstacle> blockedBy;
    double farthestDistance = 0;  // run distance the farthest path reached
    size_t states = 0;            // states searched
    bool undecided = false;       // stopped at SearchGrid::maxStates without a way or a block
};

// Searches hold and release, one decision each physics step, from the player at rest on the
// floor when the run is at startDistance until every obstacle has passed behind the player.
// The course runs at run.speed from the start of the run, frame by frame (CourseRun).
SearchResult SearchPath(const std::vector<CourseObstacle>& obstacles, const PlayerFlight& flight,
                        const CourseRun& run, double startDistance, const SearchGrid& grid = {});

}  // namespace zuli::patterns
