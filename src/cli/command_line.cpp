// command_line.cpp: the options and run settings.
#include "cli/cli.h"

#include "calendar/calendar.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/messages.h"

namespace tamlo {
namespace {

constexpr const char kConsoleName[] = "CONOUT$";
constexpr std::int32_t kMaxYearCount = kLastYear - kFirstYear + 1;

enum class Verdict { kAccepted, kInvalid, kHelp };

void FindDefaultDataFile(RunContext* run) {
    char name[kIdentitySize];
    CopyBounded(name, run->identity[kProgramName], sizeof name);
    // The current directory first, on its own; then the standard order.
    if (platform::SearchPathA(".", name, ".INI", run->dataFilePath, kTextSize) != 0) return;
    if (platform::SearchPathA(nullptr, name, ".INI", run->dataFilePath, kTextSize) != 0) return;
    run->dataFilePath[0] = '\0';
}

// A name whose absolute form does not fit stays empty rather than cut: a cut
// path would name another file.
void StoreAbsolutePath(const char* name, char* path) {
    if (platform::GetFullPathNameA(name, path, kTextSize) == 0) path[0] = '\0';
}

bool ParseNumber(char* value, std::int32_t minimum, std::int32_t maximum, std::int32_t* number) {
    TrimBlanks(value);  // in place: an error quotes the trimmed argument
    return ParseInteger(value, number, minimum, maximum);
}

Verdict ReadOption(char* argument, RunContext* run) {
    if (argument == nullptr || argument[0] != '/' || argument[1] == '\0') return Verdict::kInvalid;
    char* value = argument + 2;
    std::int32_t number = 0;
    switch (argument[1]) {
        case '?':
            return value[0] == '\0' ? Verdict::kHelp : Verdict::kInvalid;
        case 'v':
            if (value[0] != '\0') return Verdict::kInvalid;
            run->verbose = true;
            return Verdict::kAccepted;
        case 'c':
            if (!ParseNumber(value, 1, kMaxYearCount, &number)) return Verdict::kInvalid;
            run->yearCount = number;
            return Verdict::kAccepted;
        case 's':
            if (!ParseNumber(value, kFirstYear, kLastYear, &number)) return Verdict::kInvalid;
            run->startYear = number;
            return Verdict::kAccepted;
        case 'e':
            if (!ParseNumber(value, kFirstYear, kLastYear, &number)) return Verdict::kInvalid;
            // Against the start year known so far: a later /s does not move it.
            run->yearCount = number - run->startYear + 1;
            return Verdict::kAccepted;
        case 'f':
            StoreAbsolutePath(value, run->dataFilePath);
            return Verdict::kAccepted;
        case 'o':
            StoreAbsolutePath(value, run->outputPath);
            return Verdict::kAccepted;
        default:
            return Verdict::kInvalid;
    }
}

bool OpenReportOutput(RunContext* run) {
    if (platform::lstrcmpA(run->outputPath, kConsoleName) == 0) {
        run->reportOutput = platform::kInvalidHandle;
        return true;
    }
    // Creating the output empties it; that must never happen to the data file.
    if (platform::IsSameFile(run->outputPath, run->dataFilePath)) {
        ReportCannotOpenFile(run, run->outputPath);
        return false;
    }
    run->reportOutput = platform::CreateFileA(run->outputPath);
    if (run->reportOutput == platform::kInvalidHandle) {
        ReportCannotOpenFile(run, run->outputPath);
        return false;
    }
    return true;
}

}  // namespace

bool ParseCommandLine(std::int32_t argc, char** argv, RunContext* run) {
    if (argc < 1 || argv == nullptr || run == nullptr) return false;
    run->consoleOutput = platform::GetStdHandle();
    run->errorOutput = platform::GetStdErrorHandle();
    LoadProgramIdentity(run);
    CopyBounded(run->outputPath, kConsoleName, kTextSize);

    const platform::LocalTime now = platform::GetLocalTime();
    run->yearCount = 1;
    run->verbose = false;
    run->reportOutput = platform::kInvalidHandle;
    run->totalLineCount = 0;
    run->yearLineCount = 0;
    run->startYear = now.year;

    bool dataFileGiven = false;
    for (std::int32_t i = 1; i < argc; ++i) {
        const Verdict verdict = ReadOption(argv[i], run);
        dataFileGiven = dataFileGiven || (verdict == Verdict::kAccepted && argv[i][1] == 'f');
        if (verdict == Verdict::kHelp) {
            PrintHelp(run);
            return false;
        }
        if (verdict == Verdict::kInvalid) {
            PrintHelp(run);
            ReportInvalidOption(run, argv[i] != nullptr ? argv[i] : "");
            return false;
        }
    }

    // A "/f" replaces the default whatever it is, so the search (of the whole
    // PATH, maybe) is only made when it counts. Nothing else reads the path
    // before this point.
    if (!dataFileGiven) FindDefaultDataFile(run);
    if (!OpenReportOutput(run)) return false;
    if (run->startYear + run->yearCount - 1 > kLastYear) {
        ReportYearRangeError(run, run->startYear, run->yearCount);
        return false;
    }
    run->currentDate = CalendarDate{static_cast<std::uint16_t>(run->startYear), 1, 1};
    if (run->startYear < kFirstYear || run->startYear > kLastYear ||
        !IsValidDate(&run->currentDate)) {
        ReportDateCalculationFailed(run);
        return false;
    }
    TraceSettings(run);
    return true;
}

void TraceSettings(const RunContext* run) {
    if (run == nullptr || !run->verbose) return;
    TraceVerbose(run, "%s", run->identity[kProductLine]);
    TraceVerbose(run, "Verbose in ON");
    TraceVerbose(run, "Data File: %s", run->dataFilePath);
    TraceVerbose(run, "Output File: %s", run->outputPath);
    TraceVerbose(run, "Starting Year: %ld", static_cast<long>(run->startYear));
    TraceVerbose(run, "Ending Year: %ld", static_cast<long>(run->startYear) + run->yearCount - 1);
    TraceVerbose(run, "Year Count: %ld", static_cast<long>(run->yearCount));
}

}  // namespace tamlo
