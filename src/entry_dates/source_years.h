// source_years.h: what the entry dates of one year start from, and the
// neighbouring years whose moved dates may land in it, for the files of this
// folder only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "calendar/other_calendars.h"
#include "entry_dates/taken_days.h"
#include "records/context.h"
#include "records/records.h"

namespace tamlo {

// What the entry dates of one year start from, found once for the year; the
// other calendars' years only when an entry first needs them.
struct SourceYear {
    std::uint16_t year;
    CalendarDate easter;
    std::int32_t easterDay;  // Easter Sunday's day of the year, 0 = January 1
    YearFacts facts;
    bool otherFound;
    OtherYears other;
};

// False for a year outside 1583..65535. A year beyond 16 bits cannot be a
// date: it fails as one before 1583 would, rather than computing another year.
[[nodiscard]] bool FindSourceYear(std::int32_t year, SourceYear* source);
[[nodiscard]] const OtherYears* OtherYearsOf(SourceYear* source);

// The neighbouring years are found when an entry first needs them: found[k]
// is 0 before, then 1, or -1 for a year outside the calendar.
struct Neighbours {
    SourceYear years[kMovedInYears];
    std::int8_t found[kMovedInYears];
};
[[nodiscard]] SourceYear* Neighbour(Neighbours* neighbours, std::uint16_t year, std::size_t k);

// "Moved date for %s: %s (from %s)", with the date before the move found again.
void TraceMovedDate(const RunContext* run, const char* name, const CalendarDate* date,
                    std::int32_t moved);

// Whether "Anniversary Dates" gives the entry's dates of year, so that its
// rule neither computes nor moves any there.
[[nodiscard]] inline bool IsGivenYear(const EntryTable* entries, const AnniversaryEntry* entry,
                                      std::uint16_t year) {
    std::int32_t first = 0;
    std::int32_t count = 0;
    return entry->givenCount != 0 && FindGivenYear(entries, entry, year, &first, &count);
}
// When the current year is one of the entry's given years: its dates there,
// into dates and secondDates, none moved in, with their traces; true. False,
// and nothing stored, in any other year.
// Out of line, as StoreOtherDates and CarryInOther are: the loop over the
// year's own dates stays small for the entries of the other kinds.
[[nodiscard, gnu::noinline]] bool StoreGivenDates(const RunContext* run, EntryTable* entries,
                                                  std::int32_t index, std::uint16_t year);

// "Date for %s: %s", or for a date of another year or none "Invalid date
// ... - skipped".
void TraceDate(const RunContext* run, const char* name, const CalendarDate* date);

// An entry of another calendar: its dates of the current year after their
// moves into dates and secondDates, with their traces; a "skip" entry's moved
// dates past the taken days (taken is null for the other entries).
[[gnu::noinline]] void StoreOtherDates(const RunContext* run, EntryTable* entries,
                                       std::int32_t index, SourceYear* own, const TakenDays* taken);
// Its moved dates of the neighbouring years that land in the current one,
// into movedInDates.
[[gnu::noinline]] void CarryInOther(const RunContext* run, EntryTable* entries, std::int32_t index,
                                    SourceYear* own, Neighbours* neighbours,
                                    const TakenDays* taken);

}  // namespace tamlo
