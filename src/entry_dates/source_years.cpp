// source_years.cpp: the years that entry dates are computed from, the
// neighbouring years a move can reach from, and the trace of a move.
#include "entry_dates/source_years.h"

#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "calendar/other_calendars.h"
#include "primitives/primitives.h"
#include "records/messages.h"

namespace tamlo {

bool FindSourceYear(std::int32_t year, SourceYear* source) {
    if (year < kFirstYear || year > kLastYear) return false;
    source->year = static_cast<std::uint16_t>(year);
    source->otherFound = false;
    if (!EasterSunday(source->year, &source->easter) ||
        !FindYearFacts(source->year, &source->facts))
        return false;
    source->easterDay =
        source->facts.daysBeforeMonth[source->easter.month] + source->easter.day - 1;
    return true;
}

const OtherYears* OtherYearsOf(SourceYear* source) {
    // The year is one of the calendar's, so the years are found.
    if (!source->otherFound) source->otherFound = FindOtherYears(source->year, &source->other);
    return &source->other;
}

SourceYear* Neighbour(Neighbours* neighbours, std::uint16_t year, std::size_t k) {
    if (neighbours->found[k] == 0)
        neighbours->found[k] =
            FindSourceYear(year + kMovedInOffsets[k], &neighbours->years[k]) ? 1 : -1;
    return neighbours->found[k] > 0 ? &neighbours->years[k] : nullptr;
}

bool StoreGivenDates(const RunContext* run, EntryTable* entries, std::int32_t index,
                     std::uint16_t year) {
    const auto slot = static_cast<std::size_t>(index);
    const AnniversaryEntry& entry = entries->entries[slot];
    std::int32_t first = 0;
    std::int32_t count = 0;
    if (!FindGivenYear(entries, &entry, year, &first, &count)) return false;
    CalendarDate* stored[kOwnDates] = {&entries->dates[slot], &entries->secondDates[slot]};
    for (std::int32_t k = 0; k < kOwnDates; ++k) {
        CalendarDate* date = stored[k];
        *date =
            k < count ? entries->givenDates[static_cast<std::size_t>(first + k)] : CalendarDate{};
        if (k < count) TraceVerbose(run, "Given date for %s: %s", entry.name, FormatDate(date));
    }
    if (count == 0)
        TraceVerbose(run, "No date given for %s: %ld - skipped", entry.name, long{year});
    for (CalendarDate& date : entries->movedInDates[slot]) date = CalendarDate{};
    return true;
}

void TraceMovedDate(const RunContext* run, const char* name, const CalendarDate* date,
                    std::int32_t moved) {
    CalendarDate unmoved = *date;
    if (!AddDays(-moved, &unmoved)) return;  // it was moved from there
    char from[32] = {};                      // FormatDate has one buffer for one date at a time
    CopyBounded(from, FormatDate(&unmoved), sizeof from);
    TraceVerbose(run, "Moved date for %s: %s (from %s)", name, FormatDate(date), from);
}

}  // namespace tamlo
