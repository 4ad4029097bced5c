#pragma once

namespace zuli {

// The last run's totals, set when its result shows and read by the lobby when it comes back.
struct LastRunTotals {
    bool played = false;
    int score = 0;
    long long coins = 0;
};

void SetLastRun(int score, long long coins);
const LastRunTotals& LastRun();

}  // namespace zuli
