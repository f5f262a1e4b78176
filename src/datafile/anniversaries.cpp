// anniversaries.cpp: the "Anniversaries" section and the grammar of its values.
#include "datafile/datafile.h"
#include "datafile/entry_fields.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "calendar/calendar.h"
#include "platform/profile_reader.h"
#include "primitives/primitives.h"
#include "records/messages.h"
#include "records/records.h"

namespace tamlo {
namespace {

char keyList[kKeyListSize];

// The names of the stored entries, hashed, so that a repeated key is found
// without comparing every pair (half a million of them for 999 entries).
// Open addressing, never half full, so a probe always meets a free slot.
constexpr std::size_t kNameSlots = 2048;
static_assert(kNameSlots >= 2 * static_cast<std::size_t>(kMaxEntries) + 1);
static_assert(kMaxEntries < INT16_MAX);
std::int16_t nameSlots[kNameSlots];  // entry index + 1; 0 is a free slot

// FNV-1a over the name's ASCII letters folded to lower case. Bytes above 0x7F
// stay out: the system's lstrcmpiA on Windows may take two of them as the same
// letter in another case, and names it calls equal must share a probe.
std::size_t HashName(const char* name) {
    std::uint32_t hash = 2166136261u;
    for (; *name != '\0'; ++name) {
        auto byte = static_cast<unsigned char>(*name);
        if (byte >= 0x80) continue;
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte - 'A' + 'a');
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

// The stored entry whose name equals name without regard to letter case, as
// the variables compare theirs, or nullptr; slot is then where name goes.
const AnniversaryEntry* FindEntryNamed(const EntryTable* entries, const char* name,
                                       std::size_t* slot) {
    std::size_t at = HashName(name) & (kNameSlots - 1);
    for (; nameSlots[at] != 0; at = (at + 1) & (kNameSlots - 1)) {
        const AnniversaryEntry* stored =
            &entries->entries[static_cast<std::size_t>(nameSlots[at] - 1)];
        if (platform::lstrcmpiA(name, stored->name) == 0) return stored;
    }
    *slot = at;
    return nullptr;
}

bool ParseEastern(char* rest, AnniversaryEntry* entry, const RunContext* run, char** text) {
    char* next = CutAt(rest, ';', 1, run, entry->name);
    if (next == nullptr) return false;
    TrimBlanks(rest);
    std::int32_t offset = 0;
    if (!ParseInteger(rest, &offset, INT32_MIN, INT32_MAX)) {
        ReportInvalidParameter(run, 2, entry->name, rest);
        return false;
    }
    entry->offset = offset;
    *text = next;
    return true;
}

bool ParseMonthField(char* field, int number, AnniversaryEntry* entry, const RunContext* run) {
    TrimBlanks(field);
    std::uint8_t month = 0;
    if (!ParseMonthAbbreviation(field, &month)) {
        ReportInvalidParameter(run, number, entry->name, field);
        return false;
    }
    entry->month = month;
    return true;
}

bool ParseFixed(char* rest, AnniversaryEntry* entry, const RunContext* run, char** text) {
    char* monthField = CutAt(rest, ':', 2, run, entry->name);
    if (monthField == nullptr) return false;
    TrimBlanks(rest);
    std::int32_t day = 0;
    if (!ParseInteger(rest, &day, 1, 31)) {
        ReportInvalidParameter(run, 2, entry->name, rest);
        return false;
    }
    entry->day = static_cast<std::uint8_t>(day);
    char* next = CutAt(monthField, ';', 1, run, entry->name);
    if (next == nullptr || !ParseMonthField(monthField, 3, entry, run)) return false;
    *text = next;
    return true;
}

bool ParseVariable(char* rest, AnniversaryEntry* entry, const RunContext* run, char** text) {
    char* weekdayField = CutAt(rest, ':', 2, run, entry->name);
    if (weekdayField == nullptr) return false;
    TrimBlanks(rest);
    const bool ordinalOk = rest[0] != '\0' && rest[1] == '\0' &&
                           ((rest[0] >= '1' && rest[0] <= '4') || rest[0] == 'L');
    if (!ordinalOk) {
        ReportInvalidParameter(run, 2, entry->name, rest);
        return false;
    }
    entry->ordinal = rest[0];
    char* monthField = CutAt(weekdayField, ':', 3, run, entry->name);
    if (monthField == nullptr) return false;
    TrimBlanks(weekdayField);
    std::uint8_t weekday = 0;
    if (!ParseWeekdayAbbreviation(weekdayField, &weekday)) {
        ReportInvalidParameter(run, 3, entry->name, weekdayField);
        return false;
    }
    entry->weekday = weekday;
    char* next = CutAt(monthField, ';', 1, run, entry->name);
    if (next == nullptr || !ParseMonthField(monthField, 4, entry, run)) return false;
    *text = next;
    return true;
}

void TraceEntry(const RunContext* run, std::int32_t index, const AnniversaryEntry* entry) {
    if (!run->verbose) return;
    switch (entry->kind) {
        case 'E':
            TraceVerbose(run, "Entry %ld is eastern (Offset = %ld): %s", static_cast<long>(index),
                         static_cast<long>(entry->offset), entry->name);
            break;
        case 'F':
            TraceVerbose(run, "Entry %ld is fixed (Date = %ld %s): %s", static_cast<long>(index),
                         static_cast<long>(entry->day), MonthAbbreviation(entry->month),
                         entry->name);
            break;
        case 'V':
            TraceVerbose(run, "Entry %ld is variable (%c. %s %s): %s", static_cast<long>(index),
                         entry->ordinal, WeekdayAbbreviation(entry->weekday),
                         MonthAbbreviation(entry->month), entry->name);
            break;
        default:
            TraceOtherKind(run, index, entry);
            break;
    }
}

}  // namespace

char* CutAt(char* field, char separator, int number, const RunContext* run, const char* name) {
    char* end = FindChar(field, separator);
    if (end == nullptr) {
        ReportMissingSeparator(run, number, name, separator);
        return nullptr;
    }
    *end = '\0';
    return end + 1;
}

std::int32_t FindEntryByName(const EntryTable* entries, const char* name) {
    if (entries == nullptr || name == nullptr) return -1;
    const std::int32_t count = UsableEntryCount(entries);
    for (std::int32_t i = 0; i < count; ++i)
        if (platform::lstrcmpiA(entries->entries[static_cast<std::size_t>(i)].name, name) == 0)
            return i;
    return -1;
}

char* KeyListBuffer() {
    return keyList;
}

namespace {

// The entries of one of the run's files, after those of the files before it.
bool ReadAnniversariesOf(RunContext* run, std::int32_t file, EntryTable* entries) {
    const char* path = DataFilePath(run, file);
    char* list = KeyListBuffer();
    ReadProfileString("Anniversaries", nullptr, "", list, kKeyListSize, path);
    for (const char* name = list; *name != '\0'; name += platform::lstrlenA(name) + 1) {
        if (platform::lstrlenA(name) > static_cast<std::int32_t>(kNameSize - 1)) {
            ReportEntryTooLongOrEmpty(run, name);
            return false;
        }
        char value[kTextSize];
        ReadProfileString("Anniversaries", name, "", value, sizeof value, path);
        if (value[0] == '\0') {
            ReportEntryTooLongOrEmpty(run, name);
            return false;
        }
        // Every lookup of a repeated key finds the first key's value, so its
        // own line would be lost. It is a fault of the key, like its length,
        // and is reported before the entry is parsed (and before the limit).
        // Across files each key has its line, but a name means one entry.
        std::size_t slot = 0;
        if (const AnniversaryEntry* earlier = FindEntryNamed(entries, name, &slot)) {
            if (earlier->sourceFile == file)
                ReportDuplicateAnniversary(run, name, earlier->name);
            else
                ReportDuplicateAnniversaryInFiles(run, name, path, earlier->name,
                                                  DataFilePath(run, earlier->sourceFile));
            return false;
        }
        if (!ParseAnniversaryEntry(name, value, run, entries)) return false;
        entries->entries[static_cast<std::size_t>(entries->count - 1)].sourceFile =
            static_cast<std::uint8_t>(file);
        nameSlots[slot] = static_cast<std::int16_t>(entries->count);
    }
    return true;
}

}  // namespace

bool ReadAnniversaries(RunContext* run, EntryTable* entries) {
    if (run == nullptr || entries == nullptr) return false;
    entries->count = 0;
    entries->yearGapCount = 0;
    std::fill(std::begin(nameSlots), std::end(nameSlots), std::int16_t{0});
    const std::int32_t files = DataFileCount(run);
    for (std::int32_t file = 0; file < files; ++file)
        if (!ReadAnniversariesOf(run, file, entries)) return false;
    if (entries->count == 0) {
        ReportNoAnniversaries(run);
        ExplainMissingEntries(run);
        return false;
    }
    TraceVerbose(run, "Anniversary entry count: %ld", static_cast<long>(entries->count));
    return true;
}

bool ParseAnniversaryEntry(const char* name, const char* value, RunContext* run,
                           EntryTable* entries) {
    if (name == nullptr || value == nullptr || run == nullptr || entries == nullptr) return false;
    if (entries->count >= kMaxEntries) {
        ReportTooManyAnniversaries(run);
        return false;
    }
    char work[kTextSize];
    CopyBounded(work, value, sizeof work);
    AnniversaryEntry* entry = &entries->entries[static_cast<std::size_t>(entries->count)];
    CopyBounded(entry->name, name, sizeof entry->name);
    // Every year and no moves, until "Anniversary Years" and "Anniversary
    // Moves" say otherwise.
    entry->firstYear = 0;
    entry->lastYear = 0;
    entry->gapsAt = 0;
    entry->gapCount = 0;
    entry->givenAt = 0;
    entry->givenCount = 0;
    entry->leapMonth = false;
    entry->hasMoves = false;
    entry->movesOnly = false;
    for (std::int16_t& days : entry->moves) days = 0;

    char* text = nullptr;
    if (IsDatedWithoutColon(work, &text)) {
        entry->kind = 'D';
    } else {
        char* rest = CutAt(work, ':', 1, run, entry->name);
        if (rest == nullptr) return false;
        TrimBlanks(work);
        const bool kindOk =
            work[0] != '\0' && work[1] == '\0' &&
            (work[0] == 'E' || work[0] == 'F' || work[0] == 'V' || IsOtherKind(work[0]));
        if (!kindOk) {
            ReportInvalidParameter(run, 1, entry->name, work);
            return false;
        }
        entry->kind = work[0];
        // An Orthodox offset reads as an eastern one, a Julian date as a fixed one.
        const bool parsed =
            entry->kind == 'E' || entry->kind == 'O'   ? ParseEastern(rest, entry, run, &text)
            : entry->kind == 'F' || entry->kind == 'J' ? ParseFixed(rest, entry, run, &text)
            : entry->kind == 'V'                       ? ParseVariable(rest, entry, run, &text)
                                                       : ParseOtherKind(rest, entry, run, &text);
        if (!parsed) return false;
    }
    CopyBounded(entry->text, text, sizeof entry->text);
    ++entries->count;
    TraceEntry(run, entries->count - 1, entry);
    return true;
}

}  // namespace tamlo
