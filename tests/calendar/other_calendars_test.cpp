#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/other_calendars.h"
#include "support/calendar.h"

namespace tamlo {
namespace {

using testing::Text;

// The dates of a rule in a Gregorian year, as text, in the order found.
std::vector<std::string> Dates(std::uint16_t year, const std::int32_t* days, std::int32_t count) {
    std::vector<std::string> dates;
    for (std::int32_t k = 0; k < count; ++k) {
        CalendarDate date{};
        EXPECT_TRUE(DateOfDayInYear(year, days[k], &date));
        dates.push_back(Text(date));
    }
    return dates;
}

struct MonthDayCase {
    const char* what;
    OtherCalendar calendar;
    std::uint16_t year;
    std::int32_t month;
    std::int32_t day;
    std::vector<std::string> dates;
};

// The rows the whole-range comparison with convertdate does not single out:
// the years with two dates or none, and the months named differently there.
TEST(DaysOfMonthDay, FindsEveryDateOfTheYear) {
    const MonthDayCase kCases[] = {
        {"1 Shawwal twice", OtherCalendar::kIslamic, 2033, 10, 1, {"2033-1-3", "2033-12-23"}},
        {"30 of a 29-day month", OtherCalendar::kIslamic, 2024, 2, 30, {}},
        {"30 Dhu al-Hijjah, leap year 1445", OtherCalendar::kIslamic, 2024, 12, 30, {"2024-7-7"}},
        {"30 Heshvan, long year 5780", OtherCalendar::kHebrew, 2019, 8, 30, {"2019-11-28"}},
        {"30 Heshvan, short year 5781", OtherCalendar::kHebrew, 2020, 8, 30, {}},
        {"30 Kislev, short year 5781", OtherCalendar::kHebrew, 2020, 9, 30, {}},
        {"Purim in a leap year is in Adar II", OtherCalendar::kHebrew, 2024, 13, 14, {"2024-3-24"}},
        {"Adar I in a leap year", OtherCalendar::kHebrew, 2024, 12, 14, {"2024-2-23"}},
        {"Purim in a common year", OtherCalendar::kHebrew, 2023, 13, 14, {"2023-3-7"}},
        {"no Adar I in a common year", OtherCalendar::kHebrew, 2023, 12, 14, {}},
        {"Julian 25 December", OtherCalendar::kJulian, 2024, 12, 25, {"2024-1-7"}},
        {"Julian 29 February, leap year", OtherCalendar::kJulian, 2000, 2, 29, {"2000-3-13"}},
        {"Julian 29 February, common year", OtherCalendar::kJulian, 2001, 2, 29, {}},
        {"Julian 1 January twice",
         OtherCalendar::kJulian,
         48904,
         1,
         1,
         {"48904-1-1", "48904-12-31"}},
        {"month 0", OtherCalendar::kHebrew, 2024, 0, 1, {}},
        {"month 14", OtherCalendar::kHebrew, 2024, 14, 1, {}},
        {"day 0", OtherCalendar::kIslamic, 2024, 1, 0, {}},
    };
    for (const MonthDayCase& c : kCases) {
        SCOPED_TRACE(c.what);
        OtherYears years{};
        ASSERT_TRUE(FindOtherYears(c.year, &years));
        std::int32_t days[2] = {-1, -1};
        const std::int32_t count = DaysOfMonthDay(&years, c.calendar, c.month, c.day, days);
        EXPECT_EQ(Dates(c.year, days, count), c.dates);
    }
}

TEST(DaysOfOrthodoxEaster, TakesAnyOffset) {
    struct Case {
        std::uint16_t year;
        std::int32_t offset;
        std::vector<std::string> dates;
    };
    const Case kCases[] = {
        {2024, 0, {"2024-5-5"}},
        {2024, -2, {"2024-5-3"}},
        {1583, -99, {"1583-1-1"}},   // Easter 10 April 1583
        {1583, -100, {}},            // a date before the calendar: simply none
        {2024, 300, {"2024-2-10"}},  // from Easter 2023, 16 April
        {2024, INT32_MAX, {}},       // only from Easters before 1583
        {2024, INT32_MIN, {}},
        {65535, 0, {"65535-8-11"}},  // 8 April 65534 (Julian); 65535's lies beyond
        {65535, -222, {"65535-1-1"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + std::to_string(c.offset));
        OtherYears years{};
        ASSERT_TRUE(FindOtherYears(c.year, &years));
        std::int32_t days[2] = {-1, -1};
        const std::int32_t count = DaysOfOrthodoxEaster(&years, c.offset, days);
        EXPECT_EQ(Dates(c.year, days, count), c.dates);
    }
}

TEST(FindOtherYears, RefusesYearsBeforeTheCalendar) {
    OtherYears years{};
    EXPECT_FALSE(FindOtherYears(1582, &years));
    EXPECT_FALSE(FindOtherYears(2000, nullptr));
    EXPECT_TRUE(FindOtherYears(65535, &years));
    EXPECT_EQ(years.lastDay, kLastDayNumber);
}

}  // namespace
}  // namespace tamlo
