// Report text that cannot be written: the loss is noticed when a write, a
// flush or the close fails, and from then on nothing more is written.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "records/context.h"
#include "records/messages.h"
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
    }
    void TearDown() override { CloseReportOutput(&run); }
};

TEST_F(WriteFailure, ALostReportGetsNoMoreText) {
    TempFolder folder;
    const std::string path = folder.File("report.txt");
    run.reportOutput = platform::CreateFileA(path.c_str());
    ASSERT_NE(run.reportOutput, platform::kInvalidHandle);
    WriteReportText(&run, "before ");
    // The file may grow to 10 bytes for a moment: the write of more than a
    // buffer fails after 3 of its bytes, and text written once the limit is
    // lifted again must not follow them.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit saved = limit;
    limit.rlim_cur = 10;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    WriteReportText(&run, std::string(1 << 20, 'x').c_str());
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(ReportTextLost(&run));
    WriteReportText(&run, "after");
    EXPECT_FALSE(platform::FlushOutput(run.reportOutput));
    // The new file, not yet in place, read through its descriptor.
    EXPECT_EQ(ReadBytes("/proc/self/fd/" + std::to_string(run.reportOutput)), "before xxx");
    EXPECT_FALSE(platform::CloseHandle(run.reportOutput));
    run.reportOutput = platform::kInvalidHandle;
    // A report that could not be written whole never takes the name.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(WriteFailure, AFullDeviceIsNoticedAtTheFlush) {
    run.reportOutput = platform::CreateFileA("/dev/full");
    ASSERT_NE(run.reportOutput, platform::kInvalidHandle);
    WriteReportText(&run, "buffered, so the write itself still succeeds");
    EXPECT_FALSE(ReportTextLost(&run));
    EXPECT_FALSE(platform::FlushOutput(run.reportOutput));
    EXPECT_TRUE(ReportTextLost(&run));
}

TEST_F(WriteFailure, AFullConsoleLosesTheReportThatGoesThere) {
    run.consoleOutput = platform::CreateFileA("/dev/full");
    ASSERT_NE(run.consoleOutput, platform::kInvalidHandle);
    // More than the output buffer holds, so it has to reach the device now.
    const std::string text(1 << 20, 'x');
    WriteReportText(&run, text.c_str());
    EXPECT_TRUE(ReportTextLost(&run));
    (void)platform::CloseHandle(run.consoleOutput);
    run.consoleOutput = platform::kInvalidHandle;
}

TEST_F(WriteFailure, NoStandardOutputDropsTheReportWithoutLosingIt) {
    WriteReportText(&run, "nowhere to go");
    EXPECT_FALSE(ReportTextLost(&run));
}

TEST_F(WriteFailure, TheMessageNamesTheOutput) {
    ConsoleCapture console(&run);
    ReportCannotWriteFile(&run, "/dev/full");
    EXPECT_EQ(console.Text(), Crlf("\nERROR: Cannot write file: '/dev/full'\n"));
}

}  // namespace
}  // namespace tamlo
