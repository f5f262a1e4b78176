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
constexpr std::int32_t kMaxWindowDays = 366;

enum class Verdict { kAccepted, kInvalid, kHelp };

// What the options read so far have set: /n takes the place of a year range,
// so it stands with none of /s, /e and /c, and the one read second is invalid.
struct OptionsSeen {
    bool dataFile;
    bool range;
    bool window;
};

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

// Digits only, count of them within the bounds, as one number.
bool ParseDigits(const char* text, std::int32_t least, std::int32_t most, std::int32_t* number) {
    std::int32_t count = 0;
    std::int32_t value = 0;
    for (; text[count] >= '0' && text[count] <= '9'; ++count) {
        if (count == most) return false;
        value = value * 10 + (text[count] - '0');  // at most 99999
    }
    if (count < least || text[count] != '\0') return false;
    *number = value;
    return true;
}

// "YYYY-MM-DD", the year of four or five digits, a valid date.
bool ParseToday(char* value, CalendarDate* today) {
    TrimBlanks(value);  // in place, as for the numbers
    char* month = FindChar(value, '-');
    char* day = month != nullptr ? FindChar(month + 1, '-') : nullptr;
    if (day == nullptr) return false;
    // Cut into its three fields, then put the separators back: an error
    // quotes the argument whole.
    *month = '\0';
    *day = '\0';
    std::int32_t numbers[3] = {};
    const bool parsed = ParseDigits(value, 4, 5, &numbers[0]) &&
                        ParseDigits(month + 1, 2, 2, &numbers[1]) &&
                        ParseDigits(day + 1, 2, 2, &numbers[2]);
    *month = '-';
    *day = '-';
    if (!parsed || numbers[0] < kFirstYear || numbers[0] > kLastYear || numbers[1] > 12 ||
        numbers[2] > 31)
        return false;
    const CalendarDate date{static_cast<std::uint16_t>(numbers[0]),
                            static_cast<std::uint8_t>(numbers[1]),
                            static_cast<std::uint8_t>(numbers[2])};
    if (!IsValidDate(&date)) return false;
    *today = date;
    return true;
}

// The options of the coming days: /n and /t.
Verdict ReadWindowOption(char* argument, RunContext* run, OptionsSeen* seen) {
    char* value = argument + 2;
    std::int32_t number = 0;
    if (argument[1] == 't')
        return ParseToday(value, &run->today) ? Verdict::kAccepted : Verdict::kInvalid;
    if (seen->range || !ParseNumber(value, 1, kMaxWindowDays, &number)) return Verdict::kInvalid;
    run->windowDays = number;
    seen->window = true;
    return Verdict::kAccepted;
}

Verdict ReadOption(char* argument, RunContext* run, OptionsSeen* seen) {
    if (argument == nullptr || argument[0] != '/' || argument[1] == '\0') return Verdict::kInvalid;
    char* value = argument + 2;
    std::int32_t number = 0;
    if (argument[1] == 'n' || argument[1] == 't') return ReadWindowOption(argument, run, seen);
    if (argument[1] == 'c' || argument[1] == 's' || argument[1] == 'e') {
        if (seen->window) return Verdict::kInvalid;
        seen->range = true;
    }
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
            seen->dataFile = true;
            return Verdict::kAccepted;
        case 'o':
            StoreAbsolutePath(value, run->outputPath);
            return Verdict::kAccepted;
        default:
            return Verdict::kInvalid;
    }
}

// With /n the years are those the window touches, from today's on.
bool SetWindowYears(RunContext* run) {
    if (run->windowDays == 0) return true;
    run->startYear = run->today.year;
    run->windowEnd = run->today;
    if (!AddDays(run->windowDays - 1, &run->windowEnd)) {
        // Past 65535-12-31: the range would end in the year after it.
        ReportYearRangeError(run, run->startYear, kLastYear + 2 - run->startYear);
        return false;
    }
    run->yearCount = run->windowEnd.year - run->startYear + 1;
    return true;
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
    run->today = CalendarDate{now.year, static_cast<std::uint8_t>(now.month),
                              static_cast<std::uint8_t>(now.day)};
    run->windowDays = 0;

    OptionsSeen seen{};
    for (std::int32_t i = 1; i < argc; ++i) {
        const Verdict verdict = ReadOption(argv[i], run, &seen);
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
    if (!seen.dataFile) FindDefaultDataFile(run);
    if (!OpenReportOutput(run)) return false;
    if (!SetWindowYears(run)) return false;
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
    if (run->windowDays == 0) return;  // without /n the trace stays as it always was
    TraceVerbose(run, "Coming Days: %ld", static_cast<long>(run->windowDays));
    TraceVerbose(run, "First Day: %s", FormatDate(&run->today));
    TraceVerbose(run, "Last Day: %s", FormatDate(&run->windowEnd));
}

}  // namespace tamlo
