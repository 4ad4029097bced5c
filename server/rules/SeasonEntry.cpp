#include "server/rules/SeasonEntry.h"

#include <algorithm>
#include <limits>

namespace zuli::server {

TavorneWebApi::MyRank SeasonEntry(const RequestContext&, Transaction&, const std::string&, int32_t, int32_t costume,
                                  int64_t bestScore) {
    TavorneWebApi::MyRank rank;
    rank.costume = costume;
    // The client shows rank.score as the high score, so it carries the best score, not this run's.
    rank.score = static_cast<int32_t>(std::min<int64_t>(bestScore, std::numeric_limits<int32_t>::max()));
    return rank;
}

}  // namespace zuli::server
