// run.cpp: the run sequence and the walk over the days of each year.
#include "run/run.h"

#include "cli/cli.h"
#include "datafile/datafile.h"
#include "text/text.h"

namespace tamlo {
namespace {

// The three records live for the whole run.
RunContext runContext;
TextTables textTables;
EntryTable entryTable;

int RunStages(int argc, char** argv, RunContext* run, TextTables* tables, EntryTable* entries) {
    if (!ParseCommandLine(argc, argv, run)) return 1;
    if (!ReadTextTables(run, tables)) return 2;
    if (!ReadAnniversaries(run, entries)) return 3;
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

const char* TemplateText(TemplateKind kind, const TextTables* tables) {
    switch (kind) {
        case TemplateKind::kH1: return tables->H1;
        case TemplateKind::kH2: return tables->H2;
        case TemplateKind::kF1: return tables->F1;
        case TemplateKind::kF2: return tables->F2;
    }
    return "";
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

bool FindNextEntryOnDate(std::int32_t* index, const RunContext* run, const TextTables* tables,
                         const EntryTable* entries) {
    if (index == nullptr || run == nullptr || tables == nullptr || entries == nullptr) return false;
    if (*index < 0 || *index >= entries->count) return false;
    while (CompareDates(&run->currentDate, &entries->dates[static_cast<std::size_t>(*index)]) != 0) {
        if (++*index >= entries->count) return false;
    }
    if (run->verbose) {
        TraceVerbose(run, "Date found for %s: Index = %ld; Title = %s",
                     FormatDate(&run->currentDate), static_cast<long>(*index),
                     entries->entries[static_cast<std::size_t>(*index)].name);
    }
    return true;
}

void WriteEntryLine(std::int32_t index, RunContext* run, const TextTables* tables,
                    const EntryTable* entries) {
    if (run == nullptr || tables == nullptr || entries == nullptr) return;
    if (index < 0 || index >= entries->count) return;
    const AnniversaryEntry& entry = entries->entries[static_cast<std::size_t>(index)];
    char line[kTextSize];
    CopyBounded(line, entry.text, sizeof line);
    SubstitutePlaceholders(line, sizeof line, run, tables, entry.name);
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

void CloseReportOutput(RunContext* run) {
    if (run == nullptr || run->reportOutput == platform::kInvalidHandle) return;
    if (!platform::CloseHandle(run->reportOutput)) SetReportTextLost(true);
    run->reportOutput = platform::kInvalidHandle;
}

}  // namespace tamlo
