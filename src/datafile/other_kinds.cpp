// other_kinds.cpp: the values of the entries of other calendars, the
// Orthodox Easter and the dates given year by year.
#include <cstdint>

#include "calendar/calendar.h"
#include "calendar/chinese.h"
#include "datafile/entry_fields.h"
#include "primitives/primitives.h"
#include "records/messages.h"

namespace tamlo {
namespace {

// The month of a Hebrew or Islamic date by its number: their names have no
// spelling the data files agree on.
bool ParseMonthNumber(char* field, AnniversaryEntry* entry, const RunContext* run) {
    TrimBlanks(field);
    std::int32_t number = 0;
    if (!ParseInteger(field, &number, 1, entry->kind == 'H' ? 13 : 12)) {
        ReportInvalidParameter(run, 3, entry->name, field);
        return false;
    }
    entry->month = static_cast<std::uint8_t>(number);
    return true;
}

bool ParseMonthDay(char* rest, AnniversaryEntry* entry, const RunContext* run, char** text) {
    char* monthField = CutAt(rest, ':', 2, run, entry->name);
    if (monthField == nullptr) return false;
    TrimBlanks(rest);
    std::int32_t day = 0;
    if (!ParseInteger(rest, &day, 1, 30)) {
        ReportInvalidParameter(run, 2, entry->name, rest);
        return false;
    }
    entry->day = static_cast<std::uint8_t>(day);
    char* next = CutAt(monthField, ';', 1, run, entry->name);
    if (next == nullptr || !ParseMonthNumber(monthField, entry, run)) return false;
    *text = next;
    return true;
}

// "C: day : month ;text": day 1..30 or L, month 1..12 with a '+' after it
// for the leap month. Whether a year has that day is for the year to say.
bool ParseChinese(char* rest, AnniversaryEntry* entry, const RunContext* run, char** text) {
    char* monthField = CutAt(rest, ':', 2, run, entry->name);
    if (monthField == nullptr) return false;
    TrimBlanks(rest);
    std::int32_t day = 0;
    if (rest[0] == 'L' && rest[1] == '\0') {
        entry->day = kLastDayOfMonth;
    } else if (ParseInteger(rest, &day, 1, 30)) {
        entry->day = static_cast<std::uint8_t>(day);
    } else {
        ReportInvalidParameter(run, 2, entry->name, rest);
        return false;
    }
    char* next = CutAt(monthField, ';', 1, run, entry->name);
    if (next == nullptr) return false;
    TrimBlanks(monthField);
    // Digits alone, with one '+' at the end for the leap month: ParseInteger
    // would take blanks and a sign as well.
    std::int32_t month = 0;
    std::size_t end = 0;
    while (IsDigit(monthField[end])) ++end;
    const bool leap = monthField[end] == '+' && monthField[end + 1] == '\0';
    const char kept = monthField[end];
    monthField[end] = '\0';
    const bool ok = end > 0 && (leap || kept == '\0') && ParseInteger(monthField, &month, 1, 12);
    monthField[end] = kept;
    if (!ok) {
        ReportInvalidParameter(run, 3, entry->name, monthField);
        return false;
    }
    entry->month = static_cast<std::uint8_t>(month);
    entry->leapMonth = leap;
    *text = next;
    return true;
}

// "T: n ;text": the solar term 1 (Start of Spring) .. 24 (Major Cold).
bool ParseSolarTerm(char* rest, AnniversaryEntry* entry, const RunContext* run, char** text) {
    char* next = CutAt(rest, ';', 1, run, entry->name);
    if (next == nullptr) return false;
    TrimBlanks(rest);
    std::int32_t term = 0;
    if (!ParseInteger(rest, &term, 1, kSolarTermCount)) {
        ReportInvalidParameter(run, 2, entry->name, rest);
        return false;
    }
    entry->day = static_cast<std::uint8_t>(term);
    *text = next;
    return true;
}

// "D: ;text": nothing may stand between the ':' and the ';'.
bool ParseDated(char* rest, AnniversaryEntry* entry, const RunContext* run, char** text) {
    char* next = CutAt(rest, ';', 1, run, entry->name);
    if (next == nullptr) return false;
    if (*TrimBlanks(rest) != '\0') {
        ReportInvalidParameter(run, 2, entry->name, rest);
        return false;
    }
    *text = next;
    return true;
}

}  // namespace

bool IsDatedWithoutColon(char* work, char** text) {
    char* at = work;
    while (IsBlank(*at)) ++at;
    if (*at != 'D') return false;
    ++at;
    while (IsBlank(*at)) ++at;
    if (*at != ';') return false;
    *text = at + 1;
    return true;
}

bool ParseOtherKind(char* rest, AnniversaryEntry* entry, const RunContext* run, char** text) {
    switch (entry->kind) {
        case 'D':
            return ParseDated(rest, entry, run, text);
        case 'C':
            return ParseChinese(rest, entry, run, text);
        case 'T':
            return ParseSolarTerm(rest, entry, run, text);
        default:
            return ParseMonthDay(rest, entry, run, text);
    }
}

void TraceOtherKind(const RunContext* run, std::int32_t index, const AnniversaryEntry* entry) {
    const auto at = static_cast<long>(index);
    switch (entry->kind) {
        case 'O':
            TraceVerbose(run, "Entry %ld is orthodox eastern (Offset = %ld): %s", at,
                         static_cast<long>(entry->offset), entry->name);
            break;
        case 'J':
            TraceVerbose(run, "Entry %ld is julian (Date = %ld %s): %s", at, long{entry->day},
                         MonthAbbreviation(entry->month), entry->name);
            break;
        case 'H':
            TraceVerbose(run, "Entry %ld is hebrew (Date = %ld. %ld.): %s", at, long{entry->day},
                         long{entry->month}, entry->name);
            break;
        case 'I':
            TraceVerbose(run, "Entry %ld is islamic (Date = %ld. %ld.): %s", at, long{entry->day},
                         long{entry->month}, entry->name);
            break;
        case 'C':
            if (entry->day == kLastDayOfMonth)
                TraceVerbose(run, "Entry %ld is chinese (Date = L. %ld%s.): %s", at,
                             long{entry->month}, entry->leapMonth ? "+" : "", entry->name);
            else
                TraceVerbose(run, "Entry %ld is chinese (Date = %ld. %ld%s.): %s", at,
                             long{entry->day}, long{entry->month}, entry->leapMonth ? "+" : "",
                             entry->name);
            break;
        case 'T':
            TraceVerbose(run, "Entry %ld is a solar term (Term = %ld): %s", at, long{entry->day},
                         entry->name);
            break;
        default:
            TraceVerbose(run, "Entry %ld is dated: %s", at, entry->name);
            break;
    }
}

}  // namespace tamlo
