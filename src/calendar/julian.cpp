// julian.cpp: day numbers of Gregorian and Julian dates, and the Julian
// computus of the Orthodox Easter.
#include <cstdint>

#include "calendar/other_calendars.h"

namespace tamlo {
namespace {

// Days before the 1st of a month in a year whose February has 30 days: the
// true count less 1 or 2 after February, as the leap rule says.
constexpr std::int64_t DaysBeforeMonthOf30(std::int64_t month) {
    return FloorDiv64(367 * month - 362, 12);
}

constexpr std::int64_t GregorianDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::int64_t y = year - 1;
    const bool leap =
        FloorMod64(year, 4) == 0 && (FloorMod64(year, 100) != 0 || FloorMod64(year, 400) == 0);
    return 365 * y + FloorDiv64(y, 4) - FloorDiv64(y, 100) + FloorDiv64(y, 400) +
           DaysBeforeMonthOf30(month) +
           (month <= 2 ? 0
            : leap     ? -1
                       : -2) +
           day;
}
static_assert(GregorianDay(1, 1, 1) == 1 && GregorianDay(1583, 1, 1) == kFirstDayNumber &&
              GregorianDay(65535, 12, 31) == kLastDayNumber);
static_assert(GregorianDay(2000, 3, 1) - GregorianDay(2000, 2, 28) == 2 &&
              GregorianDay(1900, 3, 1) - GregorianDay(1900, 2, 28) == 1);

// The Julian day 1 January of the year 1 is 30 December of the year 0 in
// the Gregorian calendar carried back: day number -1.
constexpr std::int64_t JulianDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::int64_t y = year - 1;
    const bool leap = FloorMod64(year, 4) == 0;
    return -2 + 365 * y + FloorDiv64(y, 4) + DaysBeforeMonthOf30(month) +
           (month <= 2 ? 0
            : leap     ? -1
                       : -2) +
           day;
}
// The calendars part on 4 October 1582 (Julian), followed by 15 October.
static_assert(JulianDay(1582, 10, 5) == GregorianDay(1582, 10, 15));
static_assert(JulianDay(1900, 2, 29) == GregorianDay(1900, 3, 13));

constexpr std::int64_t JulianYear(std::int64_t dayNumber) {
    return FloorDiv64(4 * (dayNumber + 1) + 1464, 1461);
}
static_assert(JulianYear(JulianDay(1583, 1, 1)) == 1583 &&
              JulianYear(JulianDay(1582, 12, 31)) == 1582 &&
              JulianYear(JulianDay(1584, 12, 31)) == 1584 && JulianYear(JulianDay(-4, 3, 1)) == -4);

}  // namespace

std::int32_t DayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    // From a 16-bit year the count stays below 24 million.
    return static_cast<std::int32_t>(GregorianDay(year, month, day));
}

bool IsJulianLeapYear(std::int32_t year) {
    return FloorMod64(year, 4) == 0;
}

std::int32_t JulianDayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    return static_cast<std::int32_t>(JulianDay(year, month, day));
}

std::int32_t JulianYearOfDay(std::int64_t dayNumber) {
    return static_cast<std::int32_t>(JulianYear(dayNumber));
}

std::int64_t OrthodoxEasterDay(std::int64_t julianYear) {
    // The paschal full moon lies a fixed epact before 19 April; Easter is the
    // Sunday after it. The epact table repeats every 19 years and the
    // weekdays every 28, so floor remainders serve every year.
    const std::int64_t epact = FloorMod64(14 + 11 * FloorMod64(julianYear, 19), 30);
    const std::int64_t moon = JulianDay(julianYear, 4, 19) - epact;
    // Day number 7 is a Sunday (8 January of the year 1).
    return moon + 7 - FloorMod64(moon - 7, 7);
}

void FindJulianYear(std::int32_t year, CalendarYear* months) {
    months->year = year;
    months->monthStart[0] = 0;
    months->monthLength[0] = 0;
    constexpr std::uint8_t kLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int32_t start = JulianDayNumber(year, 1, 1);
    for (int month = 1; month <= 12; ++month) {
        months->monthStart[month] = start;
        months->monthLength[month] = static_cast<std::uint8_t>(
            kLengths[month] + (month == 2 && IsJulianLeapYear(year) ? 1 : 0));
        start += months->monthLength[month];
    }
    months->monthStart[13] = start;
    months->monthLength[13] = 0;
}

}  // namespace tamlo
