// context.h: the RunContext, the run's settings and state that every stage
// reads: the identity texts, the paths, the year range, the output handles,
// the line counters and the current date.
#pragma once
#include <cstdint>

#include "calendar/calendar.h"
#include "platform/platform.h"
#include "primitives/primitives.h"

namespace tamlo {

// Paths pass between the system's calls and the program's own text buffers.
static_assert(platform::kPathCapacity == kTextSize);

// Indexes of the five identity texts.
inline constexpr int kProgramName = 0;
inline constexpr int kProductLine = 1;
inline constexpr int kCompany = 2;
inline constexpr int kCopyright = 3;
inline constexpr int kComments = 4;

// The files of a run: the data file, then what its [Include] brings, in the
// order they are read.
inline constexpr std::int32_t kMaxDataFiles = 32;
inline constexpr std::int32_t kMaxIncludeDepth = 8;  // includes of includes, below the data file
struct DataFiles {
    std::int32_t count;                    // 0 until the includes are read: the data file alone
    char paths[kMaxDataFiles][kTextSize];  // [0] unused: the data file is dataFilePath
};

struct RunContext {
    char identity[5][kIdentitySize];
    char dataFilePath[kTextSize];
    char outputPath[kTextSize];  // "CONOUT$": the report goes to the console
    std::int32_t startYear;      // the year being computed and walked
    std::int32_t yearCount;      // years still to walk
    bool verbose;
    platform::OutputHandle consoleOutput;
    platform::OutputHandle reportOutput;  // kInvalidHandle: report to the console
    platform::OutputHandle errorOutput;   // standard error: warnings only
    std::int32_t totalLineCount;          // "%ct%"
    std::int32_t yearLineCount;           // "%cy%"
    CalendarDate currentDate;
    CalendarDate today;       // the local date, or /t's; "%dn%" counts from it
    std::int32_t windowDays;  // /n: only lines from today on, this many days; 0: whole years
    CalendarDate windowEnd;   // with /n, the window's last day
    DataFiles dataFiles;
};

[[nodiscard]] inline std::int32_t DataFileCount(const RunContext* run) {
    return run->dataFiles.count > 1 ? run->dataFiles.count : 1;
}
// File 0 is the data file itself.
[[nodiscard]] inline const char* DataFilePath(const RunContext* run, std::int32_t file) {
    return file == 0 ? run->dataFilePath : run->dataFiles.paths[file];
}

// Whether a line of this date is written: every date, or with /n those of
// the window.
[[nodiscard]] inline bool InWindow(const RunContext* run, const CalendarDate* date) {
    return run->windowDays == 0 ||
           (CompareDates(date, &run->today) >= 0 && CompareDates(date, &run->windowEnd) <= 0);
}

// "%dn%": the days from today to the date, negative before it.
[[nodiscard]] inline std::int32_t DaysFromToday(const RunContext* run, const CalendarDate* date) {
    return DaySerialOf(date) - DaySerialOf(&run->today);  // both at most about 23.4 million
}

}  // namespace tamlo
