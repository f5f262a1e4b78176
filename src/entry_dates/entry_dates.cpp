// entry_dates.cpp: the date of every anniversary entry in the year being
// processed.
#include "entry_dates/entry_dates.h"

#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "entry_dates/source_years.h"
#include "entry_dates/taken_days.h"
#include "primitives/primitives.h"
#include "records/messages.h"

namespace tamlo {
namespace {

// Outside its years an entry is as if absent: a date no day matches, and
// none computed that could fail.
[[gnu::cold]] void SkipOutsideYears(const RunContext* run, EntryTable* entries, std::size_t slot) {
    const AnniversaryEntry* entry = &entries->entries[slot];
    entries->dates[slot] = CalendarDate{0, 0, 0};
    entries->secondDates[slot] = CalendarDate{0, 0, 0};
    TraceVerbose(run, "Outside years for %s: %ld - skipped", entry->name,
                 static_cast<long>(run->startYear));
}

// Past kNoLine the entry needs more than the one date of its year.
enum class DateOutcome {
    kStored,     // the date, moved or not
    kNoLine,     // an "only" entry's date that did not move: it gives no line
    kNoFreeDay,  // a "skip" date that found no free day in the year
    kOther,      // an entry of another calendar: none, one or two dates
    kFailed,     // the date cannot be computed
    kWrongKind,
};

// The entry's date of the source year, after its move, and the days it was
// moved (0: not moved): the one computation for the current year and for the
// neighbouring years whose moved dates may land in it. A "skip" entry's moved
// date goes on past the taken days; taken is null for the other entries.
DateOutcome EntryDateOf(const SourceYear* source, const AnniversaryEntry* entry, CalendarDate* date,
                        std::int32_t* moved, const TakenDays* taken) {
    *moved = 0;
    const std::uint16_t year = source->year;
    switch (entry->kind) {
        case 'E':
            // Most offsets stay inside the year: no need to leave it.
            if (entry->offset >= -source->easterDay && entry->offset < 366 - source->easterDay &&
                DateOfDayInYear(year, source->easterDay + entry->offset, date))
                break;
            *date = source->easter;
            if (!AddDays(entry->offset, date)) return DateOutcome::kFailed;
            break;
        case 'F':
            // Stored as given: a day the month lacks this year is simply not written.
            *date = CalendarDate{year, entry->month, entry->day};
            break;
        case 'V':
            if (!NthWeekdayInYear(&source->facts, entry->month, entry->ordinal, entry->weekday,
                                  date))
                return DateOutcome::kFailed;
            break;
        default:
            return IsOtherKind(entry->kind) ? DateOutcome::kOther : DateOutcome::kWrongKind;
    }
    if (!entry->hasMoves) return DateOutcome::kStored;
    // Only a date of its own year moves: one of another year (an eastern
    // entry far from Easter) or none at all is not written, moved or not.
    std::int32_t dayOfYear = 0;
    std::int32_t weekday = 0;
    if (!DayInYear(&source->facts, date, &dayOfYear, &weekday)) return DateOutcome::kStored;
    const std::int32_t days = entry->moves[weekday];
    if (days == 0) return entry->movesOnly ? DateOutcome::kNoLine : DateOutcome::kStored;
    if (!AddDays(days, date)) return DateOutcome::kFailed;
    *moved = days;
    if (taken != nullptr && !StepPastTakenDays(taken, entry, date, moved))
        return DateOutcome::kNoFreeDay;
    return DateOutcome::kStored;
}

// The moved dates of the neighbouring years that land in the current one,
// into the entry's movedInDates. Each date is computed in its place and read
// by its fields: a copy of a date just stored in parts would wait for the
// parts. Out of line, so the loop over the year's own dates stays small.
[[gnu::noinline]] void CarryIn(const RunContext* run, EntryTable* entries, std::int32_t index,
                               SourceYear* own, Neighbours* neighbours, const TakenDays* taken) {
    const auto slot = static_cast<std::size_t>(index);
    const AnniversaryEntry& entry = entries->entries[slot];
    if (IsOtherKind(entry.kind)) {
        CarryInOther(run, entries, index, own, neighbours, taken);
        return;
    }
    const unsigned reachable = entries->facts.reach[slot];
    for (std::size_t k = 0; k < kMovedInYears; ++k) {
        CalendarDate* date = &entries->movedInDates[slot][k];
        const SourceYear* source =
            (reachable >> k & 1u) != 0 ? Neighbour(neighbours, own->year, k) : nullptr;
        std::int32_t moved = 0;
        // A date that cannot be computed is that year's failure, reported
        // when that year is walked.
        // Years and moves meet at the source: a date moves only in its own entry's years.
        if (source == nullptr || !IsListedInYear(entries, &entry, source->year) ||
            IsGivenYear(entries, &entry, source->year) ||
            EntryDateOf(source, &entry, date, &moved, taken) != DateOutcome::kStored ||
            moved == 0 || date->year != own->year) {
            *date = CalendarDate{};
            continue;
        }
        if (run->verbose) TraceMovedDate(run, entry.name, date, moved);
    }
}

// The trace of the year's own date; an "only" date that did not move is
// traced alone and cleared, since the date's own line would show it empty.
[[gnu::noinline]] void FinishOwnDate(const RunContext* run, EntryTable* entries, std::int32_t index,
                                     DateOutcome outcome, std::int32_t moved) {
    const auto slot = static_cast<std::size_t>(index);
    CalendarDate* date = &entries->dates[slot];
    if (outcome == DateOutcome::kNoLine) {
        if (run->verbose)
            TraceVerbose(run, "Date for %s not moved: %s - skipped", entries->entries[slot].name,
                         FormatDate(date));
        *date = CalendarDate{};
        return;
    }
    if (outcome == DateOutcome::kNoFreeDay) {
        TraceVerbose(run, "No free day for %s: %ld - skipped", entries->entries[slot].name,
                     static_cast<long>(run->startYear));
        *date = CalendarDate{};
        return;
    }
    // A move comes before the date's own line.
    if (moved != 0) TraceMovedDate(run, entries->entries[slot].name, date, moved);
    TraceEntryDate(run, entries, index);
}

[[gnu::noinline, gnu::cold]] void ReportOwnFailure(const RunContext* run, DateOutcome outcome,
                                                   const AnniversaryEntry* entry) {
    // Report text lost before this year would have stopped the run at the end
    // of the year it was written in; the buffer may not have noticed yet.
    if (ReportTextLostByNow(run)) {
        ReportCannotWriteFile(run, run->outputPath);
        return;
    }
    if (outcome == DateOutcome::kWrongKind) {
        ReportWrongAnniversaryType(run, entry->kind);
        return;
    }
    TraceVerbose(run, "Date for %s in %ld cannot be computed", entry->name,
                 static_cast<long>(run->startYear));
    ReportDateCalculationFailed(run);
}

// One entry's dates of the current year: its own, and those its moves bring
// in. Inline in both rounds, so the first stays the tight loop it was.
[[gnu::always_inline]] inline bool PlaceEntry(RunContext* run, EntryTable* entries,
                                              std::int32_t index, SourceYear* own,
                                              Neighbours* neighbours, const TakenDays* taken) {
    const auto slot = static_cast<std::size_t>(index);
    const AnniversaryEntry& entry = entries->entries[slot];
    // A given year takes the dates given, and nothing of the rule.
    if (entries->facts.givenCount != 0 && entry.givenCount != 0 &&
        StoreGivenDates(run, entries, index, own->year)) [[unlikely]]
        return true;
    if (entries->facts.limitedCount != 0 && !IsListedInYear(entries, &entry, own->year))
        [[unlikely]] {
        // Its own date is not listed; a neighbouring year within its years
        // may still move one in.
        SkipOutsideYears(run, entries, slot);
        if (entry.hasMoves) CarryIn(run, entries, index, own, neighbours, taken);
        return true;
    }
    std::int32_t moved = 0;
    const DateOutcome outcome = EntryDateOf(own, &entry, &entries->dates[slot], &moved, taken);
    if (outcome >= DateOutcome::kOther) [[unlikely]] {
        if (outcome != DateOutcome::kOther) {
            ReportOwnFailure(run, outcome, &entry);
            return false;
        }
        StoreOtherDates(run, entries, index, own, taken);
    } else if (run->verbose || outcome != DateOutcome::kStored) {
        FinishOwnDate(run, entries, index, outcome, moved);
    }
    if (entry.hasMoves) CarryIn(run, entries, index, own, neighbours, taken);
    return true;
}

// The second round: the days the others took, then each "skip" entry past
// them, taking its own days for the ones after it.
[[gnu::noinline]] bool PlaceSkippingEntries(RunContext* run, EntryTable* entries, SourceYear* own,
                                            Neighbours* neighbours) {
    const std::int32_t count = UsableEntryCount(entries);
    TakenDays taken{};
    ClearTakenDays(&own->facts, &taken);
    for (std::int32_t i = 0; i < count; ++i)
        if (!entries->entries[static_cast<std::size_t>(i)].movesSkip)
            TakeEntryDays(entries, i, &taken);
    for (std::int32_t i = 0; i < count; ++i) {
        if (!entries->entries[static_cast<std::size_t>(i)].movesSkip) continue;
        if (!PlaceEntry(run, entries, i, own, neighbours, &taken)) return false;
        TakeEntryDays(entries, i, &taken);
    }
    return true;
}

}  // namespace

// The entries without "skip" are placed first, in file order; then those
// with it, in file order, each past the days of all placed before it, so
// that no entry's date depends on the order of the others. Flattened: every
// entry's date of every year is computed here, and the calendar's steps it
// calls from other files belong inline in its loop; what is rare stays out
// of line (CarryIn, FinishOwnDate, ReportOwnFailure, the second round).
[[gnu::flatten]] bool ComputeEntryDates(RunContext* run, const TextTables* tables,
                                        EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return false;
    // Filled by FindSourceYear; the other calendars' years, large and seldom
    // needed, only when an entry asks for them.
    SourceYear own;
    if (!FindSourceYear(run->startYear, &own)) {
        ReportDateCalculationFailed(run);
        return false;
    }
    Neighbours neighbours;
    for (std::int8_t& found : neighbours.found) found = 0;
    const std::int32_t count = UsableEntryCount(entries);
    const bool skipping = entries->facts.skipCount != 0;  // most tables have none
    for (std::int32_t i = 0; i < count; ++i) {
        if (skipping && entries->entries[static_cast<std::size_t>(i)].movesSkip) continue;
        if (!PlaceEntry(run, entries, i, &own, &neighbours, nullptr)) return false;
    }
    if (!skipping) return true;
    return PlaceSkippingEntries(run, entries, &own, &neighbours);
}

void TraceEntryDate(const RunContext* run, const EntryTable* entries, std::int32_t index) {
    if (run == nullptr || entries == nullptr || !run->verbose) return;
    if (index < 0 || index >= UsableEntryCount(entries)) return;
    const auto slot = static_cast<std::size_t>(index);
    TraceDate(run, entries->entries[slot].name, &entries->dates[slot]);
}

void TraceDate(const RunContext* run, const char* name, const CalendarDate* at) {
    const CalendarDate& date = *at;
    if (IsValidDate(&date) && date.year == run->startYear) {
        TraceVerbose(run, "Date for %s: %s", name, FormatDate(&date));
        return;
    }
    const char* month = MonthAbbreviation(date.month);
    if (month == nullptr) month = "";
    // A full stop before the year marks a valid date of another year, a blank
    // an invalid one.
    if (IsValidDate(&date))
        TraceVerbose(run, "Invalid date for %s: %ld %s.%ld - skipped", name, long{date.day}, month,
                     long{date.year});
    else
        TraceVerbose(run, "Invalid date for %s: %ld %s %ld - skipped", name, long{date.day}, month,
                     long{date.year});
}

}  // namespace tamlo
