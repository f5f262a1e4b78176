// records.h: the run-long records of a test set to zero, as the program's
// own statics start out, and a run context that writes nowhere.
#pragma once
#include <cstring>
#include <type_traits>

#include "platform/platform.h"
#include "records/context.h"

namespace tamlo::testing {

template <typename Record>
void Clear(Record* record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memset(record, 0, sizeof *record);
}

// Cleared, with no console, no report and no standard error: traces,
// messages and warnings go nowhere.
inline void Quiet(RunContext* run) {
    Clear(run);
    run->consoleOutput = platform::kInvalidHandle;
    run->reportOutput = platform::kInvalidHandle;
    run->errorOutput = platform::kInvalidHandle;
}

}  // namespace tamlo::testing
