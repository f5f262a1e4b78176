// chinese.h: the Chinese lunisolar calendar as reckoned for China (UTC+8) and
// the days on which the 24 solar terms begin, from a table of the days the
// calendars published for the Gregorian years 1901..2100 give. Nothing here
// writes a message; outside those years every answer is "none".
#pragma once
#include <cstdint>

#include "calendar/calendar.h"

namespace tamlo {

// The Gregorian years whose every day the table knows the Chinese date of,
// and whose solar terms it holds.
inline constexpr std::int32_t kFirstChineseYear = 1901;
inline constexpr std::int32_t kLastChineseYear = 2100;
inline constexpr std::int32_t kSolarTermCount = 24;

// A day of a Chinese year: month 1..12, leap for the leap month that follows
// the month of that number; day 1..30.
struct ChineseDate {
    std::uint16_t year;  // the Gregorian year in which the Chinese year begins
    std::uint8_t month;
    bool leap;
    std::uint8_t day;
};

// True for the Gregorian years 1901..2100.
[[nodiscard]] bool IsChineseCalendarYear(std::int32_t year);
// The month's length, 29 or 30, for the Chinese years 1900..2100 (whose
// months cover the Gregorian 1901..2100); 0 for a month the year lacks.
[[nodiscard]] std::int32_t ChineseMonthLength(std::int32_t year, std::uint8_t month, bool leap);
// The month the leap month follows, 1..12; 0 for none or a year outside.
[[nodiscard]] std::int32_t ChineseLeapMonth(std::int32_t year);
// The Gregorian date of a Chinese date of the years 1900..2100; false, and
// nothing stored, for a day, month or year the table lacks.
[[nodiscard]] bool GregorianOfChinese(const ChineseDate* chinese, CalendarDate* date);
// The Chinese date of a Gregorian date from 1900-01-31 (the New Year of 1900)
// to the last day of the Chinese year 2100; false, and nothing stored, else.
[[nodiscard]] bool ChineseOfGregorian(const CalendarDate* date, ChineseDate* chinese);

// Asks DaysOfChineseDate for the month's last day, the 29th or the 30th.
inline constexpr std::uint8_t kLastDayOfMonth = 0;
// The days of a Gregorian year 1901..2100 (0 = January 1) on which the day of
// the Chinese month falls, in date order: 0, 1 or 2 of them into days (a day
// late in the 12th month can fall in January and in December); the count is
// the result. A day or leap month that a Chinese year lacks gives none for it,
// and so does every year outside 1901..2100.
[[nodiscard]] std::int32_t DaysOfChineseDate(std::uint16_t year, std::uint8_t month, bool leap,
                                             std::uint8_t day, std::int32_t days[2]);
// The day of a Gregorian year 1901..2100 (0 = January 1) on which solar term
// 1..24 begins, 1 Start of Spring (about February 4) to 24 Major Cold (about
// January 20, so 23 and 24 are the year's first two); false, and nothing
// stored, for another year or term.
[[nodiscard]] bool DayOfSolarTerm(std::uint16_t year, std::int32_t term, std::int32_t* dayOfYear);

}  // namespace tamlo
