/*
 * Holds one record for the whole process; played stays false until SetLastRun first runs.
 */
#include "game/run/LastRun.h"

namespace zuli {

namespace {
LastRunTotals& Last() {
    static LastRunTotals last;
    return last;
}
}  // namespace

void SetLastRun(int score, long long coins) { Last() = {true, score, coins}; }

const LastRunTotals& LastRun() { return Last(); }

}  // namespace zuli
