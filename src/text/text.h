// text.h: bounded text primitives, the strict integer parser and the
// placeholder language of the templates. Texts are 8-bit and NUL-terminated in
// fixed buffers; a capacity counts the terminator. A null text or buffer makes
// every operation do nothing (searches return nullptr, ParseInteger false).
#pragma once
#include <cstdint>

#include "calendar/calendar.h"

namespace tamlo {

struct RunContext;
struct TextTables;

// A blank is a space or a tab and nothing else.
[[nodiscard]] bool IsBlank(char c);
[[nodiscard]] bool IsDigit(char c);  // '0'..'9'

// Copies front to back, at most capacity - 1 characters, always terminated
// (capacity 0: nothing written). Returns the characters copied. The source may
// lie later in the destination's own buffer.
std::uint32_t CopyBounded(char* destination, const char* source, std::uint32_t capacity);
// Appends what fits; the result holds at most capacity - 1 characters.
void AppendBounded(char* destination, const char* source, std::uint32_t capacity);

// First / last occurrence of c; searching for '\0' finds the terminator.
[[nodiscard]] char* FindChar(char* text, char c);
[[nodiscard]] const char* FindChar(const char* text, char c);
[[nodiscard]] char* FindLastChar(char* text, char c);
[[nodiscard]] const char* FindLastChar(const char* text, char c);
// First occurrence of pattern; an empty pattern matches at the start.
[[nodiscard]] char* FindText(char* text, const char* pattern);
[[nodiscard]] const char* FindText(const char* text, const char* pattern);

// Optional blanks, an optional sign, digits, optional blanks; nothing else.
// The value is stored only on success, within minimum..maximum inclusive.
[[nodiscard]] bool ParseInteger(const char* text, std::int32_t* value, std::int32_t minimum,
                                std::int32_t maximum);

// Removes leading and trailing blanks in place; returns text.
char* TrimBlanks(char* text);

// Fills variables, counters, date parts, names, the title and the escapes in
// place. The text never grows beyond 259 characters nor beyond size - 1.
// "%yn%" is the years since firstYear; with firstYear 0 it stays as written.
void SubstitutePlaceholders(char* text, std::uint32_t size, const RunContext* run,
                            const TextTables* tables, const char* title,
                            std::int32_t firstYear = 0);
// The two stages of SubstitutePlaceholders, each the literal reference: the
// user variables in their passes, then the built-ins, the title and escapes.
void SubstituteVariables(char* text, std::uint32_t size, const TextTables* tables);
void SubstituteBuiltins(char* text, std::uint32_t size, const RunContext* run,
                        const TextTables* tables, const char* title, std::int32_t firstYear = 0);
// The same result as SubstituteVariables, skipping every replacement whose
// placeholder does not occur in the text at that moment. Falls back to the
// passes themselves when a variable name would make that test unsound.
void SubstituteVariablesSparse(char* text, std::uint32_t size, const TextTables* tables);
// Replaces every occurrence of pattern, left to right, without overlap. When an
// occurrence's replacement would not fit into 259 characters no occurrence is
// replaced; otherwise the text behind the last occurrence is cut to fit.
void ReplaceAll(char* text, const char* pattern, const char* replacement, std::uint32_t size);

// --- Prepared templates -------------------------------------------------------
// A template used for many lines is read once: its variable stage done, and its
// built-in stage planned as literal pieces between value slots (numbers, month
// and weekday names). A line that could come near 259 characters, or a template
// whose names may interact with their neighbours, takes the literal stage.

inline constexpr std::uint32_t kPreparedTextSize = 260;
// Room a line is filled into: its 259 characters and a terminator, and behind
// them what copying in whole blocks may write beyond the line.
inline constexpr std::uint32_t kPreparedFillRoom = 320;
inline constexpr std::int32_t kPreparedSlots = 64;
inline constexpr std::int32_t kSlotKinds = 10;  // %ct% %cy% %ys% %yl% %ms% %mm% %ml% %ds% %dl% %w%

// A literal piece and the value slot behind it (the last piece has none).
struct PreparedSlot {
    std::uint16_t pieceLength;
    std::uint8_t kind;
};

// What every line reads comes first, so a line touches few cache lines.
struct PreparedTemplate {
    bool planned;               // false: every line takes the literal stage
    bool alwaysFits;            // no line can come near the limit, whatever its values
    std::uint16_t fixedLength;  // most characters any step leaves outside the slots
    std::int32_t slotCount;
    std::uint8_t kindCounts[kSlotKinds];
    std::uint8_t monthNameLengths[12];  // set when the names stand in slots
    std::uint8_t weekdayNameLengths[7];
    std::uint8_t fixedMonth;    // 0, or the one month of every line (FixDateParts)
    std::uint8_t fixedDay;      // 0, or the one day of the month
    std::uint8_t fixedWeekday;  // 7, or the one weekday
    PreparedSlot slots[kPreparedSlots + 1];
    char pieces[kPreparedTextSize + 32];  // the literal text between the slots
    const char* title;                    // the value of "%t%", kept by pointer
    std::int32_t firstYear;               // for "%yn%" (0: none); such lines go literally
    char filled[kPreparedTextSize];       // the template after the variable stage
};

// Prepares text (a template of at most 259 characters) with the title for
// "%t%" and the first year for "%yn%" (0: none). The month and weekday names
// and variables of tables must stay as they are while the prepared template
// is used.
void PrepareTemplate(PreparedTemplate* prepared, const char* text, const TextTables* tables,
                     const char* title, std::int32_t firstYear = 0);
// Prepares count templates (texts[i] with titles[i] and, when given,
// firstYears[i]) against one table, its variables indexed once for them all.
void PrepareTemplates(PreparedTemplate* prepared, const char* const* texts,
                      const char* const* titles, std::int32_t count, const TextTables* tables,
                      const std::int32_t* firstYears = nullptr);
// Fills a line from a prepared template: byte for byte what CopyBounded of the
// template into the line and SubstitutePlaceholders would give. Returns the
// line's length.
std::uint32_t FillPreparedTemplate(const PreparedTemplate* prepared, char* line, std::uint32_t size,
                                   const RunContext* run, const TextTables* tables);
// The same line into room of kPreparedFillRoom bytes, some of which beyond the
// line's terminator it may overwrite; for filling straight into an output buffer.
std::uint32_t FillPreparedLine(const PreparedTemplate* prepared, char* room, const RunContext* run,
                               const TextTables* tables);

// For a template whose lines fall in one month, and on one day of it
// (day 1..31) or one weekday (0..6), whichever is given (day 0, weekday 7:
// not given): the values that cannot change go into its pieces once. A line
// of another date is then filled by the literal stage.
void FixDateParts(PreparedTemplate* prepared, const TextTables* tables, std::uint8_t month,
                  std::uint8_t day, std::uint8_t weekday);

// What the lines of one valid date share: the date, its weekday and the texts
// of its year. SetLineYear sets the year's texts, the caller the rest.
struct LineValues {
    CalendarDate date;
    std::int32_t weekday;  // 0 = Sunday
    std::int32_t longYearLength;
    char longYear[8];   // "%ld" of the year
    char shortYear[2];  // "%02ld" of the year's last two digits
};
void SetLineYear(LineValues* values, std::uint16_t year);
// FillPreparedLine for a planned template, with run->currentDate equal to the
// valid date of values: the walk's own shortcut.
std::uint32_t FillPlannedLine(const PreparedTemplate* prepared, char* room, const RunContext* run,
                              const TextTables* tables, const LineValues* values);

}  // namespace tamlo
