// data_file.h: a data file written for a test and given to its RunContext.
#pragma once
#include <string>

#include "platform/profile_reader.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "support/capture.h"

namespace tamlo::testing {

// Writes contents as folder's data.ini and points the run at it. The path
// stays the same from test to test, so the reader drops what it read before.
inline void UseDataFile(const TempFolder& folder, RunContext* run, const std::string& contents) {
    const std::string path = folder.File("data.ini");
    WriteBytes(path, contents);
    ForgetProfileFile();
    CopyBounded(run->dataFilePath, path.c_str(), kTextSize);
}

}  // namespace tamlo::testing
