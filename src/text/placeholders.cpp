// placeholders.cpp: fills a template line in place, one literal pattern after
// the other. The order of the patterns is the whole language: it decides what
// a variable, a name or the title may itself contain and still get filled.
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "datafile/datafile.h"
#include "platform/platform.h"
#include "run/run.h"
#include "text/text.h"

namespace tamlo {

namespace {

// A replaced line holds at most 259 characters, whatever buffer it lives in.
constexpr std::uint32_t kWorkSize = 260;
constexpr std::int64_t kWorkLimit = kWorkSize - 1;

constexpr std::size_t kPlaceholderSize = kNameSize + 2;  // a name between two '%'
constexpr std::size_t kNumberSize = 16;                  // any 32-bit number, sign included

struct Replacement {
    const char* pattern;
    const char* text;
};

std::int32_t VariableCount(const TextTables* tables) {
    std::int32_t count = tables->variableCount;
    if (count < 0) count = 0;
    if (count > kVariableSlots) count = kVariableSlots;  // never read past the slots
    return count;
}

}  // namespace

void SubstitutePlaceholders(char* text, std::uint32_t size, const RunContext* run,
                            const TextTables* tables, const char* title, std::int32_t firstYear) {
    if (text == nullptr || run == nullptr || tables == nullptr || title == nullptr) return;
    SubstituteVariables(text, size, tables);
    SubstituteBuiltins(text, size, run, tables, title, firstYear);
}

void SubstituteVariables(char* text, std::uint32_t size, const TextTables* tables) {
    if (text == nullptr || tables == nullptr) return;
    const std::int32_t count = VariableCount(tables);
    // Pass p applies the variables count-1-p down to 0, so a value may refer
    // to any variable before it in the table; it is filled later in the pass.
    for (std::int32_t pass = 0; pass < count; ++pass) {
        for (std::int32_t i = count - 1 - pass; i >= 0; --i) {
            const Variable& variable = tables->variables[static_cast<std::size_t>(i)];
            char placeholder[kPlaceholderSize];
            platform::FormatText(placeholder, kPlaceholderSize, "%%%s%%", variable.name);
            ReplaceAll(text, placeholder, variable.value, size);
        }
    }
}

void SubstituteBuiltins(char* text, std::uint32_t size, const RunContext* run,
                        const TextTables* tables, const char* title, std::int32_t firstYear) {
    if (text == nullptr || run == nullptr || tables == nullptr || title == nullptr) return;
    const CalendarDate& date = run->currentDate;
    char totalCount[kNumberSize];
    char yearCount[kNumberSize];
    char shortYear[kNumberSize];
    char longYear[kNumberSize];
    char shortMonth[kNumberSize];
    char longMonth[kNumberSize];
    char shortDay[kNumberSize];
    char longDay[kNumberSize];
    char yearsSince[kNumberSize] = "";
    platform::FormatText(totalCount, kNumberSize, "%ld", static_cast<long>(run->totalLineCount));
    platform::FormatText(yearCount, kNumberSize, "%ld", static_cast<long>(run->yearLineCount));
    platform::FormatText(shortYear, kNumberSize, "%02ld", static_cast<long>(date.year % 100));
    platform::FormatText(longYear, kNumberSize, "%ld", static_cast<long>(date.year));
    platform::FormatText(shortMonth, kNumberSize, "%ld", static_cast<long>(date.month));
    platform::FormatText(longMonth, kNumberSize, "%02ld", static_cast<long>(date.month));
    platform::FormatText(shortDay, kNumberSize, "%ld", static_cast<long>(date.day));
    platform::FormatText(longDay, kNumberSize, "%02ld", static_cast<long>(date.day));
    // Without a first year "%yn%" stays as written: a missing pattern replaces nothing.
    const char* yearsSincePattern = nullptr;
    if (firstYear != 0) {
        // Exact for any first year of a data file; modular, never undefined, for others.
        const auto since = static_cast<std::int32_t>(std::uint32_t{date.year} -
                                                     static_cast<std::uint32_t>(firstYear));
        platform::FormatText(yearsSince, kNumberSize, "%ld", static_cast<long>(since));
        yearsSincePattern = "%yn%";
    }

    // A date outside the tables has no name; it fills in as nothing rather
    // than reading past them.
    const char* monthName = "";
    if (date.month >= 1 && date.month <= 12) monthName = tables->monthNames[date.month - 1];
    const char* weekdayName = "";
    const int weekday = DayOfWeek(&date);
    if (weekday >= 0 && weekday <= 6) weekdayName = tables->weekdayNames[weekday];

    // Names come in before the later date parts and the title before the
    // escapes, so those inside them are filled too; the doubled backslash
    // goes first of the escapes, so it cannot protect an n, t or f.
    const Replacement replacements[] = {
        {"%ct%", totalCount}, {"%cy%", yearCount},  {"%ys%", shortYear}, {"%yl%", longYear},
        {yearsSincePattern, yearsSince},
        {"%ms%", shortMonth}, {"%mm%", longMonth},  {"%ml%", monthName}, {"%ds%", shortDay},
        {"%dl%", longDay},    {"%w%", weekdayName}, {"%t%", title},      {"\\\\", "\\"},
        {"\\n", "\r\n"},      {"\\t", "\t"},        {"\\f", "\t"},
    };
    for (const Replacement& replacement : replacements)
        ReplaceAll(text, replacement.pattern, replacement.text, size);
}

void ReplaceAll(char* text, const char* pattern, const char* replacement, std::uint32_t size) {
    if (text == nullptr || pattern == nullptr || replacement == nullptr || *pattern == '\0') return;
    const std::int64_t patternLength = platform::lstrlenA(pattern);
    const std::int64_t replacementLength = platform::lstrlenA(replacement);

    char result[kWorkSize] = "";
    std::int64_t resultLength = 0;  // at most 259
    const char* rest = text;
    for (const char* found = FindText(rest, pattern); found != nullptr;
         found = FindText(rest, pattern)) {
        const std::int64_t pieceLength = found - rest;
        // One occurrence that does not fit leaves all of them unreplaced.
        if (resultLength + pieceLength + replacementLength > kWorkLimit) return;
        // The capacity ends the copy right before the occurrence.
        AppendBounded(result, rest, static_cast<std::uint32_t>(resultLength + pieceLength + 1));
        AppendBounded(result, replacement, kWorkSize);
        resultLength += pieceLength + replacementLength;
        // Search on in the input, so a replacement is never searched again.
        rest = found + patternLength;
    }
    AppendBounded(result, rest, kWorkSize);
    CopyBounded(text, result, size);
}

}  // namespace tamlo
