// entry_dates.h: the date of every anniversary entry in the year being
// processed, with its verbose trace.
#pragma once
#include <cstdint>

#include "datafile/records.h"
#include "run/context.h"

namespace tamlo {

// Gives every entry its date in the year startYear; reports its own failure
// ("Date calculation failed", "Wrong anniversary type"). A startYear outside
// 1583..65535 fails before the first entry, as Easter of 1582 would.
[[nodiscard]] bool ComputeEntryDates(RunContext* run, const TextTables* tables,
                                     EntryTable* entries);
// The verbose trace of entry index's computed date.
void TraceEntryDate(const RunContext* run, const EntryTable* entries, std::int32_t index);

}  // namespace tamlo
