/*
 * Checks the calendar that turns dates and timestamps into season numbers, written as year * 100 +
 * week, and back into Mondays and time spans. The week rule differs from ISO 8601, so the cases
 * crowd around New Year, where the two part ways. Dates pass through a day count, which makes
 * stepping by a day or a week plain addition. Time zones enter only as an offset in seconds from
 * UTC.
 */
#include <gtest/gtest.h>

#include "game/data/SeasonCalendar.h"

namespace zuli {
namespace {

using namespace SeasonCalendar;

// Gives failure messages a readable date, without zero padding, such as 2021-1-4.
std::string Text(CivilDate d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST(SeasonCalendarTest, FirstDateOfWeekFollowsTheClientsRule) {
    struct Case {
        int year, week;
        CivilDate first;
    };
    // Week 1 is the Monday-based week holding 1 January, unless that day is a Sunday, when it
    // starts the day after. Later weeks add 7 days each: week 43 of 2021 is 28 December 2020 plus
    // 42 * 7 = 294 days, which is 18 October.
    const Case cases[] = {
        {2015, 1, {2014, 12, 29}},  // 1 January a Thursday: the Monday before
        {2017, 1, {2017, 1, 2}},    // a Sunday: the day after
        {2018, 1, {2018, 1, 1}},    // a Monday: that day
        {2020, 1, {2019, 12, 30}},  // a Wednesday
        {2021, 1, {2020, 12, 28}},  // a Friday: four days before, not ISO's 4 January
        {2022, 1, {2021, 12, 27}},  // a Saturday: five days before, not ISO's 3 January
        {2026, 1, {2025, 12, 29}},  // a Thursday
        {2021, 43, {2021, 10, 18}},
        {2022, 53, {2022, 12, 26}},  // a year that starts on a Saturday has 53 weeks
    };
    for (const auto& c : cases) {
        const CivilDate first = GetFirstDateOfWeek(c.year, c.week);
        EXPECT_EQ(first, c.first) << c.year << " week " << c.week << ": " << Text(first);
        EXPECT_EQ(Weekday(first), 1) << c.year << " week " << c.week << " does not start on a Monday";
    }
}

TEST(SeasonCalendarTest, SeasonsAcrossYearBoundaries) {
    struct Case {
        CivilDate date;
        int season;
    };
    // The year in a season can differ from the year of the date: 28 December 2020 already belongs
    // to 202101, while 1 January 2023, a Sunday, still belongs to 202253.
    const Case cases[] = {
        {{2019, 12, 29}, 201952}, {{2019, 12, 30}, 202001}, {{2020, 1, 1}, 202001},  {{2020, 1, 5}, 202001},
        {{2020, 1, 6}, 202002},   {{2020, 12, 27}, 202052}, {{2020, 12, 28}, 202101}, {{2021, 1, 1}, 202101},
        {{2021, 1, 3}, 202101},   {{2021, 1, 4}, 202102},   {{2021, 12, 26}, 202152}, {{2021, 12, 27}, 202201},
        {{2022, 1, 1}, 202201},   {{2022, 1, 2}, 202201},   {{2022, 1, 3}, 202202},   {{2022, 12, 26}, 202253},
        {{2023, 1, 1}, 202253},   {{2023, 1, 2}, 202301},   {{2025, 12, 28}, 202552}, {{2025, 12, 29}, 202601},
        {{2026, 1, 1}, 202601},   {{2026, 1, 4}, 202601},   {{2026, 1, 5}, 202602},   {{2026, 12, 27}, 202652},
        {{2026, 12, 28}, 202701}, {{2027, 1, 2}, 202701},
    };
    for (const auto& c : cases) EXPECT_EQ(SeasonOfDate(c.date), c.season) << Text(c.date);
}

TEST(SeasonCalendarTest, EveryDayRoundTripsToTheMondayOfItsWeek) {
    // Walking day by day over more than seven years, two leap days included, shows that the weeks
    // leave no gap and do not overlap.
    for (int64_t day = DaysFromCivil({2019, 12, 1}); day <= DaysFromCivil({2027, 2, 1}); ++day) {
        const CivilDate date = CivilFromDays(day);
        ASSERT_EQ(DaysFromCivil(date), day);
        const int season = SeasonOfDate(date);
        ASSERT_TRUE(IsSeason(season)) << Text(date) << " -> " << season;
        const int64_t first = DaysFromCivil(GetFirstDateOfWeek(SeasonYear(season), SeasonWeek(season)));
        // The day must fall within the seven days from its season's Monday, so SeasonOfDate and
        // GetFirstDateOfWeek have to agree.
        ASSERT_LE(first, day) << Text(date);
        ASSERT_GT(first + 7, day) << Text(date);
        ASSERT_EQ(Weekday(CivilFromDays(first)), 1) << Text(date);
    }
}

TEST(SeasonCalendarTest, NeighbouringSeasonsAndNumbersThatNameNoWeek) {
    // The step over New Year depends on the length of the year: 2020 and 2021 have 52 weeks, but
    // 2022 has 53, so 202252 is followed by 202253 and only then by 202301.
    EXPECT_EQ(NextSeason(202052), 202101);
    EXPECT_EQ(NextSeason(202152), 202201);
    EXPECT_EQ(NextSeason(202252), 202253);
    EXPECT_EQ(NextSeason(202253), 202301);
    EXPECT_EQ(PreviousSeason(202101), 202052);
    EXPECT_EQ(PreviousSeason(202601), 202552);
    // Week 0 is refused, and so is a week past the end of its own year: 202053 names nothing
    // although 202253 exists.
    for (int bad : {0, -5, 202100, 202053, 202153, 202254, 202199}) EXPECT_FALSE(IsSeason(bad)) << bad;
}

TEST(SeasonCalendarTest, SpansInTheServersTimeZone) {
    const int seoul = 9 * 3600;
    // Week 1 of 2021 runs from Monday 28 December 2020 00:00 to Sunday 3 January 23:59:59 local.
    const SeasonSpan utc = SeasonSpanOf(202101, 0);
    EXPECT_EQ(utc.start, DaysFromCivil({2020, 12, 28}) * kSecondsPerDay);
    // The last second is inclusive, one before the next season's first.
    EXPECT_EQ(utc.last, DaysFromCivil({2021, 1, 4}) * kSecondsPerDay - 1);
    const SeasonSpan kst = SeasonSpanOf(202101, seoul);
    // Midnight in Seoul comes nine hours before midnight UTC, so the span starts 32400 seconds
    // earlier.
    EXPECT_EQ(kst.start, utc.start - seoul);
    EXPECT_EQ(SeasonAt(kst.last, seoul), 202101);
    EXPECT_EQ(SeasonAt(kst.last + 1, seoul), 202102);
    EXPECT_EQ(SeasonAt(kst.start - 1, seoul), 202052);
    // 20:00 UTC on Sunday is already Monday in Seoul.
    const int64_t sundayEvening = DaysFromCivil({2021, 1, 3}) * kSecondsPerDay + 20 * 3600;
    EXPECT_EQ(SeasonAt(sundayEvening, 0), 202101);
    EXPECT_EQ(SeasonAt(sundayEvening, seoul), 202102);
    EXPECT_EQ(LocalDay(sundayEvening, seoul), DaysFromCivil({2021, 1, 4}));
    // The division rounds down, not towards zero: one second before the epoch belongs to day -1,
    // not day 0.
    EXPECT_EQ(LocalDay(-1, 0), -1);
}

TEST(SeasonCalendarTest, WeekOfMonth) {
    struct Case {
        CivilDate date;
        int week;
    };
    // Weeks start on Monday, and a partial first week counts as week 1. January 2021 begins on a
    // Friday, so Monday the 4th is already in week 2; January 2022 begins on a Saturday, which
    // puts the 31st in week 6.
    const Case cases[] = {
        {{2021, 1, 1}, 1},  {{2021, 1, 4}, 2},   {{2021, 2, 1}, 1},  {{2020, 12, 28}, 5},
        {{2021, 3, 29}, 5}, {{2022, 1, 31}, 6},  {{2021, 10, 18}, 4}, {{2025, 12, 29}, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(GetWeekOfMonth(c.date), c.week) << Text(c.date);
}

}  // namespace
}  // namespace zuli
