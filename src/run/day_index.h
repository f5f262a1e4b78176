// day_index.h: one year's entries by day, for the planned walk: the days
// that hold a line, and on each the entries' occurrences in table order. An
// occurrence is an entry on one of its own dates (an entry of another
// calendar may have two) or on a date its moves bring in from a neighbouring
// year; how it is encoded is the index's own business.
#pragma once
#include <cstdint>

#include "calendar/calendar.h"
#include "records/records.h"

namespace tamlo {

inline constexpr std::int32_t kYearDays = 366;
// Every entry once for each of its own dates and once for each moved-in date.
inline constexpr std::int32_t kOccurrenceSlots = 1024 * (kOwnDates + kMovedInDates);
static_assert(kOccurrenceSlots <= INT16_MAX);

struct DayIndex {
    std::uint64_t busyDays[(kYearDays + 63) / 64];  // bit d: day d (0 = January 1) has lines
    std::int16_t firstOnDay[kYearDays];             // only for busy days
    std::int16_t lastOnDay[kYearDays];
    std::int16_t nextOnDay[kOccurrenceSlots];  // -1 ends a day's chain
};

// Puts each entry on the days of the facts' year it falls on, in table order:
// its own date, the second of an entry of another calendar, and the moved-in
// dates of the entries with moves. A day gets
// an entry once, as the literal search finds it once.
void FillDayIndex(DayIndex* index, const YearFacts* facts, const EntryTable* entries);

// The walk's inner steps: never null, and nothing checks.
[[nodiscard]] inline std::int32_t FirstOnDay(const DayIndex* index, std::int32_t day) {
    return index->firstOnDay[day];
}
// The occurrence after this one on its day, or -1.
[[nodiscard]] inline std::int32_t NextOnDay(const DayIndex* index, std::int32_t occurrence) {
    return index->nextOnDay[occurrence];
}
[[nodiscard]] std::int32_t EntryOfOccurrence(std::int32_t occurrence);
[[nodiscard]] const CalendarDate* DateOfOccurrence(const EntryTable* entries,
                                                   std::int32_t occurrence);

}  // namespace tamlo
