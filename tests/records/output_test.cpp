/*
 * Checks where report text, errors and verbose messages go, and their exact bytes. Report text
 * goes to the report handle of the RunContext, or to the console when that handle is invalid;
 * messages go to the console in both cases. The tests use one context, so each begins by assigning
 * a fresh RunContext, and those that read the console then attach a ConsoleCapture to it.
 */
#include <gtest/gtest.h>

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

// Shared by the tests below; flags and handles set by one test would reach the next without the
// assignment at its start.
RunContext run;

TEST(Output, ConsoleFramingAndSharedOrder) {
    run = RunContext{};
    run.reportOutput = platform::kInvalidHandle;
    ConsoleCapture console(&run);
    // This text has no line end, and none is added. The CR LF after it in the expected output
    // belongs to ReportError, which puts one before its message as well as after it; verbose lines
    // have only the one after.
    WriteReportText(&run, "report without line end");
    ReportError(&run, "first");
    ReportVerbose(&run, "trace");
    WriteReportText(&run, "a\tb\r\n");
    run.verbose = false;
    TraceVerbose(&run, "hidden %d", 1);
    run.verbose = true;
    TraceVerbose(&run, "shown %d %ld %s %c", 1, 2L, "three", '4');
    WriteConsoleLine(&run, "");
    EXPECT_EQ(console.Text(),
              "report without line end\r\nERROR: first\r\nVERBOSE: trace\r\na\tb\r\n"
              "VERBOSE: shown 1 2 three 4\r\n\r\n");
}

TEST(Output, ReportTextGoesToTheFileUnchangedAndMessagesNever) {
    TempFolder folder;
    const std::string path = folder.File("report.txt");
    run = RunContext{};
    ConsoleCapture console(&run);
    run.reportOutput = platform::CreateFileA(path.c_str());
    ASSERT_NE(run.reportOutput, platform::kInvalidHandle);
    // Holds a lone LF, control and high bytes, and percent signs: the file must receive them as
    // they are, with no CR added and nothing read as a format.
    const std::string bytes = "line\n\r\x01\xff%s%%\\n";
    WriteReportText(&run, bytes.c_str());
    ReportError(&run, "message");
    // Closing comes before reading the file, since on Windows the report appears under its name
    // only then.
    CloseReportOutput(&run);
    EXPECT_EQ(run.reportOutput, platform::kInvalidHandle);
    CloseReportOutput(&run);  // a second close does nothing
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(console.Text(), Crlf("\nERROR: message\n"));
}

TEST(Output, EveryMessageBuilderHasItsExactText) {
    run = RunContext{};
    ConsoleCapture console(&run);
    ReportDateCalculationFailed(&run);
    ReportWrongAnniversaryType(&run, 'X');
    ReportEntryTooLongOrEmpty(&run, "Key");
    ReportNoAnniversaries(&run);
    ReportTooManyAnniversaries(&run);
    ReportTooManyVariables(&run);
    ReportMissingSeparator(&run, 2, "Birthday", ':');
    ReportInvalidParameter(&run, 3, "Birthday", "December");
    ReportMissingMonthName(&run, 12);
    ReportMissingWeekdayName(&run, 0);
    ReportInvalidOption(&run, "/x");
    // The arguments are the first year and the number of years, while the message shows the last
    // year: 65535 + 2 - 1 = 65536.
    ReportYearRangeError(&run, 65535, 2);
    ReportCannotOpenFile(&run, "/tmp/x");
    ReportDuplicateVariable(&run, "NAME", "Name");
    // Compared character by character, spelling included, so a change to a message has to be made
    // here too.
    EXPECT_EQ(console.Text(), Crlf("\nERROR: Date calculation failed\n"
                                   "\nERROR: Wrong anniversary type 'X'\n"
                                   "\nERROR: Entry name to long or entry empty: 'Key'\n"
                                   "\nERROR: No anniversary entries found\n"
                                   "\nERROR: Too much anniversary entries found\n"
                                   "\nERROR: Too much variable entries found\n"
                                   "\nERROR: Missing 2. seperator for Birthday: ':'\n"
                                   "\nERROR: Invalid 3. parameter for Birthday: 'December'\n"
                                   "\nERROR: missing month entry # 12\n"
                                   "\nERROR: missing weekday entry # 0\n"
                                   "\nERROR: Invalid option: '/x'\n"
                                   "\nERROR: Year range must be in [1583, 65535]: 65535 - 65536\n"
                                   "\nERROR: Cannot open file: '/tmp/x'\n"
                                   "\nERROR: Duplicat variable: 'NAME' and 'Name'\n"));
}

TEST(Output, LongMessagesAreCutInsideTheirBuffers) {
    run = RunContext{};
    ConsoleCapture console(&run);
    const std::string key(1000, 'k');
    ReportEntryTooLongOrEmpty(&run, key.c_str());
    run.verbose = true;
    TraceVerbose(&run, "%s", key.c_str());
    const std::string text = console.Text();
    // Each line holds at most 259 characters before its CR LF.
    const std::string error = "ERROR: " + std::string("Entry name to long or entry empty: '") + key;
    const std::string trace = "VERBOSE: " + key;
    // The prefix counts towards the 259 characters, but the line ends do not. "ERROR: " and the
    // fixed text take 43, leaving 216 of the key and no closing quote; "VERBOSE: " takes 9,
    // leaving 250.
    EXPECT_EQ(text, "\r\n" + error.substr(0, 259) + "\r\n" + trace.substr(0, 259) + "\r\n");
}

// No capture is attached here, so both handles stay invalid. The calls with a null context must
// return without effect.
TEST(Output, WithoutAConsoleTextIsDroppedAndNotLost) {
    run = RunContext{};
    run.consoleOutput = platform::kInvalidHandle;
    run.reportOutput = platform::kInvalidHandle;
    WriteConsoleLine(&run, "dropped");
    WriteReportText(&run, "dropped");
    ReportError(&run, "dropped");
    ReportError(nullptr, "dropped");
    WriteReportText(nullptr, "dropped");
    // Dropped for want of a console is not lost: the run does not fail for it.
    EXPECT_FALSE(ReportTextLost(&run));
    EXPECT_FALSE(ReportTextLost(nullptr));
    // Writing must not open or pick another console in place of the missing one.
    EXPECT_EQ(run.consoleOutput, platform::kInvalidHandle);
}

}  // namespace
}  // namespace tamlo
