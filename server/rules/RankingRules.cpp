/*
 * Pure arithmetic on ranks for the weekly ranking: page limits, percentages, award counters and
 * the best season. Nothing is stored or looked up, and a rank of 0 or less means unranked
 * throughout, which gives 0 percent and is skipped in awards and best season.
 */
#include "server/rules/RankingRules.h"

#include <algorithm>

namespace zuli::server::RankingRules {

RuleResult<Page> ClampPage(int64_t start, int64_t end) {
    if (start < 1) return Refuse(RuleError::BadInput, "start must be 1 or more");
    if (end < start) return Refuse(RuleError::BadInput, "end must not be below start");
    Page page;
    // Limited before the narrowing cast, so huge inputs cannot wrap. A request for 150 to 200
    // becomes 101 to 100, the empty page, while 90 to 200 becomes 90 to 100.
    page.start = static_cast<int32_t>(std::min<int64_t>(start, kTopListSize + 1));
    page.end = static_cast<int32_t>(std::min<int64_t>(end, kTopListSize));
    return page;
}

int32_t Percent(int64_t rank, int64_t players) {
    if (rank <= 0 || players <= 0) return 0;
    // Adding players - 1 rounds the division up: rank 2 of 3 gives 202 / 3 = 67. The cap holds
    // when rank exceeds players.
    return static_cast<int32_t>(std::min<int64_t>(100, (rank * 100 + players - 1) / players));
}

Awards CountAwards(const std::vector<SeasonResult>& results) {
    Awards a;
    for (const auto& r : results) {
        if (r.rank <= 0) continue;
        // The counters overlap: a first place also counts in top100, and in top1percent once there
        // are at least 100 players.
        a.top1 += r.rank == 1;
        a.top2 += r.rank == 2;
        a.top3 += r.rank == 3;
        a.top100 += r.rank <= kTopListSize;
        // Top 1 %: at most a hundredth of the players ranked at or above.
        a.top1percent += int64_t{r.rank} * 100 <= r.players;
    }
    return a;
}

std::optional<SeasonResult> Best(const std::vector<SeasonResult>& results) {
    std::optional<SeasonResult> best;
    for (const auto& r : results) {
        if (r.rank <= 0) continue;
        // On a complete tie the earlier element of the list stays.
        if (!best || r.rank < best->rank || (r.rank == best->rank && r.score > best->score) ||
            (r.rank == best->rank && r.score == best->score && r.season < best->season))
            best = r;
    }
    return best;
}

}  // namespace zuli::server::RankingRules
