// command_line_fuzz.cpp: any argument vector through ParseCommandLine. The run
// works in a scratch folder of its own, and output names that would leave it
// (an absolute path, "..") are not tried: the inputs are kept in, the program
// is left as it is.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz_support.h"
#include "platform/platform.h"
#include "records/context.h"
#include "records/messages.h"

namespace {

using tamlo::fuzz::Check;

tamlo::RunContext run;

// The search stops at capacity, so a missing terminator is reported without reading past the
// field.
bool Terminated(const char* text, std::size_t capacity) {
    return std::memchr(text, '\0', capacity) != nullptr;
}

// Looks only at arguments that begin with /o. "/o/tmp/x" and "/o../x" are turned away, and so is
// "/oa..b", since two dots count anywhere in the name; a bare "/o" is kept.
bool LeavesTheFolder(const std::string& argument) {
    if (argument.size() < 2 || argument[0] != '/' || argument[1] != 'o') return false;
    const std::string name = argument.substr(2);
    return (!name.empty() && name[0] == '/') || name.find("..") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Must happen before the first input, because parsing can open an output file relative to the
    // current folder.
    tamlo::fuzz::EnterScratchFolder();
    return 0;
}

// Input: the arguments after the program's own name, cut at NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments = tamlo::fuzz::SplitAtNul(data, size);
    // Returning -1 tells libFuzzer not to add the input to its corpus.
    for (const std::string& argument : arguments)
        if (LeavesTheFolder(argument)) return -1;

    // The pointers lead into the strings of arguments, which must not change until parsing is
    // done. The closing null is left out of the count, as for main. Empty input still gives one
    // empty argument, so the count is 2.
    std::vector<char*> argv;
    char programName[] = "tamlo";
    argv.push_back(programName);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Starts from defaults, so nothing left by the previous input can satisfy a check.
    run = tamlo::RunContext{};
    run.consoleOutput = tamlo::platform::kInvalidHandle;
    run.reportOutput = tamlo::platform::kInvalidHandle;
    const bool parsed =
        tamlo::ParseCommandLine(static_cast<std::int32_t>(argv.size() - 1), argv.data(), &run);

    Check(Terminated(run.dataFilePath, sizeof run.dataFilePath),
          "the data path ends in its buffer");
    Check(Terminated(run.outputPath, sizeof run.outputPath), "the output path ends in its buffer");
    if (parsed) {
        Check(run.startYear >= 1583 && run.startYear <= 65535, "the start year is in range");
        // The two limits meet: 63953 years from 1583 end exactly at 65535.
        Check(run.yearCount <= 63953 && run.startYear + run.yearCount - 1 <= 65535,
              "the range ends by 65535");
        Check(run.currentDate.year == run.startYear && run.currentDate.month == 1 &&
                  run.currentDate.day == 1,
              "the walk starts on January 1 of the start year");
        const bool console = std::strcmp(run.outputPath, "CONOUT$") == 0;
        Check(console == (run.reportOutput == tamlo::platform::kInvalidHandle),
              "an output file is open exactly when the report does not go to the console");
        Check(console || run.outputPath[0] == '/', "an output path is absolute");
        Check(run.totalLineCount == 0 && run.yearLineCount == 0, "the counters start at 0");
    }

    // Closed first, then deleted, and only if the path lies below the scratch folder. The test for
    // the slash keeps out a sibling whose name merely begins the same way.
    tamlo::CloseReportOutput(&run);
    const std::string& folder = tamlo::fuzz::ScratchFolder();
    if (std::strncmp(run.outputPath, folder.c_str(), folder.size()) == 0 &&
        run.outputPath[folder.size()] == '/')
        (void)::unlink(run.outputPath);
    (void)tamlo::platform::FlushOutput(run.consoleOutput);
    return 0;
}
