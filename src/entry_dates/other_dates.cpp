// other_dates.cpp: the dates of the entries of other calendars in a year:
// none, one or two, each moved as the entry's moves say.
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "calendar/other_calendars.h"
#include "entry_dates/source_years.h"
#include "records/messages.h"

namespace tamlo {
namespace {

struct OwnDates {
    std::int32_t count;  // 0..kOwnDates
    CalendarDate dates[kOwnDates];
    std::int32_t moved[kOwnDates];  // the days each was moved; 0: not moved
    bool noLine[kOwnDates];         // an "only" entry's date that did not move
};

// The days of the source year on which the entry's rule falls, before moves.
std::int32_t RuleDays(SourceYear* source, const AnniversaryEntry* entry,
                      std::int32_t days[kOwnDates]) {
    const OtherYears* other = OtherYearsOf(source);
    switch (entry->kind) {
        case 'O':
            return DaysOfOrthodoxEaster(other, entry->offset, days);
        case 'J':
            return DaysOfMonthDay(other, OtherCalendar::kJulian, entry->month, entry->day, days);
        case 'H':
            return DaysOfMonthDay(other, OtherCalendar::kHebrew, entry->month, entry->day, days);
        case 'I':
            return DaysOfMonthDay(other, OtherCalendar::kIslamic, entry->month, entry->day, days);
        default:
            return 0;  // 'D' has no rule
    }
}

// Every date of the rule in the source year, after its move. These kinds
// never fail: a date moved beyond the calendar is simply no date.
void OtherDatesOf(SourceYear* source, const AnniversaryEntry* entry, OwnDates* found) {
    std::int32_t days[kOwnDates] = {};
    const std::int32_t count = RuleDays(source, entry, days);
    found->count = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const auto at = static_cast<std::size_t>(found->count);
        CalendarDate* date = &found->dates[at];
        if (!DateOfDayInYear(source->year, days[k], date)) continue;  // a day of the year
        found->moved[at] = 0;
        found->noLine[at] = false;
        if (entry->hasMoves) {
            const std::int32_t shift =
                entry->moves[static_cast<std::size_t>(WeekdayOfDay(&source->facts, days[k]))];
            if (shift == 0) {
                found->noLine[at] = entry->movesOnly;
            } else {
                if (!AddDays(shift, date)) continue;
                found->moved[at] = shift;
            }
        }
        ++found->count;
    }
}

}  // namespace

void StoreOtherDates(const RunContext* run, EntryTable* entries, std::int32_t index,
                     SourceYear* own) {
    const auto slot = static_cast<std::size_t>(index);
    const AnniversaryEntry& entry = entries->entries[slot];
    OwnDates found{};
    OtherDatesOf(own, &entry, &found);
    CalendarDate* stored[kOwnDates] = {&entries->dates[slot], &entries->secondDates[slot]};
    std::size_t next = 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(found.count); ++k) {
        const CalendarDate* date = &found.dates[k];
        if (found.noLine[k]) {
            TraceVerbose(run, "Date for %s not moved: %s - skipped", entry.name, FormatDate(date));
            continue;
        }
        if (run->verbose) {
            if (found.moved[k] != 0) TraceMovedDate(run, entry.name, date, found.moved[k]);
            TraceDate(run, entry.name, date);
        }
        *stored[next++] = *date;
    }
    if (found.count == 0)
        TraceVerbose(run, "No date for %s: %ld - skipped", entry.name,
                     static_cast<long>(own->year));
    for (; next < kOwnDates; ++next) *stored[next] = CalendarDate{};
}

void CarryInOther(const RunContext* run, EntryTable* entries, std::int32_t index, SourceYear* own,
                  Neighbours* neighbours) {
    const auto slot = static_cast<std::size_t>(index);
    const AnniversaryEntry& entry = entries->entries[slot];
    const unsigned reachable = entries->facts.reach[slot];
    for (std::size_t k = 0; k < kMovedInYears; ++k) {
        CalendarDate* stored[kOwnDates] = {&entries->movedInDates[slot][k],
                                           &entries->movedInDates[slot][kMovedInYears + k]};
        for (CalendarDate* date : stored) *date = CalendarDate{};
        SourceYear* source =
            (reachable >> k & 1u) != 0 ? Neighbour(neighbours, own->year, k) : nullptr;
        // Years and moves meet at the source: a date moves only in its own entry's years.
        if (source == nullptr || !IsListedInYear(entries, &entry, source->year) ||
            IsGivenYear(entries, &entry, source->year))
            continue;
        OwnDates found{};
        OtherDatesOf(source, &entry, &found);
        std::size_t next = 0;
        for (std::size_t j = 0; j < static_cast<std::size_t>(found.count); ++j) {
            const CalendarDate* date = &found.dates[j];
            if (found.moved[j] == 0 || date->year != own->year) continue;
            if (run->verbose) TraceMovedDate(run, entry.name, date, found.moved[j]);
            *stored[next++] = *date;
        }
    }
}

}  // namespace tamlo
