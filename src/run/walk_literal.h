// walk_literal.h: the reference walk over the days of a year. It visits
// every day, scans the whole entry table on each and fills every line with
// the literal passes of the placeholder stage; the planned walk gives the
// same bytes, and the tests hold one against the other.
#pragma once
#include <cstdint>

#include "records/context.h"
#include "records/records.h"

namespace tamlo {

// Walks startYear from January 1 to December 31 with H2 and F2.
[[nodiscard]] bool WalkYear(RunContext* run, const TextTables* tables, const EntryTable* entries);
// Advances index to the first entry at or after it that falls on currentDate.
[[nodiscard]] bool FindNextEntryOnDate(std::int32_t* index, const RunContext* run,
                                       const TextTables* tables, const EntryTable* entries);
void WriteEntryLine(std::int32_t index, RunContext* run, const TextTables* tables,
                    const EntryTable* entries);
void WriteTemplateLine(TemplateKind kind, RunContext* run, const TextTables* tables,
                       const EntryTable* entries);

// What both walks share. StartYear sets up a year's walk (the counters,
// January 1); false after a reported failure.
[[nodiscard]] bool StartYear(RunContext* run);
// The verbose trace of an entry found on currentDate.
void TraceDateFound(const RunContext* run, const EntryTable* entries, std::int32_t index);

}  // namespace tamlo
