// entry_dates.cpp: the date of every anniversary entry in the year being
// processed.
#include "calendar/entry_dates.h"

#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "run/messages.h"

namespace tamlo {
namespace {

// Outside its years an entry is as if absent: a date no day matches, and
// none computed that could fail.
[[gnu::cold]] void SkipOutsideYears(const RunContext* run, const AnniversaryEntry* entry,
                                    CalendarDate* date) {
    *date = CalendarDate{0, 0, 0};
    TraceVerbose(run, "Outside years for %s: %ld - skipped", entry->name,
                 static_cast<long>(run->startYear));
}

}  // namespace

bool ComputeEntryDates(RunContext* run, const TextTables* tables, EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return false;
    // A year beyond 16 bits cannot be a date; fail as for one before 1583
    // rather than computing some other year.
    CalendarDate easter{};
    if (run->startYear < kFirstYear || run->startYear > kLastYear ||
        !EasterSunday(static_cast<std::uint16_t>(run->startYear), &easter)) {
        ReportDateCalculationFailed(run);
        return false;
    }
    const auto year = static_cast<std::uint16_t>(run->startYear);
    YearFacts facts{};
    if (!FindYearFacts(year, &facts)) return false;  // not for a year that has an Easter
    const std::int32_t easterDay = facts.daysBeforeMonth[easter.month] + easter.day - 1;
    const std::int32_t count = UsableEntryCount(entries);
    const bool limited = entries->limitedCount != 0;  // most tables have no years at all
    for (std::int32_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const AnniversaryEntry& entry = entries->entries[slot];
        CalendarDate& date = entries->dates[slot];
        if (limited && !IsWithinEntryYears(&entry, year)) [[unlikely]] {
            SkipOutsideYears(run, &entry, &date);
            continue;
        }
        switch (entry.kind) {
            case 'E':
                // Most offsets stay inside the year: no need to leave it.
                if (entry.offset >= -easterDay && entry.offset < 366 - easterDay &&
                    DateOfDayInYear(year, easterDay + entry.offset, &date))
                    break;
                date = easter;
                if (!AddDays(entry.offset, &date)) {
                    ReportDateCalculationFailed(run);
                    return false;
                }
                break;
            case 'F':
                // Stored as given: a day the month lacks this year is simply not written.
                date = CalendarDate{year, entry.month, entry.day};
                break;
            case 'V':
                if (!NthWeekdayInYear(&facts, entry.month, entry.ordinal, entry.weekday, &date)) {
                    ReportDateCalculationFailed(run);
                    return false;
                }
                break;
            default:
                ReportWrongAnniversaryType(run, entry.kind);
                return false;
        }
        if (run->verbose) TraceEntryDate(run, entries, i);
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
