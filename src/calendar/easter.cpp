// easter.cpp: Easter Sunday and the n-th weekday of a month.
#include <cstdint>

#include "calendar/calendar.h"

namespace tamlo {
namespace {

bool IsOrdinal(char ordinal) {
    return (ordinal >= '1' && ordinal <= '4') || ordinal == 'L';
}

}  // namespace

bool EasterSunday(std::uint16_t year, CalendarDate* date) {
    if (date == nullptr || year < kFirstYear) return false;
    // The Gregorian computus through the golden number and the epact; every
    // product stays below 350,000.
    const std::int32_t y = year;
    const std::int32_t golden = FloorMod(y, 19) + 1;
    const std::int32_t century = FloorDiv(y, 100) + 1;
    const std::int32_t solar = FloorDiv(3 * century, 4) - 12;
    const std::int32_t lunar = FloorDiv(8 * century + 5, 25) - 5;
    const std::int32_t sunday = FloorDiv(5 * y, 4) - solar - 10;
    // From 9006 on the operand can be negative: only a floor remainder keeps
    // the epact in 0..29 there.
    std::int32_t epact = FloorMod(11 * golden + 20 + lunar - solar, 30);
    if ((epact == 25 && golden > 11) || epact == 24) ++epact;
    std::int32_t moon = 44 - epact;  // the full moon, as a day of March
    if (moon < 21) moon += 30;
    moon = moon + 7 - FloorMod(sunday + moon, 7);  // the Sunday after it
    date->year = year;
    if (moon > 31) {
        date->month = 4;
        date->day = static_cast<std::uint8_t>(moon - 31);
    } else {
        date->month = 3;
        date->day = static_cast<std::uint8_t>(moon);
    }
    return IsValidDate(date) && DayOfWeek(date) == 0;
}

bool NthWeekdayOfMonth(std::uint16_t year, std::uint8_t month, char ordinal, std::uint8_t weekday,
                       CalendarDate* date) {
    if (date == nullptr) return false;
    YearFacts facts{};
    if (!FindYearFacts(year, &facts)) {
        // No such year: fail as the 1st of its month would, unless the
        // ordinal or weekday fail first.
        if (!IsOrdinal(ordinal) || weekday > 6) return false;
        *date = CalendarDate{year, month, 1};
        return false;
    }
    return NthWeekdayInYear(&facts, month, ordinal, weekday, date);
}

bool NthWeekdayInYear(const YearFacts* facts, std::uint8_t month, char ordinal,
                      std::uint8_t weekday, CalendarDate* date) {
    if (facts == nullptr || date == nullptr || !IsOrdinal(ordinal) || weekday > 6) return false;
    // "L" asks for the fifth, taken back a week when the month lacks it.
    const std::int32_t weeks = ordinal == 'L' ? 4 : ordinal - '1';
    *date = CalendarDate{facts->year, month, 1};
    if (month < 1 || month > 12) return false;
    // The first such weekday, k weeks on. Only the fifth of December 65535
    // lies beyond the calendar, where a step there would fail.
    const std::int32_t firstOfMonth =
        (facts->januaryFirstWeekday + facts->daysBeforeMonth[month]) % 7;
    std::int32_t day = 1 + (weekday + 7 - firstOfMonth) % 7 + 7 * weeks;
    if (day > facts->daysInMonth[month]) {
        if (facts->year == kLastYear && month == 12) return false;
        day -= 7;
    }
    date->day = static_cast<std::uint8_t>(day);
    return true;
}

}  // namespace tamlo
