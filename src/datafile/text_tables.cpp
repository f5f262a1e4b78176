// text_tables.cpp: month and weekday names, the header and footer templates
// and the user variables.
#include "datafile/datafile.h"

#include "calendar/calendar.h"
#include "platform/profile_reader.h"
#include "primitives/primitives.h"
#include "records/messages.h"
#include "records/records.h"

namespace tamlo {
namespace {

constexpr const char kNamesSection[] = "Months and Weekdays";
constexpr const char kTemplatesSection[] = "Headers and Footers";
constexpr const char kVariablesSection[] = "Variables";

// A key that is absent keeps its abbreviation; only one that stands with an
// empty value leaves the name empty.
bool ReadNames(RunContext* run, TextTables* tables) {
    for (std::uint8_t month = 1; month <= 12; ++month) {
        const char* key = MonthAbbreviation(month);
        char* name = tables->monthNames[month - 1];
        ReadFirstValue(run, kNamesSection, key, key, name, kNameSize);
        if (name[0] == '\0') {
            ReportMissingMonthName(run, month);
            return false;
        }
        TraceVerbose(run, "Monthname for %s: %s", key, name);
    }
    for (std::uint8_t weekday = 0; weekday <= 6; ++weekday) {
        const char* key = WeekdayAbbreviation(weekday);
        char* name = tables->weekdayNames[weekday];
        ReadFirstValue(run, kNamesSection, key, key, name, kNameSize);
        if (name[0] == '\0') {
            ReportMissingWeekdayName(run, weekday);
            return false;
        }
        TraceVerbose(run, "Weekdayname for %s: %s", key, name);
    }
    return true;
}

void ReadTemplates(const RunContext* run, TextTables* tables) {
    ReadFirstValue(run, kTemplatesSection, "H1", "", tables->H1, kTextSize);
    ReadFirstValue(run, kTemplatesSection, "H2", "", tables->H2, kTextSize);
    ReadFirstValue(run, kTemplatesSection, "F1", "", tables->F1, kTextSize);
    ReadFirstValue(run, kTemplatesSection, "F2", "", tables->F2, kTextSize);
    TraceVerbose(run, "Header 1: %s", tables->H1);
    TraceVerbose(run, "Header 2: %s", tables->H2);
    TraceVerbose(run, "Footer 1: %s", tables->F1);
    TraceVerbose(run, "Footer 2: %s", tables->F2);
}

// Whether one of the first count variables, those of earlier files, has the name.
bool IsStored(const TextTables* tables, std::int32_t count, const char* name) {
    for (std::int32_t i = 0; i < count; ++i)
        if (platform::lstrcmpiA(name, tables->variables[static_cast<std::size_t>(i)].name) == 0)
            return true;
    return false;
}

// The variables of one of the run's files; within it the rules of one file.
bool ReadVariablesOf(RunContext* run, std::int32_t file, TextTables* tables) {
    const char* path = DataFilePath(run, file);
    const std::int32_t earlier = tables->variableCount;
    char* list = KeyListBuffer();
    ReadProfileString(kVariablesSection, nullptr, "", list, kKeyListSize, path);
    for (const char* name = list; *name != '\0'; name += platform::lstrlenA(name) + 1) {
        // An earlier file holds the key: that one counts, this one is passed over.
        if (IsStored(tables, earlier, name)) continue;
        if (tables->variableCount >= kMaxVariables) {
            ReportTooManyVariables(run);
            return false;
        }
        if (platform::lstrlenA(name) > static_cast<std::int32_t>(kNameSize - 1)) {
            ReportEntryTooLongOrEmpty(run, name);
            return false;
        }
        char value[kTextSize];
        ReadProfileString(kVariablesSection, name, "", value, sizeof value, path);
        if (value[0] == '\0') {
            ReportEntryTooLongOrEmpty(run, name);
            return false;
        }
        for (std::int32_t i = 0; i < tables->variableCount; ++i) {
            const Variable& stored = tables->variables[static_cast<std::size_t>(i)];
            if (platform::lstrcmpiA(name, stored.name) == 0) {
                ReportDuplicateVariable(run, name, stored.name);
                return false;
            }
        }
        Variable& variable = tables->variables[static_cast<std::size_t>(tables->variableCount)];
        CopyBounded(variable.name, name, sizeof variable.name);
        CopyBounded(variable.value, value, sizeof variable.value);
        ++tables->variableCount;
        TraceVerbose(run, "Variable entry %ld: '%s' = %s",
                     static_cast<long>(tables->variableCount - 1), variable.name, variable.value);
    }
    return true;
}

bool ReadVariables(RunContext* run, TextTables* tables) {
    const std::int32_t files = DataFileCount(run);
    for (std::int32_t file = 0; file < files; ++file)
        if (!ReadVariablesOf(run, file, tables)) return false;
    TraceVerbose(run, "Variable entry count: %ld", static_cast<long>(tables->variableCount));
    return true;
}

}  // namespace

bool ReadTextTables(RunContext* run, TextTables* tables) {
    if (run == nullptr || tables == nullptr) return false;
    tables->variableCount = 0;
    if (!ReadNames(run, tables)) return false;
    ReadTemplates(run, tables);
    return ReadVariables(run, tables);
}

}  // namespace tamlo
