// other_calendars_table.cpp: prints, Gregorian year by Gregorian year, the
// days on which the other calendars' month starts (and 30th days, 29th days of
// the Julian ones) and the Orthodox Easter fall, through the very functions the
// entry dates use; check_other_calendars.py compares them with an independent
// library.
//
//   other_calendars_table FIRST LAST EASTER_LAST
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/other_calendars.h"

namespace {

using tamlo::CalendarDate;
using tamlo::OtherCalendar;

struct Line {
    std::int32_t day;  // of the Gregorian year
    std::int32_t month;
    std::int32_t dayOfMonth;
};

void PrintYear(const tamlo::OtherYears* years, char letter, OtherCalendar calendar,
               std::int32_t months, std::int32_t lastDay) {
    std::vector<Line> lines;
    for (std::int32_t month = 1; month <= months; ++month) {
        for (const std::int32_t dayOfMonth : {1, lastDay}) {
            std::int32_t days[2] = {};
            const std::int32_t count =
                tamlo::DaysOfMonthDay(years, calendar, month, dayOfMonth, days);
            for (std::int32_t k = 0; k < count; ++k) lines.push_back({days[k], month, dayOfMonth});
        }
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return std::pair(a.day, a.dayOfMonth) < std::pair(b.day, b.dayOfMonth);
    });
    for (const Line& line : lines) {
        CalendarDate date{};
        if (!tamlo::DateOfDayInYear(years->year, line.day, &date)) std::abort();
        std::printf("%c %d %d %d-%02d-%02d\n", letter, line.month, line.dayOfMonth, date.year,
                    date.month, date.day);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const int first = std::atoi(argv[1]);
    const int last = std::atoi(argv[2]);
    const int easterLast = std::atoi(argv[3]);
    static tamlo::OtherYears years;
    for (int year = first; year <= last; ++year) {
        if (!tamlo::FindOtherYears(static_cast<std::uint16_t>(year), &years)) return 1;
        PrintYear(&years, 'J', OtherCalendar::kJulian, 12, 29);
        PrintYear(&years, 'H', OtherCalendar::kHebrew, 13, 30);
        PrintYear(&years, 'I', OtherCalendar::kIslamic, 12, 30);
        if (year > easterLast) continue;
        std::int32_t days[2] = {};
        const std::int32_t count = tamlo::DaysOfOrthodoxEaster(&years, 0, days);
        for (std::int32_t k = 0; k < count; ++k) {
            CalendarDate date{};
            if (!tamlo::DateOfDayInYear(years.year, days[k], &date)) return 1;
            std::printf("O 0 0 %d-%02d-%02d\n", date.year, date.month, date.day);
        }
    }
    return 0;
}
