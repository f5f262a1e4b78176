// run.cpp: the run sequence, from the command line to the last footer.
#include "run/run.h"

#include "cli/cli.h"
#include "datafile/datafile.h"
#include "entry_dates/entry_dates.h"
#include "platform/platform.h"
#include "platform/profile_reader.h"
#include "records/messages.h"
#include "run/run_testing.h"
#include "run/walk_literal.h"
#include "run/walk_plan.h"
#include "run/walk_planned.h"

namespace tamlo {
namespace {

// The three records, and the plan made from them, live for the whole run.
RunContext runContext;
TextTables textTables;
EntryTable entryTable;
WalkPlan walkPlan;

void WriteFrame(TemplateKind kind, WalkMode mode, const WalkPlan* plan, RunContext* run,
                const TextTables* tables, const EntryTable* entries) {
    if (mode == WalkMode::kLiteral)
        WriteTemplateLine(kind, run, tables, entries);
    else
        WriteTemplateLineWith(plan, kind, run, tables);
}

[[nodiscard]] bool WalkOneYear(WalkMode mode, const WalkPlan* plan, RunContext* run,
                               const TextTables* tables, const EntryTable* entries) {
    return mode == WalkMode::kLiteral ? WalkYear(run, tables, entries)
                                      : WalkYearWith(plan, run, tables, entries);
}

int RunStages(int argc, char** argv, WalkMode mode, WalkPlan* plan, RunContext* run,
              TextTables* tables, EntryTable* entries) {
    if (!ParseCommandLine(argc, argv, run)) return 1;
    if (!ReadIncludes(run)) return 2;
    WarnAboutSectionNames(run);
    if (!ReadTextTables(run, tables)) return 2;
    if (!ReadAnniversaries(run, entries)) return 3;
    if (!ReadAnniversaryYears(run, entries)) return 3;
    if (!ReadAnniversaryMoves(run, entries)) return 3;
    if (!ReadAnniversaryDates(run, entries)) return 3;
    DeriveEntryFacts(entries);
    if (mode == WalkMode::kPlanned) PrepareWalk(plan, tables, entries);
    WriteFrame(TemplateKind::kH1, mode, plan, run, tables, entries);
    while (run->yearCount > 0) {
        // A report lost in an earlier year stopped the run at that year's end.
        if (!ComputeEntryDates(run, tables, entries)) return ReportTextLost(run) ? 5 : 4;
        if (!WalkOneYear(mode, plan, run, tables, entries)) return 5;
        // A lost report stops the run at the end of the year it was noticed in.
        if (ReportTextLost(run)) {
            ReportCannotWriteFile(run, run->outputPath);
            return 5;
        }
        ++run->startYear;
        --run->yearCount;
    }
    WriteFrame(TemplateKind::kF1, mode, plan, run, tables, entries);
    return 0;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    return RunProgramWith(argc, argv, WalkMode::kPlanned);
}

int RunProgramWith(int argc, char** argv, WalkMode mode) {
    // A second run in the same process (the tests) starts from zero as well.
    runContext = RunContext{};
    runContext.consoleOutput = platform::kInvalidHandle;
    runContext.reportOutput = platform::kInvalidHandle;
    runContext.errorOutput = platform::kInvalidHandle;
    textTables = TextTables{};
    entryTable = EntryTable{};
    ForgetProfileFile();

    int status = RunStages(argc, argv, mode, &walkPlan, &runContext, &textTables, &entryTable);
    const bool reportOnConsole = runContext.reportOutput == platform::kInvalidHandle;
    // Writes are buffered: the last of them may fail only now, at the close or
    // the flush, and a handle's buffer remembers every failure before. Only a
    // run that succeeded replaces the old report.
    const bool closed = status == 0 ? CloseReportOutput(&runContext) : true;
    AbandonReportOutput(&runContext);
    const bool console = runContext.consoleOutput != platform::kInvalidHandle;
    const bool lost =
        reportOnConsole ? console && !platform::FlushOutput(runContext.consoleOutput) : !closed;
    if (status == 0 && lost) {
        ReportCannotWriteFile(&runContext, runContext.outputPath);
        status = 5;
    }
    if (console) (void)platform::FlushOutput(runContext.consoleOutput);
    return status;
}

}  // namespace tamlo
