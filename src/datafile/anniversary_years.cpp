// anniversary_years.cpp: the "Anniversary Years" section, which lists an
// entry of "Anniversaries" only from a first year, up to a last one, or both.
#include <cstdint>

#include "calendar/calendar.h"
#include "datafile/datafile.h"
#include "platform/platform.h"
#include "platform/profile_reader.h"
#include "primitives/primitives.h"
#include "records/messages.h"
#include "records/records.h"

namespace tamlo {
namespace {

constexpr const char* kSection = "Anniversary Years";

// One year, read as every other number of the data file.
bool ParseYear(const char* text, std::uint16_t* year) {
    std::int32_t value = 0;
    if (!ParseInteger(text, &value, kFirstYear, kLastYear)) return false;
    *year = static_cast<std::uint16_t>(value);  // 1583..65535
    return true;
}

void TraceYears(const RunContext* run, std::int32_t index, const AnniversaryEntry* entry) {
    if (!run->verbose) return;
    const auto at = static_cast<long>(index);
    if (entry->lastYear == 0)
        TraceVerbose(run, "Entry %ld is listed from %ld: %s", at, long{entry->firstYear},
                     entry->name);
    else if (entry->firstYear == 0)
        TraceVerbose(run, "Entry %ld is listed up to %ld: %s", at, long{entry->lastYear},
                     entry->name);
    else
        TraceVerbose(run, "Entry %ld is listed from %ld to %ld: %s", at, long{entry->firstYear},
                     long{entry->lastYear}, entry->name);
}

}  // namespace

bool ParseAnniversaryYears(const char* value, std::uint16_t* firstYear, std::uint16_t* lastYear) {
    if (value == nullptr || firstYear == nullptr || lastYear == nullptr) return false;
    char work[kTextSize];
    CopyBounded(work, value, sizeof work);
    std::uint16_t first = 0;
    std::uint16_t last = 0;
    char* dots = FindText(work, "..");
    if (dots == nullptr) {
        if (!ParseYear(work, &first)) return false;
    } else {
        *dots = '\0';
        // Nothing before the ".." leaves the start open. Nothing after it is
        // no form of its own: FIRST alone already leaves the end open.
        if (*TrimBlanks(work) != '\0' && !ParseYear(work, &first)) return false;
        if (!ParseYear(dots + 2, &last)) return false;
    }
    *firstYear = first;
    *lastYear = last;
    return true;
}

bool ReadAnniversaryYears(RunContext* run, EntryTable* entries) {
    if (run == nullptr || entries == nullptr) return false;
    // The entries are read: their key list is done with, and the buffer free.
    char* list = KeyListBuffer();
    ReadProfileString(kSection, nullptr, "", list, kKeyListSize, run->dataFilePath);
    for (const char* key = list; *key != '\0'; key += platform::lstrlenA(key) + 1) {
        const std::int32_t found = FindEntryByName(entries, key);
        if (found < 0) {
            ReportYearsForUnknownAnniversary(run, key);
            return false;
        }
        // Every form sets a year: an entry with one was named by an earlier key
        // of the same name, whose value the reader gives this one too.
        AnniversaryEntry* entry = &entries->entries[static_cast<std::size_t>(found)];
        if (entry->firstYear != 0 || entry->lastYear != 0) continue;
        char value[kTextSize];
        ReadProfileString(kSection, key, "", value, sizeof value, run->dataFilePath);
        std::uint16_t firstYear = 0;
        std::uint16_t lastYear = 0;
        if (!ParseAnniversaryYears(value, &firstYear, &lastYear)) {
            ReportInvalidYears(run, key, value);
            return false;
        }
        if (firstYear != 0 && lastYear != 0 && firstYear > lastYear) {
            ReportYearsOutOfOrder(run, key, value);
            return false;
        }
        entry->firstYear = firstYear;
        entry->lastYear = lastYear;
        TraceYears(run, found, entry);
    }
    return true;
}

}  // namespace tamlo
