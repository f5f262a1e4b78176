// chinese_days_table.cpp: prints, Gregorian year by Gregorian year, the days
// on which each Chinese month begins and ends and each solar term begins,
// through the very functions the entry dates use; check_chinese.py compares
// them with independent references.
//
//   chinese_days_table FIRST LAST
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/chinese.h"

namespace {

struct Line {
    std::int32_t day;  // of the Gregorian year
    std::string text;
};

void PrintYear(std::uint16_t year) {
    std::vector<Line> lines;
    for (std::uint8_t month = 1; month <= 12; ++month) {
        for (const bool leap : {false, true}) {
            for (const std::uint8_t day : {std::uint8_t{1}, tamlo::kLastDayOfMonth}) {
                std::int32_t days[2] = {};
                const std::int32_t count = tamlo::DaysOfChineseDate(year, month, leap, day, days);
                const std::string text =
                    "C " + std::to_string(month) + (leap ? "+" : "") + (day == 1 ? " 1" : " L");
                for (std::int32_t k = 0; k < count; ++k) lines.push_back({days[k], text});
            }
        }
    }
    for (std::int32_t term = 1; term <= tamlo::kSolarTermCount; ++term) {
        std::int32_t day = 0;
        if (!tamlo::DayOfSolarTerm(year, term, &day)) std::abort();
        lines.push_back({day, "T " + std::to_string(term)});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.day < b.day; });
    for (const Line& line : lines) {
        tamlo::CalendarDate date{};
        if (!tamlo::DateOfDayInYear(year, line.day, &date)) std::abort();
        std::printf("%s %d-%02d-%02d\n", line.text.c_str(), date.year, date.month, date.day);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int first = std::atoi(argv[1]);
    const int last = std::atoi(argv[2]);
    if (first < tamlo::kFirstChineseYear || last > tamlo::kLastChineseYear) return 2;
    for (int year = first; year <= last; ++year) PrintYear(static_cast<std::uint16_t>(year));
    return 0;
}
