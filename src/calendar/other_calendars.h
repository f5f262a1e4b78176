// other_calendars.h: the Julian, Hebrew and tabular Islamic calendars and the
// Orthodox Easter, each reached through one day count, the day number (day 1
// is January 1 of the year 1 in the Gregorian calendar carried back). A date
// of another calendar falls in a Gregorian year when its day number lies in
// that year's span. Nothing here writes a message.
#pragma once
#include <cstdint>

#include "calendar/calendar.h"

namespace tamlo {

// Day numbers of the first and last dates there are.
inline constexpr std::int32_t kFirstDayNumber = 577814;   // 1583-01-01
inline constexpr std::int32_t kLastDayNumber = 23936166;  // 65535-12-31

// Floor division and remainder by a positive divisor, in 64 bits: the
// molads of Hebrew years and far offsets from Easter leave 32 bits.
[[nodiscard]] constexpr std::int64_t FloorDiv64(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}
[[nodiscard]] constexpr std::int64_t FloorMod64(std::int64_t a, std::int64_t b) {
    return a - b * FloorDiv64(a, b);
}

// The day number of a Gregorian date; the date's fields are taken as they
// are, so a date outside the calendar gives the day number it would have.
[[nodiscard]] std::int32_t DayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day);

// Julian years are counted with a year 0 (1 BC), so every fourth year,
// negative ones too, is a leap year. Exact for every year whose day numbers
// fit 32 bits.
[[nodiscard]] bool IsJulianLeapYear(std::int32_t year);
[[nodiscard]] std::int32_t JulianDayNumber(std::int32_t year, std::int32_t month, std::int32_t day);
// The Julian year in which the day falls.
[[nodiscard]] std::int32_t JulianYearOfDay(std::int64_t dayNumber);
// Easter Sunday of a Julian year by the Julian computus, as a day number;
// any year, since the table repeats every 532 years.
[[nodiscard]] std::int64_t OrthodoxEasterDay(std::int64_t julianYear);

// Hebrew years, from the molad of Tishrei and the four postponements; month 1
// is Nisan, 7 Tishrei, 12 Adar I (leap years only), 13 Adar, or Adar II in a
// leap year. Exact for every year from 1 to 100,000.
[[nodiscard]] bool IsHebrewLeapYear(std::int32_t year);
[[nodiscard]] std::int32_t HebrewNewYear(std::int32_t year);  // the day number of 1 Tishrei

// Tabular Islamic years, civil reckoning: epoch 16 July 622 (Julian), months
// of 30 and 29 days in turn, the 12th of 30 days in the leap years 2, 5, 7,
// 10, 13, 16, 18, 21, 24, 26 and 29 of each 30-year cycle. Exact for every
// year from 1 to 100,000.
[[nodiscard]] bool IsIslamicLeapYear(std::int32_t year);
[[nodiscard]] std::int32_t IslamicDayNumber(std::int32_t year, std::int32_t month,
                                            std::int32_t day);
[[nodiscard]] std::int32_t IslamicYearOfDay(std::int32_t dayNumber);

// The months of one year of another calendar: where each starts and how long
// it is, by month 1..13; a length of 0 is a month the year lacks.
struct CalendarYear {
    std::int32_t year;
    std::int32_t monthStart[14];
    std::uint8_t monthLength[14];
};
void FindJulianYear(std::int32_t year, CalendarYear* months);
// The Hebrew year in which a day from 1583-01-01 to 65535-12-31 (and a little
// beyond) falls, and the two after it.
void FindHebrewYearsFrom(std::int32_t dayNumber, CalendarYear years[3]);
void FindIslamicYear(std::int32_t year, CalendarYear* months);

enum class OtherCalendar : std::uint8_t { kJulian, kHebrew, kIslamic };

// What the other calendars' dates of one Gregorian year start from, found once
// for the year: its span of day numbers and the years of each calendar that
// touch it (a year of any of them is at least 353 days long, so three are
// enough, and two of the Julian one).
struct OtherYears {
    std::uint16_t year;
    std::int32_t firstDay;  // the day number of January 1
    std::int32_t lastDay;   // of December 31
    CalendarYear julian[2];
    CalendarYear hebrew[3];
    CalendarYear islamic[3];
    // The Orthodox Easter Sundays of the Julian years julian[0].year - 2 ..
    // julian[0].year + 2, which the offsets of most entries start from.
    std::int64_t orthodoxEasters[5];
};
// False, and nothing stored, for a year before 1583.
[[nodiscard]] bool FindOtherYears(std::uint16_t year, OtherYears* years);

// The days of the Gregorian year (0 = January 1) on which a rule falls, in
// date order: 0, 1 or 2 of them into days; the count is the result. A day its
// month lacks in some year (30 Heshvan, 29 February) gives none for that year.
[[nodiscard]] std::int32_t DaysOfMonthDay(const OtherYears* years, OtherCalendar calendar,
                                          std::int32_t month, std::int32_t day,
                                          std::int32_t days[2]);
// Orthodox Easter Sunday plus offset days, for any offset, from the Easter
// Sundays of 1583-01-01..65535-12-31.
[[nodiscard]] std::int32_t DaysOfOrthodoxEaster(const OtherYears* years, std::int32_t offset,
                                                std::int32_t days[2]);

}  // namespace tamlo
