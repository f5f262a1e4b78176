// run.h: the run sequence and the walk over the days of each year. These are
// the reference operations: WalkYear scans the whole entry table every day and
// fills every line with the literal passes. RunProgram walks with a plan made
// once per run (run/walk.h), which gives the same bytes.
#pragma once
#include <cstdint>

#include "records/records.h"
#include "records/context.h"

namespace tamlo {

// The whole run; the exit status 0..5.
[[nodiscard]] int RunProgram(int argc, char** argv);
// Closes the output file if one is open; safe to call when none is.
void CloseReportOutput(RunContext* run);

// Walks startYear from January 1 to December 31 with H2 and F2.
[[nodiscard]] bool WalkYear(RunContext* run, const TextTables* tables, const EntryTable* entries);
// Advances index to the first entry at or after it that falls on currentDate.
[[nodiscard]] bool FindNextEntryOnDate(std::int32_t* index, const RunContext* run,
                                       const TextTables* tables, const EntryTable* entries);
void WriteEntryLine(std::int32_t index, RunContext* run, const TextTables* tables,
                    const EntryTable* entries);
void WriteTemplateLine(TemplateKind kind, RunContext* run, const TextTables* tables,
                       const EntryTable* entries);

}  // namespace tamlo
