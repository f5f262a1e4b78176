// entry_dates.cpp: the date of every anniversary entry in the year being
// processed.
#include "calendar/entry_dates.h"

#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "run/messages.h"
#include "text/primitives.h"

namespace tamlo {
namespace {

// What the entry dates of one year start from, found once for the year.
struct SourceYear {
    std::uint16_t year;
    CalendarDate easter;
    std::int32_t easterDay;  // Easter Sunday's day of the year, 0 = January 1
    YearFacts facts;
};

// False for a year outside 1583..65535. A year beyond 16 bits cannot be a
// date: it fails as one before 1583 would, rather than computing another year.
bool FindSourceYear(std::int32_t year, SourceYear* source) {
    if (year < kFirstYear || year > kLastYear) return false;
    source->year = static_cast<std::uint16_t>(year);
    if (!EasterSunday(source->year, &source->easter) ||
        !FindYearFacts(source->year, &source->facts))
        return false;
    source->easterDay =
        source->facts.daysBeforeMonth[source->easter.month] + source->easter.day - 1;
    return true;
}

enum class DateOutcome { kStored, kFailed, kWrongKind };

// The entry's date of the source year, after its move, and before the move
// in *unmoved: the one computation for the current year and for the
// neighbouring years whose moved dates may land in it.
DateOutcome EntryDateOf(const SourceYear* source, const AnniversaryEntry* entry,
                        CalendarDate* date, CalendarDate* unmoved) {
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
            return DateOutcome::kWrongKind;
    }
    *unmoved = *date;
    if (!entry->hasMoves) return DateOutcome::kStored;
    // Only a date of its own year moves: one of another year (an eastern
    // entry far from Easter) or none at all is not written, moved or not.
    std::int32_t dayOfYear = 0;
    std::int32_t weekday = 0;
    if (!DayInYear(&source->facts, date, &dayOfYear, &weekday)) return DateOutcome::kStored;
    const std::int32_t days = entry->moves[weekday];
    if (days != 0) return AddDays(days, date) ? DateOutcome::kStored : DateOutcome::kFailed;
    if (entry->movesOnly) *date = CalendarDate{};
    return DateOutcome::kStored;
}

// Source years of movedInDates, by their distance from the current year.
constexpr std::int32_t kSourceOffsets[kMovedInYears] = {-2, -1, 1, 2};
// Two year ends take a move of more than a whole year; three would take two.
static_assert(kMaxMove > 365 && kMaxMove < 2 * 365 + 1);

// Whether a move of the entry can bring a date of the year offset years away
// into the current year: across one year end a day will do, across two it
// takes at least a day more than the year between (365 days or more).
bool CanReach(const AnniversaryEntry* entry, std::int32_t offset) {
    const std::int32_t needed = offset == -1 || offset == 1 ? 1 : 366;
    for (const std::int16_t days : entry->moves)
        if (offset < 0 ? days >= needed : -days >= needed) return true;
    return false;
}

void TraceMovedDate(const RunContext* run, const char* name, const CalendarDate* moved,
                    const CalendarDate* unmoved) {
    char from[32] = {};  // FormatDate has one buffer for one date at a time
    CopyBounded(from, FormatDate(unmoved), sizeof from);
    TraceVerbose(run, "Moved date for %s: %s (from %s)", name, FormatDate(moved), from);
}

// The current year's own date of an entry with moves: a move is traced before
// the date's line; an "only" date that stayed is traced alone, since the
// date's line would show the empty date it now holds.
void TraceOwnDate(const RunContext* run, const EntryTable* entries, std::int32_t index,
                  const CalendarDate* unmoved) {
    if (!run->verbose) return;
    const auto slot = static_cast<std::size_t>(index);
    const char* name = entries->entries[slot].name;
    const CalendarDate* date = &entries->dates[slot];
    if (IsValidDate(unmoved) && !IsValidDate(date)) {
        TraceVerbose(run, "Date for %s not moved: %s - skipped", name, FormatDate(unmoved));
        return;
    }
    if (IsValidDate(unmoved) && CompareDates(date, unmoved) != 0)
        TraceMovedDate(run, name, date, unmoved);
    TraceEntryDate(run, entries, index);
}

}  // namespace

bool ComputeEntryDates(RunContext* run, const TextTables* tables, EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return false;
    SourceYear own{};
    if (!FindSourceYear(run->startYear, &own)) {
        ReportDateCalculationFailed(run);
        return false;
    }
    // Found when the first entry with moves needs them; a year outside the
    // calendar has no dates to give.
    SourceYear neighbours[kMovedInYears] = {};
    bool neighbourExists[kMovedInYears] = {};
    bool neighboursFound = false;
    const std::int32_t count = UsableEntryCount(entries);
    for (std::int32_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const AnniversaryEntry& entry = entries->entries[slot];
        CalendarDate& date = entries->dates[slot];
        CalendarDate unmoved{};
        switch (EntryDateOf(&own, &entry, &date, &unmoved)) {
            case DateOutcome::kStored: break;
            case DateOutcome::kFailed: ReportDateCalculationFailed(run); return false;
            case DateOutcome::kWrongKind: ReportWrongAnniversaryType(run, entry.kind); return false;
        }
        if (!entry.hasMoves) {
            if (run->verbose) TraceEntryDate(run, entries, i);
            continue;
        }
        TraceOwnDate(run, entries, i, &unmoved);
        if (!neighboursFound) {
            for (std::size_t k = 0; k < kMovedInYears; ++k)
                neighbourExists[k] =
                    FindSourceYear(run->startYear + kSourceOffsets[k], &neighbours[k]);
            neighboursFound = true;
        }
        for (std::size_t k = 0; k < kMovedInYears; ++k) {
            CalendarDate& carried = entries->movedInDates[slot][k];
            carried = CalendarDate{};
            if (!neighbourExists[k] || !CanReach(&entry, kSourceOffsets[k])) continue;
            CalendarDate moved{};
            CalendarDate from{};
            // A neighbour's date that cannot be computed is that year's
            // failure, reported when that year is walked.
            if (EntryDateOf(&neighbours[k], &entry, &moved, &from) != DateOutcome::kStored)
                continue;
            if (!IsValidDate(&moved) || moved.year != own.year || CompareDates(&moved, &from) == 0)
                continue;
            carried = moved;
            if (run->verbose) TraceMovedDate(run, entry.name, &moved, &from);
        }
    }
    return true;
}

void TraceEntryDate(const RunContext* run, const EntryTable* entries, std::int32_t index) {
    if (run == nullptr || entries == nullptr || !run->verbose) return;
    if (index < 0 || index >= UsableEntryCount(entries)) return;
    const auto slot = static_cast<std::size_t>(index);
    const char* name = entries->entries[slot].name;
    const CalendarDate& date = entries->dates[slot];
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
