// records.h: the entries and the tables read from the data file. Both are
// filled once, before the first year, and then stay unchanged for the run.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "primitives/primitives.h"

namespace tamlo {

inline constexpr std::int32_t kEntrySlots = 1000;    // announced by the help text
inline constexpr std::int32_t kMaxEntries = 999;     // accepted
inline constexpr std::int32_t kVariableSlots = 100;  // announced by the help text
inline constexpr std::int32_t kMaxVariables = 99;    // accepted
inline constexpr std::int32_t kMaxMove = 366;        // days a date may be moved
// A move crosses at most two year ends, so a year's lines can come from the
// two years before it and the two after: movedInDates by source year
// startYear - 2, - 1, + 1, + 2.
inline constexpr std::int32_t kMovedInYears = 4;
// An entry of another calendar falls up to twice in a Gregorian year: its
// dates of a year are dates and secondDates, and a neighbouring year k can
// move two in, into movedInDates k and kMovedInYears + k.
inline constexpr std::int32_t kOwnDates = 2;
inline constexpr std::int32_t kMovedInDates = kMovedInYears * kOwnDates;

// One parsed key of "Anniversaries". Only the parameters of its kind count.
struct AnniversaryEntry {
    char name[kNameSize];  // the key; the entry's title ("%t%")
    // 'E' eastern, 'F' fixed, 'V' variable; of other calendars 'O' Orthodox
    // eastern, 'J' Julian, 'H' Hebrew, 'I' Islamic, 'C' Chinese and 'T' the
    // day a solar term begins; 'D' dated year by year.
    char kind;
    char text[kTextSize];  // the template: everything after the ';', untrimmed
    std::int32_t offset;   // E, O: days after Easter Sunday
    std::uint8_t month;    // F, V, J, I, C: 1..12; H: 1..13
    // F, J: 1..31; H, I: 1..30 (not checked against the month); C: 1..30, or
    // kLastDayOfMonth (0) for the month's last day; T: the term, 1..24.
    std::uint8_t day;
    char ordinal;             // V: '1'..'4' or 'L'
    std::uint8_t weekday;     // V: 0 = Sunday .. 6 = Saturday
    bool leapMonth;           // C: the leap month that follows month
    std::uint16_t firstYear;  // "Anniversary Years": listed from this year on; 0: no start
    std::uint16_t lastYear;   // listed up to this year; 0: no end
    // Between its first and last year, the years of several periods leave
    // gaps: yearGaps gapsAt .. gapsAt + gapCount - 1 of the table.
    std::uint16_t gapsAt;
    std::uint16_t gapCount;
    // From "Anniversary Dates": givenDates givenAt .. givenAt + givenCount - 1
    // of the table, in date order; a year named without a date is {year, 0, 0}.
    std::uint16_t givenAt;
    std::uint16_t givenCount;
    // From "Anniversary Moves": the days added to a date of the entry's own
    // year that falls on a weekday, -kMaxMove..kMaxMove. The flag, read for
    // every entry every year, stands next to the parameters.
    bool hasMoves;   // some weekday has a move
    bool movesOnly;  // a date on a weekday without a move gives no line
    // A moved date goes on past the days that hold lines of the entries
    // placed before it: those without "skip", then those with it in order.
    bool movesSkip;
    std::int16_t moves[7];    // by weekday, 0 = Sunday; 0: no move
    std::uint8_t sourceFile;  // the file of the run that holds its key (0: the data file)
};

// Whether the entry's dates are those of another calendar, or given year by
// year: dates of a year it may fall on twice, or not at all.
[[nodiscard]] inline bool IsOtherKind(char kind) {
    return kind == 'O' || kind == 'J' || kind == 'H' || kind == 'I' || kind == 'C' || kind == 'T' ||
           kind == 'D';
}

// Whether the entry is listed in year (1583..65535): within its years, an end
// not given open. No year is before 0, and a last year of 0, moved down by one
// as the year is, wraps to the last there is.
[[nodiscard]] inline bool IsWithinEntryYears(const AnniversaryEntry* entry, std::uint16_t year) {
    return year >= entry->firstYear &&
           static_cast<std::uint16_t>(year - 1) <= static_cast<std::uint16_t>(entry->lastYear - 1);
}

// Years between two periods of an entry's years, in which it is not listed.
struct YearGap {
    std::uint16_t first;
    std::uint16_t last;
};
// A period takes a year and a separator at least, so a value of 259
// characters leaves at most 51 gaps.
inline constexpr std::int32_t kMaxGapsPerEntry = 51;
inline constexpr std::int32_t kYearGapSlots = kMaxEntries * kMaxGapsPerEntry;

// A date or "-YYYY" takes 5 characters and a separator at least.
inline constexpr std::int32_t kMaxGivenPerEntry = 52;
inline constexpr std::int32_t kGivenDateSlots = kMaxEntries * kMaxGivenPerEntry;

// Source years of movedInDates, by their distance from the current year.
inline constexpr std::int32_t kMovedInOffsets[kMovedInYears] = {-2, -1, 1, 2};

// What the stages of each year need to know of the entries as a whole,
// derived in one place (DeriveEntryFacts) once the entries, their years and
// their moves are read, and unchanged after.
struct EntryFacts {
    // Entries with years; 0 promises that none has any, so the dates of a
    // year need not look.
    std::int32_t limitedCount;
    // Entries with "skip" among their moves; 0 promises that none has.
    std::int32_t skipCount;
    // Entries with moves, their indexes in table order in movedEntries.
    std::int32_t movedCount;
    std::array<std::int16_t, kEntrySlots> movedEntries;
    // Entries that can have a second date in a year (CanFallTwice), their
    // indexes in table order in otherEntries.
    std::int32_t otherCount;
    std::array<std::int16_t, kEntrySlots> otherEntries;
    // Entries with dates of "Anniversary Dates"; 0 promises that none has any.
    std::int32_t givenCount;
    // By entry: the neighbouring years whose date of the entry a move can
    // bring into any current year, bit k for kMovedInOffsets[k]; 0 without moves.
    std::array<std::uint8_t, kEntrySlots> reach;
};

struct EntryTable {
    std::int32_t count;                                 // 0..kMaxEntries
    std::array<AnniversaryEntry, kEntrySlots> entries;  // data-file order
    // Each entry's date of the current year, after its move: it may lie in
    // another year, and is {0, 0, 0} for an "only" entry that did not move.
    std::array<CalendarDate, kEntrySlots> dates;
    // Derived from the entries, their years and moves once all are read.
    EntryFacts facts;
    // Dates of neighbouring years that an entry's moves bring into the
    // current year, {0, 0, 0} for none; only an entry with moves has them.
    std::array<std::array<CalendarDate, kMovedInDates>, kEntrySlots> movedInDates;
    // The dates of every entry's "Anniversary Dates", in the order the
    // entries got them.
    std::int32_t givenDateCount;
    std::array<CalendarDate, kGivenDateSlots> givenDates;
    // The gaps of every entry's years, in the order the entries got them.
    std::int32_t yearGapCount;
    std::array<YearGap, kYearGapSlots> yearGaps;
    // The second date of the current year of an entry of another calendar
    // or with given dates, after its move; {0, 0, 0} for none, and always for
    // E, F and V by their rules. Each date keeps its place: the first may be
    // {0, 0, 0} while the second is not.
    std::array<CalendarDate, kEntrySlots> secondDates;
};

// Whether the entry's dates of some year may be two: one of another
// calendar, or one with dates given year by year.
[[nodiscard]] inline bool CanFallTwice(const AnniversaryEntry* entry) {
    return IsOtherKind(entry->kind) || entry->givenCount != 0;
}

// Whether the entry is listed in year: within its years and in none of
// their gaps. Never null.
[[nodiscard]] inline bool IsListedInYear(const EntryTable* entries, const AnniversaryEntry* entry,
                                         std::uint16_t year) {
    if (!IsWithinEntryYears(entry, year)) return false;
    for (std::uint32_t k = 0; k < entry->gapCount; ++k) {
        const YearGap& gap = entries->yearGaps[std::size_t{entry->gapsAt} + k];
        if (year >= gap.first && year <= gap.last) return false;
    }
    return true;
}

// Whether "Anniversary Dates" gives the entry's dates of year: then they
// are exactly those given, from givenDates[*first] on, *count of them (0 for
// a year named without a date). Never null.
[[nodiscard]] inline bool FindGivenYear(const EntryTable* entries, const AnniversaryEntry* entry,
                                        std::uint16_t year, std::int32_t* first,
                                        std::int32_t* count) {
    std::int32_t at = entry->givenAt;
    const std::int32_t end = at + entry->givenCount;
    while (at < end && entries->givenDates[static_cast<std::size_t>(at)].year < year) ++at;
    *first = at;
    bool named = false;
    *count = 0;
    for (; at < end && entries->givenDates[static_cast<std::size_t>(at)].year == year; ++at) {
        named = true;
        if (entries->givenDates[static_cast<std::size_t>(at)].month != 0)
            ++*count;
        else
            ++*first;  // "-YYYY" sorts first in its year and is no date
    }
    return named;
}

struct Variable {
    char name[kNameSize];
    char value[kTextSize];  // never empty
};

struct TextTables {
    char monthNames[12][kNameSize];                  // month m at index m - 1
    char weekdayNames[7][kNameSize];                 // 0 = Sunday
    char H1[kTextSize];                              // before the first year
    char H2[kTextSize];                              // at the start of every year
    char F1[kTextSize];                              // after the last year
    char F2[kTextSize];                              // at the end of every year
    std::int32_t variableCount;                      // 0..kMaxVariables
    std::array<Variable, kVariableSlots> variables;  // data-file order
};

// The four templates that frame the run (H1, F1) and each year (H2, F2).
enum class TemplateKind { kH1, kH2, kF1, kF2 };

[[nodiscard]] inline const char* TemplateText(TemplateKind kind, const TextTables* tables) {
    switch (kind) {
        case TemplateKind::kH1:
            return tables->H1;
        case TemplateKind::kH2:
            return tables->H2;
        case TemplateKind::kF1:
            return tables->F1;
        case TemplateKind::kF2:
            return tables->F2;
    }
    return "";
}

// The entries and variables a table can hold, whatever its count claims:
// 0..kEntrySlots and 0..kVariableSlots. Never null.
[[nodiscard]] inline std::int32_t UsableEntryCount(const EntryTable* entries) {
    const std::int32_t count = entries->count;
    return count < 0 ? 0 : count > kEntrySlots ? kEntrySlots : count;
}
[[nodiscard]] inline std::int32_t UsableVariableCount(const TextTables* tables) {
    const std::int32_t count = tables->variableCount;
    return count < 0 ? 0 : count > kVariableSlots ? kVariableSlots : count;
}

}  // namespace tamlo
