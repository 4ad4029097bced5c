/*
 * Tests the daily attendance rules on the shipped table of 28 days. The rules decide on a claim
 * from a history and a day number, and the test's Book writes a granted claim back into that
 * history, as the next call depends on it. A day's claim has to be booked before its advertisement
 * reward can be asked for.
 */
#include <gtest/gtest.h>

#include "server/rules/AttendanceRules.h"
#include "tests/server/rules/ContentTables.h"

namespace zuli::server {
namespace {

// What storage does with a granted claim.
void Book(AttendanceHistory& h, const AttendanceClaim& c, int64_t day, bool advertisement) {
    // Table days count from 1 and the vector from 0: an advertisement on day 3 grows it to three
    // entries and sets index 2. The rest of the history is untouched.
    if (advertisement) {
        if (h.adClaimed.size() < static_cast<size_t>(c.cycleDay)) h.adClaimed.resize(c.cycleDay, false);
        h.adClaimed[c.cycleDay - 1] = true;
        return;
    }
    // The comparison needs the old cycle, so it comes before h is overwritten. Within a cycle the
    // advertisement marks are carried over; a new cycle drops them.
    if (c.cycle != h.cycle) h.adClaimed.clear();
    h = {true, day, c.cycle, c.cycleDay, h.adClaimed};
}

using AttendanceRulesTest = test::ContentTablesTest;

TEST_F(AttendanceRulesTest, OneClaimPerDayWalkingTheTable) {
    const AttendanceRules rules(*tables_);
    ASSERT_EQ(rules.CycleLength(), 28);
    AttendanceHistory h;
    const int64_t day = 20000;

    // An empty history already shows day 1 as the current day, with nothing claimed.
    AttendanceView v = rules.View(h, day);
    EXPECT_EQ(v.day_count, 1);
    EXPECT_EQ(v.reward, std::vector<bool>(28, false));
    EXPECT_EQ(v.ad_reward, std::vector<bool>(28, false));

    auto first = rules.ClaimDay(h, day);
    ASSERT_TRUE(first.Ok());
    EXPECT_EQ(first.Value().cycleDay, 1);
    // The delta holds coins, free diamonds and paid diamonds in that order.
    EXPECT_EQ(first.Value().delta, (CurrencyDelta{200, 0, 0}));
    EXPECT_EQ(first.Value().reward, (Grant{1, 1001, 200}));
    Book(h, first.Value(), day, false);

    v = rules.View(h, day);
    EXPECT_EQ(v.day_count, 1) << "today stays today once claimed";
    EXPECT_TRUE(v.reward[0]);
    EXPECT_EQ(rules.ClaimDay(h, day).Error().code, RuleError::AlreadyClaimed);

    // The next day is day 2 of the table; skipping days resumes where the user stopped.
    EXPECT_EQ(rules.View(h, day + 1).day_count, 2);
    EXPECT_FALSE(rules.View(h, day + 1).reward[1]);
    // Four days are missed, yet the claim is for table day 2: the table advances per claim, not
    // per calendar day.
    auto second = rules.ClaimDay(h, day + 5);
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.Value().cycleDay, 2);
    EXPECT_EQ(second.Value().delta, (CurrencyDelta{300, 0, 0}));
    Book(h, second.Value(), day + 5, false);

    // Day 7 gives free diamonds (item 1003).
    int64_t d = day + 5;
    // i follows the table and d the calendar. ++d runs before each claim, so table day 7 is
    // claimed on day + 10.
    for (int i = 3; i <= 7; ++i) {
        auto c = rules.ClaimDay(h, ++d);
        ASSERT_TRUE(c.Ok());
        Book(h, c.Value(), d, false);
        if (i == 7) {
            EXPECT_EQ(c.Value().delta, (CurrencyDelta{0, 20, 0}));
            EXPECT_EQ(c.Value().reward, (Grant{5, 1003, 20}));
        }
    }
}

TEST_F(AttendanceRulesTest, AdvertisementRewardOnlyAfterTodaysClaimAndOnce) {
    const AttendanceRules rules(*tables_);
    AttendanceHistory h;
    const int64_t day = 20000;
    // Without a plain claim for the day the advertisement reward is refused as NotYet, not as
    // AlreadyClaimed.
    EXPECT_EQ(rules.ClaimAdvertisement(h, day).Error().code, RuleError::NotYet);
    auto plain = rules.ClaimDay(h, day);
    Book(h, plain.Value(), day, false);

    auto ad = rules.ClaimAdvertisement(h, day);
    ASSERT_TRUE(ad.Ok());
    EXPECT_EQ(ad.Value().delta, (CurrencyDelta{200, 0, 0}));
    Book(h, ad.Value(), day, true);
    EXPECT_TRUE(rules.View(h, day).ad_reward[0]);
    EXPECT_EQ(rules.ClaimAdvertisement(h, day).Error().code, RuleError::AlreadyClaimed);
    // Yesterday's advertisement reward cannot be taken tomorrow.
    EXPECT_EQ(rules.ClaimAdvertisement(h, day + 1).Error().code, RuleError::NotYet);
    // The mark of day 1 still shows the day after, since the cycle goes on.
    EXPECT_TRUE(rules.View(h, day + 1).ad_reward[0]);
}

TEST_F(AttendanceRulesTest, AfterTheLastDayANewCycleStarts) {
    const AttendanceRules rules(*tables_);
    AttendanceHistory h;
    int64_t d = 30000;
    // Claims run on days 30000 to 30027, and d ends at 30028, the first day after the cycle. Hence
    // d - 1 below is the last claimed day.
    for (int i = 1; i <= 28; ++i, ++d) {
        auto c = rules.ClaimDay(h, d);
        ASSERT_TRUE(c.Ok()) << i;
        Book(h, c.Value(), d, false);
        auto ad = rules.ClaimAdvertisement(h, d);
        ASSERT_TRUE(ad.Ok()) << i;
        if (i == 28) {
            EXPECT_EQ(ad.Value().delta, (CurrencyDelta{0, 40, 0}));
        }
        Book(h, ad.Value(), d, true);
    }
    const AttendanceView last = rules.View(h, d - 1);
    EXPECT_EQ(last.day_count, 28);
    EXPECT_EQ(last.reward, std::vector<bool>(28, true));

    // The view turns to the new cycle by the date alone: h still holds 28 claimed days and their
    // advertisement marks, but none may show.
    const AttendanceView fresh = rules.View(h, d);
    EXPECT_EQ(fresh.day_count, 1);
    EXPECT_EQ(fresh.reward, std::vector<bool>(28, false));
    EXPECT_EQ(fresh.ad_reward, std::vector<bool>(28, false));
    auto again = rules.ClaimDay(h, d);
    ASSERT_TRUE(again.Ok());
    // The new cycle number is what makes Book clear the old marks.
    EXPECT_EQ(again.Value().cycle, h.cycle + 1);
    EXPECT_EQ(again.Value().cycleDay, 1);
    EXPECT_EQ(again.Value().delta, (CurrencyDelta{200, 0, 0}));
}

}  // namespace
}  // namespace zuli::server
