// easter.cpp: Easter Sunday, the n-th weekday of a month and the date of
// every anniversary entry in the year being processed.
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "datafile/datafile.h"
#include "run/run.h"

namespace tamlo {
namespace {

constexpr std::int32_t kFirstYear = 1583;
constexpr std::int32_t kLastYear = 65535;

bool IsOrdinal(char ordinal) { return (ordinal >= '1' && ordinal <= '4') || ordinal == 'L'; }

// Entries the table can hold, whatever its count claims.
std::int32_t UsableCount(const EntryTable* entries) {
    return entries->count < kEntrySlots ? entries->count : kEntrySlots;
}

// Outside its years an entry is as if absent: a date no day matches, and
// none computed that could fail.
[[gnu::cold]] void SkipOutsideYears(const RunContext* run, const AnniversaryEntry* entry,
                                    CalendarDate* date) {
    *date = CalendarDate{0, 0, 0};
    TraceVerbose(run, "Outside years for %s: %ld - skipped", entry->name,
                 static_cast<long>(run->startYear));
}

}  // namespace

bool EasterSunday(std::uint16_t year, CalendarDate* date) {
    if (date == nullptr || year < kFirstYear) return false;
    // The Gregorian computus through the golden number and the epact; every
    // product stays below 350,000.
    const std::int32_t y = year;
    const std::int32_t golden = FloorMod(y, 19) + 1;
    const std::int32_t century = FloorDiv(y, 100) + 1;
    const std::int32_t solar = FloorDiv(3 * century, 4) - 12;
    const std::int32_t lunar = FloorDiv(8 * century + 5, 25) - 5;
    const std::int32_t sunday = FloorDiv(5 * y, 4) - solar - 10;
    // From 9006 on the operand can be negative: only a floor remainder keeps
    // the epact in 0..29 there.
    std::int32_t epact = FloorMod(11 * golden + 20 + lunar - solar, 30);
    if ((epact == 25 && golden > 11) || epact == 24) ++epact;
    std::int32_t moon = 44 - epact;  // the full moon, as a day of March
    if (moon < 21) moon += 30;
    moon = moon + 7 - FloorMod(sunday + moon, 7);  // the Sunday after it
    date->year = year;
    if (moon > 31) {
        date->month = 4;
        date->day = static_cast<std::uint8_t>(moon - 31);
    } else {
        date->month = 3;
        date->day = static_cast<std::uint8_t>(moon);
    }
    return IsValidDate(date) && DayOfWeek(date) == 0;
}

bool NthWeekdayOfMonth(std::uint16_t year, std::uint8_t month, char ordinal, std::uint8_t weekday,
                       CalendarDate* date) {
    if (date == nullptr) return false;
    YearFacts facts{};
    if (!FindYearFacts(year, &facts)) {
        // No such year: fail as the 1st of its month would, unless the
        // ordinal or weekday fail first.
        if (!IsOrdinal(ordinal) || weekday > 6) return false;
        *date = CalendarDate{year, month, 1};
        return false;
    }
    return NthWeekdayInYear(&facts, month, ordinal, weekday, date);
}

bool NthWeekdayInYear(const YearFacts* facts, std::uint8_t month, char ordinal,
                      std::uint8_t weekday, CalendarDate* date) {
    if (facts == nullptr || date == nullptr || !IsOrdinal(ordinal) || weekday > 6) return false;
    // "L" asks for the fifth, taken back a week when the month lacks it.
    const std::int32_t weeks = ordinal == 'L' ? 4 : ordinal - '1';
    *date = CalendarDate{facts->year, month, 1};
    if (month < 1 || month > 12) return false;
    // The first such weekday, k weeks on. Only the fifth of December 65535
    // lies beyond the calendar, where a step there would fail.
    const std::int32_t firstOfMonth =
        (facts->januaryFirstWeekday + facts->daysBeforeMonth[month]) % 7;
    std::int32_t day = 1 + (weekday + 7 - firstOfMonth) % 7 + 7 * weeks;
    if (day > facts->daysInMonth[month]) {
        if (facts->year == kLastYear && month == 12) return false;
        day -= 7;
    }
    date->day = static_cast<std::uint8_t>(day);
    return true;
}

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
    const std::int32_t count = UsableCount(entries);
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
    if (index < 0 || index >= UsableCount(entries)) return;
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
