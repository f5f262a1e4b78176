// walk_literal.cpp: the reference walk, every day and every entry, each line
// copied and filled literally.
#include "run/walk_literal.h"

#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "platform/platform.h"
#include "primitives/primitives.h"
#include "records/messages.h"
#include "templates/placeholders.h"

namespace tamlo {
namespace {

// Whether the entry falls on the day: on one of its own dates (an entry of
// another calendar may have two), or, with moves, on a date they bring in
// from a neighbouring year.
bool FallsOn(const CalendarDate* day, const EntryTable* entries, std::int32_t index) {
    const auto slot = static_cast<std::size_t>(index);
    if (CompareDates(day, &entries->dates[slot]) == 0) return true;
    if (CanFallTwice(&entries->entries[slot]) &&
        CompareDates(day, &entries->secondDates[slot]) == 0)
        return true;
    if (!entries->entries[slot].hasMoves) return false;
    for (const CalendarDate& date : entries->movedInDates[slot])
        if (CompareDates(day, &date) == 0) return true;
    return false;
}

}  // namespace

bool StartYear(RunContext* run) {
    run->yearLineCount = 0;
    run->currentDate = CalendarDate{static_cast<std::uint16_t>(run->startYear), 1, 1};
    if (run->startYear < kFirstYear || run->startYear > kLastYear ||
        !IsValidDate(&run->currentDate)) {
        ReportDateCalculationFailed(run);
        return false;
    }
    return true;
}

void TraceDateFound(const RunContext* run, const EntryTable* entries, std::int32_t index) {
    if (!run->verbose) return;
    TraceVerbose(run, "Date found for %s: Index = %ld; Title = %s", FormatDate(&run->currentDate),
                 static_cast<long>(index), entries->entries[static_cast<std::size_t>(index)].name);
}

bool WalkYear(RunContext* run, const TextTables* tables, const EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return false;
    if (!StartYear(run)) return false;
    WriteTemplateLine(TemplateKind::kH2, run, tables, entries);
    for (;;) {
        // A day outside the window (/n) is walked, but nothing on it is written.
        const bool written = InWindow(run, &run->currentDate);
        for (std::int32_t index = 0; written && FindNextEntryOnDate(&index, run, tables, entries);
             ++index) {
            // Both counters rise first, so the line being written sees itself counted.
            ++run->yearLineCount;
            ++run->totalLineCount;
            WriteEntryLine(index, run, tables, entries);
        }
        if (IsLastDayOfYear(&run->currentDate)) {
            WriteTemplateLine(TemplateKind::kF2, run, tables, entries);
            return true;
        }
        if (!AddDays(1, &run->currentDate)) {
            ReportDateCalculationFailed(run);
            return false;
        }
    }
}

bool FindNextEntryOnDate(std::int32_t* index, const RunContext* run, const TextTables* tables,
                         const EntryTable* entries) {
    if (index == nullptr || run == nullptr || tables == nullptr || entries == nullptr) return false;
    if (*index < 0 || *index >= entries->count) return false;
    while (!FallsOn(&run->currentDate, entries, *index)) {
        if (++*index >= entries->count) return false;
    }
    TraceDateFound(run, entries, *index);
    return true;
}

void WriteEntryLine(std::int32_t index, RunContext* run, const TextTables* tables,
                    const EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return;
    if (index < 0 || index >= entries->count) return;
    const AnniversaryEntry& entry = entries->entries[static_cast<std::size_t>(index)];
    char line[kTextSize];
    CopyBounded(line, entry.text, sizeof line);
    SubstitutePlaceholders(line, sizeof line, run, tables, entry.name, entry.firstYear);
    WriteReportText(run, line);
}

void WriteTemplateLine(TemplateKind kind, RunContext* run, const TextTables* tables,
                       const EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return;
    const char* text = TemplateText(kind, tables);
    if (platform::lstrlenA(text) == 0) return;
    char line[kTextSize];
    CopyBounded(line, text, sizeof line);
    SubstitutePlaceholders(line, sizeof line, run, tables, "", 0);
    WriteReportText(run, line);
}

}  // namespace tamlo
