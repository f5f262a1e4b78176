// Report text that cannot be written: the loss is noticed when a write, a
// flush or the close fails, and from then on nothing more is written.
#include <gtest/gtest.h>

#include <string>

#include "run/run.h"
#include "support/capture.h"

namespace tamlo {
namespace {

using testing::ConsoleCapture;
using testing::Crlf;
using testing::ReadBytes;
using testing::TempFolder;

RunContext run;

class WriteFailure : public ::testing::Test {
protected:
    void SetUp() override {
        run = RunContext{};
        run.consoleOutput = platform::kInvalidHandle;
        run.reportOutput = platform::kInvalidHandle;
        SetReportTextLost(false);
    }
    void TearDown() override {
        CloseReportOutput(&run);
        SetReportTextLost(false);
    }
};

TEST_F(WriteFailure, ALostReportGetsNoMoreText) {
    TempFolder folder;
    const std::string path = folder.File("report.txt");
    run.reportOutput = platform::CreateFileA(path.c_str());
    ASSERT_NE(run.reportOutput, platform::kInvalidHandle);
    WriteReportText(&run, "before ");
    SetReportTextLost(true);
    WriteReportText(&run, "after");
    CloseReportOutput(&run);
    EXPECT_EQ(ReadBytes(path), "before ");
}

TEST_F(WriteFailure, AFullDeviceIsNoticedAtTheClose) {
    run.reportOutput = platform::CreateFileA("/dev/full");
    ASSERT_NE(run.reportOutput, platform::kInvalidHandle);
    WriteReportText(&run, "buffered, so the write itself still succeeds");
    EXPECT_FALSE(ReportTextLost());
    CloseReportOutput(&run);
    EXPECT_TRUE(ReportTextLost());
}

TEST_F(WriteFailure, AFullConsoleLosesTheReportThatGoesThere) {
    run.consoleOutput = platform::CreateFileA("/dev/full");
    ASSERT_NE(run.consoleOutput, platform::kInvalidHandle);
    // More than the output buffer holds, so it has to reach the device now.
    const std::string text(1 << 20, 'x');
    WriteReportText(&run, text.c_str());
    EXPECT_TRUE(ReportTextLost());
    (void)platform::CloseHandle(run.consoleOutput);
    run.consoleOutput = platform::kInvalidHandle;
}

TEST_F(WriteFailure, NoStandardOutputDropsTheReportWithoutLosingIt) {
    WriteReportText(&run, "nowhere to go");
    EXPECT_FALSE(ReportTextLost());
}

TEST_F(WriteFailure, TheMessageNamesTheOutput) {
    ConsoleCapture console(&run);
    ReportCannotWriteFile(&run, "/dev/full");
    EXPECT_EQ(console.Text(), Crlf("\nERROR: Cannot write file: '/dev/full'\n"));
}

}  // namespace
}  // namespace tamlo
