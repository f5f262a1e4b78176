// other_dates.cpp: the dates of the entries of other calendars in a year:
// none, one or two, each moved as the entry's moves say.
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "calendar/chinese.h"
#include "calendar/other_calendars.h"
#include "entry_dates/source_years.h"
#include "records/messages.h"

namespace tamlo {
namespace {

// What became of each date of the rule in a year, by its place.
struct OwnDates {
    std::int32_t count;             // 0..kOwnDates places filled, in date order
    std::int32_t moved[kOwnDates];  // the days each was moved; 0: not moved
    bool noLine[kOwnDates];         // an "only" entry's date that did not move
    bool noFreeDay[kOwnDates];      // a "skip" date with no free day left in the year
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
        case 'C':
            return DaysOfChineseDate(source->year, entry->month, entry->leapMonth, entry->day,
                                     days);
        case 'T':
            return DayOfSolarTerm(source->year, entry->day, &days[0]) ? 1 : 0;
        default:
            return 0;  // 'D' has no rule
    }
}

// Every date of the rule in the source year, after its move, each computed
// in its place, where it is read by its fields: a copy of a date just
// stored in parts would wait for the parts. These kinds never fail: a date
// moved beyond the calendar is simply no date, and its place is cleared.
void OtherDatesOf(SourceYear* source, const AnniversaryEntry* entry,
                  CalendarDate* const places[kOwnDates], OwnDates* found, const TakenDays* taken) {
    std::int32_t days[kOwnDates] = {};
    const std::int32_t count = RuleDays(source, entry, days);
    found->count = count;
    for (std::int32_t k = 0; k < kOwnDates; ++k) {
        const auto at = static_cast<std::size_t>(k);
        CalendarDate* date = places[at];
        found->moved[at] = 0;
        found->noLine[at] = false;
        found->noFreeDay[at] = false;
        if (k >= count || !DateOfDayInYear(source->year, days[k], date)) {
            *date = CalendarDate{};
            continue;
        }
        if (!entry->hasMoves) continue;
        const std::int32_t shift =
            entry->moves[static_cast<std::size_t>(WeekdayOfDay(&source->facts, days[k]))];
        if (shift == 0) {
            found->noLine[at] = entry->movesOnly;
        } else if (!AddDays(shift, date)) {
            *date = CalendarDate{};
        } else {
            found->moved[at] = shift;
            // The steps clear the date when no day of the year is free.
            if (taken != nullptr && !StepPastTakenDays(taken, entry, date, &found->moved[at]))
                found->noFreeDay[at] = true;
        }
    }
}

}  // namespace

void StoreOtherDates(const RunContext* run, EntryTable* entries, std::int32_t index,
                     SourceYear* own, const TakenDays* taken) {
    const auto slot = static_cast<std::size_t>(index);
    const AnniversaryEntry& entry = entries->entries[slot];
    CalendarDate* const places[kOwnDates] = {&entries->dates[slot], &entries->secondDates[slot]};
    OwnDates found{};
    OtherDatesOf(own, &entry, places, &found, taken);
    if (found.count == 0 && (entry.kind == 'C' || entry.kind == 'T') &&
        !IsChineseCalendarYear(own->year))
        TraceVerbose(run, "Outside the Chinese calendar's years (%ld-%ld) for %s: %ld - skipped",
                     static_cast<long>(kFirstChineseYear), static_cast<long>(kLastChineseYear),
                     entry.name, static_cast<long>(own->year));
    else if (found.count == 0)
        TraceVerbose(run, "No date for %s: %ld - skipped", entry.name,
                     static_cast<long>(own->year));
    for (std::size_t k = 0; k < static_cast<std::size_t>(found.count); ++k) {
        CalendarDate* date = places[k];
        if (found.noFreeDay[k]) {
            TraceVerbose(run, "No free day for %s: %ld - skipped", entry.name,
                         static_cast<long>(own->year));
            continue;
        }
        if (date->year == 0) continue;  // moved beyond the calendar
        if (found.noLine[k]) {
            TraceVerbose(run, "Date for %s not moved: %s - skipped", entry.name, FormatDate(date));
            *date = CalendarDate{};
            continue;
        }
        if (!run->verbose) continue;
        if (found.moved[k] != 0) TraceMovedDate(run, entry.name, date, found.moved[k]);
        TraceDate(run, entry.name, date);
    }
}

void CarryInOther(const RunContext* run, EntryTable* entries, std::int32_t index, SourceYear* own,
                  Neighbours* neighbours, const TakenDays* taken) {
    const auto slot = static_cast<std::size_t>(index);
    const AnniversaryEntry& entry = entries->entries[slot];
    const unsigned reachable = entries->facts.reach[slot];
    for (std::size_t k = 0; k < kMovedInYears; ++k) {
        CalendarDate* const places[kOwnDates] = {&entries->movedInDates[slot][k],
                                                 &entries->movedInDates[slot][kMovedInYears + k]};
        SourceYear* source =
            (reachable >> k & 1u) != 0 ? Neighbour(neighbours, own->year, k) : nullptr;
        // Years and moves meet at the source: a date moves only in its own entry's years.
        if (source == nullptr || !IsListedInYear(entries, &entry, source->year) ||
            IsGivenYear(entries, &entry, source->year)) {
            for (CalendarDate* date : places) *date = CalendarDate{};
            continue;
        }
        OwnDates found{};
        OtherDatesOf(source, &entry, places, &found, taken);
        for (std::size_t j = 0; j < kOwnDates; ++j) {
            CalendarDate* date = places[j];
            if (found.moved[j] == 0 || date->year != own->year) {
                *date = CalendarDate{};
                continue;
            }
            if (run->verbose) TraceMovedDate(run, entry.name, date, found.moved[j]);
        }
    }
}

}  // namespace tamlo
