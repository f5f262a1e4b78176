// walk.h: the planned walk, for run.cpp, and the one door through which the
// tests and the benchmark reach either walk.
#pragma once
#include <cstdint>

#include "records/records.h"
#include "records/context.h"
#include "templates/prepared.h"

namespace tamlo {

// Every template of a run made ready once, after the tables are read. The
// tables and entries it was made from must stay unchanged while it is used.
struct WalkPlan {
    bool anyMoves;  // some entry has moves: the walk looks at its moved-in dates
    PreparedTemplate entries[kEntrySlots];  // by entry index
    PreparedTemplate templates[4];          // by TemplateKind
};

void PrepareWalk(WalkPlan* plan, const TextTables* tables, const EntryTable* entries);

// WalkYear with the plan: only the days that hold entries are visited, and
// lines are filled from the prepared templates straight into the report's
// buffer. The same bytes, traces and results as WalkYear.
[[nodiscard]] bool WalkYearWith(const WalkPlan* plan, RunContext* run, const TextTables* tables,
                                const EntryTable* entries);
void WriteTemplateLineWith(const WalkPlan* plan, TemplateKind kind, RunContext* run,
                           const TextTables* tables);

enum class WalkMode {
    kPlanned,  // what RunProgram does
    kLiteral,  // every year through WalkYear and every header through WriteTemplateLine
};
// RunProgram with the walk chosen.
[[nodiscard]] int RunProgramWith(int argc, char** argv, WalkMode mode);

}  // namespace tamlo
