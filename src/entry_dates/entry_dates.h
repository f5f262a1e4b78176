// entry_dates.h: the stage that gives every anniversary entry its date in
// the year being processed, with its verbose trace.
#pragma once
#include <cstdint>

#include "records/context.h"
#include "records/records.h"

namespace tamlo {

// Derives the entries' facts (EntryFacts) from the entries, their years and
// their moves; called once they are all read, before the first year.
void DeriveEntryFacts(EntryTable* entries);
// Gives every entry its date in the year startYear; reports its own failure
// ("Date calculation failed", "Wrong anniversary type"). A startYear outside
// 1583..65535 fails before the first entry, as Easter of 1582 would.
// An entry with moves gets its date after the move, which may leave the
// year (a moved date outside 1583-01-01..65535-12-31 fails), and in
// movedInDates the moved dates of the neighbouring years that land in this
// one; a neighbouring year whose date cannot be computed gives none here.
[[nodiscard]] bool ComputeEntryDates(RunContext* run, const TextTables* tables,
                                     EntryTable* entries);
// The verbose trace of entry index's computed date.
void TraceEntryDate(const RunContext* run, const EntryTable* entries, std::int32_t index);

}  // namespace tamlo
