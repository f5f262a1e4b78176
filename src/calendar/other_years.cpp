// other_years.cpp: the other calendars' years that touch one Gregorian year,
// and the days of that year on which their dates fall.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "calendar/other_calendars.h"

namespace tamlo {
namespace {

// A date falls in the year when its day number lies in the year's span;
// dates come in date order, so a second one goes after the first.
void TakeDay(const OtherYears* years, std::int64_t dayNumber, std::int32_t days[2],
             std::int32_t* count) {
    if (dayNumber < years->firstDay || dayNumber > years->lastDay) return;
    days[*count] = static_cast<std::int32_t>(dayNumber - years->firstDay);
    ++*count;
}

}  // namespace

bool FindOtherYears(std::uint16_t year, OtherYears* years) {
    if (years == nullptr || year < kFirstYear) return false;
    years->year = year;
    years->firstDay = DayNumberOf(year, 1, 1);
    years->lastDay = DayNumberOf(year, 12, 31);
    // Each calendar's year in which January 1 falls, and those after it that
    // may start before the year ends.
    const std::int32_t julian = JulianYearOfDay(years->firstDay);
    const std::int32_t islamic = IslamicYearOfDay(years->firstDay);
    for (std::size_t k = 0; k < std::size(years->julian); ++k)
        FindJulianYear(julian + static_cast<std::int32_t>(k), &years->julian[k]);
    FindHebrewYearsFrom(years->firstDay, years->hebrew);
    for (std::size_t k = 0; k < std::size(years->orthodoxEasters); ++k)
        years->orthodoxEasters[k] = OrthodoxEasterDay(julian - 2 + static_cast<std::int64_t>(k));
    for (std::size_t k = 0; k < std::size(years->islamic); ++k)
        FindIslamicYear(islamic + static_cast<std::int32_t>(k), &years->islamic[k]);
    return true;
}

std::int32_t DaysOfMonthDay(const OtherYears* years, OtherCalendar calendar, std::int32_t month,
                            std::int32_t day, std::int32_t days[2]) {
    if (month < 1 || month > 13 || day < 1) return 0;
    const CalendarYear* first = years->julian;
    std::size_t count = std::size(years->julian);
    if (calendar == OtherCalendar::kHebrew) {
        first = years->hebrew;
        count = std::size(years->hebrew);
    } else if (calendar == OtherCalendar::kIslamic) {
        first = years->islamic;
        count = std::size(years->islamic);
    }
    std::int32_t found = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const CalendarYear& months = first[k];
        const auto at = static_cast<std::size_t>(month);
        if (day > months.monthLength[at]) continue;
        TakeDay(years, std::int64_t{months.monthStart[at]} + day - 1, days, &found);
    }
    return found;
}

std::int32_t DaysOfOrthodoxEaster(const OtherYears* years, std::int32_t offset,
                                  std::int32_t days[2]) {
    // The Easters whose offset lands in the year lie in the span moved back by
    // the offset: the Julian year of its first day holds at most one, the
    // next year at most one more.
    const std::int64_t from = std::int64_t{years->firstDay} - offset;
    const std::int64_t julian = JulianYearOfDay(from);
    std::int32_t found = 0;
    for (std::int64_t y = julian; y <= julian + 1; ++y) {
        // As for the Gregorian Easter, the Sunday itself is a date of the
        // calendar: an offset reaches only from the Easters there are.
        const std::int64_t cached = y - (years->julian[0].year - 2);
        const std::int64_t easter = cached >= 0 && cached < 5
                                        ? years->orthodoxEasters[static_cast<std::size_t>(cached)]
                                        : OrthodoxEasterDay(y);
        if (easter < kFirstDayNumber || easter > kLastDayNumber) continue;
        TakeDay(years, easter + offset, days, &found);
    }
    return found;
}

}  // namespace tamlo
