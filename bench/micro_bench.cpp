// Micro-benchmarks: one line filled by the literal passes and from a prepared
// template, one year walked by the daily table scan and by day buckets, the
// entry dates of a year, and whole runs of a small data file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "entry_dates/entry_dates.h"
#include "platform/platform.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"
#include "run/run.h"
#include "run/walk_literal.h"
#include "run/walk_plan.h"
#include "run/walk_planned.h"
#include "templates/placeholders.h"
#include "templates/prepared.h"

namespace {

using namespace tamlo;

// The doubled backslash puts a backslash and an n into the template as two characters, and the
// substitution turns them into the line break. %Gift% and %Call% are the names FillTables gives
// variables 0 and 1.
constexpr const char* kTemplate = "%dl%.%mm%.%yl% %w% %t% %Gift% %Call%\\n";

// Large records live in static storage, as in the program.
TextTables tables;
// Shared by all the benchmarks and never reset as a whole: FillTables sets only the date and the
// counters. A benchmark that depends on another field, such as startYear or reportOutput, has to
// set it itself.
RunContext run;
EntryTable entries;
PreparedTemplate prepared;
WalkPlan plan;

// N is deduced from the array, so the bound follows the field's own size; a plain pointer does not
// compile here.
template <std::size_t N>
void Set(char (&buffer)[N], const char* text) {
    CopyBounded(buffer, text, static_cast<std::uint32_t>(N));
}

// Slots 0 and 1 are written whatever the count; only variableCount says how many are in use.
// FillTables(0) therefore leaves a table that counts as having no variables. The caller keeps the
// count within the array.
void FillTables(std::int32_t variables) {
    // Clears the texts of the benchmark before: after a run with 99 variables, slots 2 to 98 still
    // hold v2 to v98.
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
    // Good Friday of 2024, so the date agrees with the title the line benchmarks pass.
    run.currentDate = {2024, 3, 29};
    run.totalLineCount = 123456;
    run.yearLineCount = 12;
}

void LiteralLine(benchmark::State& state) {
    FillTables(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        char line[kTextSize];
        // The substitution works in place, so each iteration needs a fresh copy; a second pass
        // over a filled line would find no placeholders to replace. The copy is part of the
        // measured time.
        CopyBounded(line, kTemplate, sizeof line);
        SubstitutePlaceholders(line, sizeof line, &run, &tables, "Good Friday", 0);
        benchmark::DoNotOptimize(line);
    }
}
// Both sizes use the same template, so the difference is the cost of 97 variables that no line
// mentions.
BENCHMARK(LiteralLine)->Arg(2)->Arg(99);

void PreparedLine(benchmark::State& state) {
    FillTables(static_cast<std::int32_t>(state.range(0)));
    // Prepared outside the loop, so that only the fill is timed; PrepareOnce times this step. The
    // tables must be filled first, and FindLineValues needs the date that FillTables sets.
    PrepareTemplate(&prepared, kTemplate, &tables, "Good Friday", 0);
    LineValues values{};
    FindLineValues(&run.currentDate, &values);
    for (auto _ : state) {
        // The fill is promised kPreparedFillRoom bytes, not just the length of a finished line.
        char room[kPreparedFillRoom];
        benchmark::DoNotOptimize(FillPreparedLine(&prepared, room, &run, &tables, &values));
        benchmark::DoNotOptimize(room);
    }
}
BENCHMARK(PreparedLine)->Arg(2)->Arg(99);

void PrepareOnce(benchmark::State& state) {
    FillTables(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        PrepareTemplate(&prepared, kTemplate, &tables, "Good Friday", 0);
        benchmark::DoNotOptimize(prepared.planned);
    }
}
BENCHMARK(PrepareOnce)->Arg(2)->Arg(99);

// A year of 40 entries with empty templates: the walk itself, not the lines.
void WalkOneYear(benchmark::State& state, bool literal) {
    FillTables(0);
    // Leaves the texts empty and the moves at zero; the loop sets just the kind and the date.
    std::memset(&entries, 0, sizeof entries);
    entries.count = 40;
    for (std::int32_t i = 0; i < entries.count; ++i) {
        AnniversaryEntry& entry = entries.entries[static_cast<std::size_t>(i)];
        entry.kind = 'F';
        // The day is 1, 8, 15 or 22, so it exists in February too. Both formulas repeat after 12
        // entries: 0, 12, 24 and 36 all fall on January 1, and entries 1 and 13 on February 8. The
        // 40 entries thus share 12 dates.
        entry.month = static_cast<std::uint8_t>(1 + i % 12);
        entry.day = static_cast<std::uint8_t>(1 + (i * 7) % 28);
    }
    run.consoleOutput = platform::kInvalidHandle;
    run.reportOutput = platform::CreateFileA("/dev/null");
    run.startYear = 2024;
    // Comes after the entry fields are written, and startYear must be set before the dates are
    // computed for it.
    DeriveEntryFacts(&entries);
    // No return is needed: after SkipWithError the loop below runs zero times, and the report
    // handle is still closed.
    if (!ComputeEntryDates(&run, &tables, &entries)) state.SkipWithError("no dates");
    PrepareWalk(&plan, &tables, &entries);
    for (auto _ : state) {
        benchmark::DoNotOptimize(literal ? WalkYear(&run, &tables, &entries)
                                         : WalkYearWith(&plan, &run, &tables, &entries));
    }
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

// A year's mixed entries: fixed, n-th weekday and Easter feasts; with moves,
// each moved on two weekdays, observed-day style.
void MixedEntries(bool moved) {
    FillTables(0);
    std::memset(&entries, 0, sizeof entries);
    entries.count = 40;
    for (std::int32_t i = 0; i < entries.count; ++i) {
        AnniversaryEntry& entry = entries.entries[static_cast<std::size_t>(i)];
        // Every entry gets all the fields, and its kind decides which count. Entry 4 is a V in
        // month 5 with ordinal L and weekday 4: the last Thursday of May.
        entry.kind = "FVE"[i % 3];
        entry.month = static_cast<std::uint8_t>(1 + i % 12);
        entry.day = static_cast<std::uint8_t>(1 + (i * 7) % 28);
        entry.ordinal = "1234L"[i % 5];
        entry.weekday = static_cast<std::uint8_t>(i % 7);
        // The E entries get -50 to 130 days, which stays inside Easter's own year: January 31 at
        // the earliest, early September at the latest.
        entry.offset = i * 5 - 60;
        if (!moved) continue;
        // Counted from Sunday as 0: Saturday goes back a day and Sunday goes on one. January 1,
        // 2022 was a Saturday, so entry 0 moves into 2021.
        entry.moves[6] = -1;
        entry.moves[0] = 1;
        entry.movesOnly = i % 2 == 0;
        entry.hasMoves = true;
    }
    DeriveEntryFacts(&entries);
    run.verbose = false;
}

void EntryDatesOfAYear(benchmark::State& state) {
    MixedEntries(false);
    // Another year each time, from the first supported one to the last and round again, so that no
    // single calendar layout decides the result.
    std::int32_t year = 1583;
    for (auto _ : state) {
        run.startYear = year;
        benchmark::DoNotOptimize(ComputeEntryDates(&run, &tables, &entries));
        year = year == 65535 ? 1583 : year + 1;
    }
}
BENCHMARK(EntryDatesOfAYear);

// The same moved: the moves of its own year and those brought in from the
// years around it.
void EntryDatesOfAYearWithMoves(benchmark::State& state) {
    MixedEntries(true);
    // One year in from both ends, so the years before and after are still within 1583 to 65535.
    std::int32_t year = 1584;
    for (auto _ : state) {
        run.startYear = year;
        benchmark::DoNotOptimize(ComputeEntryDates(&run, &tables, &entries));
        year = year == 65534 ? 1584 : year + 1;
    }
}
BENCHMARK(EntryDatesOfAYearWithMoves);

// Whole runs of a small data file into /dev/null: every stage, per year.
void WholeRunPerYear(benchmark::State& state) {
    char folder[] = "/tmp/tamlo-bench-XXXXXX";
    // mkdtemp writes the final name over the X's, which is why folder is a writable array.
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no folder");
        return;
    }
    const std::string path = std::string(folder) + "/data.ini";
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fputs(
            "[Anniversaries]\r\n"
            "New Year=F: 1 : Jan ;%dl%.%mm%.%yl% %w% %t%\\n\r\n"
            "Birthday=F: 3 : Mar ;%dl%.%mm%.%yl% %w% %t% %Gift% %Call%\\n\r\n"
            "Mothers Day=V: 2 : Sun : May ;%dl%.%mm%.%yl% %w% %t%\\n\r\n"
            "Last Friday=V: L : Fri : Nov ;%dl%.%mm%.%yl% %w% %t%\\n\r\n"
            "Good Friday=E: -2 ;%dl%.%mm%.%yl% %w% %t% (Easter %ml%)\\n\r\n"
            "Pentecost=E: 49 ;%dl%.%mm%.%yl% %w% %t% (%cy%)\\n\r\n"
            "[Headers and Footers]\r\nH2=%yl%\\n\r\n"
            "[Variables]\r\nGift=- buy a gift\r\nCall=- call home\r\n",
            file);
        // Flushes the buffered text to disk before the first run reads it.
        std::fclose(file);
    }
    const std::int64_t years = state.range(0);
    std::string arguments[] = {"tamlo", "/f" + path, "/s2000", "/c" + std::to_string(years),
                               "/o/dev/null"};
    // These pointers lead into the strings above, which must stay alive and unchanged in size
    // while the runs use them.
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(),
                    arguments[3].data(), arguments[4].data()};
    for (auto _ : state) benchmark::DoNotOptimize(RunProgram(5, argv));
    // Counts years as items, so the rates for 1 and 1000 years can be compared directly.
    state.SetItemsProcessed(state.iterations() * years);
    // The file goes first, because rmdir removes only an empty folder.
    std::remove(path.c_str());
    ::rmdir(folder);
}
BENCHMARK(WholeRunPerYear)->Arg(1)->Arg(1000);

}  // namespace
