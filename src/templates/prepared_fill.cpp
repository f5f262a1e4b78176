// prepared_fill.cpp: a line filled from a prepared template, once per line.
// Each shortcut gives exactly what the literal built-in stage gives; the
// invariants I1..I6 of prepared.h say why.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calendar/calendar.h"
#include "primitives/primitives.h"
#include "templates/placeholders.h"
#include "templates/prepared.h"
#include "templates/prepared_numbers.h"

namespace tamlo {

namespace {

static_assert(kTextSize <= kPreparedFillRoom);  // the literal stage fills the room as a line

// Copies count bytes in blocks, so the copy stays inline; both sides must
// have 32 bytes to spare behind the count (I5). Most pieces take the first block
// alone, so how long they are seldom decides a branch.
void CopyPadded(char* out, const char* in, std::int32_t count) {
    std::memcpy(out, in, kPieceBlock);
    for (std::int32_t done = kPieceBlock; done < count; done += 16)
        std::memcpy(out + done, in + done, 16);
}

std::uint32_t FillLiterally(const PreparedTemplate* prepared, char* line, const RunContext* run,
                            const TextTables* tables) {
    CopyBounded(line, prepared->filled, kTextSize);
    SubstituteBuiltins(line, kTextSize, run, tables, prepared->title, prepared->firstYear);
    return static_cast<std::uint32_t>(std::strlen(line));
}

// The most characters the planned fill of this line could pass through: no
// step can have been longer than its characters plus every slot's value.
std::int32_t LongestStep(const PreparedTemplate* prepared, const RunContext* run,
                         const LineValues* values) {
    const CalendarDate& date = values->date;
    char scratch[24];
    const std::int32_t lengths[kSlotKinds] = {
        FormatNumber(run->totalLineCount, 1, scratch),
        FormatNumber(run->yearLineCount, 1, scratch),
        2,
        values->longYearLength,
        FormatNumber(YearsSince(date.year, prepared->firstYear), 1, scratch),
        prepared->kindCounts[kDn] != 0 ? FormatNumber(DaysFromToday(run, &date), 1, scratch) : 0,
        date.month < 10 ? 1 : 2,
        2,
        prepared->monthNameLengths[date.month - 1],
        date.day < 10 ? 1 : 2,
        2,
        prepared->weekdayNameLengths[values->weekday],
    };
    std::int32_t longest = prepared->fixedLength;
    for (std::int32_t kind = 0; kind < kSlotKinds; ++kind)
        longest += prepared->kindCounts[kind] * lengths[kind];
    return longest;
}

// Writes the value of a slot of the kind on this line, in whole blocks (I5);
// returns its length.
std::int32_t PutValue(char* out, std::uint8_t kind, const PreparedTemplate* prepared,
                      const RunContext* run, const TextTables* tables, const LineValues* values) {
    const CalendarDate& date = values->date;
    switch (kind) {
        case kCt:
            return FormatNumber(run->totalLineCount, 1, out);
        case kCy:
            return FormatNumber(run->yearLineCount, 1, out);
        case kYs:
            std::memcpy(out, values->shortYear, 2);
            return 2;
        case kYl:
            std::memcpy(out, values->longYear, 8);
            return values->longYearLength;
        case kYn:
            return FormatNumber(YearsSince(date.year, prepared->firstYear), 1, out);
        case kDn:
            return FormatNumber(DaysFromToday(run, &date), 1, out);
        case kMs:
            return PutNumber(date.month, false, out);
        case kMm:
            return PutNumber(date.month, true, out);
        case kDs:
            return PutNumber(date.day, false, out);
        case kDl:
            return PutNumber(date.day, true, out);
        case kMl:
            std::memcpy(out, tables->monthNames[date.month - 1], kNameSize);
            return prepared->monthNameLengths[date.month - 1];
        default:  // kW
            std::memcpy(out, tables->weekdayNames[values->weekday], kNameSize);
            return prepared->weekdayNameLengths[values->weekday];
    }
}

}  // namespace

void SetLineYear(LineValues* values, std::uint16_t year) {
    if (values == nullptr) return;
    values->valid = true;
    char digits[24];
    values->longYearLength = FormatNumber(year, 1, digits);
    std::memcpy(values->longYear, digits, sizeof values->longYear);  // at most 5 digits
    FormatNumber(year % 100, 2, values->shortYear);
}

void FindLineValues(const CalendarDate* date, LineValues* values) {
    if (values == nullptr) return;
    *values = LineValues{};
    YearFacts facts{};
    std::int32_t dayOfYear = 0;
    if (date == nullptr || !FindYearFacts(date->year, &facts) ||
        !DayInYear(&facts, date, &dayOfYear, &values->weekday))
        return;
    SetLineYear(values, date->year);
    values->date = *date;
}

// Values are copied in whole blocks (a name as all its 40 bytes) and the line
// moves on by their length; the room behind the line's 259 characters takes
// what the blocks copy beyond it (I5).
std::uint32_t FillPreparedLine(const PreparedTemplate* prepared, char* out, const RunContext* run,
                               const TextTables* tables, const LineValues* values) {
    // I6
    if (!prepared->planned || !values->valid) return FillLiterally(prepared, out, run, tables);
    const CalendarDate& date = values->date;
    // I3
    if (!prepared->alwaysFits && LongestStep(prepared, run, values) > kLineLimit)
        return FillLiterally(prepared, out, run, tables);
    // I4
    if (prepared->fixedMonth != 0 &&
        (date.month != prepared->fixedMonth ||
         (prepared->fixedDay != 0 && date.day != prepared->fixedDay) ||
         (prepared->fixedWeekday != 7 && values->weekday != prepared->fixedWeekday)))
        return FillLiterally(prepared, out, run, tables);
    char* end = out;
    const char* piece = prepared->pieces;
    const PreparedSlot* last = prepared->slots + prepared->slotCount;
    for (const PreparedSlot* slot = prepared->slots;; ++slot) {
        const std::int32_t pieceLength = slot->pieceLength;
        CopyPadded(end, piece, pieceLength);
        end += pieceLength;
        piece += pieceLength;
        if (slot == last) break;
        end += PutValue(end, slot->kind, prepared, run, tables, values);
    }
    *end = '\0';
    return static_cast<std::uint32_t>(end - out);
}

}  // namespace tamlo
