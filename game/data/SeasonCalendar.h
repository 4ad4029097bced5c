#pragma once

#include <cstdint>

namespace zuli {

// A calendar date of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The weekly ranking seasons, numbered year x 100 + week. A week starts on a Monday; week 1 of
// a year is the one that GetFirstDateOfWeek(year, 1) names, which is the ISO week except when
// 1 January is a Friday or a Saturday (then the week holding 1 January is week 1, not the last
// week of the year before). The client shows a season's dates with GetFirstDateOfWeek, so the
// server numbers its seasons by the exact inverse of it.
namespace SeasonCalendar {

constexpr int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 and back.
int64_t DaysFromCivil(CivilDate date);
CivilDate CivilFromDays(int64_t days);
// Sunday 0 to Saturday 6.
int Weekday(CivilDate date);
CivilDate AddDays(CivilDate date, int64_t days);

// The Monday that starts week `week` of `year` (week 0 and weeks past the year's last run on
// by whole weeks).
CivilDate GetFirstDateOfWeek(int year, int week);
// The week of the month a date falls in, as the ranking's record tab counts it.
int GetWeekOfMonth(CivilDate date);

constexpr int SeasonYear(int season) { return season / 100; }
constexpr int SeasonWeek(int season) { return season % 100; }

// The season whose week holds the date: GetFirstDateOfWeek(SeasonYear, SeasonWeek) is the
// Monday on or before it.
int SeasonOfDate(CivilDate date);
// The first date of a season; for a season number that names no week of its year, nothing
// sensible: check with IsSeason.
CivilDate SeasonFirstDate(int season);
// Whether the number names a week that exists (1 to 52 or 53, as the year has).
bool IsSeason(int season);
int NextSeason(int season);
int PreviousSeason(int season);

// A season's span in Unix seconds for a time zone `utcOffsetSeconds` east of UTC: the first
// second of its Monday up to and including the last second of its Sunday.
struct SeasonSpan {
    int64_t start = 0;
    int64_t last = 0;
};
SeasonSpan SeasonSpanOf(int season, int utcOffsetSeconds);
int SeasonAt(int64_t unixSeconds, int utcOffsetSeconds);

// The calendar day of an instant in that time zone, as days since 1970-01-01.
int64_t LocalDay(int64_t unixSeconds, int utcOffsetSeconds);

}  // namespace SeasonCalendar

}  // namespace zuli
