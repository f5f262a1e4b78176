// messages.h: the two output channels, the console's error and trace lines,
// and every error message. Messages are cut at 259 characters.
#pragma once
#include <cstdint>

#include "platform/platform.h"
#include "records/context.h"

namespace tamlo {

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
// True after report text was lost: a write to the output file, or to standard
// output when the report goes there, failed or fell short (now or at an
// earlier flush). Text dropped for want of any standard output is not lost.
[[nodiscard]] bool ReportTextLost(const RunContext* run);
// The same once every report text written so far went to the system: a
// flush first, so a loss still waiting in the buffer shows too.
[[nodiscard]] bool ReportTextLostByNow(const RunContext* run);
// Closes the report file if one is open, and the new report takes the place
// of the old one; safe to call when none is. False when its last writes, its
// close or the replacement failed (the old report then stays).
bool CloseReportOutput(RunContext* run);
// Closes the report file of a failed run: the old report stays as it was.
void AbandonReportOutput(RunContext* run);
void ReportError(const RunContext* run, const char* message);    // empty line, "ERROR: %s"
void ReportVerbose(const RunContext* run, const char* message);  // "VERBOSE: %s"
// Formats a trace and writes it, only when run->verbose is set.
[[gnu::format(printf, 2, 3)]] void TraceVerbose(const RunContext* run, const char* format, ...);

// --- Errors of [Include] ------------------------------------------------------
// Each names the file it is about as the run found it (an absolute path).

// An include that cannot be read: its name as written in the including file.
void ReportCannotReadInclude(const RunContext* run, const char* name, const char* including,
                             const char* reason);
void ReportIncludeCycle(const RunContext* run, const char* path, const char* including);
void ReportIncludesTooDeep(const RunContext* run, const char* path);
void ReportTooManyIncludes(const RunContext* run, const char* path);
// The same entry name in two files: the later key and its file, then the
// earlier key and its file.
void ReportDuplicateAnniversaryInFiles(const RunContext* run, const char* newName,
                                       const char* newFile, const char* storedName,
                                       const char* storedFile);

// --- Warnings on standard error --------------------------------------------
// They change nothing of the run: its report, its console and its status
// stay as they would be without them.

// "WARNING: %s" and CR LF on standard error, at once.
void WriteWarning(const RunContext* run, const char* message);
void WarnSectionNameNearOneRead(const RunContext* run, const char* written, const char* meant);
void WarnCannotReadDataFile(const RunContext* run, const char* path, const char* reason);
void WarnNoDataFile(const RunContext* run);
void WarnUtf16WithoutMark(const RunContext* run, const char* path);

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
void ReportDuplicateAnniversary(const RunContext* run, const char* newName, const char* storedName);
void ReportInvalidYears(const RunContext* run, const char* key, const char* value);
void ReportYearsOutOfOrder(const RunContext* run, const char* key, const char* value);
void ReportYearsForUnknownAnniversary(const RunContext* run, const char* key);
void ReportMovesForUnknownAnniversary(const RunContext* run, const char* key);
void ReportInvalidMove(const RunContext* run, const char* key, const char* move);
void ReportWeekdayMovedTwice(const RunContext* run, const char* key, const char* move);
void ReportDatesForUnknownAnniversary(const RunContext* run, const char* key);
void ReportInvalidGivenDate(const RunContext* run, const char* key, const char* word);
void ReportDateOutsideYears(const RunContext* run, const char* key, const char* word);
void ReportDateNamedTwice(const RunContext* run, const char* key, const char* word);
void ReportTooManyDatesInYear(const RunContext* run, const char* key, const char* word);

}  // namespace tamlo
