// calendar.h: Gregorian dates from 1583-01-01 to 65535-12-31, Easter Sunday
// and the n-th weekday of a month. Nothing here writes a message; a failure is
// only a result and the caller reports it.
#pragma once
#include <cstdint>

namespace tamlo {

// The calendar's first and last year, and so the range of every year option.
inline constexpr std::int32_t kFirstYear = 1583;
inline constexpr std::int32_t kLastYear = 65535;

struct CalendarDate {
    std::uint16_t year;
    std::uint8_t month;  // 1..12
    std::uint8_t day;    // 1..DaysInMonth(year, month)
};

// Weekdays everywhere: 0 = Sunday .. 6 = Saturday.

[[nodiscard]] bool IsValidDate(const CalendarDate* date);  // false for null too
[[nodiscard]] bool IsLeapYear(std::uint16_t year);         // false before 1583
// 28..31; 0 for a year before 1583 or a month outside 1..12.
[[nodiscard]] std::uint8_t DaysInMonth(std::uint16_t year, std::uint8_t month);
// Days of the year before the 1st of the month; 0 for the same bad arguments.
[[nodiscard]] std::uint16_t DaysBeforeMonth(std::uint16_t year, std::uint8_t month);
// Leap years from 1584 through year - 1.
[[nodiscard]] std::uint16_t LeapDaysBefore(std::uint16_t year);
[[nodiscard]] int DayOfWeek(const CalendarDate* date);  // 0 for an invalid date
// The date of day 0 (January 1) .. 364 or 365 of a year from 1583 on; false
// and nothing stored for a day the year lacks.
[[nodiscard]] bool DateOfDayInYear(std::uint16_t year, std::int32_t dayOfYear, CalendarDate* date);

// What the dates of one year share, found once for the many dates of a year.
struct YearFacts {
    std::uint16_t year;
    std::uint8_t januaryFirstWeekday;
    std::uint8_t daysInMonth[13];       // by month 1..12
    std::uint16_t daysBeforeMonth[13];  // by month 1..12
};
// False, and nothing stored, for a year before 1583.
[[nodiscard]] bool FindYearFacts(std::uint16_t year, YearFacts* facts);
// The weekday of a day of the facts' year (0 = January 1). The walk's inner
// step, like DayInYear: the facts are never null, and nothing checks.
[[nodiscard]] inline std::int32_t WeekdayOfDay(const YearFacts* facts, std::int32_t dayOfYear) {
    // Unsigned: the day is never negative, and the remainder needs no sign fix.
    return static_cast<std::int32_t>(
        (facts->januaryFirstWeekday + static_cast<std::uint32_t>(dayOfYear)) % 7u);
}
// The date's day of its year (0 = January 1) and weekday; false, and nothing
// stored, when the date is not a valid date of that year.
[[nodiscard]] inline bool DayInYear(const YearFacts* facts, const CalendarDate* date,
                                    std::int32_t* dayOfYear, std::int32_t* weekday) {
    if (date->year != facts->year || date->month < 1 || date->month > 12 || date->day < 1 ||
        date->day > facts->daysInMonth[date->month])
        return false;
    *dayOfYear = facts->daysBeforeMonth[date->month] + date->day - 1;
    *weekday = WeekdayOfDay(facts, *dayOfYear);
    return true;
}

// Floor division and remainder: the quotient is rounded towards minus
// infinity, so the remainder of a positive divisor is never negative. Both are
// exact for every pair except two that have no exact result: FloorDiv(a, 0)
// is 0, and FloorDiv(INT32_MIN, -1), whose true value 2^31 does not fit, is
// INT32_MAX. FloorMod(a, 0) is a; FloorMod(INT32_MIN, -1) is 0.
[[nodiscard]] std::int32_t FloorDiv(std::int32_t a, std::int32_t b);
[[nodiscard]] std::int32_t FloorMod(std::int32_t a, std::int32_t b);

// Moves the date by count days. Fails when the date is invalid, the count is
// INT32_MIN or the result would leave 1583-01-01..65535-12-31, and then leaves
// the date as it was. Constant time for any count.
[[nodiscard]] bool AddDays(std::int32_t count, CalendarDate* date);
// To the 1st of the next month: the days moved (1..31), 0 on failure.
[[nodiscard]] int NextMonth(CalendarDate* date);
// To the last day of the previous month: the days moved (1..31), 0 on failure.
[[nodiscard]] int PreviousMonth(CalendarDate* date);
// -1, 0, 1; -100 when either date is invalid.
[[nodiscard]] int CompareDates(const CalendarDate* first, const CalendarDate* second);
[[nodiscard]] bool IsLastDayOfYear(const CalendarDate* date);
// Days from 1583-01-01 to the date, 0 .. 23358352; -1 for an invalid date.
[[nodiscard]] std::int32_t DaySerialOf(const CalendarDate* date);

// "Jan".."Dec" for 1..12 and "Sun".."Sat" for 0..6; nullptr otherwise.
[[nodiscard]] const char* MonthAbbreviation(std::uint8_t month);
[[nodiscard]] const char* WeekdayAbbreviation(std::uint8_t weekday);
// Accept exactly one abbreviation in any letter case; store nothing on failure.
[[nodiscard]] bool ParseMonthAbbreviation(const char* text, std::uint8_t* month);
[[nodiscard]] bool ParseWeekdayAbbreviation(const char* text, std::uint8_t* weekday);

// "Sat 1 Jan 1583" in one shared buffer, overwritten by every call; nullptr
// for an invalid date.
[[nodiscard]] const char* FormatDate(const CalendarDate* date);

// Easter Sunday of the year; false before 1583 or for a missing place.
[[nodiscard]] bool EasterSunday(std::uint16_t year, CalendarDate* date);
// The first to fourth ('1'..'4') or last ('L') weekday of the month.
[[nodiscard]] bool NthWeekdayOfMonth(std::uint16_t year, std::uint8_t month, char ordinal,
                                     std::uint8_t weekday, CalendarDate* date);
// The same in the year of the facts.
[[nodiscard]] bool NthWeekdayInYear(const YearFacts* facts, std::uint8_t month, char ordinal,
                                    std::uint8_t weekday, CalendarDate* date);

}  // namespace tamlo
