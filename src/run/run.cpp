// run.cpp: the run sequence, from the command line to the last footer.
#include "run/run.h"

#include "entry_dates/entry_dates.h"
#include "cli/cli.h"
#include "datafile/datafile.h"
#include "platform/profile_reader.h"
#include "platform/platform.h"
#include "records/messages.h"
#include "run/walk.h"

namespace tamlo {
namespace {

// The three records, and the plan made from them, live for the whole run.
RunContext runContext;
TextTables textTables;
EntryTable entryTable;
WalkPlan walkPlan;

void WriteFrame(TemplateKind kind, WalkMode mode, RunContext* run, const TextTables* tables,
                const EntryTable* entries) {
    if (mode == WalkMode::kLiteral)
        WriteTemplateLine(kind, run, tables, entries);
    else
        WriteTemplateLineWith(&walkPlan, kind, run, tables);
}

int RunStages(int argc, char** argv, WalkMode mode, RunContext* run, TextTables* tables,
              EntryTable* entries) {
    if (!ParseCommandLine(argc, argv, run)) return 1;
    if (!ReadTextTables(run, tables)) return 2;
    if (!ReadAnniversaries(run, entries)) return 3;
    if (mode == WalkMode::kPlanned) PrepareWalk(&walkPlan, tables, entries);
    WriteFrame(TemplateKind::kH1, mode, run, tables, entries);
    while (run->yearCount > 0) {
        if (!ComputeEntryDates(run, tables, entries)) return 4;
        const bool walked = mode == WalkMode::kLiteral
                                ? WalkYear(run, tables, entries)
                                : WalkYearWith(&walkPlan, run, tables, entries);
        if (!walked) return 5;
        // A lost report stops the run at the end of the year it was noticed in.
        if (ReportTextLost(run)) {
            ReportCannotWriteFile(run, run->outputPath);
            return 5;
        }
        ++run->startYear;
        --run->yearCount;
    }
    WriteFrame(TemplateKind::kF1, mode, run, tables, entries);
    return 0;
}

// False when the report file's last writes or its close failed.
bool CloseReportFile(RunContext* run) {
    if (run == nullptr || run->reportOutput == platform::kInvalidHandle) return true;
    const bool closed = platform::CloseHandle(run->reportOutput);
    run->reportOutput = platform::kInvalidHandle;
    return closed;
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
    textTables = TextTables{};
    entryTable = EntryTable{};
    ForgetProfileFile();

    int status = RunStages(argc, argv, mode, &runContext, &textTables, &entryTable);
    const bool reportOnConsole = runContext.reportOutput == platform::kInvalidHandle;
    // Writes are buffered: the last of them may fail only now, at the close or
    // the flush, and a handle's buffer remembers every failure before.
    const bool closed = CloseReportFile(&runContext);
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

void CloseReportOutput(RunContext* run) {
    (void)CloseReportFile(run);
}

}  // namespace tamlo
