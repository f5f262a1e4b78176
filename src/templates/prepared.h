// prepared.h: templates made ready once and filled for many lines.
//
// A template used for many lines is planned once: its variable stage done,
// and its built-in stage run over symbols, the values standing as slots
// between literal pieces. The fill of a line then copies pieces and values.
// It gives byte for byte what SubstitutePlaceholders gives, because:
//
// I1: `filled` is exactly what SubstituteVariables makes of the template. The
//     quicker variable stage skips only replacements whose placeholder does
//     not occur in the text at that moment; it runs only where that test is
//     sound (names without '%', no two alike, the text within 259 characters
//     and its buffer), else the passes themselves run.
// I2: A slot stands for at least one character that no later step can take
//     part in: numbers (the years since too) are digits and a sign; a month or weekday name stands
//     as a slot only when every name of its table is inert (not empty, no '%'
//     or '\', no n, t or f first, not what lies between the '%' of a later
//     placeholder). Otherwise the template is not planned.
// I3: No step of a planned line can reach the 259-character limit, where the
//     literal stage would refuse a replacement or cut the text: `fixedLength`
//     is the most characters any step leaves outside the slots, and a line
//     whose fixedLength plus all its values could pass 259 takes the literal
//     stage. `alwaysFits` says that no values at all can make it pass.
// I4: Fixed date parts (FixDateParts) are written into the pieces only for a
//     template that always fits, so the pieces and their values stay inside
//     the pieces' room; a line of any other date takes the literal stage.
// I5: The fill copies pieces in blocks of 32 and 16 bytes and names as whole
//     kNameSize blocks: it may write beyond the line's terminator, never
//     beyond kPreparedFillRoom bytes, and reads at most 32 bytes beyond a
//     piece, inside the pieces' room.
// I6: A template that is not planned, and a line whose values are not valid,
//     are filled by the literal built-in stage over `filled`.
#pragma once
#include <cstdint>

#include "calendar/calendar.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"
#include "templates/placeholders.h"

namespace tamlo {

// Room a line is filled into: its 259 characters and a terminator, and behind
// them what copying in whole blocks may write beyond the line (I5).
inline constexpr std::uint32_t kPreparedFillRoom = 320;
inline constexpr std::int32_t kPreparedSlots = 64;
inline constexpr std::uint32_t kPieceBlock = 32;  // the first block of every piece copy
inline constexpr std::uint32_t kPieceRoom = kTextSize + kPieceBlock;
// I5: a name copied whole at the line's last character, or a piece's first
// block at it, still ends inside the room.
static_assert(kPreparedFillRoom >= kLineLimit + kNameSize + 1);
static_assert(kPreparedFillRoom >= kLineLimit + kPieceBlock + 1);

// A literal piece and the value slot behind it (the last piece has none).
struct PreparedSlot {
    std::uint16_t pieceLength;
    std::uint8_t kind;  // a SlotKind
};

// What every line reads comes first, so a line touches few cache lines.
struct PreparedTemplate {
    bool planned;               // false: every line takes the literal stage (I6)
    bool alwaysFits;            // no line can come near the limit, whatever its values (I3)
    std::uint16_t fixedLength;  // most characters any step leaves outside the slots (I3)
    std::int32_t slotCount;
    std::uint8_t kindCounts[kSlotKinds];
    std::uint8_t monthNameLengths[12];  // set when the names stand in slots
    std::uint8_t weekdayNameLengths[7];
    std::uint8_t fixedMonth;    // 0, or the one month of every line (I4)
    std::uint8_t fixedDay;      // 0, or the one day of the month
    std::uint8_t fixedWeekday;  // 7, or the one weekday
    PreparedSlot slots[kPreparedSlots + 1];
    char pieces[kPieceRoom];  // the literal text between the slots, and room to read on (I5)
    const char* title;        // the value of "%t%", kept by pointer
    std::int32_t firstYear;   // for "%yn%"; 0: none, and "%yn%" stays as written
    char filled[kTextSize];   // the template after the variable stage (I1)
};

// Prepares count templates (texts[i] with titles[i] and, when given, the
// first years[i] for "%yn%", 0 for none) against one table, its variables
// indexed once for them all. The month and weekday names and the variables
// of tables, and the titles, must stay as they are while the prepared
// templates are used.
void PrepareTemplates(PreparedTemplate* prepared, const char* const* texts,
                      const char* const* titles, std::int32_t count, const TextTables* tables,
                      const std::int32_t* firstYears);
// The same for one template.
void PrepareTemplate(PreparedTemplate* prepared, const char* text, const TextTables* tables,
                     const char* title, std::int32_t firstYear);

// For a template whose lines fall in one month, and on one day of it
// (day 1..31) or one weekday (0..6), whichever is given (day 0, weekday 7:
// not given): the values that cannot change go into its pieces once (I4).
void FixDateParts(PreparedTemplate* prepared, const TextTables* tables, std::uint8_t month,
                  std::uint8_t day, std::uint8_t weekday);

// What the lines of one date share: the date, its weekday and the texts of
// its year. The walk sets them per day; FindLineValues finds them for one date.
struct LineValues {
    bool valid;  // false: no valid date, the line takes the literal stage (I6)
    CalendarDate date;
    std::int32_t weekday;  // 0 = Sunday
    std::int32_t longYearLength;
    char longYear[8];   // "%ld" of the year
    char shortYear[2];  // "%02ld" of the year's last two digits
};
// Sets the year's texts and valid; the caller sets the date and weekday.
void SetLineYear(LineValues* values, std::uint16_t year);
// All values of a date; valid false for an invalid date.
void FindLineValues(const CalendarDate* date, LineValues* values);

// Fills a line into room of kPreparedFillRoom bytes, some of which beyond the
// line's terminator it may overwrite (I5): byte for byte what CopyBounded of
// the template into a 260-byte line and SubstitutePlaceholders would give,
// with the values' date as run->currentDate. Returns the line's length. The
// walk's inner step: no argument may be null, and nothing checks.
std::uint32_t FillPreparedLine(const PreparedTemplate* prepared, char* room, const RunContext* run,
                               const TextTables* tables, const LineValues* values);

}  // namespace tamlo
