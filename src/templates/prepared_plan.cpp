// prepared_plan.cpp: a template made ready once: its variable stage done and
// its built-in stage planned as pieces and slots. Runs once per template;
// the fill never calls it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "primitives/primitives.h"
#include "templates/placeholders.h"
#include "templates/prepared.h"
#include "templates/prepared_numbers.h"
#include "templates/prepared_variables.h"
#include "templates/title_forms.h"

namespace tamlo {

namespace {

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
    constexpr const char* kInsides[] = {"d", "s", "l", "ds", "dl", "w", "t",
                                        "i", "c", "j", "ti", "tc", "tj"};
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

// What every template of one table shares about its names, found once.
struct NameFacts {
    std::uint8_t monthNameLengths[12];
    std::uint8_t weekdayNameLengths[7];
    bool monthNamesInert;
    bool weekdayNamesInert;
};

void FindNameFacts(NameFacts* facts, const TextTables* tables) {
    for (std::int32_t m = 0; m < 12; ++m)
        facts->monthNameLengths[m] =
            static_cast<std::uint8_t>(strnlen(tables->monthNames[m], kNameSize));
    for (std::int32_t w = 0; w < 7; ++w)
        facts->weekdayNameLengths[w] =
            static_cast<std::uint8_t>(strnlen(tables->weekdayNames[w], kNameSize));
    facts->monthNamesInert = NamesAreInert(tables->monthNames, 12);
    facts->weekdayNamesInert = NamesAreInert(tables->weekdayNames, 7);
}

// The template as symbols while the built-in steps run over it, with where a
// pattern could begin.
struct SymbolText {
    std::uint16_t symbols[kLineLimit];
    std::int16_t starts[kLineLimit];
    std::int32_t count;
    std::int32_t startCount;
    std::int32_t slotCount;  // slots only come: no pattern takes one in
};

bool Occurs(const SymbolText* text, const char* pattern) {
    for (std::int32_t i = 0; i < text->startCount; ++i)
        if (MatchesAt(text->symbols, text->count, text->starts[i], pattern)) return true;
    return false;
}

// Where a step has come to in the symbols it reads: the next symbol to copy
// and the next start to carry.
struct StepCursor {
    std::int32_t at;
    std::int32_t carried;
};

// Copies the symbols from the cursor up to end, and the starts among them;
// false when they would take the text past the limit.
bool CopyUpTo(const SymbolText* from, std::int32_t end, StepCursor* cursor, SymbolText* to) {
    const std::int32_t at = cursor->at;
    if (to->count + end - at > kLineLimit) return false;
    for (; cursor->carried < from->startCount && from->starts[cursor->carried] < end;
         ++cursor->carried)
        if (from->starts[cursor->carried] >= at)
            to->starts[to->startCount++] =
                static_cast<std::int16_t>(from->starts[cursor->carried] - at + to->count);
    std::memcpy(to->symbols + to->count, from->symbols + at,
                sizeof *from->symbols * static_cast<std::size_t>(end - at));
    to->count += end - at;
    return true;
}

// What one match becomes: a slot, or the characters of text (the title or an
// escape's), with the starts among them.
bool PutReplacement(const BuiltinStep* step, const char* text, SymbolText* to) {
    if (step->slot >= 0) {
        if (to->count == kLineLimit) return false;
        to->symbols[to->count++] = static_cast<std::uint16_t>(kSlotBase + step->slot);
        ++to->slotCount;
        return true;
    }
    for (const char* c = text; *c != '\0'; ++c) {
        if (to->count == kLineLimit) return false;
        if (*c == '%' || *c == '\\')
            to->starts[to->startCount++] = static_cast<std::int16_t>(to->count);
        to->symbols[to->count++] = static_cast<unsigned char>(*c);
    }
    return true;
}

// One built-in step from one symbol text into the other. Every symbol stands
// for a character at least: past the limit the literal stage would refuse or
// cut, and the step gives false. The starts of the symbols copied go along;
// those inside a match go with it.
bool ApplyStep(const BuiltinStep* step, const char* text, const SymbolText* from, SymbolText* to) {
    const auto patternLength = static_cast<std::int32_t>(std::strlen(step->pattern));
    to->count = 0;
    to->startCount = 0;
    to->slotCount = from->slotCount;
    StepCursor cursor{};
    for (std::int32_t i = 0; i < from->startCount; ++i) {
        const std::int32_t start = from->starts[i];
        // Matches do not overlap: a start inside the last one is passed.
        if (start < cursor.at || !MatchesAt(from->symbols, from->count, start, step->pattern))
            continue;
        if (!CopyUpTo(from, start, &cursor, to)) return false;
        cursor.at = start + patternLength;
        if (!PutReplacement(step, text, to)) return false;
    }
    return CopyUpTo(from, from->count, &cursor, to);
}

// The planned text as pieces of characters between the slots.
bool EmitPieces(PreparedTemplate* prepared, const SymbolText* text) {
    std::int32_t slotCount = 0;
    std::int32_t pieceLength = 0;
    std::int32_t pieceStart = 0;
    for (std::int32_t at = 0; at < text->count; ++at) {
        if (text->symbols[at] < kSlotBase) {
            prepared->pieces[pieceLength++] = static_cast<char>(text->symbols[at]);
            continue;
        }
        if (slotCount == kPreparedSlots) return false;
        const auto kind = static_cast<std::uint8_t>(text->symbols[at] - kSlotBase);
        prepared->slots[slotCount] = {static_cast<std::uint16_t>(pieceLength - pieceStart), kind};
        pieceStart = pieceLength;
        ++prepared->kindCounts[kind];
        ++slotCount;
    }
    prepared->slots[slotCount].pieceLength = static_cast<std::uint16_t>(pieceLength - pieceStart);
    prepared->slotCount = slotCount;
    return true;
}

// Runs the built-in steps over symbols in place of numbers and names; false
// when a line from it could reach the limit or a name could interact with
// its neighbours.
bool PlanBuiltins(PreparedTemplate* prepared, const NameFacts* names) {
    SymbolText texts[2];
    SymbolText* current = &texts[0];
    SymbolText* next = &texts[1];
    current->count = 0;
    for (const char* c = prepared->filled; *c != '\0'; ++c)
        current->symbols[current->count++] = static_cast<unsigned char>(*c);  // at most 259
    current->startCount = FindStarts(current->symbols, current->count, current->starts);
    current->slotCount = 0;
    std::int32_t longest = current->count;
    for (const BuiltinStep& step : kBuiltinSteps) {
        // Without a first year "%yn%" is no placeholder: it stays as text.
        if (step.slot == kYn && prepared->firstYear == 0) continue;
        // Most patterns are not there at all: nothing to rewrite then.
        if (!Occurs(current, step.pattern)) continue;
        // I2
        if ((step.slot == kMl && !names->monthNamesInert) ||
            (step.slot == kW && !names->weekdayNamesInert))
            return false;
        const char* text = step.text != nullptr ? step.text : prepared->title;
        if (!ApplyStep(&step, text, current, next)) return false;
        std::swap(current, next);
        if (current->count - current->slotCount > longest)
            longest = current->count - current->slotCount;
    }
    // The title's forms come after every step, as plain characters.
    next->count = PlanTitleForms(current->symbols, current->count, prepared->title, next->symbols);
    if (next->count < 0) return false;
    next->slotCount = current->slotCount;
    std::swap(current, next);
    if (current->count - current->slotCount > longest)
        longest = current->count - current->slotCount;
    if (!EmitPieces(prepared, current)) return false;
    prepared->fixedLength = static_cast<std::uint16_t>(longest);
    return true;
}

// The longest value of each slot kind, with the tables' longest names.
std::int32_t LongestValue(std::int32_t kind, const PreparedTemplate* prepared) {
    std::int32_t longest = 0;
    switch (kind) {
        case kCt:
        case kCy:
        case kYn:
        case kDn:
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

void PrepareIndexed(PreparedTemplate* prepared, const char* text, const TextTables* tables,
                    const char* title, std::int32_t firstYear, const VariableIndex* index,
                    const NameFacts* names) {
    std::memset(prepared, 0, sizeof *prepared);
    prepared->title = title;
    prepared->firstYear = firstYear;
    prepared->fixedWeekday = 7;
    CopyBounded(prepared->filled, text != nullptr ? text : "", kTextSize);
    // Without tables or title the literal fill leaves the template as it is.
    if (tables == nullptr || title == nullptr) return;
    SubstituteIndexedVariables(prepared->filled, kTextSize, tables, UsableVariableCount(tables),
                               index);
    prepared->planned = PlanBuiltins(prepared, names);
    if (!prepared->planned) return;
    std::memcpy(prepared->monthNameLengths, names->monthNameLengths,
                sizeof names->monthNameLengths);
    std::memcpy(prepared->weekdayNameLengths, names->weekdayNameLengths,
                sizeof names->weekdayNameLengths);
    std::int32_t longest = prepared->fixedLength;
    for (std::int32_t kind = 0; kind < kSlotKinds; ++kind)
        longest += prepared->kindCounts[kind] * LongestValue(kind, prepared);
    prepared->alwaysFits = longest <= kLineLimit;
}

// The one date of a template's lines: its month, and its day (0: any) or its
// weekday (7: any).
struct FixedDate {
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t weekday;
};

// What a slot of the kind holds on every line of the date, into value, and
// its length; -1 when the value changes from line to line.
std::int32_t FixedValue(const PreparedTemplate* prepared, const TextTables* tables,
                        const FixedDate* date, std::uint8_t kind, char* value) {
    switch (kind) {
        case kMs:
            return PutNumber(date->month, false, value);
        case kMm:
            return PutNumber(date->month, true, value);
        case kMl:
            std::memcpy(value, tables->monthNames[date->month - 1], kNameSize);
            return prepared->monthNameLengths[date->month - 1];
        case kDs:
            return date->day != 0 ? PutNumber(date->day, false, value) : -1;
        case kDl:
            return date->day != 0 ? PutNumber(date->day, true, value) : -1;
        case kW:
            if (date->weekday == 7) return -1;
            std::memcpy(value, tables->weekdayNames[date->weekday], kNameSize);
            return prepared->weekdayNameLengths[date->weekday];
        default:
            return -1;
    }
}

}  // namespace

void FixDateParts(PreparedTemplate* prepared, const TextTables* tables, std::uint8_t month,
                  std::uint8_t day, std::uint8_t weekday) {
    if (prepared == nullptr || tables == nullptr || !prepared->planned || month < 1 || month > 12 ||
        day > 31 || weekday > 7)
        return;
    // I4: only where no line can come near the limit do the pieces and
    // values together always fit the pieces' room.
    if (!prepared->alwaysFits || prepared->fixedMonth != 0) return;
    const FixedDate date{month, day, weekday};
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
        const std::int32_t valueLength = FixedValue(prepared, tables, &date, slot.kind, value);
        if (valueLength < 0) {  // the slot stays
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

void PrepareTemplates(PreparedTemplate* prepared, const char* const* texts,
                      const char* const* titles, std::int32_t count, const TextTables* tables,
                      const std::int32_t* firstYears) {
    if (prepared == nullptr || texts == nullptr || titles == nullptr) return;
    // The index lives only while the templates are made ready.
    VariableIndex index{};
    NameFacts names{};
    const bool indexed =
        tables != nullptr && BuildVariableIndex(&index, tables, UsableVariableCount(tables));
    if (tables != nullptr) FindNameFacts(&names, tables);
    for (std::int32_t i = 0; i < count; ++i)
        PrepareIndexed(&prepared[i], texts[i], tables, titles[i],
                       firstYears != nullptr ? firstYears[i] : 0, indexed ? &index : nullptr,
                       &names);
}

void PrepareTemplate(PreparedTemplate* prepared, const char* text, const TextTables* tables,
                     const char* title, std::int32_t firstYear) {
    if (prepared == nullptr) return;
    PrepareTemplates(prepared, &text, &title, 1, tables, &firstYear);
}

}  // namespace tamlo
