// run.h: the run sequence, the walk over the days of each year, the two output
// channels and every console message. RunContext carries the run settings,
// the output handles, the line counters and the current date.
#pragma once
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "platform/platform.h"

namespace tamlo {

struct TextTables;
struct EntryTable;

inline constexpr std::size_t kIdentitySize = 256;
inline constexpr std::size_t kPathSize = 260;
inline constexpr std::size_t kMessageSize = 260;

// Indexes of the five identity texts.
inline constexpr int kProgramName = 0;
inline constexpr int kProductLine = 1;
inline constexpr int kCompany = 2;
inline constexpr int kCopyright = 3;
inline constexpr int kComments = 4;

struct RunContext {
    char identity[5][kIdentitySize];
    char dataFilePath[kPathSize];
    char outputPath[kPathSize];  // "CONOUT$": the report goes to the console
    std::int32_t startYear;      // the year being computed and walked
    std::int32_t yearCount;      // years still to walk
    bool verbose;
    platform::OutputHandle consoleOutput;
    platform::OutputHandle reportOutput;  // kInvalidHandle: report to the console
    std::int32_t totalLineCount;          // "%ct%"
    std::int32_t yearLineCount;           // "%cy%"
    CalendarDate currentDate;
};

enum class TemplateKind { kH1, kH2, kF1, kF2 };

// The whole run; the exit status 0..5.
[[nodiscard]] int RunProgram(int argc, char** argv);

// Walks startYear from January 1 to December 31 with H2 and F2.
[[nodiscard]] bool WalkYear(RunContext* run, const TextTables* tables, const EntryTable* entries);
// Advances index to the first entry at or after it that falls on currentDate.
[[nodiscard]] bool FindNextEntryOnDate(std::int32_t* index, const RunContext* run,
                                       const TextTables* tables, const EntryTable* entries);
void WriteEntryLine(std::int32_t index, RunContext* run, const TextTables* tables,
                    const EntryTable* entries);
void WriteTemplateLine(TemplateKind kind, RunContext* run, const TextTables* tables,
                       const EntryTable* entries);
// Closes the output file if one is open; safe to call when none is.
void CloseReportOutput(RunContext* run);
// For the tests that hold the fast paths against the reference: with true,
// later runs scan the entry table every day and fill every line with the
// literal passes, as the run's rules read.
void UseLiteralPaths(bool literal);

// --- Output channels ---------------------------------------------------------

void WriteConsoleText(const RunContext* run, const char* text);
void WriteConsoleLine(const RunContext* run, const char* text);  // adds CR LF
// Adds nothing. Once report text could not be written, writes nothing more.
void WriteReportText(const RunContext* run, const char* text);
// The same for a text whose length is known.
void WriteReportBytes(const RunContext* run, const char* text, std::uint32_t length);
// Lines written straight into the report's buffer: false when they must go
// through WriteReportBytes instead (no buffer, nothing to write to, text
// lost). No other report or console text may come between the cursor's
// lines; platform::EndOutput closes it.
[[nodiscard]] bool BeginReportOutput(const RunContext* run, platform::OutputCursor* cursor);
// Room for size more bytes; false when the report lost text making it.
[[nodiscard]] bool MakeReportRoom(platform::OutputCursor* cursor, std::uint32_t size);
// True after report text was lost: a write to the output file, or to standard
// output when the report goes there, failed or fell short (now or at a later
// flush or close). Text dropped for want of any standard output is not lost.
[[nodiscard]] bool ReportTextLost();
void SetReportTextLost(bool lost);  // RunProgram clears it; a failed close sets it
void ReportError(const RunContext* run, const char* message);    // empty line, "ERROR: %s"
void ReportVerbose(const RunContext* run, const char* message);  // "VERBOSE: %s"
// Formats a trace and writes it, only when run->verbose is set.
[[gnu::format(printf, 2, 3)]] void TraceVerbose(const RunContext* run, const char* format, ...);

// --- Error messages ----------------------------------------------------------

void ReportDateCalculationFailed(const RunContext* run);
void ReportWrongAnniversaryType(const RunContext* run, char kind);
void ReportEntryTooLongOrEmpty(const RunContext* run, const char* key);
void ReportNoAnniversaries(const RunContext* run);
void ReportTooManyAnniversaries(const RunContext* run);
void ReportTooManyVariables(const RunContext* run);
void ReportMissingSeparator(const RunContext* run, int number, const char* name, char separator);
void ReportInvalidParameter(const RunContext* run, int number, const char* name,
                            const char* parameter);
void ReportMissingMonthName(const RunContext* run, int month);
void ReportMissingWeekdayName(const RunContext* run, int weekday);
void ReportInvalidOption(const RunContext* run, const char* argument);
void ReportYearRangeError(const RunContext* run, std::int32_t startYear, std::int32_t yearCount);
void ReportCannotOpenFile(const RunContext* run, const char* path);
void ReportCannotWriteFile(const RunContext* run, const char* path);
void ReportDuplicateVariable(const RunContext* run, const char* newName, const char* storedName);
void ReportInvalidYears(const RunContext* run, const char* key, const char* value);
void ReportYearsOutOfOrder(const RunContext* run, const char* key, const char* value);
void ReportYearsForUnknownAnniversary(const RunContext* run, const char* key);

}  // namespace tamlo
