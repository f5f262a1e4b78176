// walk.cpp: the walk over the days of a year, and the lines it writes. The
// reference walk visits every day and fills every line literally; the planned
// walk visits only the days that hold entries and fills from the plan.
#include "run/walk.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "calendar/calendar.h"
#include "platform/platform.h"
#include "records/messages.h"
#include "run/run.h"
#include "templates/placeholders.h"
#include "templates/prepared.h"

namespace tamlo {
namespace {

const char* TemplateText(TemplateKind kind, const TextTables* tables) {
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

// One year's entries by day: each day's occurrences chained in table order.
// Occurrence i is entry i on its own date, kOccurrenceStride * (k + 1) + i
// entry i on movedInDates[i][k], a date its moves bring in from a
// neighbouring year.
constexpr std::int32_t kYearDays = 366;
constexpr std::int32_t kOccurrenceStride = 1024;
static_assert(std::has_single_bit(static_cast<unsigned>(kOccurrenceStride)) &&
              kEntrySlots <= kOccurrenceStride);
constexpr std::int32_t kOccurrenceSlots = kOccurrenceStride * (1 + kMovedInYears);
struct DayBuckets {
    std::uint64_t busyDays[(kYearDays + 63) / 64];
    std::int16_t firstOnDay[kYearDays];
    std::int16_t lastOnDay[kYearDays];
    std::int16_t nextOnDay[kOccurrenceSlots];
};
static_assert(kOccurrenceSlots <= INT16_MAX);

std::int32_t EntryOf(std::int32_t occurrence) {
    return occurrence & (kOccurrenceStride - 1);
}

const CalendarDate* DateOf(const EntryTable* entries, std::int32_t occurrence) {
    const auto slot = static_cast<std::size_t>(EntryOf(occurrence));
    const std::int32_t source = occurrence / kOccurrenceStride;  // 0: the entry's own year
    return source == 0 ? &entries->dates[slot]
                       : &entries->movedInDates[slot][static_cast<std::size_t>(source - 1)];
}

// What CompareDates would never call equal to a day of the facts' year is
// left out. Entries come in table order, so each goes last on its day.
void AddOwnDate(DayBuckets* buckets, const YearFacts* facts, const EntryTable* entries,
                std::int32_t entry) {
    std::int32_t day = 0;  // 0..365
    std::int32_t weekday = 0;
    if (!DayInYear(facts, &entries->dates[static_cast<std::size_t>(entry)], &day, &weekday)) return;
    std::uint64_t& word = buckets->busyDays[day / 64];
    const std::uint64_t bit = std::uint64_t{1} << (day % 64);
    if ((word & bit) == 0) {
        word |= bit;
        buckets->firstOnDay[day] = static_cast<std::int16_t>(entry);
    } else {
        buckets->nextOnDay[buckets->lastOnDay[day]] = static_cast<std::int16_t>(entry);
    }
    buckets->lastOnDay[day] = static_cast<std::int16_t>(entry);
    buckets->nextOnDay[entry] = -1;
}

// A moved-in date goes between the entries before and after its own on the
// day. An entry already there (two of its dates meet on one day) stays alone:
// an entry is listed once a day, as the literal search finds it once.
void AddMovedInDate(DayBuckets* buckets, const YearFacts* facts, const EntryTable* entries,
                    std::int32_t occurrence) {
    std::int32_t day = 0;
    std::int32_t weekday = 0;
    if (!DayInYear(facts, DateOf(entries, occurrence), &day, &weekday)) return;
    const auto slot = static_cast<std::int16_t>(occurrence);
    std::uint64_t& word = buckets->busyDays[day / 64];
    const std::uint64_t bit = std::uint64_t{1} << (day % 64);
    if ((word & bit) == 0) {
        word |= bit;
        buckets->firstOnDay[day] = slot;
        buckets->lastOnDay[day] = slot;
        buckets->nextOnDay[occurrence] = -1;
        return;
    }
    const std::int32_t entry = EntryOf(occurrence);
    std::int32_t before = -1;
    std::int32_t after = buckets->firstOnDay[day];
    for (; after >= 0 && EntryOf(after) < entry; after = buckets->nextOnDay[after]) before = after;
    if (after >= 0 && EntryOf(after) == entry) return;
    buckets->nextOnDay[occurrence] = static_cast<std::int16_t>(after);
    if (before < 0)
        buckets->firstOnDay[day] = slot;
    else
        buckets->nextOnDay[before] = slot;
    if (after < 0) buckets->lastOnDay[day] = slot;
}

// Puts each entry on the days of the facts' year it falls on, in table order;
// the moved-in dates only where some entry has moves.
void FillBuckets(DayBuckets* buckets, const YearFacts* facts, const EntryTable* entries,
                 bool anyMoves) {
    for (std::uint64_t& word : buckets->busyDays) word = 0;
    const std::int32_t count = UsableEntryCount(entries);
    for (std::int32_t i = 0; i < count; ++i) AddOwnDate(buckets, facts, entries, i);
    if (!anyMoves) return;
    for (std::int32_t i = 0; i < count; ++i) {
        if (!entries->entries[static_cast<std::size_t>(i)].hasMoves) continue;
        for (std::int32_t k = 0; k < kMovedInYears; ++k)
            AddMovedInDate(buckets, facts, entries, kOccurrenceStride * (k + 1) + i);
    }
}

// The line is filled straight into the report's buffer where there is one;
// the fill knows its length, so nothing passes over the line twice.
void WritePreparedLine(const PreparedTemplate* prepared, RunContext* run, const TextTables* tables,
                       const LineValues* values) {
    platform::OutputCursor cursor{};
    if (BeginReportOutput(run, &cursor)) {
        if (platform::MakeOutputRoom(&cursor, kPreparedFillRoom))
            cursor.next += FillPreparedLine(prepared, cursor.next, run, tables, values);
        platform::EndOutput(&cursor);
        return;
    }
    char line[kPreparedFillRoom];
    WriteReportBytes(run, line, FillPreparedLine(prepared, line, run, tables, values));
}

void TraceDateFound(const RunContext* run, const EntryTable* entries, std::int32_t index) {
    if (!run->verbose) return;
    TraceVerbose(run, "Date found for %s: Index = %ld; Title = %s", FormatDate(&run->currentDate),
                 static_cast<long>(index), entries->entries[static_cast<std::size_t>(index)].name);
}

// Whether the entry falls on the day: on its own date, or, with moves, on a
// date they bring in from a neighbouring year.
bool FallsOn(const CalendarDate* day, const EntryTable* entries, std::int32_t index) {
    const auto slot = static_cast<std::size_t>(index);
    if (CompareDates(day, &entries->dates[slot]) == 0) return true;
    if (!entries->entries[slot].hasMoves) return false;
    for (const CalendarDate& date : entries->movedInDates[slot])
        if (CompareDates(day, &date) == 0) return true;
    return false;
}

// Sets up the year's walk: counters, January 1, H2. False after a reported failure.
bool StartYear(RunContext* run) {
    run->yearLineCount = 0;
    run->currentDate = CalendarDate{static_cast<std::uint16_t>(run->startYear), 1, 1};
    if (run->startYear < kFirstYear || run->startYear > kLastYear ||
        !IsValidDate(&run->currentDate)) {
        ReportDateCalculationFailed(run);
        return false;
    }
    return true;
}

}  // namespace

void PrepareWalk(WalkPlan* plan, const TextTables* tables, const EntryTable* entries) {
    if (plan == nullptr || tables == nullptr || entries == nullptr) return;
    const std::int32_t count = UsableEntryCount(entries);
    static const char* texts[kEntrySlots];
    static const char* titles[kEntrySlots];
    static std::int32_t firstYears[kEntrySlots];
    for (std::int32_t i = 0; i < count; ++i) {
        texts[i] = entries->entries[static_cast<std::size_t>(i)].text;
        titles[i] = entries->entries[static_cast<std::size_t>(i)].name;
        firstYears[i] = entries->entries[static_cast<std::size_t>(i)].firstYear;
    }
    PrepareTemplates(plan->entries, texts, titles, count, tables, firstYears);
    plan->anyMoves = false;
    for (std::int32_t i = 0; i < count; ++i) {
        // Every line of a fixed entry has its month and day, of a variable one
        // its month and weekday; a moved line has others.
        const AnniversaryEntry& entry = entries->entries[static_cast<std::size_t>(i)];
        plan->anyMoves = plan->anyMoves || entry.hasMoves;
        if (entry.hasMoves) continue;
        if (entry.kind == 'F')
            FixDateParts(&plan->entries[i], tables, entry.month, entry.day, 7);
        else if (entry.kind == 'V')
            FixDateParts(&plan->entries[i], tables, entry.month, 0, entry.weekday);
    }
    const char* templateTexts[] = {tables->H1, tables->H2, tables->F1, tables->F2};
    const char* templateTitles[] = {"", "", "", ""};
    static_assert(static_cast<int>(TemplateKind::kH1) == 0 &&
                  static_cast<int>(TemplateKind::kF2) == 3);
    PrepareTemplates(plan->templates, templateTexts, templateTitles, 4, tables);
}

bool WalkYear(RunContext* run, const TextTables* tables, const EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return false;
    if (!StartYear(run)) return false;
    WriteTemplateLine(TemplateKind::kH2, run, tables, entries);
    for (;;) {
        for (std::int32_t index = 0; FindNextEntryOnDate(&index, run, tables, entries); ++index) {
            // Both counters rise first, so the line being written sees itself counted.
            ++run->yearLineCount;
            ++run->totalLineCount;
            WriteEntryLine(index, run, tables, entries);
        }
        if (IsLastDayOfYear(&run->currentDate)) {
            WriteTemplateLine(TemplateKind::kF2, run, tables, entries);
            return true;
        }
        if (!AddDays(1, &run->currentDate)) {
            ReportDateCalculationFailed(run);
            return false;
        }
    }
}

// From a valid January 1 every step up to December 31 succeeds, so skipping
// the empty days loses no failure.
bool WalkYearWith(const WalkPlan* plan, RunContext* run, const TextTables* tables,
                  const EntryTable* entries) {
    if (plan == nullptr || run == nullptr || tables == nullptr || entries == nullptr) return false;
    if (!StartYear(run)) return false;
    WriteTemplateLineWith(plan, TemplateKind::kH2, run, tables);
    const auto year = static_cast<std::uint16_t>(run->startYear);
    YearFacts facts{};
    if (!FindYearFacts(year, &facts)) return false;  // StartYear has checked the year
    DayBuckets buckets;
    FillBuckets(&buckets, &facts, entries, plan->anyMoves);
    // Without traces between them the year's lines go straight into the
    // report's buffer, through one cursor.
    LineValues values{};
    SetLineYear(&values, year);
    platform::OutputCursor cursor{};
    bool direct = !run->verbose && BeginReportOutput(run, &cursor);
    for (std::int32_t w = 0; w < static_cast<std::int32_t>(std::size(buckets.busyDays)); ++w) {
        for (std::uint64_t bits = buckets.busyDays[w]; bits != 0; bits &= bits - 1) {
            const std::int32_t day = w * 64 + std::countr_zero(bits);
            run->currentDate = *DateOf(entries, buckets.firstOnDay[day]);
            values.date = run->currentDate;
            values.weekday = WeekdayOfDay(&facts, day);
            for (std::int32_t occurrence = buckets.firstOnDay[day]; occurrence >= 0;
                 occurrence = buckets.nextOnDay[occurrence]) {
                const std::int32_t index = EntryOf(occurrence);
                TraceDateFound(run, entries, index);
                ++run->yearLineCount;
                ++run->totalLineCount;
                const PreparedTemplate* prepared = &plan->entries[index];
                if (direct && platform::MakeOutputRoom(&cursor, kPreparedFillRoom)) {
                    cursor.next += FillPreparedLine(prepared, cursor.next, run, tables, &values);
                    continue;
                }
                // Without the cursor (traces, or lost text) each line goes
                // alone; after lost text nothing more is written.
                if (direct) platform::EndOutput(&cursor);
                direct = false;
                WritePreparedLine(prepared, run, tables, &values);
            }
        }
    }
    if (direct) platform::EndOutput(&cursor);
    run->currentDate = CalendarDate{year, 12, 31};
    WriteTemplateLineWith(plan, TemplateKind::kF2, run, tables);
    return true;
}

bool FindNextEntryOnDate(std::int32_t* index, const RunContext* run, const TextTables* tables,
                         const EntryTable* entries) {
    if (index == nullptr || run == nullptr || tables == nullptr || entries == nullptr) return false;
    if (*index < 0 || *index >= entries->count) return false;
    while (!FallsOn(&run->currentDate, entries, *index)) {
        if (++*index >= entries->count) return false;
    }
    TraceDateFound(run, entries, *index);
    return true;
}

void WriteEntryLine(std::int32_t index, RunContext* run, const TextTables* tables,
                    const EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return;
    if (index < 0 || index >= entries->count) return;
    const AnniversaryEntry& entry = entries->entries[static_cast<std::size_t>(index)];
    char line[kTextSize];
    CopyBounded(line, entry.text, sizeof line);
    SubstitutePlaceholders(line, sizeof line, run, tables, entry.name, entry.firstYear);
    WriteReportText(run, line);
}

void WriteTemplateLine(TemplateKind kind, RunContext* run, const TextTables* tables,
                       const EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return;
    const char* text = TemplateText(kind, tables);
    if (platform::lstrlenA(text) == 0) return;
    char line[kTextSize];
    CopyBounded(line, text, sizeof line);
    SubstitutePlaceholders(line, sizeof line, run, tables, "");
    WriteReportText(run, line);
}

void WriteTemplateLineWith(const WalkPlan* plan, TemplateKind kind, RunContext* run,
                           const TextTables* tables) {
    if (plan == nullptr || run == nullptr || tables == nullptr) return;
    if (platform::lstrlenA(TemplateText(kind, tables)) == 0) return;
    // Headers and footers are few: their values are found for each.
    LineValues values{};
    FindLineValues(&run->currentDate, &values);
    WritePreparedLine(&plan->templates[static_cast<int>(kind)], run, tables, &values);
}

}  // namespace tamlo
