/*
 * Tests of the ranking rules as plain function calls on fixed numbers: which ranks a requested
 * page covers, what percentage a rank stands for, and how past seasons add up to awards and a best
 * result.
 */
#include <gtest/gtest.h>

#include "server/rules/RankingRules.h"

namespace zuli::server {
namespace {

using namespace RankingRules;

TEST(RankingRulesTest, PagesAreCutAtTheHundredth) {
    struct Case {
        int64_t start, end;
        bool ok;
        int32_t from, to;
    };
    // A start past the hundredth rank is moved back to it, so 101..120 becomes 100..100, while a
    // start below 1 or an end before the start is bad input. The end of 1LL << 40 does not fit the
    // 32-bit result, so it has to be cut before it is narrowed.
    const Case cases[] = {
        {1, 20, true, 1, 20},    {21, 40, true, 21, 40}, {81, 120, true, 81, 100}, {101, 120, true, 101, 100},
        {1, 1, true, 1, 1},      {0, 20, false, 0, 0},   {-5, 3, false, 0, 0},     {20, 1, false, 0, 0},
        {1, 1LL << 40, true, 1, 100},
    };
    for (const auto& c : cases) {
        const auto page = ClampPage(c.start, c.end);
        ASSERT_EQ(page.Ok(), c.ok) << c.start << ".." << c.end;
        if (!c.ok) {
            EXPECT_TRUE(page.Error().IsBadInput());
            continue;
        }
        EXPECT_EQ(page.Value().start, c.from) << c.start << ".." << c.end;
        EXPECT_EQ(page.Value().end, c.to) << c.start << ".." << c.end;
    }
}

TEST(RankingRulesTest, PercentAwardsAndBest) {
    // The percentage is rounded up: 1 of 30 is 3.3 and gives 4.
    EXPECT_EQ(Percent(1, 30), 4);
    EXPECT_EQ(Percent(30, 30), 100);
    EXPECT_EQ(Percent(15, 30), 50);
    EXPECT_EQ(Percent(1, 1), 100);
    EXPECT_EQ(Percent(0, 30), 0);

    // Each row starts with season, rank and score and ends with the number of ranked players. Rank
    // 101 just misses the top 100, which leaves six. First of 30 and first of 40 come to 4 and 3
    // percent, so neither is a top 1 percent; 5 of 500 is exactly 1.
    const std::vector<SeasonResult> results = {
        {202101, 1, 900, 3, 30}, {202102, 2, 800, 3, 30}, {202103, 3, 700, 4, 30}, {202104, 50, 100, 1, 60},
        {202105, 101, 10, 1, 500}, {202106, 5, 950, 2, 500}, {202107, 1, 990, 5, 40},
    };
    const Awards a = CountAwards(results);
    EXPECT_EQ(a.top1, 2);
    EXPECT_EQ(a.top2, 1);
    EXPECT_EQ(a.top3, 1);
    EXPECT_EQ(a.top100, 6);
    EXPECT_EQ(a.top1percent, 1) << "rank 5 of 500 only";
    ASSERT_TRUE(Best(results).has_value());
    EXPECT_EQ(Best(results)->season, 202107) << "two firsts: the higher score";
    EXPECT_FALSE(Best({}).has_value());
}

}  // namespace
}  // namespace zuli::server
