// hebrew.cpp: the arithmetic Hebrew calendar: the molad of Tishrei, the four
// postponements of the new year and the months that follow from the year's
// length.
#include <cstdint>

#include "calendar/other_calendars.h"

namespace tamlo {
namespace {

// 1 Tishrei of the year 1 (7 October 3761 BC, Julian) as a day number.
constexpr std::int64_t kHebrewEpoch = -1373427;
constexpr std::int64_t kPartsPerDay = 25920;  // 1080 parts an hour

// Days from the epoch to the new year before the postponements that look at
// the neighbouring years: the molad, moved on a day when it falls at noon or
// later (the 12084 parts put the first molad at 5 h 204 p) and off Sunday,
// Wednesday and Friday.
constexpr std::int64_t ElapsedDays(std::int64_t year) {
    const std::int64_t months = FloorDiv64(235 * year - 234, 19);
    const std::int64_t parts = 12084 + 13753 * months;  // below 10^12 for 100,000 years
    const std::int64_t days = 29 * months + FloorDiv64(parts, kPartsPerDay);
    return FloorMod64(3 * (days + 1), 7) < 3 ? days + 1 : days;
}

// A year of 356 days would follow: its new year waits two days; one of 382
// would precede: this one waits a day. Together the four rules keep every
// year at 353, 354, 355, 383, 384 or 385 days.
constexpr std::int64_t NewYear(std::int64_t year) {
    const std::int64_t before = ElapsedDays(year - 1);
    const std::int64_t at = ElapsedDays(year);
    const std::int64_t after = ElapsedDays(year + 1);
    const std::int64_t delay = after - at == 356 ? 2 : at - before == 382 ? 1 : 0;
    return kHebrewEpoch + at + delay;
}
static_assert(NewYear(5785) == 739162);  // 3 October 2024
static_assert(NewYear(5784) == 738779);  // 16 September 2023

constexpr bool IsLeap(std::int64_t year) {
    return FloorMod64(7 * year + 1, 19) < 7;
}

// The months from Tishrei on, in the order they come, with their length in a
// regular year of 354 (or 384) days; Heshvan and Kislev vary.
constexpr std::uint8_t kYearOrder[13] = {7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6};
constexpr std::uint8_t kRegularLength[14] = {0, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 30, 29};

// The months of a year from its new year and the next one's.
void FillHebrewYear(std::int32_t year, std::int64_t start, std::int64_t next,
                    CalendarYear* months) {
    months->year = year;
    months->monthStart[0] = 0;
    months->monthLength[0] = 0;
    const std::int64_t length = next - start;
    const bool leap = IsLeap(year);
    auto day = static_cast<std::int32_t>(start);  // below 26 million for 16-bit years
    for (const std::uint8_t month : kYearOrder) {
        std::int32_t days = kRegularLength[month];
        if (month == 8 && length % 10 == 5) days = 30;  // a long Heshvan: 355 or 385 days
        if (month == 9 && length % 10 == 3) days = 29;  // a short Kislev: 353 or 383 days
        if (month == 12 && !leap) days = 0;             // Adar I is a leap year's
        months->monthStart[month] = day;
        months->monthLength[month] = static_cast<std::uint8_t>(days);
        day += days;
    }
}

}  // namespace

bool IsHebrewLeapYear(std::int32_t year) {
    return IsLeap(year);
}

std::int32_t HebrewNewYear(std::int32_t year) {
    return static_cast<std::int32_t>(NewYear(year));
}

void FindHebrewYearsFrom(std::int32_t dayNumber, CalendarYear years[3]) {
    // The mean year, 35975351 / 98496 days, puts the day in the year
    // estimated or the one before; the elapsed days of the years around are
    // found once, each new year from three of them.
    const std::int64_t estimate = FloorDiv64((dayNumber - kHebrewEpoch) * 98496, 35975351) + 1;
    const std::int64_t base = estimate - 2;
    std::int64_t elapsed[9];  // years base - 1 .. base + 7
    for (std::int64_t k = 0; k < 9; ++k) elapsed[k] = ElapsedDays(base - 1 + k);
    std::int64_t newYears[7];  // years base .. base + 6
    for (std::int64_t k = 0; k < 7; ++k) {
        const std::int64_t before = elapsed[k], at = elapsed[k + 1], after = elapsed[k + 2];
        const std::int64_t delay = after - at == 356 ? 2 : at - before == 382 ? 1 : 0;
        newYears[k] = kHebrewEpoch + at + delay;
    }
    std::int64_t first = 0;  // the year of the day, less base
    while (first < 3 && newYears[first + 1] <= dayNumber) ++first;
    for (std::int64_t k = 0; k < 3; ++k)
        FillHebrewYear(static_cast<std::int32_t>(base + first + k), newYears[first + k],
                       newYears[first + k + 1], &years[k]);
}

}  // namespace tamlo
