// walk_plan.h: every template of a run made ready once, after the tables,
// entries, years and moves are read: the record the planned walk takes,
// passed like the EntryTable and the TextTables.
#pragma once

#include "records/records.h"
#include "templates/prepared.h"

namespace tamlo {

// The tables and entries a plan was made from must stay unchanged while it
// is used.
struct WalkPlan {
    PreparedTemplate entries[kEntrySlots];  // by entry index
    PreparedTemplate templates[4];          // by TemplateKind
};

void PrepareWalk(WalkPlan* plan, const TextTables* tables, const EntryTable* entries);

}  // namespace tamlo
