// datafile.h: the stages that read the data file through the ProfileReader
// into the EntryTable and the TextTables. Each reports its own failures.
#pragma once
#include <cstddef>
#include <cstdint>

#include "records/context.h"
#include "records/records.h"

namespace tamlo {

inline constexpr std::size_t kKeyListSize = 65535;  // a section's key list

// The one key-list buffer (kKeyListSize bytes) that the readers of
// "Variables", "Anniversaries" and "Anniversary Moves" share, one after the
// other.
[[nodiscard]] char* KeyListBuffer();

// Reads "Anniversaries" into the table. The years and the moves of its
// entries are stages of their own, read after it in this order.
[[nodiscard]] bool ReadAnniversaries(RunContext* run, EntryTable* entries);
// Parses one value and stores it as the next entry.
[[nodiscard]] bool ParseAnniversaryEntry(const char* name, const char* value, RunContext* run,
                                         EntryTable* entries);
// The entry whose name is name, matched as keys match (letter case ignored),
// or -1. Names are unique: ReadAnniversaries refuses a repeated one.
[[nodiscard]] std::int32_t FindEntryByName(const EntryTable* entries, const char* name);
// Reads "Anniversary Years" into the years of the entries it names, once all
// entries are read. Without the section nothing changes. A key repeated (in
// any letter case) is passed over: the reader gives it the value of its first
// occurrence, which already counts.
[[nodiscard]] bool ReadAnniversaryYears(RunContext* run, EntryTable* entries);
// "FIRST", "FIRST..LAST" or "..LAST", years 1583..65535 with blanks around
// each number and the ".."; an end not given is stored as 0. Whether FIRST
// comes before LAST is the caller's to judge. Stores nothing on failure.
[[nodiscard]] bool ParseAnniversaryYears(const char* value, std::uint16_t* firstYear,
                                         std::uint16_t* lastYear);
// Several periods, separated by commas or blanks, each in one of the forms
// above, as a list: a ".." with blanks around it still joins its years. At
// most kMaxPeriods; false, and nothing stored, for a list that is not one.
// Their order is the caller's to judge.
struct YearPeriod {
    std::uint16_t first;  // 0: not given
    std::uint16_t last;
};
inline constexpr std::int32_t kMaxPeriods = kMaxGapsPerEntry + 1;
[[nodiscard]] bool ParseYearPeriods(const char* value, YearPeriod* periods, std::int32_t* count);
// Reads "Anniversary Moves" into the entries already read: each key names
// entries, its value the days their date moves on given weekdays; read after
// the years. A table without the section keeps no moves.
[[nodiscard]] bool ReadAnniversaryMoves(RunContext* run, EntryTable* entries);
// Reads "Anniversary Dates" into the entries already read, once their years
// are: each key names an entry, its value the dates ("YYYY-MM-DD") that are
// its lines in their years and the years ("-YYYY") in which it has none.
[[nodiscard]] bool ReadAnniversaryDates(RunContext* run, EntryTable* entries);
// One word of such a value: a date, or a year as {year, 0, 0}; false, and
// nothing stored, for any other word or a date outside the calendar.
[[nodiscard]] bool ParseGivenDate(const char* word, CalendarDate* date);
// Reads "Include" of the data file and of each file it brings, depth first
// in the order of the keys, into the run's data files. A name is taken beside
// the file that names it, else in the data folder: the program's own folder
// (the build tree, the Windows folder), then share/tamlo beside its bin. A
// file reached twice, not through itself, is read once. False after a
// reported failure: a file that cannot be read, a cycle, more than
// kMaxIncludeDepth levels or kMaxDataFiles files.
[[nodiscard]] bool ReadIncludes(RunContext* run);
// A key looked up file by file: the first file that holds it gives its value
// (an empty one too); none gives defaultText.
void ReadFirstValue(const RunContext* run, const char* section, const char* key,
                    const char* defaultText, char* buffer, std::uint32_t capacity);
// Warns on standard error of each section whose name is not one the
// program reads but within two letters of one (letter case aside), naming
// both. Changes nothing else of the run.
void WarnAboutSectionNames(const RunContext* run);
// After "No anniversary entries found": says on standard error why, when
// the data file cannot be read at all or looks like UTF-16 without its mark.
void ExplainMissingEntries(const RunContext* run);
// Reads the month and weekday names, the templates and the variables.
[[nodiscard]] bool ReadTextTables(RunContext* run, TextTables* tables);

}  // namespace tamlo
