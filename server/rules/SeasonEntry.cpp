#include "server/rules/SeasonEntry.h"

#include <algorithm>
#include <limits>

#include "server/rules/MetaCalendar.h"
#include "server/rules/SeasonStanding.h"
#include "server/storage/SeasonStore.h"

namespace zuli::server {

// The run's score enters the season of the moment it is written (so a result at the last
// second of a week counts for that week), and its standing there is answered. The clock is
// read inside the write transaction: the settlement of an ended season is a write of its own,
// so it either waits for this one or comes first and this result falls in the new week.
TavorneWebApi::MyRank SeasonEntry(const RequestContext& ctx, Transaction& tx, const std::string& uid, int32_t score,
                                  int32_t costume, int64_t bestScore) {
    const int64_t now = ctx.clock ? ctx.clock->NowSeconds() : ctx.now;
    const int32_t season = CalendarAt(ctx, now).season;
    SeasonStore::Record(tx, season, uid, score, costume, now);
    const TavorneWebApi::RankData standing = SeasonStanding(tx, season, uid);
    TavorneWebApi::MyRank rank;
    rank.costume = costume;
    rank.season = season;
    rank.rank = standing.rank;
    // The client shows rank.score as the high score, so it carries the best score, not this run's.
    rank.score = static_cast<int32_t>(std::min<int64_t>(bestScore, std::numeric_limits<int32_t>::max()));
    rank.percent = standing.percent;
    return rank;
}

}  // namespace zuli::server
