// walk_planned.h: the walk that RunProgram takes. Only the days that hold
// entries are visited (the day index), and lines are filled from the plan's
// prepared templates straight into the report's buffer. The same bytes,
// traces and results as the reference walk.
#pragma once

#include "records/context.h"
#include "records/records.h"
#include "run/walk_plan.h"

namespace tamlo {

[[nodiscard]] bool WalkYearWith(const WalkPlan* plan, RunContext* run, const TextTables* tables,
                                const EntryTable* entries);
void WriteTemplateLineWith(const WalkPlan* plan, TemplateKind kind, RunContext* run,
                           const TextTables* tables);

}  // namespace tamlo
