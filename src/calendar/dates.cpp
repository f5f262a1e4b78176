// dates.cpp: validity, leap years, weekdays, day stepping, comparison and the
// built-in abbreviations of the Gregorian calendar from 1583 on.
#include <array>
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "platform/platform.h"

namespace tamlo {
namespace {

constexpr std::int32_t kMinCount = INT32_MIN;

constexpr std::uint8_t kDaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::uint16_t kDaysBeforeMonth[13] = {0,   0,   31,  59,  90,  120, 151,
                                                181, 212, 243, 273, 304, 334};
constexpr const char* kMonthAbbreviations[13] = {nullptr, "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul",   "Aug", "Sep", "Oct", "Nov", "Dec"};
// "Wen", not "Wed": data files in use already spell Wednesday this way.
constexpr const char* kWeekdayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"};

constexpr bool MonthTablesAgree() {
    unsigned before = 0;
    for (int month = 1; month <= 12; ++month) {
        if (kDaysBeforeMonth[month] != before) return false;
        before += kDaysInMonth[month];
    }
    return before == 365;
}
static_assert(MonthTablesAgree());

constexpr bool IsThreeLetters(const char* text) {
    return text != nullptr && text[0] != '\0' && text[1] != '\0' && text[2] != '\0' &&
           text[3] == '\0';
}
constexpr bool AbbreviationsAreThreeLetters() {
    for (int month = 1; month <= 12; ++month)
        if (!IsThreeLetters(kMonthAbbreviations[month])) return false;
    for (const char* weekday : kWeekdayAbbreviations)
        if (!IsThreeLetters(weekday)) return false;
    return true;
}
static_assert(AbbreviationsAreThreeLetters());

// "Wen 31 Dec 65535" is the longest text: 16 characters.
constexpr std::size_t kFormattedDateSize = 17;
char formattedDate[kFormattedDateSize];

// The rules behind the public operations, for years from 1583 on, kept
// constexpr so the range of day serials is checked at compile time.
constexpr bool LeapYearFrom1583(std::int32_t year) {
    return year % 400 == 0 || (year % 100 != 0 && year % 4 == 0);
}

constexpr std::int32_t LeapYearsBefore(std::int32_t year) {
    const std::int32_t y = year - 1;
    if (y < 1584) return 0;
    if (y < 1600) return (y - 1584) / 4 + 1;
    // 1584, 1588, 1592, 1596 and 1600 make the 5; every later century has 24
    // and every fourth one a 25th.
    const std::int32_t q = (y - 1600) / 100;
    const std::int32_t r = y % 100;
    return 24 * q + q / 4 + r / 4 + 5;  // at most 15508
}

constexpr std::int32_t DaysBeforeMonthFrom1583(std::int32_t year, std::int32_t month) {
    return kDaysBeforeMonth[month] + (month > 2 && LeapYearFrom1583(year) ? 1 : 0);
}

// Days from 1583-01-01 to January 1 of a year from 1583 on.
constexpr std::int32_t YearStart(std::int32_t year) {
    return LeapYearsBefore(year) + 365 * (year - kFirstYear);  // at most about 23.4 million
}

// Days from 1583-01-01 to a valid date: 0 .. kLastSerial.
constexpr std::int32_t DaySerial(std::int32_t year, std::int32_t month, std::int32_t day) {
    return YearStart(year) + DaysBeforeMonthFrom1583(year, month) + day - 1;
}

constexpr std::int32_t kLastSerial = DaySerial(kLastYear, 12, 31);
static_assert(LeapYearsBefore(1585) == 1 && LeapYearsBefore(1601) == 5 &&
              LeapYearsBefore(65535) == 15508);
static_assert(DaySerial(1583, 1, 1) == 0 && DaySerial(1584, 1, 1) == 365);
static_assert(kLastSerial == 23358352);  // 23,358,353 valid dates

// The month of each day of a common year, 0-based.
constexpr std::array<std::uint8_t, 365> kMonthOfDay = [] {
    std::array<std::uint8_t, 365> months{};
    for (std::size_t month = 1, day = 0; month <= 12; ++month)
        for (std::size_t i = 0; i < kDaysInMonth[month]; ++i)
            months[day++] = static_cast<std::uint8_t>(month);
    return months;
}();

// The date of a day of a year from 1583 on, 0 .. 364 or 365.
constexpr CalendarDate DateOfDay(std::int32_t year, std::int32_t dayOfYear) {
    std::int32_t common = dayOfYear;
    if (LeapYearFrom1583(year) && dayOfYear >= 59) {
        if (dayOfYear == 59) return CalendarDate{static_cast<std::uint16_t>(year), 2, 29};
        --common;  // from March 1 on, a day later than in a common year
    }
    const std::uint8_t month = kMonthOfDay[static_cast<std::size_t>(common)];
    return CalendarDate{static_cast<std::uint16_t>(year), month,
                        static_cast<std::uint8_t>(common - kDaysBeforeMonth[month] + 1)};
}
static_assert(DateOfDay(2000, 59).day == 29 && DateOfDay(2000, 60).month == 3 &&
              DateOfDay(1999, 364).day == 31 && DateOfDay(2000, 365).month == 12);

// Days from March 1 of year 0 to 1583-01-01, counting in 400-year eras of
// 146097 days with each year starting on March 1, so that the leap day ends
// its year: three eras, 382 years of the fourth, and March to December.
constexpr std::int32_t kSerialEpoch = 3 * 146097 + 365 * 382 + 382 / 4 - 382 / 100 + 306;

// The valid date of a serial number in 0 .. kLastSerial, without a search:
// era, year of the era, day of that March-based year, then month and day.
constexpr CalendarDate DateFromSerial(std::int32_t serial) {
    const std::int32_t days = serial + kSerialEpoch;  // positive, below 2^25
    const std::int32_t era = days / 146097;
    const std::int32_t dayOfEra = days - era * 146097;  // 0..146096
    const std::int32_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
    const std::int32_t dayOfYear =
        dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // 0..365
    const std::int32_t monthFromMarch = (5 * dayOfYear + 2) / 153;       // 0..11
    const std::int32_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int32_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::int32_t year = era * 400 + yearOfEra + (month <= 2 ? 1 : 0);
    return CalendarDate{static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month),
                        static_cast<std::uint8_t>(day)};
}

constexpr bool SameDate(const CalendarDate& first, const CalendarDate& second) {
    return first.year == second.year && first.month == second.month && first.day == second.day;
}
static_assert(SameDate(DateFromSerial(0), {1583, 1, 1}) &&
              SameDate(DateFromSerial(DaySerial(1600, 2, 29)), {1600, 2, 29}) &&
              SameDate(DateFromSerial(DaySerial(2000, 3, 1)), {2000, 3, 1}) &&
              SameDate(DateFromSerial(kLastSerial), {65535, 12, 31}));

}  // namespace

bool IsValidDate(const CalendarDate* date) {
    if (date == nullptr || date->year < kFirstYear || date->month < 1 || date->month > 12)
        return false;
    return date->day >= 1 && date->day <= DaysInMonth(date->year, date->month);
}

bool DateOfDayInYear(std::uint16_t year, std::int32_t dayOfYear, CalendarDate* date) {
    if (date == nullptr || year < kFirstYear || dayOfYear < 0) return false;
    if (dayOfYear >= (LeapYearFrom1583(year) ? 366 : 365)) return false;
    *date = DateOfDay(year, dayOfYear);
    return true;
}

bool FindYearFacts(std::uint16_t year, YearFacts* facts) {
    if (facts == nullptr || year < kFirstYear) return false;
    facts->year = year;
    const CalendarDate january{year, 1, 1};
    facts->januaryFirstWeekday = static_cast<std::uint8_t>(DayOfWeek(&january));
    const bool leap = LeapYearFrom1583(year);
    for (std::size_t month = 0; month <= 12; ++month) {
        facts->daysInMonth[month] =
            static_cast<std::uint8_t>(kDaysInMonth[month] + (leap && month == 2 ? 1 : 0));
        facts->daysBeforeMonth[month] =
            static_cast<std::uint16_t>(kDaysBeforeMonth[month] + (leap && month > 2 ? 1 : 0));
    }
    return true;
}

bool IsLeapYear(std::uint16_t year) {
    return year >= kFirstYear && LeapYearFrom1583(year);
}

std::uint8_t DaysInMonth(std::uint16_t year, std::uint8_t month) {
    if (year < kFirstYear || month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDaysInMonth[month];
}

std::uint16_t DaysBeforeMonth(std::uint16_t year, std::uint8_t month) {
    if (year < kFirstYear || month < 1 || month > 12) return 0;
    return static_cast<std::uint16_t>(DaysBeforeMonthFrom1583(year, month));
}

std::uint16_t LeapDaysBefore(std::uint16_t year) {
    if (year < kFirstYear) return 0;
    return static_cast<std::uint16_t>(LeapYearsBefore(year));
}

int DayOfWeek(const CalendarDate* date) {
    if (!IsValidDate(date)) return 0;
    // 1583-01-01 is a Saturday and 577790 = 365 * 1583 - 5; the sum lies
    // between 6 and about 24 million.
    const std::int32_t sum =
        std::int32_t{LeapDaysBefore(date->year)} + 365 * std::int32_t{date->year} +
        std::int32_t{DaysBeforeMonth(date->year, date->month)} + date->day - 577790;
    return static_cast<int>(sum % 7);
}

std::int32_t FloorDiv(std::int32_t a, std::int32_t b) {
    if (b == 0) return 0;
    // The one quotient that overflows: saturate rather than wrap.
    if (b == -1) return a == INT32_MIN ? INT32_MAX : -a;
    std::int32_t quotient = a / b;  // |b| >= 2 here, so no overflow
    if (a % b != 0 && ((a < 0) != (b < 0))) --quotient;
    return quotient;
}

std::int32_t FloorMod(std::int32_t a, std::int32_t b) {
    if (b == 0) return a;
    if (b == -1) return 0;  // INT32_MIN % -1 would overflow
    std::int32_t remainder = a % b;
    if (remainder != 0 && ((remainder < 0) != (b < 0)))
        remainder += b;  // opposite signs: no overflow
    return remainder;
}

int NextMonth(CalendarDate* date) {
    if (!IsValidDate(date) || (date->year == kLastYear && date->month == 12)) return 0;
    const int moved = DaysInMonth(date->year, date->month) - date->day + 1;
    if (date->month == 12) {
        ++date->year;
        date->month = 1;
    } else {
        ++date->month;
    }
    date->day = 1;
    return moved;
}

int PreviousMonth(CalendarDate* date) {
    if (!IsValidDate(date) || (date->year == kFirstYear && date->month == 1)) return 0;
    const int moved = date->day;
    if (date->month == 1) {
        --date->year;
        date->month = 12;
    } else {
        --date->month;
    }
    date->day = DaysInMonth(date->year, date->month);
    return moved;
}

namespace {

// Through the day serial, so a data file may ask for any count at the price
// of one conversion each way; the sum is checked in 64 bits. Kept out of line:
// inlined into the entry dates' loop it made that loop slower, not faster.
[[gnu::noinline]] bool MoveBySerial(std::int32_t count, CalendarDate* date) {
    const std::int64_t target = std::int64_t{DaySerial(date->year, date->month, date->day)} + count;
    if (target < 0 || target > kLastSerial) return false;
    *date = DateFromSerial(static_cast<std::int32_t>(target));
    return true;
}

}  // namespace

bool AddDays(std::int32_t count, CalendarDate* date) {
    if (!IsValidDate(date) || count == kMinCount) return false;
    // The year walk steps one day at a time: stay inside the month cheaply.
    const std::int32_t day = date->day;
    if (count >= 0 ? count <= DaysInMonth(date->year, date->month) - day : day + count >= 1) {
        date->day = static_cast<std::uint8_t>(day + count);
        return true;
    }
    return MoveBySerial(count, date);
}

int CompareDates(const CalendarDate* first, const CalendarDate* second) {
    if (!IsValidDate(first) || !IsValidDate(second)) return -100;
    if (first->year != second->year) return first->year < second->year ? -1 : 1;
    if (first->month != second->month) return first->month < second->month ? -1 : 1;
    if (first->day != second->day) return first->day < second->day ? -1 : 1;
    return 0;
}

std::int32_t DaySerialOf(const CalendarDate* date) {
    return IsValidDate(date) ? DaySerial(date->year, date->month, date->day) : -1;
}

bool IsLastDayOfYear(const CalendarDate* date) {
    return IsValidDate(date) && date->month == 12 && date->day == DaysInMonth(date->year, 12);
}

const char* MonthAbbreviation(std::uint8_t month) {
    return month >= 1 && month <= 12 ? kMonthAbbreviations[month] : nullptr;
}

const char* WeekdayAbbreviation(std::uint8_t weekday) {
    return weekday <= 6 ? kWeekdayAbbreviations[weekday] : nullptr;
}

bool ParseMonthAbbreviation(const char* text, std::uint8_t* month) {
    if (text == nullptr || month == nullptr || platform::lstrlenA(text) >= 4) return false;
    for (std::uint8_t number = 1; number <= 12; ++number) {
        if (platform::lstrcmpiA(text, kMonthAbbreviations[number]) == 0) {
            *month = number;
            return true;
        }
    }
    return false;
}

bool ParseWeekdayAbbreviation(const char* text, std::uint8_t* weekday) {
    if (text == nullptr || weekday == nullptr || platform::lstrlenA(text) >= 4) return false;
    for (std::uint8_t number = 0; number <= 6; ++number) {
        if (platform::lstrcmpiA(text, kWeekdayAbbreviations[number]) == 0) {
            *weekday = number;
            return true;
        }
    }
    return false;
}

const char* FormatDate(const CalendarDate* date) {
    if (!IsValidDate(date)) return nullptr;
    platform::FormatText(formattedDate, sizeof formattedDate, "%s %d %s %ld",
                         kWeekdayAbbreviations[DayOfWeek(date)], int{date->day},
                         kMonthAbbreviations[date->month], long{date->year});
    return formattedDate;
}

}  // namespace tamlo
