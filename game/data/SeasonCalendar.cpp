/*
 * Converts between calendar dates, day counts since 1970-01-01 and season numbers, doing the week
 * arithmetic on day counts. An instant becomes a local day, then a date, then a season in
 * SeasonOfDate; SeasonFirstDate leads back from a season to its Monday. Nothing is stored between
 * calls, so their order is free.
 */
#include "game/data/SeasonCalendar.h"

namespace zuli::SeasonCalendar {

namespace {

// Rounds down where plain division truncates towards zero, so with offset 0 the second -1 falls on
// day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t FirstDayOfWeek(int year, int week) {
    const int64_t jan1 = DaysFromCivil({year, 1, 1});
    // The Tuesday 9 - weekday days after 1 January, then back to the week's Monday.
    const int64_t tuesday = jan1 + (9 - Weekday(CivilFromDays(jan1)));
    // Week 1 is that Tuesday less 8 days: 1 January 2021 is a Friday, so the Tuesday is 5 January
    // and week 1 starts on 28 December 2020.
    return tuesday + (7 * int64_t{week} - 15);
}

}  // namespace

// Howard Hinnant's days_from_civil: eras of 400 years, March-based years.
int64_t DaysFromCivil(CivilDate date) {
    const int64_t y = int64_t{date.year} - (date.month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = (date.month + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int Weekday(CivilDate date) {
    // 1970-01-01 was a Thursday.
    const int64_t w = (DaysFromCivil(date) + 4) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

CivilDate AddDays(CivilDate date, int64_t days) { return CivilFromDays(DaysFromCivil(date) + days); }

CivilDate GetFirstDateOfWeek(int year, int week) { return CivilFromDays(FirstDayOfWeek(year, week)); }

int GetWeekOfMonth(CivilDate date) {
    const int w = (date.day + 6) / 7;
    // Weeks turn on Sunday here, not Monday: Sunday 2 May 2021 gives w = 1, and 0 < 1 adds one for
    // week 2.
    return w + (Weekday(date) < (date.day - 1) % 7 ? 1 : 0);
}

int SeasonOfDate(CivilDate date) {
    const int64_t day = DaysFromCivil(date);
    // Week 1 starts between 27 December and 2 January, so the date's season belongs to its own
    // year or the next.
    int year = date.year + 1;
    while (FirstDayOfWeek(year, 1) > day) --year;
    // 1 January 2023, a Sunday, comes before that year's week 1, so the loop steps back to 2022:
    // 370 / 7 + 1 = 53, season 202253.
    const int week = static_cast<int>((day - FirstDayOfWeek(year, 1)) / 7) + 1;
    return year * 100 + week;
}

CivilDate SeasonFirstDate(int season) { return GetFirstDateOfWeek(SeasonYear(season), SeasonWeek(season)); }

bool IsSeason(int season) {
    if (season <= 0 || SeasonWeek(season) < 1) return false;
    // Week 53 of 2023 would start on 1 January 2024, which maps back to 202401, so 202353 is
    // refused.
    return SeasonOfDate(SeasonFirstDate(season)) == season;
}

int NextSeason(int season) { return SeasonOfDate(AddDays(SeasonFirstDate(season), 7)); }

int PreviousSeason(int season) { return SeasonOfDate(AddDays(SeasonFirstDate(season), -7)); }

SeasonSpan SeasonSpanOf(int season, int utcOffsetSeconds) {
    // Local midnight east of UTC comes earlier in Unix time, so the offset is subtracted.
    const int64_t start = DaysFromCivil(SeasonFirstDate(season)) * kSecondsPerDay - utcOffsetSeconds;
    return {start, start + 7 * kSecondsPerDay - 1};
}

int SeasonAt(int64_t unixSeconds, int utcOffsetSeconds) {
    return SeasonOfDate(CivilFromDays(LocalDay(unixSeconds, utcOffsetSeconds)));
}

int64_t LocalDay(int64_t unixSeconds, int utcOffsetSeconds) {
    return FloorDiv(unixSeconds + utcOffsetSeconds, kSecondsPerDay);
}

}  // namespace zuli::SeasonCalendar
