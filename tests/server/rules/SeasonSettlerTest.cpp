#include <atomic>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/SeasonCalendar.h"
#include "server/rules/SeasonSettler.h"

namespace zuli::server {
namespace {

using SeasonCalendar::DaysFromCivil;
using SeasonCalendar::kSecondsPerDay;

// The thread settles at start, at each season's end by the clock it is given, and a minute
// after a failed round; the test moves the clock and pokes instead of waiting for time.
TEST(SeasonSettlerTest, SettlesAtStartAtEachEndAndRetriesAFailure) {
    // Sunday 10 January 2027, 23:59:58 UTC: season 202702 ends in two seconds.
    std::atomic<int64_t> nowMs{(DaysFromCivil({2027, 1, 11}) * kSecondsPerDay - 2) * 1000};
    std::mutex mutex;
    std::vector<int64_t> calls;
    std::atomic<bool> fail{false};
    SeasonSettler settler([&] { return nowMs.load(); }, 0, [&](int64_t at) {
        std::lock_guard lock(mutex);
        calls.push_back(at);
        return !fail.load();
    });
    settler.Start();
    ASSERT_TRUE(settler.WaitForRoundAfter(0, 5000)) << "no round at start";

    nowMs += 1000;  // 23:59:59, still the old week: no round
    settler.Poke();
    EXPECT_FALSE(settler.WaitForRoundAfter(1, 100));

    fail = true;
    nowMs += 1000;  // midnight: the week has ended
    settler.Poke();
    ASSERT_TRUE(settler.WaitForRoundAfter(1, 5000));
    nowMs += 30 * 1000;
    settler.Poke();
    EXPECT_FALSE(settler.WaitForRoundAfter(2, 100)) << "retried before the minute";
    fail = false;
    nowMs += 31 * 1000;
    settler.Poke();
    ASSERT_TRUE(settler.WaitForRoundAfter(2, 5000)) << "not retried after the minute";
    settler.Stop();
    std::lock_guard lock(mutex);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1], DaysFromCivil({2027, 1, 11}) * kSecondsPerDay * 1000);
}

}  // namespace
}  // namespace zuli::server
