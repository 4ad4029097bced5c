#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/rules/RuleOutcome.h"

namespace zuli::server {

// The weekly world ranking. A season's list is ordered by score, best first; equal scores by
// who reached that score first (the time of the result that set it, then the order in which
// results were stored). The list served stops at rank 100.
namespace RankingRules {

constexpr int32_t kTopListSize = 100;

struct Page {
    int32_t start = 1;
    int32_t end = 0;  // inclusive; below start: an empty page
};

// `start`..`end`, 1-based and inclusive; cut at rank 100. A start below 1 or an end below
// the start is bad input.
RuleResult<Page> ClampPage(int64_t start, int64_t end);

// The share of the season's players at or above a rank, rounded up: rank 1 of 30 is 4 %, the
// last is 100 %; 0 without a rank.
int32_t Percent(int64_t rank, int64_t players);

// A settled season of one user: the rank it ended with among `players`.
struct SeasonResult {
    int32_t season = 0;
    int32_t rank = 0;
    int64_t score = 0;
    int32_t costume = 0;
    int64_t players = 0;
};

// The award counters of the record tab, from the settled seasons.
struct Awards {
    int32_t top1 = 0, top2 = 0, top3 = 0, top100 = 0, top1percent = 0;
};
Awards CountAwards(const std::vector<SeasonResult>& results);

// The best settled season: the best rank, then the higher score, then the earlier season.
std::optional<SeasonResult> Best(const std::vector<SeasonResult>& results);

}  // namespace RankingRules

}  // namespace zuli::server
