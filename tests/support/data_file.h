// data_file.h: a data file written for a test and given to its RunContext,
// and the fixture of the tests that read whole sections from such files.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/profile_reader.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"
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

// The records a section reader fills, fresh for each test; a test of many
// cases calls SetUp again before each one.
class SectionReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        run = RunContext{};
        run.errorOutput = platform::kInvalidHandle;  // a test that wants it captures it
        tables = TextTables{};
        entries = EntryTable{};
    }
    // From here on the run reads a data file of these contents.
    void Use(const std::string& contents) { UseDataFile(folder_, &run, contents); }

    // The records are large: static, as in the program.
    inline static RunContext run;
    inline static TextTables tables;
    inline static EntryTable entries;
    TempFolder folder_;
};

}  // namespace tamlo::testing
