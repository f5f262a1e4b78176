// prepared.cpp: templates made ready once and filled for many lines. Each
// shortcut here gives exactly what the literal passes in placeholders.cpp
// give; where that cannot be shown cheaply, the literal passes run instead.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "calendar/calendar.h"
#include "datafile/datafile.h"
#include "run/run.h"
#include "text/text.h"

namespace tamlo {

namespace {

constexpr std::int32_t kLineLimit = 259;  // the most characters a filled line holds
constexpr std::size_t kPlaceholderSize = kNameSize + 2;
constexpr std::uint32_t kHashSlots = 256;  // more than twice the variable slots

// --- Variable stage ------------------------------------------------------------

struct VariableIndex {
    char placeholders[kVariableSlots][kPlaceholderSize];
    std::int32_t nameLengths[kVariableSlots];  // the name between the two '%'
    std::int16_t slots[kHashSlots];            // variable number + 1; 0: free
    std::int32_t count;
};

std::uint32_t HashName(const char* name, std::int32_t length) {
    std::uint32_t hash = 2166136261u;
    for (std::int32_t i = 0; i < length; ++i) {
        hash ^= static_cast<unsigned char>(name[i]);
        hash *= 16777619u;
    }
    return hash;
}

std::int32_t FindVariable(const VariableIndex* index, const char* name, std::int32_t length) {
    for (std::uint32_t slot = HashName(name, length) % kHashSlots;;
         slot = (slot + 1) % kHashSlots) {
        const std::int32_t entry = index->slots[slot];
        if (entry == 0) return -1;
        const std::int32_t i = entry - 1;
        if (index->nameLengths[i] == length &&
            std::memcmp(index->placeholders[i] + 1, name, static_cast<std::size_t>(length)) == 0)
            return i;
    }
}

// False when a name holds a '%' or two names are alike: then "occurs" is no
// longer "two neighbouring '%' around a name".
bool BuildVariableIndex(VariableIndex* index, const TextTables* tables, std::int32_t count) {
    std::memset(index->slots, 0, sizeof index->slots);
    index->count = count;
    for (std::int32_t i = 0; i < count; ++i) {
        // What "%%%s%%" makes of a name of at most 39 characters, without the
        // cost of formatting it for every template.
        const char* name = tables->variables[static_cast<std::size_t>(i)].name;
        const void* end = std::memchr(name, '\0', kNameSize);
        if (end == nullptr) return false;
        const auto nameLength = static_cast<std::int32_t>(static_cast<const char*>(end) - name);
        if (std::memchr(name, '%', static_cast<std::size_t>(nameLength)) != nullptr) return false;
        char* placeholder = index->placeholders[i];
        placeholder[0] = '%';
        std::memcpy(placeholder + 1, name, static_cast<std::size_t>(nameLength));
        placeholder[nameLength + 1] = '%';
        placeholder[nameLength + 2] = '\0';
        if (FindVariable(index, placeholder + 1, nameLength) >= 0) return false;
        index->nameLengths[i] = nameLength;
        std::uint32_t slot = HashName(placeholder + 1, nameLength) % kHashSlots;
        while (index->slots[slot] != 0) slot = (slot + 1) % kHashSlots;
        index->slots[slot] = static_cast<std::int16_t>(i + 1);
    }
    return true;
}

struct VariableSet {
    std::uint64_t bits[2];
};

// The variables whose placeholder occurs in the text: with names free of '%'
// an occurrence is a name between two neighbouring '%'.
VariableSet OccurringVariables(const VariableIndex* index, const char* text) {
    VariableSet set{};
    const char* open = std::strchr(text, '%');
    while (open != nullptr) {
        const char* close = std::strchr(open + 1, '%');
        if (close == nullptr) break;
        const auto length = static_cast<std::int32_t>(close - open - 1);
        if (length < static_cast<std::int32_t>(kNameSize)) {
            const std::int32_t i = FindVariable(index, open + 1, length);
            if (i >= 0) set.bits[i / 64] |= std::uint64_t{1} << (i % 64);
        }
        open = close;
    }
    return set;
}

// The highest variable number at most limit in the set, or -1.
std::int32_t HighestAtMost(const VariableSet* set, std::int32_t limit) {
    if (limit < 0) return -1;
    std::int32_t word = limit / 64;  // 0 or 1
    std::uint64_t bits = set->bits[word] & (~std::uint64_t{0} >> (63 - limit % 64));
    for (;;) {
        if (bits != 0) return word * 64 + 63 - std::countl_zero(bits);
        if (word == 0) return -1;
        --word;
        bits = set->bits[word];
    }
}

VariableIndex variableIndex;

// --- Built-in stage plan ---------------------------------------------------------

enum SlotKind : std::uint8_t { kCt, kCy, kYs, kYl, kMs, kMm, kMl, kDs, kDl, kW };

struct Step {
    const char* pattern;
    std::int32_t slot;  // a SlotKind, or -1: the text below (nullptr: the title)
    const char* text;
};

constexpr Step kSteps[] = {
    {"%ct%", kCt, nullptr}, {"%cy%", kCy, nullptr}, {"%ys%", kYs, nullptr}, {"%yl%", kYl, nullptr},
    {"%ms%", kMs, nullptr}, {"%mm%", kMm, nullptr}, {"%ml%", kMl, nullptr}, {"%ds%", kDs, nullptr},
    {"%dl%", kDl, nullptr}, {"%w%", kW, nullptr},   {"%t%", -1, nullptr},   {"\\\\", -1, "\\"},
    {"\\n", -1, "\r\n"},    {"\\t", -1, "\t"},      {"\\f", -1, "\t"},
};
static_assert(sizeof kSteps / sizeof kSteps[0] == 15);

// A symbol is a character (0..255) or a slot (256 + kind). A slot always
// stands for at least one character that no later pattern can take part in.
constexpr std::uint16_t kSlotBase = 256;

// A name may stand as a slot when no pattern after it can find anything in
// it or around it: not empty (else its neighbours would meet), no '%' or
// '\' in it, no n, t or f first (a '\' before it would make an escape), and
// not itself what lies between the '%' of a later placeholder.
bool IsInertName(const char* name) {
    if (name[0] == '\0' || name[0] == 'n' || name[0] == 't' || name[0] == 'f') return false;
    for (const char* c = name; *c != '\0'; ++c)
        if (*c == '%' || *c == '\\') return false;
    constexpr const char* kInsides[] = {"d", "s", "l", "ds", "dl", "w", "t"};
    for (const char* inside : kInsides)
        if (std::strcmp(name, inside) == 0) return false;
    return true;
}

bool NamesAreInert(const char (*names)[kNameSize], std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (std::memchr(names[i], '\0', kNameSize) == nullptr) return false;
        if (!IsInertName(names[i])) return false;
    }
    return true;
}

bool MatchesAt(const std::uint16_t* symbols, std::int32_t count, std::int32_t at,
               const char* pattern) {
    for (std::int32_t k = 0; pattern[k] != '\0'; ++k)
        if (at + k >= count || symbols[at + k] != static_cast<unsigned char>(pattern[k]))
            return false;
    return true;
}

// Where a pattern could begin: every one starts with '%' or '\\'.
std::int32_t FindStarts(const std::uint16_t* symbols, std::int32_t count, std::int16_t* starts) {
    std::int32_t found = 0;
    for (std::int32_t at = 0; at < count; ++at)
        if (symbols[at] == '%' || symbols[at] == '\\')
            starts[found++] = static_cast<std::int16_t>(at);
    return found;
}

// Runs the fifteen built-in replacements over symbols in place of numbers and
// names; false when a line from it could reach the limit or a name could
// interact with its neighbours.
bool PlanBuiltins(PreparedTemplate* prepared, const TextTables* tables) {
    std::uint16_t buffers[2][kLineLimit];
    std::int16_t startBuffers[2][kLineLimit];
    std::uint16_t* current = buffers[0];
    std::uint16_t* next = buffers[1];
    std::int16_t* starts = startBuffers[0];
    std::int16_t* nextStarts = startBuffers[1];
    std::int32_t count = 0;
    for (const char* c = prepared->filled; *c != '\0'; ++c)
        current[count++] = static_cast<unsigned char>(*c);  // at most 259
    std::int32_t longest = count;
    std::int32_t startCount = FindStarts(current, count, starts);
    std::int32_t slots = 0;  // slots only come: no pattern takes one in

    for (const Step& step : kSteps) {
        const std::int32_t patternLength = static_cast<std::int32_t>(std::strlen(step.pattern));
        const char* text = step.text != nullptr ? step.text : prepared->title;
        // Most patterns are not there at all: nothing to rewrite then.
        bool present = false;
        for (std::int32_t i = 0; i < startCount && !present; ++i)
            present = MatchesAt(current, count, starts[i], step.pattern);
        if (!present) continue;
        if ((step.slot == kMl && !NamesAreInert(tables->monthNames, 12)) ||
            (step.slot == kW && !NamesAreInert(tables->weekdayNames, 7)))
            return false;
        // Every symbol stands for a character at least: past the limit the
        // literal stage would refuse or cut. The starts of the symbols copied
        // go along; those inside a match go with it.
        std::int32_t written = 0;
        std::int32_t nextStartCount = 0;
        std::int32_t at = 0;
        std::int32_t carried = 0;
        const auto copyUpTo = [&](std::int32_t end) {
            if (written + end - at > kLineLimit) return false;
            for (; carried < startCount && starts[carried] < end; ++carried)
                if (starts[carried] >= at)
                    nextStarts[nextStartCount++] =
                        static_cast<std::int16_t>(starts[carried] - at + written);
            std::memcpy(next + written, current + at,
                        sizeof *current * static_cast<std::size_t>(end - at));
            written += end - at;
            return true;
        };
        for (std::int32_t i = 0; i < startCount; ++i) {
            const std::int32_t start = starts[i];
            // Matches do not overlap: a start inside the last one is passed.
            if (start < at || !MatchesAt(current, count, start, step.pattern)) continue;
            if (!copyUpTo(start)) return false;
            at = start + patternLength;
            if (step.slot >= 0) {
                if (written == kLineLimit) return false;
                next[written++] = static_cast<std::uint16_t>(kSlotBase + step.slot);
                ++slots;
                continue;
            }
            for (const char* c = text; *c != '\0'; ++c) {
                if (written == kLineLimit) return false;
                if (*c == '%' || *c == '\\')
                    nextStarts[nextStartCount++] = static_cast<std::int16_t>(written);
                next[written++] = static_cast<unsigned char>(*c);
            }
        }
        if (!copyUpTo(count)) return false;
        std::swap(current, next);
        std::swap(starts, nextStarts);
        count = written;
        startCount = nextStartCount;
        if (count - slots > longest) longest = count - slots;
    }

    std::int32_t slotCount = 0;
    std::int32_t pieceLength = 0;
    std::int32_t pieceStart = 0;
    for (std::int32_t at = 0; at < count; ++at) {
        if (current[at] < kSlotBase) {
            prepared->pieces[pieceLength++] = static_cast<char>(current[at]);
            continue;
        }
        if (slotCount == kPreparedSlots) return false;
        const auto kind = static_cast<std::uint8_t>(current[at] - kSlotBase);
        prepared->slots[slotCount] = {static_cast<std::uint16_t>(pieceLength - pieceStart), kind};
        pieceStart = pieceLength;
        ++prepared->kindCounts[kind];
        ++slotCount;
    }
    prepared->slots[slotCount].pieceLength = static_cast<std::uint16_t>(pieceLength - pieceStart);
    prepared->slotCount = slotCount;
    prepared->fixedLength = static_cast<std::uint16_t>(longest);
    return true;
}

// "%ld" and, with two digits, "%02ld" of value; returns the length.
std::int32_t FormatNumber(std::int64_t value, std::int32_t digits, char* out) {
    char reversed[24];
    std::int32_t length = 0;
    std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1
                                        : static_cast<std::uint64_t>(value);
    do {
        reversed[length++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::int32_t size = 0;
    if (value < 0) {
        out[size++] = '-';
        --digits;  // the sign counts towards the width
    }
    for (; length < digits; --digits) out[size++] = '0';
    while (length > 0) out[size++] = reversed[--length];
    return size;
}

// "00" .. "99": a month or day number as "%02ld" at 2 * n, and as "%ld" at
// 2 * n + 1 for a single digit.
constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (std::size_t n = 0; n < 100; ++n) {
        digits[2 * n] = static_cast<char>('0' + n / 10);
        digits[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return digits;
}();

// Writes two characters; the line grows by the length returned.
std::int32_t PutNumber(std::uint8_t value, bool twoDigits, char* out) {
    const bool single = value < 10 && !twoDigits;
    std::memcpy(out, &kTwoDigits[2u * value + (single ? 1u : 0u)], 2);
    return single ? 1 : 2;
}

// The longest value of each slot kind, with the tables' longest names.
std::int32_t LongestValue(std::int32_t kind, const PreparedTemplate* prepared) {
    std::int32_t longest = 0;
    switch (kind) {
        case kCt:
        case kCy:
            return 11;  // "-2147483648"
        case kYl:
            return 5;
        case kMl:
            for (std::uint8_t length : prepared->monthNameLengths)
                if (length > longest) longest = length;
            return longest;
        case kW:
            for (std::uint8_t length : prepared->weekdayNameLengths)
                if (length > longest) longest = length;
            return longest;
        default:
            return 2;
    }
}

// The values of the date last asked: most dates have one line, but the
// year's texts serve the whole year.
struct DateValues {
    bool known;  // false: nothing asked yet
    bool valid;
    CalendarDate date;
    YearFacts year;  // year 0: none yet
    LineValues line;
};

DateValues dateValues;

bool SameDate(const CalendarDate& first, const CalendarDate& second) {
    return first.year == second.year && first.month == second.month && first.day == second.day;
}

const DateValues* ValuesOfDate(const CalendarDate& date) {
    DateValues& values = dateValues;
    if (values.known && SameDate(values.date, date)) return &values;
    values.known = true;
    values.date = date;
    values.valid = false;
    if (values.year.year != date.year) {
        if (!FindYearFacts(date.year, &values.year)) return &values;
        SetLineYear(&values.line, date.year);
    }
    std::int32_t dayOfYear = 0;
    values.valid = DayInYear(&values.year, &date, &dayOfYear, &values.line.weekday);
    values.line.date = date;
    return &values;
}

// Copies count bytes in blocks, so the copy stays inline; both sides must
// have 32 bytes to spare behind the count. Most pieces take the first block
// alone, so how long they are seldom decides a branch.
void CopyPadded(char* out, const char* in, std::int32_t count) {
    std::memcpy(out, in, 32);
    for (std::int32_t done = 32; done < count; done += 16) std::memcpy(out + done, in + done, 16);
}

std::uint32_t FillLiterally(const PreparedTemplate* prepared, char* line, std::uint32_t size,
                            const RunContext* run, const TextTables* tables) {
    CopyBounded(line, prepared->filled, size);
    SubstituteBuiltins(line, size, run, tables, prepared->title, prepared->firstYear);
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

}  // namespace

void SetLineYear(LineValues* values, std::uint16_t year) {
    if (values == nullptr) return;
    char digits[24];
    values->longYearLength = FormatNumber(year, 1, digits);
    std::memcpy(values->longYear, digits, sizeof values->longYear);  // at most 5 digits
    FormatNumber(year % 100, 2, values->shortYear);
}

void FixDateParts(PreparedTemplate* prepared, const TextTables* tables, std::uint8_t month,
                  std::uint8_t day, std::uint8_t weekday) {
    if (prepared == nullptr || tables == nullptr || !prepared->planned || month < 1 ||
        month > 12 || day > 31 || weekday > 7)
        return;
    // Only where no line can come near the limit do the pieces and values
    // together always fit the pieces' room.
    if (!prepared->alwaysFits || prepared->fixedMonth != 0) return;
    char pieces[sizeof prepared->pieces] = {};
    PreparedSlot slots[kPreparedSlots + 1] = {};
    std::int32_t slotCount = 0;
    std::int32_t length = 0;
    std::int32_t pieceStart = 0;
    const char* piece = prepared->pieces;
    for (std::int32_t i = 0;; ++i) {
        const PreparedSlot& slot = prepared->slots[i];
        std::memcpy(pieces + length, piece, slot.pieceLength);
        length += slot.pieceLength;
        piece += slot.pieceLength;
        if (i == prepared->slotCount) break;
        char value[kNameSize] = {};
        std::int32_t valueLength = -1;  // the value changes from line to line
        switch (slot.kind) {
            case kMs: valueLength = PutNumber(month, false, value); break;
            case kMm: valueLength = PutNumber(month, true, value); break;
            case kMl:
                valueLength = prepared->monthNameLengths[month - 1];
                std::memcpy(value, tables->monthNames[month - 1], kNameSize);
                break;
            case kDs:
                if (day != 0) valueLength = PutNumber(day, false, value);
                break;
            case kDl:
                if (day != 0) valueLength = PutNumber(day, true, value);
                break;
            case kW:
                if (weekday != 7) {
                    valueLength = prepared->weekdayNameLengths[weekday];
                    std::memcpy(value, tables->weekdayNames[weekday], kNameSize);
                }
                break;
            default: break;
        }
        if (valueLength < 0) {
            slots[slotCount++] = {static_cast<std::uint16_t>(length - pieceStart), slot.kind};
            pieceStart = length;
        } else {
            std::memcpy(pieces + length, value, static_cast<std::size_t>(valueLength));
            length += valueLength;
        }
    }
    slots[slotCount].pieceLength = static_cast<std::uint16_t>(length - pieceStart);
    std::memcpy(prepared->pieces, pieces, sizeof pieces);
    std::memcpy(prepared->slots, slots, sizeof slots);
    prepared->slotCount = slotCount;
    prepared->fixedMonth = month;
    prepared->fixedDay = day;
    prepared->fixedWeekday = weekday;
}

// Values are copied in whole blocks (a name as all its 40 bytes) and the line
// moves on by their length; the room behind the line's 259 characters takes
// what the blocks copy beyond it.
std::uint32_t FillPlannedLine(const PreparedTemplate* prepared, char* out, const RunContext* run,
                              const TextTables* tables, const LineValues* values) {
    const CalendarDate& date = values->date;
    if (!prepared->alwaysFits && LongestStep(prepared, run, values) > kLineLimit)
        return FillLiterally(prepared, out, kPreparedTextSize, run, tables);
    if (prepared->fixedMonth != 0 &&
        (date.month != prepared->fixedMonth ||
         (prepared->fixedDay != 0 && date.day != prepared->fixedDay) ||
         (prepared->fixedWeekday != 7 && values->weekday != prepared->fixedWeekday)))
        return FillLiterally(prepared, out, kPreparedTextSize, run, tables);
    char* end = out;
    const char* piece = prepared->pieces;
    const PreparedSlot* last = prepared->slots + prepared->slotCount;
    for (const PreparedSlot* slot = prepared->slots;; ++slot) {
        const std::int32_t pieceLength = slot->pieceLength;
        CopyPadded(end, piece, pieceLength);
        end += pieceLength;
        piece += pieceLength;
        if (slot == last) break;
        switch (slot->kind) {
            case kCt:
                end += FormatNumber(run->totalLineCount, 1, end);
                break;
            case kCy:
                end += FormatNumber(run->yearLineCount, 1, end);
                break;
            case kYs:
                std::memcpy(end, values->shortYear, 2);
                end += 2;
                break;
            case kYl:
                std::memcpy(end, values->longYear, 8);
                end += values->longYearLength;
                break;
            case kMs:
                end += PutNumber(date.month, false, end);
                break;
            case kMm:
                end += PutNumber(date.month, true, end);
                break;
            case kDs:
                end += PutNumber(date.day, false, end);
                break;
            case kDl:
                end += PutNumber(date.day, true, end);
                break;
            case kMl:
                std::memcpy(end, tables->monthNames[date.month - 1], kNameSize);
                end += prepared->monthNameLengths[date.month - 1];
                break;
            default:  // kW
                std::memcpy(end, tables->weekdayNames[values->weekday], kNameSize);
                end += prepared->weekdayNameLengths[values->weekday];
                break;
        }
    }
    *end = '\0';
    return static_cast<std::uint32_t>(end - out);
}

namespace {

// ReplaceAll for a text of at most 259 characters, with the lengths known and
// whole runs copied: the same occurrences, the same refusal when one does
// not fit and the same cut of the text behind the last one.
void ReplaceKnown(char* text, const char* pattern, std::int32_t patternLength,
                  const char* replacement, std::int32_t replacementLength, std::uint32_t size) {
    char result[kLineLimit + 1];
    std::int32_t resultLength = 0;
    const char* rest = text;
    for (const char* found = std::strstr(rest, pattern); found != nullptr;
         found = std::strstr(rest, pattern)) {
        const auto pieceLength = static_cast<std::int32_t>(found - rest);
        if (resultLength + pieceLength + replacementLength > kLineLimit) return;
        std::memcpy(result + resultLength, rest, static_cast<std::size_t>(pieceLength));
        std::memcpy(result + resultLength + pieceLength, replacement,
                    static_cast<std::size_t>(replacementLength));
        resultLength += pieceLength + replacementLength;
        rest = found + patternLength;
    }
    std::size_t tail = std::strlen(rest);
    if (tail > static_cast<std::size_t>(kLineLimit - resultLength))
        tail = static_cast<std::size_t>(kLineLimit - resultLength);
    std::memcpy(result + resultLength, rest, tail);
    result[static_cast<std::size_t>(resultLength) + tail] = '\0';
    CopyBounded(text, result, size);
}

// The variable stage with the variables already indexed (indexed false: the
// index could not be built, and the passes themselves run).
void SubstituteIndexedVariables(char* text, std::uint32_t size, const TextTables* tables,
                                std::int32_t count, bool indexed) {
    if (count == 0) return;
    // A skipped replacement leaves the text as it is only while the text fits
    // both its buffer and the 259 characters of a replaced line.
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(kLineLimit) || length >= size || !indexed) {
        SubstituteVariables(text, size, tables);
        return;
    }
    VariableSet occurring = OccurringVariables(&variableIndex, text);
    for (std::int32_t pass = 0; pass < count; ++pass) {
        for (std::int32_t i = HighestAtMost(&occurring, count - 1 - pass); i >= 0;
             i = HighestAtMost(&occurring, i - 1)) {
            const char* value = tables->variables[static_cast<std::size_t>(i)].value;
            ReplaceKnown(text, variableIndex.placeholders[i], variableIndex.nameLengths[i] + 2,
                         value, static_cast<std::int32_t>(strnlen(value, kTextSize)), size);
            occurring = OccurringVariables(&variableIndex, text);
        }
    }
}

std::int32_t UsableVariables(const TextTables* tables) {
    std::int32_t count = tables->variableCount;
    if (count < 0) count = 0;
    return count > kVariableSlots ? kVariableSlots : count;
}

void PrepareIndexed(PreparedTemplate* prepared, const char* text, const TextTables* tables,
                    const char* title, bool indexed, std::int32_t firstYear) {
    std::memset(prepared, 0, sizeof *prepared);
    prepared->title = title;
    prepared->firstYear = firstYear;
    prepared->fixedWeekday = 7;
    CopyBounded(prepared->filled, text != nullptr ? text : "", kPreparedTextSize);
    // Without tables or title the literal fill leaves the template as it is.
    if (tables == nullptr || title == nullptr) return;
    SubstituteIndexedVariables(prepared->filled, kPreparedTextSize, tables,
                               UsableVariables(tables), indexed);
    // The years since the first year have no slot yet: such lines go literally.
    // No built-in before "%yn%" can make one, so the filled text tells.
    if (firstYear != 0 && std::strstr(prepared->filled, "%yn%") != nullptr) return;
    prepared->planned = PlanBuiltins(prepared, tables);
    if (!prepared->planned) return;
    for (std::int32_t m = 0; m < 12; ++m)
        prepared->monthNameLengths[m] =
            static_cast<std::uint8_t>(strnlen(tables->monthNames[m], kNameSize));
    for (std::int32_t w = 0; w < 7; ++w)
        prepared->weekdayNameLengths[w] =
            static_cast<std::uint8_t>(strnlen(tables->weekdayNames[w], kNameSize));
    std::int32_t longest = prepared->fixedLength;
    for (std::int32_t kind = 0; kind < kSlotKinds; ++kind)
        longest += prepared->kindCounts[kind] * LongestValue(kind, prepared);
    prepared->alwaysFits = longest <= kLineLimit;
}

}  // namespace

void SubstituteVariablesSparse(char* text, std::uint32_t size, const TextTables* tables) {
    if (text == nullptr || tables == nullptr) return;
    const std::int32_t count = UsableVariables(tables);
    if (count == 0) return;
    SubstituteIndexedVariables(text, size, tables, count,
                               BuildVariableIndex(&variableIndex, tables, count));
}

void PrepareTemplates(PreparedTemplate* prepared, const char* const* texts,
                      const char* const* titles, std::int32_t count, const TextTables* tables,
                      const std::int32_t* firstYears) {
    if (prepared == nullptr || texts == nullptr || titles == nullptr) return;
    const bool indexed =
        tables != nullptr && BuildVariableIndex(&variableIndex, tables, UsableVariables(tables));
    for (std::int32_t i = 0; i < count; ++i)
        PrepareIndexed(&prepared[i], texts[i], tables, titles[i], indexed,
                       firstYears != nullptr ? firstYears[i] : 0);
}

void PrepareTemplate(PreparedTemplate* prepared, const char* text, const TextTables* tables,
                     const char* title, std::int32_t firstYear) {
    if (prepared == nullptr) return;
    PrepareTemplates(prepared, &text, &title, 1, tables, &firstYear);
}

std::uint32_t FillPreparedLine(const PreparedTemplate* prepared, char* room, const RunContext* run,
                               const TextTables* tables) {
    if (prepared == nullptr || room == nullptr || run == nullptr || tables == nullptr) return 0;
    if (!prepared->planned) return FillLiterally(prepared, room, kPreparedTextSize, run, tables);
    const DateValues* values = ValuesOfDate(run->currentDate);
    if (!values->valid) return FillLiterally(prepared, room, kPreparedTextSize, run, tables);
    return FillPlannedLine(prepared, room, run, tables, &values->line);
}

std::uint32_t FillPreparedTemplate(const PreparedTemplate* prepared, char* line, std::uint32_t size,
                                   const RunContext* run, const TextTables* tables) {
    if (prepared == nullptr || line == nullptr || run == nullptr || tables == nullptr) return 0;
    if (size < kPreparedTextSize) return FillLiterally(prepared, line, size, run, tables);
    if (size >= kPreparedFillRoom) return FillPreparedLine(prepared, line, run, tables);
    char room[kPreparedFillRoom];
    const std::uint32_t length = FillPreparedLine(prepared, room, run, tables);
    std::memcpy(line, room, length + 1);
    return length;
}

}  // namespace tamlo
