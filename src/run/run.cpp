// run.cpp: the run sequence and the walk over the days of each year.
#include "run/run.h"

#include <bit>
#include <cstdint>
#include <iterator>

#include "cli/cli.h"
#include "datafile/datafile.h"
#include "text/text.h"

namespace tamlo {
namespace {

// The three records live for the whole run.
RunContext runContext;
TextTables textTables;
EntryTable entryTable;

// Every template of the run made ready once, after the tables are read; used
// only for the run's own records, which stay unchanged from then on.
bool literalPaths = false;
bool walkPrepared = false;
PreparedTemplate preparedEntries[kEntrySlots];
PreparedTemplate preparedTemplates[4];  // by TemplateKind

// One year's entries by day: each day's entries chained in table order.
constexpr std::int32_t kYearDays = 366;
std::uint64_t busyDays[(kYearDays + 63) / 64];
std::int16_t firstOnDay[kYearDays];
std::int16_t lastOnDay[kYearDays];
std::int16_t nextOnDay[kEntrySlots];

const char* TemplateText(TemplateKind kind, const TextTables* tables) {
    switch (kind) {
        case TemplateKind::kH1: return tables->H1;
        case TemplateKind::kH2: return tables->H2;
        case TemplateKind::kF1: return tables->F1;
        case TemplateKind::kF2: return tables->F2;
    }
    return "";
}

bool UsesPrepared(const TextTables* tables, const EntryTable* entries) {
    return walkPrepared && tables == &textTables && entries == &entryTable;
}

void PrepareWalk(const TextTables* tables, const EntryTable* entries) {
    if (literalPaths) return;
    const std::int32_t count = entries->count < kEntrySlots ? entries->count : kEntrySlots;
    static const char* texts[kEntrySlots];
    static const char* titles[kEntrySlots];
    static std::int32_t firstYears[kEntrySlots];
    for (std::int32_t i = 0; i < count; ++i) {
        texts[i] = entries->entries[static_cast<std::size_t>(i)].text;
        titles[i] = entries->entries[static_cast<std::size_t>(i)].name;
        firstYears[i] = entries->entries[static_cast<std::size_t>(i)].firstYear;
    }
    PrepareTemplates(preparedEntries, texts, titles, count, tables, firstYears);
    for (std::int32_t i = 0; i < count; ++i) {
        // Every line of a fixed entry has its month and day, of a variable one
        // its month and weekday.
        const AnniversaryEntry& entry = entries->entries[static_cast<std::size_t>(i)];
        if (entry.kind == 'F')
            FixDateParts(&preparedEntries[i], tables, entry.month, entry.day, 7);
        else if (entry.kind == 'V')
            FixDateParts(&preparedEntries[i], tables, entry.month, 0, entry.weekday);
    }
    const char* templateTexts[] = {tables->H1, tables->H2, tables->F1, tables->F2};
    const char* templateTitles[] = {"", "", "", ""};
    static_assert(static_cast<int>(TemplateKind::kH1) == 0 &&
                  static_cast<int>(TemplateKind::kF2) == 3);
    PrepareTemplates(preparedTemplates, templateTexts, templateTitles, 4, tables);
    walkPrepared = true;
}

// The line is filled straight into the report's buffer where there is one;
// the fill knows its length, so nothing passes over the line twice.
void WritePreparedLine(const PreparedTemplate* prepared, RunContext* run,
                       const TextTables* tables) {
    platform::OutputCursor cursor{};
    if (BeginReportOutput(run, &cursor)) {
        if (MakeReportRoom(&cursor, kPreparedFillRoom))
            cursor.next += FillPreparedLine(prepared, cursor.next, run, tables);
        platform::EndOutput(&cursor);
        return;
    }
    char line[kPreparedFillRoom];
    WriteReportBytes(run, line, FillPreparedLine(prepared, line, run, tables));
}

void TraceDateFound(const RunContext* run, const EntryTable* entries, std::int32_t index) {
    if (!run->verbose) return;
    TraceVerbose(run, "Date found for %s: Index = %ld; Title = %s", FormatDate(&run->currentDate),
                 static_cast<long>(index), entries->entries[static_cast<std::size_t>(index)].name);
}

// The reference walk: every day of the year, the whole table scanned each day.
bool WalkEveryDay(RunContext* run, const TextTables* tables, const EntryTable* entries) {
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

// The same walk visiting only the days that hold entries: each entry is put
// on its day once, and a day's entries keep their table order. From a valid
// January 1 every step up to December 31 succeeds, so no failure is lost.
bool WalkBusyDays(RunContext* run, const TextTables* tables, const EntryTable* entries) {
    const auto year = static_cast<std::uint16_t>(run->startYear);
    std::int32_t count = entries->count < kEntrySlots ? entries->count : kEntrySlots;
    if (count < 0) count = 0;
    for (std::uint64_t& word : busyDays) word = 0;
    YearFacts facts{};
    if (!FindYearFacts(year, &facts)) return false;  // WalkYear has checked the year
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t day = 0;  // 0..365
        std::int32_t weekday = 0;
        // What CompareDates would never call equal to a day of this year.
        if (!DayInYear(&facts, &entries->dates[static_cast<std::size_t>(i)], &day, &weekday))
            continue;
        std::uint64_t& word = busyDays[day / 64];
        const std::uint64_t bit = std::uint64_t{1} << (day % 64);
        if ((word & bit) == 0) {
            word |= bit;
            firstOnDay[day] = static_cast<std::int16_t>(i);
        } else {
            nextOnDay[lastOnDay[day]] = static_cast<std::int16_t>(i);
        }
        lastOnDay[day] = static_cast<std::int16_t>(i);
        nextOnDay[i] = -1;
    }
    // Without traces between them the year's lines go straight into the
    // report's buffer, through one cursor.
    LineValues values{};
    SetLineYear(&values, year);
    platform::OutputCursor cursor{};
    bool direct = UsesPrepared(tables, entries) && !run->verbose && BeginReportOutput(run, &cursor);
    for (std::int32_t w = 0; w < static_cast<std::int32_t>(std::size(busyDays)); ++w) {
        for (std::uint64_t bits = busyDays[w]; bits != 0; bits &= bits - 1) {
            const std::int32_t day = w * 64 + std::countr_zero(bits);
            std::int32_t index = firstOnDay[day];
            run->currentDate = entries->dates[static_cast<std::size_t>(index)];
            values.date = run->currentDate;
            values.weekday = WeekdayOfDay(&facts, day);
            for (; index >= 0; index = nextOnDay[index]) {
                TraceDateFound(run, entries, index);
                ++run->yearLineCount;
                ++run->totalLineCount;
                const PreparedTemplate* prepared = &preparedEntries[index];
                if (direct && prepared->planned && MakeReportRoom(&cursor, kPreparedFillRoom)) {
                    cursor.next += FillPlannedLine(prepared, cursor.next, run, tables, &values);
                    continue;
                }
                // Any other line goes the common way, the cursor closed around
                // it; after lost text none opens again and nothing more is written.
                if (direct) platform::EndOutput(&cursor);
                WriteEntryLine(index, run, tables, entries);
                if (direct) direct = BeginReportOutput(run, &cursor);
            }
        }
    }
    if (direct) platform::EndOutput(&cursor);
    run->currentDate = CalendarDate{year, 12, 31};
    WriteTemplateLine(TemplateKind::kF2, run, tables, entries);
    return true;
}

int RunStages(int argc, char** argv, RunContext* run, TextTables* tables, EntryTable* entries) {
    walkPrepared = false;
    if (!ParseCommandLine(argc, argv, run)) return 1;
    if (!ReadTextTables(run, tables)) return 2;
    if (!ReadAnniversaries(run, entries)) return 3;
    PrepareWalk(tables, entries);
    WriteTemplateLine(TemplateKind::kH1, run, tables, entries);
    while (run->yearCount > 0) {
        if (!ComputeEntryDates(run, tables, entries)) return 4;
        if (!WalkYear(run, tables, entries)) return 5;
        // A lost report stops the run at the end of the year it was noticed in.
        if (ReportTextLost()) {
            ReportCannotWriteFile(run, run->outputPath);
            return 5;
        }
        ++run->startYear;
        --run->yearCount;
    }
    WriteTemplateLine(TemplateKind::kF1, run, tables, entries);
    return 0;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    // A second run in the same process (the tests) starts from zero as well.
    runContext = RunContext{};
    runContext.consoleOutput = platform::kInvalidHandle;
    runContext.reportOutput = platform::kInvalidHandle;
    textTables = TextTables{};
    entryTable = EntryTable{};

    SetReportTextLost(false);

    int status = RunStages(argc, argv, &runContext, &textTables, &entryTable);
    const bool reportOnConsole = runContext.reportOutput == platform::kInvalidHandle;
    // Writes are buffered: the last of them may fail only now, at the close or the flush.
    CloseReportOutput(&runContext);
    const bool console = runContext.consoleOutput != platform::kInvalidHandle;
    if (status == 0 && reportOnConsole && console &&
        !platform::FlushOutput(runContext.consoleOutput))
        SetReportTextLost(true);
    if (status == 0 && ReportTextLost()) {
        ReportCannotWriteFile(&runContext, runContext.outputPath);
        status = 5;
    }
    if (console) (void)platform::FlushOutput(runContext.consoleOutput);
    return status;
}

bool WalkYear(RunContext* run, const TextTables* tables, const EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return false;
    run->yearLineCount = 0;
    run->currentDate = CalendarDate{static_cast<std::uint16_t>(run->startYear), 1, 1};
    if (run->startYear < 1583 || run->startYear > 65535 || !IsValidDate(&run->currentDate)) {
        ReportDateCalculationFailed(run);
        return false;
    }
    WriteTemplateLine(TemplateKind::kH2, run, tables, entries);
    return literalPaths ? WalkEveryDay(run, tables, entries) : WalkBusyDays(run, tables, entries);
}

bool FindNextEntryOnDate(std::int32_t* index, const RunContext* run, const TextTables* tables,
                         const EntryTable* entries) {
    if (index == nullptr || run == nullptr || tables == nullptr || entries == nullptr) return false;
    if (*index < 0 || *index >= entries->count) return false;
    while (CompareDates(&run->currentDate, &entries->dates[static_cast<std::size_t>(*index)]) != 0) {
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
    if (UsesPrepared(tables, entries)) {
        WritePreparedLine(&preparedEntries[index], run, tables);
        return;
    }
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
    if (UsesPrepared(tables, entries)) {
        WritePreparedLine(&preparedTemplates[static_cast<int>(kind)], run, tables);
        return;
    }
    char line[kTextSize];
    CopyBounded(line, text, sizeof line);
    SubstitutePlaceholders(line, sizeof line, run, tables, "");
    WriteReportText(run, line);
}

void UseLiteralPaths(bool literal) { literalPaths = literal; }

void CloseReportOutput(RunContext* run) {
    if (run == nullptr || run->reportOutput == platform::kInvalidHandle) return;
    if (!platform::CloseHandle(run->reportOutput)) SetReportTextLost(true);
    run->reportOutput = platform::kInvalidHandle;
}

}  // namespace tamlo
