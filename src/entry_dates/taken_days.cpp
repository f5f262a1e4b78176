// taken_days.cpp: the days that hold lines, for the moves with "skip".
#include "entry_dates/taken_days.h"

#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "records/records.h"

namespace tamlo {
namespace {

static_assert(sizeof(TakenDays::taken) * 8 >= 366);

void Take(TakenDays* days, const CalendarDate* date) {
    std::int32_t day = 0;
    std::int32_t weekday = 0;
    if (!DayInYear(days->facts, date, &day, &weekday)) return;  // not a line of this year
    const auto at = static_cast<std::size_t>(day);
    days->taken[at / 64] |= std::uint64_t{1} << (at % 64);
}

bool IsTaken(const TakenDays* days, std::int32_t day) {
    const auto at = static_cast<std::size_t>(day);
    return (days->taken[at / 64] >> (at % 64) & 1u) != 0;
}

}  // namespace

void ClearTakenDays(const YearFacts* facts, TakenDays* days) {
    days->facts = facts;
    days->taken.fill(0);
}

void TakeEntryDays(const EntryTable* entries, std::int32_t index, TakenDays* days) {
    const auto slot = static_cast<std::size_t>(index);
    Take(days, &entries->dates[slot]);
    Take(days, &entries->secondDates[slot]);
    if (!entries->entries[slot].hasMoves) return;  // only those have moved-in dates
    for (const CalendarDate& date : entries->movedInDates[slot]) Take(days, &date);
}

bool StepPastTakenDays(const TakenDays* days, const AnniversaryEntry* entry, CalendarDate* date,
                       std::int32_t* moved) {
    std::int32_t day = 0;
    std::int32_t weekday = 0;
    if (!DayInYear(days->facts, date, &day, &weekday)) return true;
    const std::int32_t step = *moved < 0 ? -1 : 1;
    const std::int32_t lastDay = days->facts->daysBeforeMonth[12] + 30;  // December 31
    std::int32_t steps = 0;
    while (IsTaken(days, day) || entry->moves[static_cast<std::size_t>(weekday)] != 0) {
        day += step;
        ++steps;
        if (day < 0 || day > lastDay) {
            *date = CalendarDate{};
            return false;
        }
        weekday = WeekdayOfDay(days->facts, day);
    }
    if (steps != 0 && !DateOfDayInYear(days->facts->year, day, date)) return false;
    *moved += step * steps;
    return true;
}

}  // namespace tamlo
