// Micro-benchmarks: one line filled by the literal passes and from a prepared
// template, and one year walked by the daily table scan and by day buckets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "calendar/calendar.h"
#include "datafile/datafile.h"
#include "platform/platform.h"
#include "run/run.h"
#include "text/text.h"

namespace {

using namespace tamlo;

constexpr const char* kTemplate = "%dl%.%mm%.%yl% %w% %t% %Gift% %Call%\\n";

// Large records live in static storage, as in the program.
TextTables tables;
RunContext run;
EntryTable entries;
PreparedTemplate prepared;

template <std::size_t N>
void Set(char (&buffer)[N], const char* text) {
    CopyBounded(buffer, text, static_cast<std::uint32_t>(N));
}

void FillTables(std::int32_t variables) {
    std::memset(&tables, 0, sizeof tables);
    constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    constexpr const char* kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
    for (int m = 0; m < 12; ++m) Set(tables.monthNames[m], kMonths[m]);
    for (int w = 0; w < 7; ++w) Set(tables.weekdayNames[w], kWeekdays[w]);
    Set(tables.variables[0].name, "Gift");
    Set(tables.variables[0].value, "- buy a gift");
    Set(tables.variables[1].name, "Call");
    Set(tables.variables[1].value, "- call home");
    for (std::int32_t i = 2; i < variables; ++i) {
        char name[kNameSize];
        std::snprintf(name, sizeof name, "v%d", static_cast<int>(i));
        Set(tables.variables[static_cast<std::size_t>(i)].name, name);
        Set(tables.variables[static_cast<std::size_t>(i)].value, "a value");
    }
    tables.variableCount = variables;
    run.currentDate = {2024, 3, 29};
    run.totalLineCount = 123456;
    run.yearLineCount = 12;
}

void LiteralLine(benchmark::State& state) {
    FillTables(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        char line[kTextSize];
        CopyBounded(line, kTemplate, sizeof line);
        SubstitutePlaceholders(line, sizeof line, &run, &tables, "Good Friday");
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(LiteralLine)->Arg(2)->Arg(99);

void PreparedLine(benchmark::State& state) {
    FillTables(static_cast<std::int32_t>(state.range(0)));
    PrepareTemplate(&prepared, kTemplate, &tables, "Good Friday");
    for (auto _ : state) {
        char line[kTextSize];
        FillPreparedTemplate(&prepared, line, sizeof line, &run, &tables);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(PreparedLine)->Arg(2)->Arg(99);

void PrepareOnce(benchmark::State& state) {
    FillTables(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        PrepareTemplate(&prepared, kTemplate, &tables, "Good Friday");
        benchmark::DoNotOptimize(prepared.planned);
    }
}
BENCHMARK(PrepareOnce)->Arg(2)->Arg(99);

// A year of 40 entries with empty templates: the walk itself, not the lines.
void WalkOneYear(benchmark::State& state, bool literal) {
    FillTables(0);
    std::memset(&entries, 0, sizeof entries);
    entries.count = 40;
    for (std::int32_t i = 0; i < entries.count; ++i) {
        AnniversaryEntry& entry = entries.entries[static_cast<std::size_t>(i)];
        entry.kind = 'F';
        entry.month = static_cast<std::uint8_t>(1 + i % 12);
        entry.day = static_cast<std::uint8_t>(1 + (i * 7) % 28);
    }
    run.consoleOutput = platform::kInvalidHandle;
    run.reportOutput = platform::CreateFileA("/dev/null");
    run.startYear = 2024;
    if (!ComputeEntryDates(&run, &tables, &entries)) state.SkipWithError("no dates");
    UseLiteralPaths(literal);
    for (auto _ : state) benchmark::DoNotOptimize(WalkYear(&run, &tables, &entries));
    UseLiteralPaths(false);
    (void)platform::CloseHandle(run.reportOutput);
}
void WalkYearScanningEveryDay(benchmark::State& state) {
    WalkOneYear(state, true);
}
void WalkYearByDayBuckets(benchmark::State& state) {
    WalkOneYear(state, false);
}
BENCHMARK(WalkYearScanningEveryDay);
BENCHMARK(WalkYearByDayBuckets);

}  // namespace
