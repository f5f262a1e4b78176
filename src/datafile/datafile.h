// datafile.h: the data file. The ProfileReader answers every question about
// the INI file; the anniversary entries, the month and weekday names, the
// header and footer templates and the variables are read from it into the
// EntryTable and the TextTables, which then stay unchanged for the run.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"

namespace tamlo {

struct RunContext;

inline constexpr std::size_t kNameSize = 40;         // names: at most 39 characters
inline constexpr std::size_t kTextSize = 260;        // values, templates, lines
inline constexpr std::size_t kKeyListSize = 65535;   // a section's key list
inline constexpr std::int32_t kEntrySlots = 1000;    // announced by the help text
inline constexpr std::int32_t kMaxEntries = 999;     // accepted
inline constexpr std::int32_t kVariableSlots = 100;  // announced by the help text
inline constexpr std::int32_t kMaxVariables = 99;    // accepted

// One parsed key of "Anniversaries". Only the parameters of its kind count.
struct AnniversaryEntry {
    char name[kNameSize];  // the key; the entry's title ("%t%")
    char kind;             // 'E' eastern, 'F' fixed, 'V' variable
    char text[kTextSize];  // the template: everything after the ';', untrimmed
    std::int32_t offset;   // E: days after Easter Sunday
    std::uint8_t month;    // F, V: 1..12
    std::uint8_t day;      // F: 1..31 (not checked against the month)
    char ordinal;          // V: '1'..'4' or 'L'
    std::uint8_t weekday;  // V: 0 = Sunday .. 6 = Saturday
    std::uint16_t firstYear;  // "Anniversary Years": listed from this year on; 0: no start
    std::uint16_t lastYear;   // listed up to this year; 0: no end
};

// Whether the entry is listed in year (1583..65535): within its years, an end
// not given open. No year is before 0, and a last year of 0, moved down by one
// as the year is, wraps to the last there is.
[[nodiscard]] inline bool IsWithinEntryYears(const AnniversaryEntry* entry, std::uint16_t year) {
    return year >= entry->firstYear && static_cast<std::uint16_t>(year - 1) <=
                                           static_cast<std::uint16_t>(entry->lastYear - 1);
}

struct EntryTable {
    std::int32_t count;  // 0..kMaxEntries
    std::array<AnniversaryEntry, kEntrySlots> entries;  // data-file order
    std::array<CalendarDate, kEntrySlots> dates;  // each entry's date in the current year
    // Entries with years; 0 promises that none has any, so the dates of a
    // year need not look.
    std::int32_t limitedCount;
};

struct Variable {
    char name[kNameSize];
    char value[kTextSize];  // never empty
};

struct TextTables {
    char monthNames[12][kNameSize];   // month m at index m - 1
    char weekdayNames[7][kNameSize];  // 0 = Sunday
    char H1[kTextSize];               // before the first year
    char H2[kTextSize];               // at the start of every year
    char F1[kTextSize];               // after the last year
    char F2[kTextSize];               // at the end of every year
    std::int32_t variableCount;       // 0..kMaxVariables
    std::array<Variable, kVariableSlots> variables;  // data-file order
};

// The ProfileReader, with the semantics of GetPrivateProfileStringA. With a
// key: the key's value, or defaultText when the file, section or key does not
// exist. Without one (nullptr): the section's key names in file order, each
// NUL-ended, then one more NUL. The result always ends inside the buffer.
// Returns the number of characters stored (not counting the final NUL). A key
// list that does not fit keeps the names that fit whole and cuts the next so
// that it and two NULs end the buffer; it then returns capacity - 2. With a
// null section: the names of the sections, as a list of the same form.
std::uint32_t ReadProfileString(const char* section, const char* key, const char* defaultText,
                                char* buffer, std::uint32_t capacity, const char* path);

// The one key-list buffer (kKeyListSize bytes) that the readers of
// "Variables" and "Anniversaries" share, one after the other.
[[nodiscard]] char* KeyListBuffer();

// Reads "Anniversaries" into the table; reports its own failures.
[[nodiscard]] bool ReadAnniversaries(RunContext* run, EntryTable* entries);
// Parses one value and stores it as the next entry; reports its own failure.
[[nodiscard]] bool ParseAnniversaryEntry(const char* name, const char* value, RunContext* run,
                                         EntryTable* entries);
// Reads "Anniversary Years" into the years of the entries it names, once all
// entries are read; reports its own failures. Without the section nothing
// changes. A key repeated (in any letter case) is passed over: the reader
// gives it the value of its first occurrence, which already counts.
[[nodiscard]] bool ReadAnniversaryYears(RunContext* run, EntryTable* entries);
// "FIRST", "FIRST..LAST" or "..LAST", years 1583..65535 with blanks around
// each number and the ".."; an end not given is stored as 0. Whether FIRST
// comes before LAST is the caller's to judge. Stores nothing on failure.
[[nodiscard]] bool ParseAnniversaryYears(const char* value, std::uint16_t* firstYear,
                                         std::uint16_t* lastYear);
// Reads the month and weekday names, the templates and the variables.
[[nodiscard]] bool ReadTextTables(RunContext* run, TextTables* tables);

}  // namespace tamlo
