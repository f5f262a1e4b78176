// islamic.cpp: the tabular Islamic calendar of the civil reckoning.
#include <cstdint>

#include "calendar/other_calendars.h"

namespace tamlo {
namespace {

// 1 Muharram of the year 1: 16 July 622 (Julian) as a day number.
constexpr std::int64_t kIslamicEpoch = 227015;

constexpr std::int64_t IslamicDay(std::int64_t year, std::int64_t month, std::int64_t day) {
    // 29 days a month and one more for every odd month before; 354 days a
    // year and the leap days of the cycle, 11 in 30 years.
    return kIslamicEpoch - 1 + day + 29 * (month - 1) + FloorDiv64(6 * month - 1, 11) +
           354 * (year - 1) + FloorDiv64(3 + 11 * year, 30);
}
static_assert(IslamicDay(1, 1, 1) == kIslamicEpoch && IslamicDay(1, 2, 1) == kIslamicEpoch + 30);
static_assert(IslamicDay(2, 1, 1) - IslamicDay(1, 1, 1) == 354 &&
              IslamicDay(3, 1, 1) - IslamicDay(2, 1, 1) == 355);  // 2 is a leap year
static_assert(IslamicDay(1446, 1, 1) == 739075);                  // 8 July 2024

constexpr std::int64_t IslamicYear(std::int64_t dayNumber) {
    return FloorDiv64(30 * (dayNumber - kIslamicEpoch) + 10646, 10631);
}

}  // namespace

bool IsIslamicLeapYear(std::int32_t year) {
    return FloorMod64(14 + 11 * std::int64_t{year}, 30) < 11;
}

std::int32_t IslamicDayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
    return static_cast<std::int32_t>(IslamicDay(year, month, day));
}

std::int32_t IslamicYearOfDay(std::int32_t dayNumber) {
    return static_cast<std::int32_t>(IslamicYear(dayNumber));
}

void FindIslamicYear(std::int32_t year, CalendarYear* months) {
    months->year = year;
    months->monthStart[0] = 0;
    months->monthLength[0] = 0;
    std::int32_t start = IslamicDayNumber(year, 1, 1);
    for (int month = 1; month <= 12; ++month) {
        months->monthStart[month] = start;
        const bool longMonth = month % 2 == 1 || (month == 12 && IsIslamicLeapYear(year));
        months->monthLength[month] = longMonth ? 30 : 29;
        start += months->monthLength[month];
    }
    months->monthStart[13] = start;
    months->monthLength[13] = 0;
}

}  // namespace tamlo
