#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "support/calendar.h"

namespace tamlo {
namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// --- An oracle written apart from the code under test ----------------------

bool OracleLeap(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days of the proleptic Gregorian calendar counted from 0001-01-01 as day 1,
// year by year the way the rule is usually stated.
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Days of a common year before each month's 1st: running sums of
    // 31 28 31 30 31 30 31 31 30 31 30 31.
    constexpr std::int64_t kBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t before = year - 1;
    const std::int64_t leap = month > 2 && OracleLeap(year) ? 1 : 0;
    return 365 * before + before / 4 - before / 100 + before / 400 + kBefore[month] + leap + day;
}

// Day 1 is a Monday, so the remainder is the weekday counted from Sunday.
int WeekdayOfDays(std::int64_t days) {
    return static_cast<int>(days % 7);
}

const std::int64_t kFirstDays = DaysFromCivil(1583, 1, 1);
const std::int64_t kLastDays = DaysFromCivil(65535, 12, 31);

// The inverse by search, for dates of 1583..65535.
CalendarDate CivilFromDays(std::int64_t days) {
    std::int64_t low = 1583;
    std::int64_t high = 65535;
    while (low < high) {  // the last year that starts on or before days
        const std::int64_t middle = (low + high + 1) / 2;
        if (DaysFromCivil(middle, 1, 1) <= days)
            low = middle;
        else
            high = middle - 1;
    }
    std::int64_t month = 12;
    while (DaysFromCivil(low, month, 1) > days) --month;
    const std::int64_t day = days - DaysFromCivil(low, month, 1) + 1;
    return CalendarDate{static_cast<std::uint16_t>(low), static_cast<std::uint8_t>(month),
                        static_cast<std::uint8_t>(day)};
}

using testing::AddDaysByMonths;
using testing::HasDate;
using testing::Same;
using testing::Text;

// --- The whole range, day by day ------------------------------------------

TEST(CalendarWalk, EveryDayMatchesTheOracles) {
    using namespace std::chrono;
    CalendarDate date{1583, 1, 1};
    std::int64_t days = kFirstDays;
    sys_days chronoDay = sys_days{year{1583} / January / 1};
    std::int64_t walked = 1;
    for (;;) {
        if (!IsValidDate(&date)) {
            ADD_FAILURE() << "invalid " << Text(date);
            return;
        }
        if (DaysFromCivil(date.year, date.month, date.day) != days) {
            ADD_FAILURE() << Text(date) << " is not the day after the one before";
            return;
        }
        const bool last = DaysFromCivil(date.year + 1, 1, 1) == days + 1;
        if (IsLastDayOfYear(&date) != last) {
            ADD_FAILURE() << "IsLastDayOfYear wrong on " << Text(date);
            return;
        }
        int weekday = WeekdayOfDays(days);
        if (date.year <= 32767) {
            const year_month_day civil{chronoDay};
            if (static_cast<int>(civil.year()) != date.year ||
                static_cast<unsigned>(civil.month()) != date.month ||
                static_cast<unsigned>(civil.day()) != date.day) {
                ADD_FAILURE() << Text(date) << " differs from std::chrono";
                return;
            }
            weekday = static_cast<int>(std::chrono::weekday{chronoDay}.c_encoding());
            chronoDay += std::chrono::days{1};
        }
        if (DayOfWeek(&date) != weekday) {
            ADD_FAILURE() << "DayOfWeek wrong on " << Text(date);
            return;
        }
        if (last && date.year == 65535) break;
        if (!AddDays(1, &date)) {
            ADD_FAILURE() << "AddDays(1) failed from " << Text(date);
            return;
        }
        ++days;
        ++walked;
    }
    EXPECT_EQ(walked, 23358353);
    EXPECT_EQ(days, kLastDays);
    EXPECT_FALSE(AddDays(1, &date));
    EXPECT_TRUE(HasDate(date, {65535, 12, 31}));
}

// --- AddDays ---------------------------------------------------------------

struct AddCase {
    std::int32_t count;
    CalendarDate from;
    bool ok;
    CalendarDate to;
};

constexpr AddCase kAddCases[] = {
    {1, {1999, 12, 31}, true, {2000, 1, 1}},
    {1, {2000, 2, 28}, true, {2000, 2, 29}},
    {1, {1900, 2, 28}, true, {1900, 3, 1}},
    {-1, {2000, 3, 1}, true, {2000, 2, 29}},
    {366, {2000, 1, 1}, true, {2001, 1, 1}},
    {-4, {1583, 1, 5}, true, {1583, 1, 1}},
    {-5, {1583, 1, 5}, false, {}},
    {1, {65535, 12, 30}, true, {65535, 12, 31}},
    {1, {65535, 12, 31}, false, {}},
    {-1, {1583, 1, 1}, false, {}},
    {0, {1997, 3, 30}, true, {1997, 3, 30}},
    {0, {65535, 12, 31}, true, {65535, 12, 31}},
    {kMin32, {2000, 3, 15}, false, {}},
    {kMax32, {2000, 3, 15}, false, {}},
    {-kMax32, {65535, 12, 31}, false, {}},
    {23358352, {1583, 1, 1}, true, {65535, 12, 31}},
    {23358353, {1583, 1, 1}, false, {}},
    {-23358352, {65535, 12, 31}, true, {1583, 1, 1}},
    {-23358353, {65535, 12, 31}, false, {}},
    {300, {1997, 3, 30}, true, {1998, 1, 24}},
    {-100, {1997, 3, 30}, true, {1996, 12, 20}},
    {31, {2000, 1, 31}, true, {2000, 3, 2}},
    {-31, {2000, 3, 31}, true, {2000, 2, 29}},
    {1, {1997, 2, 29}, false, {}},
    {0, {1582, 12, 31}, false, {}},
    {0, {2000, 13, 1}, false, {}},
};

TEST(AddDays, MovesAndFailsAtTheListedCases) {
    for (const AddCase& c : kAddCases) {
        SCOPED_TRACE(Text(c.from) + " by " + std::to_string(c.count));
        CalendarDate fast = c.from;
        EXPECT_EQ(AddDays(c.count, &fast), c.ok);
        EXPECT_TRUE(HasDate(fast, c.ok ? c.to : c.from));  // a failure leaves the date
        CalendarDate walked = c.from;
        EXPECT_EQ(testing::AddDaysByMonths(c.count, &walked), c.ok);
        if (c.ok) {
            EXPECT_TRUE(HasDate(walked, c.to));
        }
    }
    EXPECT_FALSE(AddDays(1, nullptr));
    EXPECT_FALSE(testing::AddDaysByMonths(1, nullptr));
}

TEST(AddDays, AgreesWithTheOracleOnSampledCounts) {
    std::mt19937 random(1583);
    std::uniform_int_distribution<std::int64_t> anyDay(kFirstDays, kLastDays);
    std::uniform_int_distribution<std::int32_t> anyCount(kMin32, kMax32);
    std::uniform_int_distribution<std::int32_t> rangeCount(-25000000, 25000000);
    std::uniform_int_distribution<std::int32_t> smallCount(-800, 800);
    int successes = 0;
    int failures = 0;
    for (int i = 0; i < 200000; ++i) {
        const std::int64_t days = anyDay(random);
        std::int32_t count = 0;
        switch (i % 4) {
            case 0:
                count = anyCount(random);
                break;
            case 1:
                count = rangeCount(random);
                break;
            case 2:
                count = smallCount(random);
                break;
            default:
                count = (i & 4) != 0 ? 1 : -1;
                break;
        }
        const CalendarDate from = CivilFromDays(days);
        const std::int64_t target = days + count;
        const bool ok = target >= kFirstDays && target <= kLastDays;
        CalendarDate date = from;
        const bool result = AddDays(count, &date);
        const CalendarDate expected = ok ? CivilFromDays(target) : from;
        if (result != ok || !Same(date, expected)) {
            ADD_FAILURE() << Text(from) << " by " << count << ": " << Text(date) << " instead of "
                          << (ok ? Text(expected) : "a failure");
            return;
        }
        ++(ok ? successes : failures);
    }
    // Both outcomes must have been exercised for the sample to mean anything.
    EXPECT_GT(successes, 50000);
    EXPECT_GT(failures, 10000);
}

// The fast conversion has to fail and succeed exactly where the month walk does.
TEST(AddDays, AgreesWithTheMonthWalk) {
    std::mt19937 random(65535);
    std::uniform_int_distribution<std::int64_t> anyDay(kFirstDays, kLastDays);
    std::uniform_int_distribution<std::int64_t> nearEnd(0, 400);
    std::uniform_int_distribution<std::int32_t> crossing(0, 800);
    std::uniform_int_distribution<int> bits(0, 20);
    std::uniform_int_distribution<std::int32_t> huge(-kMax32, kMax32);
    struct Sample {
        std::int64_t days;
        std::int32_t count;
    };
    std::vector<Sample> samples;
    for (int i = 0; i < 2000; ++i) {  // near both ends, crossing them or not
        samples.push_back({kFirstDays + nearEnd(random), -crossing(random)});
        samples.push_back({kLastDays - nearEnd(random), crossing(random)});
    }
    for (int i = 0; i < 4000; ++i) {  // anywhere, counts of every magnitude up to a million
        const std::int32_t magnitude = std::int32_t{1} << bits(random);
        const std::int32_t count =
            std::uniform_int_distribution<std::int32_t>(0, magnitude)(random);
        samples.push_back({anyDay(random), (i % 2 == 0) ? count : -count});
    }
    for (int i = 0; i < 20; ++i) samples.push_back({anyDay(random), huge(random)});
    int failures = 0;
    for (const Sample& s : samples) {
        const CalendarDate from = CivilFromDays(s.days);
        CalendarDate fast = from;
        CalendarDate walked = from;
        const bool fastOk = AddDays(s.count, &fast);
        const bool walkedOk = testing::AddDaysByMonths(s.count, &walked);
        if (fastOk != walkedOk || (fastOk && !Same(fast, walked))) {
            ADD_FAILURE() << Text(from) << " by " << s.count << ": " << Text(fast) << " (" << fastOk
                          << ") against " << Text(walked) << " (" << walkedOk << ")";
            return;
        }
        if (!fastOk) {
            ++failures;
            // A failed walk stops inside the first or the last month of the range.
            EXPECT_TRUE((walked.year == 1583 && walked.month == 1) ||
                        (walked.year == 65535 && walked.month == 12))
                << Text(walked);
        }
    }
    EXPECT_GT(failures, 1000);
}

// --- Floor division --------------------------------------------------------

struct FloorCase {
    std::int32_t a;
    std::int32_t b;
    std::int32_t quotient;
    std::int32_t remainder;
};

constexpr FloorCase kFloorCases[] = {
    {-1, 7, -1, 6},
    {-3, 7, -1, 4},
    {-7, 7, -1, 0},
    {-8, 7, -2, 6},
    {-244, 30, -9, 26},
    {7, -2, -4, -1},
    {-7, -2, 3, -1},
    {-7, 2, -4, 1},
    {7, 2, 3, 1},
    {0, -5, 0, 0},
    {kMin32, 1, kMin32, 0},
    {kMin32, 7, -306783379, 5},
    {kMin32, -7, 306783378, -2},
    {kMin32, kMax32, -2, kMax32 - 1},
    {kMax32, kMin32, -1, -1},
    {kMax32, -1, -kMax32, 0},
    {kMin32, kMin32, 1, 0},
    {-1, kMin32, 0, -1},
    {1, kMin32, -1, kMin32 + 1},
    {kMin32, -1, kMax32, 0},  // 2^31 does not fit: the quotient saturates
};

TEST(FloorDivMod, RoundTowardsMinusInfinity) {
    for (const FloorCase& c : kFloorCases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ(FloorDiv(c.a, c.b), c.quotient);
        EXPECT_EQ(FloorMod(c.a, c.b), c.remainder);
    }
    EXPECT_EQ(FloorMod(5, 0), 5);
    EXPECT_EQ(FloorMod(kMin32, 0), kMin32);
}

// The defining property, checked in 64 bits: a = q * b + r with r between 0
// and b, on b's side.
TEST(FloorDivMod, SatisfyTheDivisionIdentity) {
    std::vector<std::int32_t> operands = {kMin32, kMin32 + 1, kMax32 - 1, kMax32};
    for (std::int32_t v = -9; v <= 9; ++v) operands.push_back(v);
    std::mt19937 random(9006);
    std::uniform_int_distribution<std::int32_t> any(kMin32, kMax32);
    for (int i = 0; i < 200; ++i) operands.push_back(any(random));
    for (std::int32_t a : operands) {
        for (std::int32_t b : operands) {
            if (b == 0 || (a == kMin32 && b == -1)) continue;
            const std::int64_t q = FloorDiv(a, b);
            const std::int64_t r = FloorMod(a, b);
            const bool inRange = b > 0 ? (r >= 0 && r < b) : (r <= 0 && r > b);
            if (q * b + r != a || !inRange) {
                ADD_FAILURE() << a << " / " << b << " gave " << q << " rest " << r;
                return;
            }
        }
    }
}

// --- Validity, leap years, month lengths -----------------------------------

TEST(IsValidDate, AcceptsOnlyDatesOfTheRange) {
    struct Case {
        CalendarDate date;
        bool valid;
    };
    constexpr Case kCases[] = {
        {{1582, 12, 31}, false}, {{1583, 1, 1}, true},   {{65535, 12, 31}, true},
        {{1900, 2, 29}, false},  {{2000, 2, 29}, true},  {{1997, 4, 31}, false},
        {{1997, 4, 30}, true},   {{1997, 0, 1}, false},  {{1997, 13, 1}, false},
        {{1997, 1, 0}, false},   {{1997, 1, 32}, false}, {{0, 1, 1}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(Text(c.date));
        EXPECT_EQ(IsValidDate(&c.date), c.valid);
    }
    EXPECT_FALSE(IsValidDate(nullptr));
}

TEST(LeapYears, FollowTheGregorianRuleFrom1583) {
    constexpr std::uint16_t kLeapYears[] = {1584, 1600, 1996, 2000, 2400, 65532};
    constexpr std::uint16_t kCommonYears[] = {1583, 1700, 1800, 1900, 2100, 65535, 1580, 1200, 0};
    for (std::uint16_t year : kLeapYears) {
        SCOPED_TRACE(year);
        EXPECT_TRUE(IsLeapYear(year));
        EXPECT_EQ(DaysInMonth(year, 2), 29);
        EXPECT_EQ(DaysBeforeMonth(year, 3), 60);
        EXPECT_EQ(DaysBeforeMonth(year, 12), 335);
    }
    for (std::uint16_t year : kCommonYears) {
        SCOPED_TRACE(year);
        EXPECT_FALSE(IsLeapYear(year));
    }
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysBeforeMonth(1900, 3), 59);
    EXPECT_EQ(DaysBeforeMonth(2000, 2), 31);  // February itself does not count the 29th
    EXPECT_EQ(DaysInMonth(1997, 4), 30);
    EXPECT_EQ(DaysInMonth(1997, 12), 31);
    EXPECT_EQ(DaysBeforeMonth(1997, 1), 0);
    // Years before the calendar and months outside the table have no days.
    EXPECT_EQ(DaysInMonth(1582, 1), 0);
    EXPECT_EQ(DaysInMonth(2000, 0), 0);
    EXPECT_EQ(DaysInMonth(2000, 13), 0);
    EXPECT_EQ(DaysBeforeMonth(1582, 5), 0);
    EXPECT_EQ(DaysBeforeMonth(2000, 13), 0);
}

TEST(LeapDaysBefore, CountsLeapYearsSince1584) {
    struct Case {
        std::uint16_t year;
        std::uint16_t count;
    };
    constexpr Case kCases[] = {{1583, 0},  {1584, 0},  {1585, 1},   {1600, 4},      {1601, 5},
                               {1700, 29}, {1900, 77}, {2000, 101}, {65535, 15508}, {1500, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(LeapDaysBefore(c.year), c.count);
    }
    std::uint16_t counted = 0;
    for (std::int32_t year = 1583; year <= 65535; ++year) {
        if (LeapDaysBefore(static_cast<std::uint16_t>(year)) != counted) {
            ADD_FAILURE() << "LeapDaysBefore(" << year
                          << ") = " << LeapDaysBefore(static_cast<std::uint16_t>(year))
                          << ", counted " << counted;
            return;
        }
        if (OracleLeap(year)) ++counted;
    }
}

TEST(DayOfWeek, NamesTheKnownWeekdays) {
    struct Case {
        CalendarDate date;
        int weekday;
    };
    constexpr Case kCases[] = {{{1583, 1, 1}, 6},    {{2000, 1, 1}, 6},   {{1996, 1, 3}, 3},
                               {{65535, 12, 31}, 2}, {{65535, 12, 1}, 0}, {{1997, 2, 29}, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(Text(c.date));
        EXPECT_EQ(DayOfWeek(&c.date), c.weekday);
    }
    EXPECT_EQ(DayOfWeek(nullptr), 0);
}

// --- Months, comparison ----------------------------------------------------

TEST(MonthSteps, MoveToTheNeighbouringMonth) {
    struct Case {
        bool next;
        CalendarDate from;
        int moved;  // 0: fails and leaves the date
        CalendarDate to;
    };
    constexpr Case kCases[] = {
        {true, {1999, 12, 15}, 17, {2000, 1, 1}},
        {true, {2000, 2, 1}, 29, {2000, 3, 1}},
        {true, {1900, 2, 28}, 1, {1900, 3, 1}},
        {true, {65535, 11, 30}, 1, {65535, 12, 1}},
        {true, {65535, 12, 1}, 0, {}},
        {true, {1997, 2, 29}, 0, {}},
        {false, {2000, 3, 10}, 10, {2000, 2, 29}},
        {false, {2000, 1, 31}, 31, {1999, 12, 31}},
        {false, {1583, 2, 1}, 1, {1583, 1, 31}},
        {false, {1583, 1, 31}, 0, {}},
        {false, {1582, 12, 31}, 0, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.next ? "next from " : "previous from ") + Text(c.from));
        CalendarDate date = c.from;
        EXPECT_EQ(c.next ? NextMonth(&date) : PreviousMonth(&date), c.moved);
        EXPECT_TRUE(HasDate(date, c.moved != 0 ? c.to : c.from));
    }
    EXPECT_EQ(NextMonth(nullptr), 0);
    EXPECT_EQ(PreviousMonth(nullptr), 0);
}

TEST(CompareDates, OrdersByYearMonthDay) {
    struct Case {
        CalendarDate first;
        CalendarDate second;
        int result;
    };
    constexpr Case kCases[] = {
        {{2000, 1, 1}, {2000, 1, 2}, -1},     {{2000, 1, 2}, {2000, 1, 1}, 1},
        {{2000, 1, 1}, {2000, 1, 1}, 0},      {{1999, 12, 31}, {2000, 1, 1}, -1},
        {{2000, 2, 1}, {2000, 1, 31}, 1},     {{65535, 12, 31}, {1583, 1, 1}, 1},
        {{1997, 2, 29}, {1997, 2, 28}, -100}, {{1997, 2, 28}, {1997, 2, 29}, -100},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(Text(c.first) + " against " + Text(c.second));
        EXPECT_EQ(CompareDates(&c.first, &c.second), c.result);
    }
    const CalendarDate date{2000, 1, 1};
    EXPECT_EQ(CompareDates(&date, nullptr), -100);
    EXPECT_EQ(CompareDates(nullptr, &date), -100);
}

TEST(IsLastDayOfYear, OnlyDecember31) {
    const CalendarDate last{1999, 12, 31};
    const CalendarDate dayBefore{1999, 12, 30};
    const CalendarDate january{2000, 1, 31};
    const CalendarDate invalid{1582, 12, 31};
    EXPECT_TRUE(IsLastDayOfYear(&last));
    EXPECT_FALSE(IsLastDayOfYear(&dayBefore));
    EXPECT_FALSE(IsLastDayOfYear(&january));
    EXPECT_FALSE(IsLastDayOfYear(&invalid));
    EXPECT_FALSE(IsLastDayOfYear(nullptr));
}

// --- Abbreviations and the date text ---------------------------------------

TEST(Abbreviations, AreTheBuiltInWords) {
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"};
    for (std::uint8_t month = 1; month <= 12; ++month)
        EXPECT_STREQ(MonthAbbreviation(month), kMonths[month - 1]);
    for (std::uint8_t weekday = 0; weekday <= 6; ++weekday)
        EXPECT_STREQ(WeekdayAbbreviation(weekday), kWeekdays[weekday]);
    EXPECT_EQ(MonthAbbreviation(0), nullptr);
    EXPECT_EQ(MonthAbbreviation(13), nullptr);
    EXPECT_EQ(WeekdayAbbreviation(7), nullptr);
    EXPECT_EQ(WeekdayAbbreviation(255), nullptr);
}

TEST(Abbreviations, ParseOnlyWholeWordsInAnyCase) {
    struct Case {
        bool month;
        const char* text;
        bool ok;
        std::uint8_t value;
    };
    constexpr Case kCases[] = {
        {true, "jan", true, 1},  {true, "JAN", true, 1},      {true, "Jan", true, 1},
        {true, "dEC", true, 12}, {true, "January", false, 0}, {true, "Ja", false, 0},
        {true, "", false, 0},    {true, "Jan ", false, 0},    {true, "Wen", false, 0},
        {false, "wen", true, 3}, {false, "Wed", false, 0},    {false, "sat", true, 6},
        {false, "SUN", true, 0}, {false, "Sunday", false, 0}, {false, "Jan", false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        std::uint8_t value = 77;  // a failed parse must leave this alone
        EXPECT_EQ(c.month ? ParseMonthAbbreviation(c.text, &value)
                          : ParseWeekdayAbbreviation(c.text, &value),
                  c.ok);
        EXPECT_EQ(value, c.ok ? c.value : 77);
    }
    std::uint8_t value = 77;
    EXPECT_FALSE(ParseMonthAbbreviation(nullptr, &value));
    EXPECT_FALSE(ParseWeekdayAbbreviation(nullptr, &value));
    EXPECT_FALSE(ParseMonthAbbreviation("Jan", nullptr));
    EXPECT_FALSE(ParseWeekdayAbbreviation("Sun", nullptr));
    EXPECT_EQ(value, 77);
}

TEST(FormatDate, WritesWeekdayDayMonthYear) {
    struct Case {
        CalendarDate date;
        const char* text;
    };
    constexpr Case kCases[] = {{{1583, 1, 1}, "Sat 1 Jan 1583"},
                               {{1996, 1, 3}, "Wen 3 Jan 1996"},
                               {{65535, 12, 31}, "Tue 31 Dec 65535"},
                               {{1997, 3, 28}, "Fri 28 Mar 1997"},
                               {{1997, 2, 29}, nullptr},
                               {{1582, 12, 31}, nullptr}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(Text(c.date));
        const char* text = FormatDate(&c.date);
        if (c.text == nullptr) {
            EXPECT_EQ(text, nullptr);
        } else {
            EXPECT_STREQ(text, c.text);
        }
    }
    EXPECT_EQ(FormatDate(nullptr), nullptr);
    // One shared buffer: the next call overwrites the text of the last.
    const CalendarDate first{2000, 1, 1};
    const CalendarDate second{2000, 1, 2};
    const char* text = FormatDate(&first);
    EXPECT_EQ(FormatDate(&second), text);
    EXPECT_STREQ(text, "Sun 2 Jan 2000");
}

}  // namespace
}  // namespace tamlo
