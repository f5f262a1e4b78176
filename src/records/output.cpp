// output.cpp: the console and report channels and every console message.
// Messages are built in fixed buffers and cut at 259 characters; nothing is
// written beyond a buffer.
#include "records/messages.h"

#include <cstdarg>
#include <cstdio>

#include "platform/platform.h"

namespace tamlo {
namespace {

// One buffer for trace texts, one for error texts and one for the framed
// line, so a text is never overwritten while it is framed.
char traceText[kTextSize];
// Holds a composed message only until ReportError has framed it; the next error overwrites it.
// Messages without a number or name skip it and pass a literal.
char errorText[kTextSize];
// CR LF is not kept in here but written after it, so a line cut at 259 characters still ends
// properly.
char framedLine[kTextSize];

// Chosen anew on each call: once the report file is closed or abandoned, report text would go to
// the console. The result can still be kInvalidHandle, when there is no console either, so callers
// test it.
platform::OutputHandle ReportHandle(const RunContext* run) {
    return run->reportOutput != platform::kInvalidHandle ? run->reportOutput : run->consoleOutput;
}

// An empty text counts as written and makes no system call. The test comes before the cast, since
// a negative length would turn into a huge unsigned one.
bool WriteBytes(platform::OutputHandle handle, const char* text) {
    const std::int32_t length = platform::lstrlenA(text);
    return length <= 0 || platform::WriteFile(handle, text, static_cast<std::uint32_t>(length));
}

}  // namespace

// A failed write is not passed on, so a console message cannot stop the code that reports it.
void WriteConsoleText(const RunContext* run, const char* text) {
    if (run == nullptr || text == nullptr || run->consoleOutput == platform::kInvalidHandle) return;
    (void)WriteBytes(run->consoleOutput, text);
}

// A null or empty text still gives an empty line, because the CR LF is a write of its own.
// ReportError uses this for the blank line before its message.
void WriteConsoleLine(const RunContext* run, const char* text) {
    if (run == nullptr) return;
    WriteConsoleText(run, text);
    WriteConsoleText(run, "\r\n");
}

// Only the text is tested here, before its length is taken; a null run is caught by
// WriteReportBytes.
void WriteReportText(const RunContext* run, const char* text) {
    if (text == nullptr) return;
    WriteReportBytes(run, text, static_cast<std::uint32_t>(platform::lstrlenA(text)));
}

// Goes by length alone, so the text needs no terminator here.
void WriteReportBytes(const RunContext* run, const char* text, std::uint32_t length) {
    if (run == nullptr || text == nullptr || length == 0) return;
    const platform::OutputHandle output = ReportHandle(run);
    // Without any standard output the console's share is dropped, as all
    // console text is. A failed write is remembered by the handle's buffer,
    // which from then on writes nothing more, so no later line hides the gap.
    if (output != platform::kInvalidHandle) (void)platform::WriteFile(output, text, length);
}

// Without a handle BeginOutput is not reached and the cursor is not set up, so a caller must not
// use it after false. The fallback, WriteReportBytes, then drops the text by the same test.
bool BeginReportOutput(const RunContext* run, platform::OutputCursor* cursor) {
    if (run == nullptr) return false;
    const platform::OutputHandle output = ReportHandle(run);
    return output != platform::kInvalidHandle && platform::BeginOutput(output, cursor);
}

// Ask before the report file is closed. Afterwards ReportHandle picks the console, and the answer
// no longer concerns the file.
bool ReportTextLost(const RunContext* run) {
    if (run == nullptr) return false;
    const platform::OutputHandle output = ReportHandle(run);
    return output != platform::kInvalidHandle && platform::OutputFailed(output);
}

// The answer is the flush's own result turned round, so it relies on FlushOutput returning false
// for an earlier failed write too, not just for the bytes it sends now.
bool ReportTextLostByNow(const RunContext* run) {
    if (run == nullptr) return false;
    const platform::OutputHandle output = ReportHandle(run);
    return output != platform::kInvalidHandle && !platform::FlushOutput(output);
}

// A second call returns true even if the first returned false, so the first result is the one to
// keep.
bool CloseReportOutput(RunContext* run) {
    if (run == nullptr || run->reportOutput == platform::kInvalidHandle) return true;
    const bool closed = platform::CloseHandle(run->reportOutput);
    // Cleared even when the close failed, so that no later call closes or writes to the same
    // handle again.
    run->reportOutput = platform::kInvalidHandle;
    return closed;
}

// Takes the place of CloseReportOutput, whose close would put the unfinished report over the old
// one. The handle is cleared, so a later CloseReportOutput finds nothing open and returns true.
void AbandonReportOutput(RunContext* run) {
    if (run == nullptr || run->reportOutput == platform::kInvalidHandle) return;
    (void)platform::AbandonFile(run->reportOutput);
    run->reportOutput = platform::kInvalidHandle;
}

// The message is an argument of %s and not a format, so a '%' in a path or template prints as it
// is. It must not point into framedLine, which is written while the message is read.
void ReportError(const RunContext* run, const char* message) {
    if (run == nullptr) return;
    WriteConsoleLine(run, "");
    // "ERROR: " takes 7 of the 259 characters, so a message keeps at most 252 and a longer one
    // loses its end.
    platform::FormatText(framedLine, sizeof framedLine, "ERROR: %s", message ? message : "");
    WriteConsoleLine(run, framedLine);
}

// Does not look at run->verbose; that test is TraceVerbose's, and a direct caller gets its line in
// any case. The prefix of 9 characters leaves 250 for the message.
void ReportVerbose(const RunContext* run, const char* message) {
    if (run == nullptr) return;
    platform::FormatText(framedLine, sizeof framedLine, "VERBOSE: %s", message ? message : "");
    WriteConsoleLine(run, framedLine);
}

void TraceVerbose(const RunContext* run, const char* format, ...) {
    // Leaves before any formatting, so a quiet run pays only for the call and its arguments.
    if (run == nullptr || !run->verbose || format == nullptr) return;
    std::va_list arguments;
    va_start(arguments, format);
    // The result is the length the whole text would need. 300 means the text was cut to 259
    // characters and terminated, which is fine here; only a negative result is an error.
    const int length = std::vsnprintf(traceText, sizeof traceText, format, arguments);
    va_end(arguments);
    // After a formatting error the buffer's content cannot be relied on, so the trace becomes an
    // empty "VERBOSE: " line.
    if (length < 0) traceText[0] = '\0';
    ReportVerbose(run, traceText);
}

void ReportDateCalculationFailed(const RunContext* run) {
    ReportError(run, "Date calculation failed");
}

void ReportWrongAnniversaryType(const RunContext* run, char kind) {
    platform::FormatText(errorText, sizeof errorText, "Wrong anniversary type '%c'", kind);
    ReportError(run, errorText);
}

// One message serves both causes; the quotes make an empty key visible as ''.
void ReportEntryTooLongOrEmpty(const RunContext* run, const char* key) {
    platform::FormatText(errorText, sizeof errorText, "Entry name to long or entry empty: '%s'",
                         key ? key : "");
    ReportError(run, errorText);
}

void ReportNoAnniversaries(const RunContext* run) {
    ReportError(run, "No anniversary entries found");
}

// records.h accepts 999 entries, one fewer than the 1000 slots of the table.
void ReportTooManyAnniversaries(const RunContext* run) {
    ReportError(run, "Too much anniversary entries found");
}

void ReportTooManyVariables(const RunContext* run) {
    ReportError(run, "Too much variable entries found");
}

void ReportMissingSeparator(const RunContext* run, int number, const char* name, char separator) {
    platform::FormatText(errorText, sizeof errorText, "Missing %d. seperator for %s: '%c'", number,
                         name ? name : "", separator);
    ReportError(run, errorText);
}

// The number is printed as the caller counted it: 2, "Easter" and "x" give "Invalid 2. parameter
// for Easter: 'x'".
void ReportInvalidParameter(const RunContext* run, int number, const char* name,
                            const char* parameter) {
    platform::FormatText(errorText, sizeof errorText, "Invalid %d. parameter for %s: '%s'", number,
                         name ? name : "", parameter ? parameter : "");
    ReportError(run, errorText);
}

// Prints the number as passed. TextTables keeps month m at index m - 1, so a caller that passes
// the index would name the month before.
void ReportMissingMonthName(const RunContext* run, int month) {
    platform::FormatText(errorText, sizeof errorText, "missing month entry # %d", month);
    ReportError(run, errorText);
}

// No shift here either: weekdayNames counts from 0 = Sunday, and the caller decides which count
// the user sees.
void ReportMissingWeekdayName(const RunContext* run, int weekday) {
    platform::FormatText(errorText, sizeof errorText, "missing weekday entry # %d", weekday);
    ReportError(run, errorText);
}

void ReportInvalidOption(const RunContext* run, const char* argument) {
    platform::FormatText(errorText, sizeof errorText, "Invalid option: '%s'",
                         argument ? argument : "");
    ReportError(run, errorText);
}

// The last year shown is inclusive, hence the - 1: start 2024 with 3 years prints "2024 - 2026".
// The values are widened to long to match %ld.
void ReportYearRangeError(const RunContext* run, std::int32_t startYear, std::int32_t yearCount) {
    // Both come from checked options: the sum stays far inside 32 bits.
    platform::FormatText(errorText, sizeof errorText, "Year range must be in [%ld, %ld]: %ld - %ld",
                         long{kFirstYear}, long{kLastYear}, static_cast<long>(startYear),
                         static_cast<long>(startYear) + yearCount - 1);
    ReportError(run, errorText);
}

void ReportCannotOpenFile(const RunContext* run, const char* path) {
    platform::FormatText(errorText, sizeof errorText, "Cannot open file: '%s'", path ? path : "");
    ReportError(run, errorText);
}

// Goes to the console and not to the report, so it can be seen when the report file is the one
// that failed.
void ReportCannotWriteFile(const RunContext* run, const char* path) {
    platform::FormatText(errorText, sizeof errorText, "Cannot write file: '%s'", path ? path : "");
    ReportError(run, errorText);
}

// The name just read comes first, then the one already in the table. Both are plain texts, so
// swapped arguments would compile unnoticed.
void ReportDuplicateVariable(const RunContext* run, const char* newName, const char* storedName) {
    platform::FormatText(errorText, sizeof errorText, "Duplicat variable: '%s' and '%s'",
                         newName ? newName : "", storedName ? storedName : "");
    ReportError(run, errorText);
}

// Names no files; ReportDuplicateAnniversaryInFiles is the form that tells where each key stands.
void ReportDuplicateAnniversary(const RunContext* run, const char* newName,
                                const char* storedName) {
    platform::FormatText(errorText, sizeof errorText, "Duplicate anniversary: '%s' and '%s'",
                         newName ? newName : "", storedName ? storedName : "");
    ReportError(run, errorText);
}

// A long value loses its end: after the fixed words and a key of 39 characters, the frame leaves
// room for 178 characters of it.
void ReportInvalidYears(const RunContext* run, const char* key, const char* value) {
    platform::FormatText(errorText, sizeof errorText, "Invalid years for anniversary '%s': '%s'",
                         key ? key : "", value ? value : "");
    ReportError(run, errorText);
}

void ReportYearsOutOfOrder(const RunContext* run, const char* key, const char* value) {
    platform::FormatText(errorText, sizeof errorText,
                         "Years out of order for anniversary '%s': '%s'", key ? key : "",
                         value ? value : "");
    ReportError(run, errorText);
}

void ReportYearsForUnknownAnniversary(const RunContext* run, const char* key) {
    platform::FormatText(errorText, sizeof errorText, "Years for unknown anniversary '%s'",
                         key ? key : "");
    ReportError(run, errorText);
}

void ReportMovesForUnknownAnniversary(const RunContext* run, const char* key) {
    platform::FormatText(errorText, sizeof errorText, "Moves for unknown anniversary '%s'",
                         key ? key : "");
    ReportError(run, errorText);
}

// The move comes last in the text, so a cut takes from it before it touches the key.
void ReportInvalidMove(const RunContext* run, const char* key, const char* move) {
    platform::FormatText(errorText, sizeof errorText, "Invalid move for anniversary '%s': '%s'",
                         key ? key : "", move ? move : "");
    ReportError(run, errorText);
}

void ReportWeekdayMovedTwice(const RunContext* run, const char* key, const char* move) {
    platform::FormatText(errorText, sizeof errorText,
                         "Weekday moved twice for anniversary '%s': '%s'", key ? key : "",
                         move ? move : "");
    ReportError(run, errorText);
}

void ReportDatesForUnknownAnniversary(const RunContext* run, const char* key) {
    platform::FormatText(errorText, sizeof errorText, "Dates for unknown anniversary '%s'",
                         key ? key : "");
    ReportError(run, errorText);
}

namespace {

// "<what> for anniversary '<key>': '<word>'", the form of the errors of a
// value's words.
void ReportWordError(const RunContext* run, const char* what, const char* key, const char* word) {
    // Unlike key and word, what has no null guard: the four callers below pass literals.
    platform::FormatText(errorText, sizeof errorText, "%s for anniversary '%s': '%s'", what,
                         key ? key : "", word ? word : "");
    ReportError(run, errorText);
}

}  // namespace

void ReportInvalidGivenDate(const RunContext* run, const char* key, const char* word) {
    ReportWordError(run, "Invalid date", key, word);
}

void ReportDateOutsideYears(const RunContext* run, const char* key, const char* word) {
    ReportWordError(run, "Date outside the years", key, word);
}

// One message for both forms a word can take, a date and a "-YYYY" that names a year without one.
void ReportDateNamedTwice(const RunContext* run, const char* key, const char* word) {
    ReportWordError(run, "Date or year named twice", key, word);
}

// An entry has room for kOwnDates = 2 dates in a year, one in dates and one in secondDates, so a
// third has no place to go.
void ReportTooManyDatesInYear(const RunContext* run, const char* key, const char* word) {
    ReportWordError(run, "Third date in a year", key, word);
}

}  // namespace tamlo
