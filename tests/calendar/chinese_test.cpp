// The Chinese calendar and the solar terms: the table's shape over all its
// years, every day there and back, the days where the references part, and
// the days of a Gregorian year an entry gets. The table against the
// references year by year is check_chinese.py.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calendar/calendar.h"
#include "calendar/chinese.h"
#include "support/calendar.h"

namespace tamlo {
namespace {

using testing::HasDate;
using testing::Text;

std::string Text(const ChineseDate& date) {
    return std::to_string(date.year) + " " + std::to_string(date.month) + (date.leap ? "+" : "") +
           " " + std::to_string(date.day);
}

bool GregorianOf(ChineseDate chinese, CalendarDate* date) {
    return GregorianOfChinese(&chinese, date);
}

CalendarDate DateOf(std::uint16_t year, std::int32_t dayOfYear) {
    CalendarDate date{};
    EXPECT_TRUE(DateOfDayInYear(year, dayOfYear, &date)) << year << " day " << dayOfYear;
    return date;
}

// Each year's months follow on from the last: its New Year is the day after
// the year before ends, 12 or 13 months of 29 or 30 days, a leap month only
// in a year of 13, and New Year between January 21 and February 20.
TEST(ChineseCalendar, YearsFollowOnWithoutAGap) {
    CalendarDate expected{1900, 1, 31};
    for (std::int32_t year = 1900; year <= 2100; ++year) {
        SCOPED_TRACE(year);
        const auto y = static_cast<std::uint16_t>(year);
        CalendarDate newYear{};
        ASSERT_TRUE(GregorianOf(ChineseDate{y, 1, false, 1}, &newYear));
        ASSERT_TRUE(HasDate(newYear, expected));
        EXPECT_TRUE(newYear.month == 1 ? newYear.day >= 21
                                       : newYear.month == 2 && newYear.day <= 20);
        const std::int32_t leap = ChineseLeapMonth(year);
        std::int32_t days = 0;
        for (std::uint8_t month = 1; month <= 12; ++month) {
            for (const bool isLeap : {false, true}) {
                const std::int32_t length = ChineseMonthLength(year, month, isLeap);
                const bool exists = !isLeap || leap == month;
                EXPECT_EQ(length != 0, exists) << int{month} << (isLeap ? "+" : "");
                if (exists) {
                    EXPECT_TRUE(length == 29 || length == 30);
                }
                days += length;
            }
        }
        EXPECT_TRUE(leap == 0 ? days >= 353 && days <= 355 : days >= 383 && days <= 385) << days;
        ASSERT_TRUE(AddDays(days, &expected));
    }
    CalendarDate date{2000, 1, 1};
    EXPECT_FALSE(GregorianOf(ChineseDate{1899, 12, false, 1}, &date));
    EXPECT_FALSE(GregorianOf(ChineseDate{2101, 1, false, 1}, &date));
    EXPECT_TRUE(HasDate(date, {2000, 1, 1}));
    EXPECT_EQ(ChineseLeapMonth(2101), 0);
    EXPECT_EQ(ChineseMonthLength(1899, 1, false), 0);
}

// Every day of the table's span: the Chinese date of the day after is the
// next day of the month or the 1st of the next month, and it leads back.
TEST(ChineseCalendar, EveryDayGoesThereAndBack) {
    CalendarDate date{1900, 1, 31};
    ChineseDate previous{1899, 12, false, 30};
    std::int32_t checked = 0;
    for (ChineseDate chinese{}; ChineseOfGregorian(&date, &chinese); ++checked) {
        const bool nextDay = chinese.year == previous.year && chinese.month == previous.month &&
                             chinese.leap == previous.leap && chinese.day == previous.day + 1;
        const bool newMonth = chinese.day == 1 && previous.day >= 29;
        CalendarDate back{};
        if (!(nextDay || newMonth) || !GregorianOfChinese(&chinese, &back) ||
            !testing::Same(back, date)) {
            ADD_FAILURE() << Text(date) << " is " << Text(chinese) << ", after " << Text(previous)
                          << ", and leads back to " << Text(back);
            return;
        }
        previous = chinese;
        ASSERT_TRUE(AddDays(1, &date));
    }
    EXPECT_EQ(previous.year, 2100);
    EXPECT_EQ(previous.month, 12);
    EXPECT_EQ(previous.day, ChineseMonthLength(2100, 12, false));
    EXPECT_EQ(checked, 73412);  // 1900-01-31 .. 2101-01-28
    ChineseDate chinese{};
    const CalendarDate before{1900, 1, 30};
    EXPECT_FALSE(ChineseOfGregorian(&before, &chinese));
}

// Where the references part, and the day the table holds. Each day is that of
// the calendar published for its year.
struct PartingCase {
    const char* why;
    ChineseDate chinese;
    CalendarDate date;
};
constexpr PartingCase kPartings[] = {
    // Python's lunardate has four months a day off, where the new moon is
    // hours away from midnight (25 Nov 1954 20:30, 2 Dec 1956 16:12 UTC+8) or
    // minutes after it (23 Jul 1933, 3 Sep 1978); lunar-javascript, the sun
    // and moon and the published calendars give these.
    {"lunardate: 1933", {1933, 6, false, 1}, {1933, 7, 23}},
    {"lunardate: 1954", {1954, 11, false, 1}, {1954, 11, 25}},
    {"lunardate: 1956", {1956, 11, false, 1}, {1956, 12, 2}},
    {"lunardate: 1978", {1978, 8, false, 1}, {1978, 9, 3}},
    // The new moon of 28 Sep 2057 is ten seconds before midnight by today's
    // reckoning; the Hong Kong Observatory's table and lunardate begin the
    // 9th month that day, lunar-javascript on the 29th.
    {"lunar-javascript: 2057", {2057, 9, false, 1}, {2057, 9, 28}},
    // Three new moons minutes after midnight that the almanacs of their years
    // put on the day before, as both references do.
    {"almanac: 1914", {1914, 10, false, 1}, {1914, 11, 17}},
    {"almanac: 1916", {1916, 1, false, 1}, {1916, 2, 3}},
    {"almanac: 1920", {1920, 10, false, 1}, {1920, 11, 10}},
    // The modern rule for a year of 13 months: the first month with no
    // principal term is the leap month, here after the 11th.
    {"leap 11th month of 2033", {2033, 11, true, 1}, {2033, 12, 22}},
    {"leap 2nd month of 2023", {2023, 2, true, 1}, {2023, 3, 22}},
    {"New Year 2100", {2100, 1, false, 1}, {2100, 2, 9}},
};

TEST(ChineseCalendar, HoldsThePublishedDayWhereTheReferencesPart) {
    for (const PartingCase& c : kPartings) {
        SCOPED_TRACE(c.why);
        CalendarDate date{};
        ASSERT_TRUE(GregorianOfChinese(&c.chinese, &date));
        EXPECT_TRUE(HasDate(date, c.date));
    }
}

TEST(SolarTerms, FallOnThePublishedDays) {
    struct Case {
        const char* why;
        std::int32_t term;
        CalendarDate date;
    };
    constexpr Case kCases[] = {
        {"Start of Spring", 1, {2023, 2, 4}},
        {"Qingming", 5, {2023, 4, 5}},
        {"winter solstice", 22, {2023, 12, 22}},
        {"Minor Cold", 23, {2023, 1, 5}},
        {"Major Cold", 24, {2023, 1, 20}},
        {"first of all", 23, {1901, 1, 6}},
        {"last of all", 22, {2100, 12, 22}},
        // Three seconds before midnight by today's reckoning, and so in gcal;
        // the almanac of 1951 and lunar-javascript give the 23rd.
        {"almanac: winter solstice 1951", 22, {1951, 12, 23}},
        // Within two minutes of midnight; both references agree.
        {"winter solstice 2021", 22, {2021, 12, 21}},
        {"vernal equinox 2051", 4, {2051, 3, 20}},
        {"vernal equinox 2084", 4, {2084, 3, 19}},
        // gcal's times are minutes off, and put these on the day before.
        {"gcal: Grain Full 2008", 8, {2008, 5, 21}},
        {"gcal: Start of Summer 2097", 7, {2097, 5, 5}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        std::int32_t day = -1;
        ASSERT_TRUE(DayOfSolarTerm(c.date.year, c.term, &day));
        EXPECT_TRUE(HasDate(DateOf(c.date.year, day), c.date));
    }
    std::int32_t day = 77;
    EXPECT_FALSE(DayOfSolarTerm(1900, 1, &day));
    EXPECT_FALSE(DayOfSolarTerm(2101, 1, &day));
    EXPECT_FALSE(DayOfSolarTerm(2000, 0, &day));
    EXPECT_FALSE(DayOfSolarTerm(2000, 25, &day));
    EXPECT_FALSE(DayOfSolarTerm(2000, 1, nullptr));
    EXPECT_EQ(day, 77);
}

// Every term of every year in its own half-month, and in order.
TEST(SolarTerms, StepThroughTheYearInOrder) {
    for (std::uint16_t year = 1901; year <= 2100; ++year) {
        std::int32_t last = -13;
        for (const std::int32_t term : {23, 24, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                        11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
            std::int32_t day = -1;
            ASSERT_TRUE(DayOfSolarTerm(year, term, &day));
            const CalendarDate date = DateOf(year, day);
            const std::int32_t month = (term - 1) / 2 + 2 > 12 ? 1 : (term - 1) / 2 + 2;
            const bool rightHalf =
                term % 2 == 1 ? date.day >= 3 && date.day <= 9 : date.day >= 18 && date.day <= 24;
            if (date.month != month || !rightHalf || day <= last + 12) {
                ADD_FAILURE() << "term " << term << " on " << Text(date);
                return;
            }
            last = day;
        }
    }
}

TEST(DaysOfChineseDate, GivesEachDayOfTheYear) {
    struct Case {
        const char* why;
        std::uint16_t year;
        std::uint8_t month;
        bool leap;
        std::uint8_t day;
        std::int32_t count;
        CalendarDate first;
        CalendarDate second;
    };
    constexpr Case kCases[] = {
        {"Spring Festival", 2024, 1, false, 1, 1, {2024, 2, 10}, {}},
        {"New Year's Eve of 2022, in January",
         2023,
         12,
         false,
         kLastDayOfMonth,
         1,
         {2023, 1, 21},
         {}},
        {"New Year's Eve, the 30th", 2024, 12, false, kLastDayOfMonth, 1, {2024, 2, 9}, {}},
        {"New Year's Eve, the 29th", 2025, 12, false, kLastDayOfMonth, 1, {2025, 1, 28}, {}},
        {"12th month twice", 2003, 12, false, 5, 2, {2003, 1, 7}, {2003, 12, 27}},
        {"12th month's 1st twice", 2003, 12, false, 1, 2, {2003, 1, 3}, {2003, 12, 23}},
        {"12th month once, the other in 2004", 2003, 12, false, 15, 1, {2003, 1, 17}, {}},
        {"leap month", 2023, 2, true, 15, 1, {2023, 4, 5}, {}},
        {"leap month the year lacks", 2024, 2, true, 1, 0, {}, {}},
        {"the 30th of a month of 29", 2025, 6, true, 30, 0, {}, {}},
        {"the last of a month of 29", 2025, 6, true, kLastDayOfMonth, 1, {2025, 8, 22}, {}},
        {"in 1901 from the Chinese 1900", 1901, 12, false, 1, 1, {1901, 1, 20}, {}},
        {"in 2100, twice, the second from the Chinese 2100",
         2100,
         12,
         false,
         1,
         2,
         {2100, 1, 10},
         {2100, 12, 31}},
        {"before the years", 1900, 1, false, 1, 0, {}, {}},
        {"after the years", 2101, 1, false, 1, 0, {}, {}},
        {"no month 13", 2000, 13, false, 1, 0, {}, {}},
        {"no month 0", 2000, 0, false, 1, 0, {}, {}},
        {"no day 31", 2000, 1, false, 31, 0, {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        std::int32_t days[2] = {-1, -1};
        ASSERT_EQ(DaysOfChineseDate(c.year, c.month, c.leap, c.day, days), c.count);
        if (c.count > 0) {
            EXPECT_TRUE(HasDate(DateOf(c.year, days[0]), c.first));
        }
        if (c.count > 1) {
            EXPECT_TRUE(HasDate(DateOf(c.year, days[1]), c.second));
        } else {
            EXPECT_EQ(days[1], -1);
        }
    }
    EXPECT_EQ(DaysOfChineseDate(2000, 1, false, 1, nullptr), 0);
}

}  // namespace
}  // namespace tamlo
