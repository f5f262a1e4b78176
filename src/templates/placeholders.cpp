// placeholders.cpp: fills a template line in place, one literal pattern after
// the other. The order of the patterns is the whole language: it decides what
// a variable, a name or the title may itself contain and still get filled.
#include "templates/placeholders.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calendar/calendar.h"
#include "platform/platform.h"
#include "primitives/primitives.h"
#include "templates/title_forms.h"

namespace tamlo {

namespace {

constexpr std::size_t kPlaceholderSize = kNameSize + 2;  // a name between two '%'
constexpr std::size_t kNumberSize = 16;                  // any 32-bit number, sign included

}  // namespace

void SubstitutePlaceholders(char* text, std::uint32_t size, const RunContext* run,
                            const TextTables* tables, const char* title, std::int32_t firstYear) {
    if (text == nullptr || run == nullptr || tables == nullptr || title == nullptr) return;
    SubstituteVariables(text, size, tables);
    SubstituteBuiltins(text, size, run, tables, title, firstYear);
}

void SubstituteVariables(char* text, std::uint32_t size, const TextTables* tables) {
    if (text == nullptr || tables == nullptr) return;
    const std::int32_t count = UsableVariableCount(tables);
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
    char daysFromToday[kNumberSize];
    platform::FormatText(totalCount, kNumberSize, "%ld", static_cast<long>(run->totalLineCount));
    platform::FormatText(yearCount, kNumberSize, "%ld", static_cast<long>(run->yearLineCount));
    platform::FormatText(shortYear, kNumberSize, "%02ld", static_cast<long>(date.year % 100));
    platform::FormatText(longYear, kNumberSize, "%ld", static_cast<long>(date.year));
    platform::FormatText(shortMonth, kNumberSize, "%ld", static_cast<long>(date.month));
    platform::FormatText(longMonth, kNumberSize, "%02ld", static_cast<long>(date.month));
    platform::FormatText(shortDay, kNumberSize, "%ld", static_cast<long>(date.day));
    platform::FormatText(longDay, kNumberSize, "%02ld", static_cast<long>(date.day));
    platform::FormatText(daysFromToday, kNumberSize, "%ld",
                         static_cast<long>(DaysFromToday(run, &date)));
    if (firstYear != 0)
        platform::FormatText(yearsSince, kNumberSize, "%ld",
                             static_cast<long>(YearsSince(date.year, firstYear)));

    // A date outside the tables has no name; it fills in as nothing rather
    // than reading past them.
    const char* monthName = "";
    if (date.month >= 1 && date.month <= 12) monthName = tables->monthNames[date.month - 1];
    const char* weekdayName = "";
    const int weekday = DayOfWeek(&date);
    if (weekday >= 0 && weekday <= 6) weekdayName = tables->weekdayNames[weekday];

    const char* values[kSlotKinds] = {totalCount, yearCount,     shortYear,  longYear,
                                      yearsSince, daysFromToday, shortMonth, longMonth,
                                      monthName,  shortDay,      longDay,    weekdayName};
    for (const BuiltinStep& step : kBuiltinSteps) {
        if (step.slot == kYn && firstYear == 0) continue;  // no first year: left as written
        const char* replacement = step.slot >= 0         ? values[step.slot]
                                  : step.text != nullptr ? step.text
                                                         : title;
        ReplaceAll(text, step.pattern, replacement, size);
    }
    ReplaceTitleForms(text, size, title);
}

void ReplaceAll(char* text, const char* pattern, const char* replacement, std::uint32_t size) {
    if (text == nullptr || pattern == nullptr || replacement == nullptr || *pattern == '\0') return;
    const std::size_t patternLength = std::strlen(pattern);
    const std::size_t replacementLength = std::strlen(replacement);
    const auto limit = static_cast<std::size_t>(kLineLimit);

    char result[kTextSize];
    std::size_t resultLength = 0;  // at most 259
    const char* rest = text;
    for (const char* found = std::strstr(rest, pattern); found != nullptr;
         found = std::strstr(rest, pattern)) {
        const auto pieceLength = static_cast<std::size_t>(found - rest);
        // One occurrence that does not fit leaves all of them unreplaced.
        if (resultLength + pieceLength + replacementLength > limit) return;
        std::memcpy(result + resultLength, rest, pieceLength);
        std::memcpy(result + resultLength + pieceLength, replacement, replacementLength);
        resultLength += pieceLength + replacementLength;
        // Search on in the input, so a replacement is never searched again.
        rest = found + patternLength;
    }
    // The text behind the last occurrence is cut to what fits.
    const std::size_t tail = strnlen(rest, limit - resultLength);
    std::memcpy(result + resultLength, rest, tail);
    result[resultLength + tail] = '\0';
    CopyBounded(text, result, size);
}

}  // namespace tamlo
