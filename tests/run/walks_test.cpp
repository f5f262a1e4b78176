// The planned walk against the reference walk on entries of every kind,
// moved and not: the plan fixes the date parts of the entries whose lines
// all keep their month and day or weekday, and whatever it fixes, both walks
// write the same bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "entry_dates/entry_dates.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"
#include "run/walk_literal.h"
#include "run/walk_plan.h"
#include "run/walk_planned.h"
#include "support/capture.h"

namespace tamlo {
namespace {

using testing::ConsoleCapture;

// Large records live in static storage, as in the program.
TextTables tables;
EntryTable entries;
WalkPlan plan;

template <std::size_t N>
void Set(char (&buffer)[N], const char* text) {
    CopyBounded(buffer, text, static_cast<std::uint32_t>(N));
}

TEST(Walks, PlannedWritesWhatTheReferenceWritesWhetherOrNotItFixesDateParts) {
    tables = TextTables{};
    entries = EntryTable{};
    for (int m = 0; m < 12; ++m) Set(tables.monthNames[m], testing::kMonthNames[m]);
    for (int w = 0; w < 7; ++w) Set(tables.weekdayNames[w], testing::kWeekdayNames[w]);
    Set(tables.H2, "%yl%:\\n");
    Set(tables.F2, "(%cy% in %yl%)\\n");
    struct Case {
        char kind;
        bool moved;
        std::uint8_t fixedMonth;  // what the plan fixes: only lines that keep their date
    } const cases[] = {{'F', false, 7}, {'V', false, 7}, {'E', false, 0},
                       {'F', true, 0},  {'V', true, 0},  {'E', true, 0}};
    for (const Case& c : cases) {
        AnniversaryEntry& entry = entries.entries[static_cast<std::size_t>(entries.count++)];
        Set(entry.name, c.moved ? "moved" : "kept");
        Set(entry.text, "%w% %dl%.%mm%. %t% %cy%\\n");
        entry.kind = c.kind;
        entry.month = 7;
        entry.day = 4;
        entry.ordinal = '1';
        entry.offset = 1;  // Easter Monday
        if (!c.moved) continue;
        // Saturday back, Sunday and Monday on: every kind moves in some year.
        entry.moves[6] = -1;
        entry.moves[0] = 1;
        entry.moves[1] = 1;
        entry.hasMoves = true;
    }
    DeriveEntryFacts(&entries);
    PrepareWalk(&plan, &tables, &entries);
    for (std::int32_t i = 0; i < entries.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(plan.entries[i].planned);
        EXPECT_EQ(plan.entries[i].fixedMonth, cases[i].fixedMonth);
    }
    RunContext run{};
    run.reportOutput = platform::kInvalidHandle;  // the report goes to the console
    int movedLines = 0;
    for (std::int32_t year = 2019; year <= 2026; ++year) {
        SCOPED_TRACE(year);
        run.startYear = year;
        std::string written[2];
        for (int planned = 0; planned < 2; ++planned) {
            ConsoleCapture console(&run);
            ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
            ASSERT_TRUE(planned ? WalkYearWith(&plan, &run, &tables, &entries)
                                : WalkYear(&run, &tables, &entries));
            written[planned] = console.Text();
        }
        EXPECT_EQ(written[1], written[0]);
        EXPECT_NE(written[0].find("(6 in "), std::string::npos);
        // A moved line never stays on the weekend; one moved back lands on a Friday.
        std::size_t start = 0;
        for (std::size_t end; (end = written[0].find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string line = written[0].substr(start, end - start);
            if (line.find(" moved ") == std::string::npos) continue;
            EXPECT_NE(line.rfind("Saturday", 0), 0u) << line;
            EXPECT_NE(line.rfind("Sunday", 0), 0u) << line;
            movedLines += line.rfind("Friday", 0) == 0 ? 1 : 0;
        }
    }
    EXPECT_GT(movedLines, 0);
}

}  // namespace
}  // namespace tamlo
