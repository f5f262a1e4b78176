// chinese.cpp: the Chinese calendar read from its packed table. A month's
// place in its year is a count of bits, so every answer is a few shifts and
// no search over the years.
#include <bit>
#include <cstdint>

#include "calendar/calendar.h"
#include "calendar/chinese.h"
#include "calendar/chinese_table.h"

namespace tamlo {
namespace {

constexpr std::int32_t kLastTableYear =
    kChineseTableFirstYear + static_cast<std::int32_t>(kChineseTableYears) - 1;
static_assert(kChineseTableFirstYear == kFirstChineseYear - 1 &&
              kLastTableYear == kLastChineseYear);
static_assert(kSolarTermFirstYear == kFirstChineseYear &&
              kSolarTermFirstYear + static_cast<std::int32_t>(kSolarTermYears) - 1 ==
                  kLastChineseYear);

// The table's word of a Chinese year, or false for a year it lacks.
bool FindYearWord(std::int32_t year, std::uint32_t* word) {
    if (year < kChineseTableFirstYear || year > kLastTableYear) return false;
    *word = kChineseYearTable[static_cast<std::size_t>(year - kChineseTableFirstYear)];
    return true;
}

std::int32_t LeapOf(std::uint32_t word) {
    return static_cast<std::int32_t>((word >> 13) & 15u);
}

std::int32_t MonthsOf(std::uint32_t word) {
    return LeapOf(word) == 0 ? 12 : 13;
}

// The New Year's day of the Chinese year as a day of its Gregorian year.
std::int32_t NewYearDay(std::uint32_t word) {
    return 20 + static_cast<std::int32_t>((word >> 17) & 31u);  // January 21 is day 20
}

// The place 0..12 of a month in its year, or -1 for a month the year lacks.
std::int32_t MonthIndex(std::uint32_t word, std::uint8_t month, bool leap) {
    if (month < 1 || month > 12) return -1;
    const std::int32_t leapMonth = LeapOf(word);
    if (leap) return leapMonth == month ? month : -1;
    return month - 1 + (leapMonth != 0 && leapMonth < month ? 1 : 0);
}

std::int32_t LengthAt(std::uint32_t word, std::int32_t index) {
    return 29 + static_cast<std::int32_t>((word >> index) & 1u);
}

// Days from the New Year to the first of the month at the index.
std::int32_t DaysBefore(std::uint32_t word, std::int32_t index) {
    const std::uint32_t longMonths = word & ((1u << index) - 1u);  // index at most 13
    return 29 * index + std::popcount(longMonths);
}

std::int32_t DaysInYear(std::int32_t year) {
    return IsLeapYear(static_cast<std::uint16_t>(year)) ? 366 : 365;
}

// The day of the Chinese year's Gregorian year on which the Chinese day
// falls, counting on past December 31; -1 for a day the year lacks.
std::int32_t DayFromNewYearsYear(std::uint32_t word, std::uint8_t month, bool leap,
                                 std::uint8_t day) {
    const std::int32_t index = MonthIndex(word, month, leap);
    if (index < 0) return -1;
    const std::int32_t length = LengthAt(word, index);
    const std::int32_t dayOfMonth = day == kLastDayOfMonth ? length : day;
    if (dayOfMonth > length) return -1;
    return NewYearDay(word) + DaysBefore(word, index) + dayOfMonth - 1;
}

}  // namespace

bool IsChineseCalendarYear(std::int32_t year) {
    return year >= kFirstChineseYear && year <= kLastChineseYear;
}

std::int32_t ChineseMonthLength(std::int32_t year, std::uint8_t month, bool leap) {
    std::uint32_t word = 0;
    if (!FindYearWord(year, &word)) return 0;
    const std::int32_t index = MonthIndex(word, month, leap);
    return index < 0 ? 0 : LengthAt(word, index);
}

std::int32_t ChineseLeapMonth(std::int32_t year) {
    std::uint32_t word = 0;
    return FindYearWord(year, &word) ? LeapOf(word) : 0;
}

bool GregorianOfChinese(const ChineseDate* chinese, CalendarDate* date) {
    std::uint32_t word = 0;
    if (chinese == nullptr || date == nullptr || chinese->day == 0 ||
        !FindYearWord(chinese->year, &word))
        return false;
    std::int32_t day = DayFromNewYearsYear(word, chinese->month, chinese->leap, chinese->day);
    if (day < 0) return false;
    std::int32_t year = chinese->year;
    if (day >= DaysInYear(year)) day -= DaysInYear(year++);  // a Chinese year ends by February
    return DateOfDayInYear(static_cast<std::uint16_t>(year), day, date);
}

bool ChineseOfGregorian(const CalendarDate* date, ChineseDate* chinese) {
    if (chinese == nullptr || !IsValidDate(date)) return false;
    std::int32_t year = date->year;
    std::int32_t day = DaysBeforeMonth(date->year, date->month) + date->day - 1;
    std::uint32_t word = 0;
    if (!FindYearWord(year, &word) || day < NewYearDay(word)) {
        --year;
        if (!FindYearWord(year, &word)) return false;
        day += DaysInYear(year);
    }
    day -= NewYearDay(word);
    const std::int32_t leapMonth = LeapOf(word);
    for (std::int32_t index = 0; index < MonthsOf(word); ++index) {
        const std::int32_t length = LengthAt(word, index);
        if (day < length) {
            const bool leap = leapMonth != 0 && index == leapMonth;
            const std::int32_t month = index + 1 - (leapMonth != 0 && index >= leapMonth ? 1 : 0);
            *chinese =
                ChineseDate{static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month),
                            leap, static_cast<std::uint8_t>(day + 1)};
            return true;
        }
        day -= length;
    }
    return false;  // past the last day of the Chinese year 2100
}

std::int32_t DaysOfChineseDate(std::uint16_t year, std::uint8_t month, bool leap, std::uint8_t day,
                               std::int32_t days[2]) {
    if (days == nullptr || !IsChineseCalendarYear(year)) return 0;
    std::int32_t count = 0;
    // The Chinese year before ends in January or February of this one; the
    // year's own runs on into the next. Both are in the table.
    for (std::int32_t chineseYear = year - 1; chineseYear <= year; ++chineseYear) {
        std::uint32_t word = 0;
        if (!FindYearWord(chineseYear, &word)) continue;
        std::int32_t dayOfYear = DayFromNewYearsYear(word, month, leap, day);
        if (dayOfYear < 0) continue;
        if (chineseYear < year) dayOfYear -= DaysInYear(chineseYear);
        if (dayOfYear >= 0 && dayOfYear < DaysInYear(year)) days[count++] = dayOfYear;
    }
    return count;
}

bool DayOfSolarTerm(std::uint16_t year, std::int32_t term, std::int32_t* dayOfYear) {
    if (dayOfYear == nullptr || !IsChineseCalendarYear(year) || term < 1 || term > kSolarTermCount)
        return false;
    const std::uint64_t bits =
        kSolarTermTable[static_cast<std::size_t>(year - kSolarTermFirstYear)];
    const auto index = static_cast<std::size_t>(term - 1);
    const std::int32_t day =
        kSolarTermFirstDay[index] + static_cast<std::int32_t>((bits >> (2 * index)) & 3u);
    // Two terms a month from February on: 23 and 24 are January's.
    const auto month = static_cast<std::uint8_t>((term - 1) / 2 + 2 > 12 ? 1 : (term - 1) / 2 + 2);
    *dayOfYear = DaysBeforeMonth(year, month) + day - 1;
    return true;
}

}  // namespace tamlo
