// taken_days.h: the days of the current year that hold lines of the entries
// placed so far, on which a "skip" entry's moved date does not stop; for the
// files of this folder only.
#pragma once
#include <array>
#include <cstdint>

#include "calendar/calendar.h"
#include "records/records.h"

namespace tamlo {

struct TakenDays {
    const YearFacts* facts;              // of the current year
    std::array<std::uint64_t, 6> taken;  // bit d: day d (0 = January 1) holds a line
};

// No day taken yet.
void ClearTakenDays(const YearFacts* facts, TakenDays* days);
// Takes the days of the current year on which the entry has a line: its own
// dates and those its moves bring in.
void TakeEntryDays(const EntryTable* entries, std::int32_t index, TakenDays* days);
// A date that the entry's move of moved days (not 0) brought into the current
// year goes on a day at a time the way it moved while its day is taken or a
// weekday the entry moves from; moved counts the steps too. False, and the
// date cleared, when that would leave the year: the steps stay in the year
// the move brought the date into, the one year whose lines are all known.
// A date of another year is left as it is.
[[nodiscard]] bool StepPastTakenDays(const TakenDays* days, const AnniversaryEntry* entry,
                                     CalendarDate* date, std::int32_t* moved);

}  // namespace tamlo
