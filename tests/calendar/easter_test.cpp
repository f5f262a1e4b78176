// Easter Sunday and the n-th weekday of a month, each against a second way
// of finding it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calendar/calendar.h"
#include "support/calendar.h"

namespace tamlo {
namespace {

using testing::HasDate;
using testing::Text;

// --- Easter Sunday ---------------------------------------------------------

TEST(EasterSunday, FallsOnTheKnownDates) {
    constexpr CalendarDate kEasters[] = {
        {1583, 4, 10}, {1818, 3, 22}, {1886, 4, 25}, {1900, 4, 15}, {1954, 4, 18},
        {1981, 4, 19}, {1997, 3, 30}, {2000, 4, 23}, {2008, 3, 23}, {2011, 4, 24},
        {2019, 4, 21}, {2038, 4, 25}, {2285, 3, 22}, {9006, 4, 20}, {65535, 4, 7},
    };
    for (const CalendarDate& easter : kEasters) {
        SCOPED_TRACE(easter.year);
        CalendarDate date{};
        EXPECT_TRUE(EasterSunday(easter.year, &date));
        EXPECT_TRUE(HasDate(date, easter));
    }
    CalendarDate date{2000, 1, 1};
    EXPECT_FALSE(EasterSunday(1582, &date));
    EXPECT_FALSE(EasterSunday(0, &date));
    EXPECT_TRUE(HasDate(date, {2000, 1, 1}));
    EXPECT_FALSE(EasterSunday(2000, nullptr));
}

// The anonymous Gregorian algorithm (Meeus, Jones, Butcher): a second,
// differently derived computus, all quantities non-negative.
CalendarDate AnonymousGregorianEaster(std::int32_t year) {
    const std::int32_t a = year % 19;
    const std::int32_t b = year / 100;
    const std::int32_t c = year % 100;
    const std::int32_t d = b / 4;
    const std::int32_t e = b % 4;
    const std::int32_t f = (b + 8) / 25;
    const std::int32_t g = (b - f + 1) / 3;
    const std::int32_t h = (19 * a + b - d - g + 15) % 30;
    const std::int32_t i = c / 4;
    const std::int32_t k = c % 4;
    const std::int32_t l = (32 + 2 * e + 2 * i - h - k) % 7;
    const std::int32_t m = (a + 11 * h + 22 * l) / 451;
    const std::int32_t sum = h + l - 7 * m + 114;
    return CalendarDate{static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(sum / 31),
                        static_cast<std::uint8_t>(sum % 31 + 1)};
}

TEST(EasterSunday, AgreesWithTheAnonymousAlgorithmInEveryYear) {
    for (std::int32_t year = 1583; year <= 65535; ++year) {
        CalendarDate date{};
        const bool ok = EasterSunday(static_cast<std::uint16_t>(year), &date);
        const CalendarDate expected = AnonymousGregorianEaster(year);
        const bool inSeason =
            (date.month == 3 && date.day >= 22) || (date.month == 4 && date.day <= 25);
        if (!ok || !HasDate(date, expected) || !inSeason || DayOfWeek(&date) != 0) {
            ADD_FAILURE() << year << ": " << Text(date) << " (" << ok << "), expected "
                          << Text(expected);
            return;
        }
    }
}

// --- N-th weekday of a month -----------------------------------------------

TEST(NthWeekdayOfMonth, FindsTheListedDays) {
    struct Case {
        std::uint16_t year;
        std::uint8_t month;
        char ordinal;
        std::uint8_t weekday;
        bool ok;
        std::uint8_t day;
    };
    constexpr Case kCases[] = {
        {1997, 5, '2', 0, true, 11},   {1997, 5, 'L', 1, true, 26},   {2000, 2, 'L', 5, true, 25},
        {2000, 11, '4', 4, true, 23},  {1583, 1, '1', 6, true, 1},    {1583, 1, '1', 0, true, 2},
        {1583, 1, 'L', 6, true, 29},   {2000, 2, 'L', 2, true, 29},   {1997, 3, 'L', 1, true, 31},
        {65535, 12, 'L', 0, true, 29}, {65535, 12, 'L', 1, true, 30}, {65535, 12, 'L', 2, true, 31},
        {65535, 12, '4', 6, true, 28}, {65535, 12, 'L', 3, false, 0}, {65535, 12, 'L', 6, false, 0},
        {1582, 12, '1', 0, false, 0},  {2000, 13, '1', 0, false, 0},  {2000, 0, 'L', 0, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " " + c.ordinal +
                     " " + std::to_string(c.weekday));
        CalendarDate date{};
        EXPECT_EQ(NthWeekdayOfMonth(c.year, c.month, c.ordinal, c.weekday, &date), c.ok);
        if (c.ok) {
            EXPECT_TRUE(HasDate(date, {c.year, c.month, c.day}));
        }
    }
    EXPECT_FALSE(NthWeekdayOfMonth(2000, 1, '1', 0, nullptr));
}

TEST(NthWeekdayOfMonth, StoresNothingForABadOrdinalOrWeekday) {
    struct Case {
        char ordinal;
        std::uint8_t weekday;
    };
    constexpr Case kCases[] = {{'5', 0},  {'0', 0}, {'l', 0},  {'F', 1},
                               {'\0', 1}, {'1', 7}, {'L', 255}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(1, c.ordinal) + " " + std::to_string(c.weekday));
        CalendarDate date{1999, 9, 9};
        EXPECT_FALSE(NthWeekdayOfMonth(2000, 5, c.ordinal, c.weekday, &date));
        EXPECT_TRUE(HasDate(date, {1999, 9, 9}));
    }
}

// Every ordinal and weekday of every month of some years, checked by what the
// answer must be rather than how it is found.
TEST(NthWeekdayOfMonth, GivesTheRightWeekInEveryMonth) {
    constexpr std::int32_t kYearSpans[][2] = {
        {1583, 1603}, {1896, 1904}, {1996, 2004}, {65500, 65535}};
    constexpr char kOrdinals[] = {'1', '2', '3', '4', 'L'};
    for (const auto& span : kYearSpans) {
        for (std::int32_t y = span[0]; y <= span[1]; ++y) {
            const auto year = static_cast<std::uint16_t>(y);
            for (std::uint8_t month = 1; month <= 12; ++month) {
                for (std::uint8_t weekday = 0; weekday <= 6; ++weekday) {
                    for (int k = 0; k < 5; ++k) {
                        const char ordinal = kOrdinals[k];
                        CalendarDate date{};
                        const bool ok = NthWeekdayOfMonth(year, month, ordinal, weekday, &date);
                        // December 1, 65535 is a Sunday: a fifth Wednesday to
                        // Saturday would lie in 65536.
                        const bool shouldFail =
                            year == 65535 && month == 12 && ordinal == 'L' && weekday >= 3;
                        const int firstPossible =
                            ordinal == 'L' ? DaysInMonth(year, month) - 6 : 1 + 7 * k;
                        const bool right = ok && date.year == year && date.month == month &&
                                           DayOfWeek(&date) == weekday &&
                                           date.day >= firstPossible &&
                                           date.day <= firstPossible + 6;
                        if (shouldFail ? ok : !right) {
                            ADD_FAILURE()
                                << y << "-" << int{month} << " " << ordinal << " " << int{weekday}
                                << ": " << Text(date) << " (" << ok << ")";
                            return;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tamlo
