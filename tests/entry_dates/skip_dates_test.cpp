// Moves with "skip": a moved date goes on past the days that hold lines of
// the entries placed before it, and past the weekdays it moves from.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "entry_dates/entry_dates.h"
#include "records/context.h"
#include "records/records.h"
#include "support/calendar.h"
#include "support/capture.h"
#include "support/records.h"

namespace tamlo {
namespace {

using testing::Clear;
using testing::ConsoleCapture;
using testing::HasDate;
using testing::Quiet;

RunContext run;
TextTables tables;
EntryTable entries;

// A fixed entry and its moves: "Sun+1" and the like, then "only", "skip".
struct Row {
    const char* name;
    std::uint8_t day;
    std::uint8_t month;
    std::vector<std::string> moves;
};

void Fill(const std::vector<Row>& rows) {
    Clear(&entries);
    for (const Row& row : rows) {
        AnniversaryEntry& entry = entries.entries[static_cast<std::size_t>(entries.count++)];
        std::snprintf(entry.name, sizeof entry.name, "%s", row.name);
        entry.kind = 'F';
        entry.day = row.day;
        entry.month = row.month;
        for (const std::string& move : row.moves) {
            entry.hasMoves = true;
            if (move == "only") {
                entry.movesOnly = true;
            } else if (move == "skip") {
                entry.movesSkip = true;
            } else {
                std::uint8_t weekday = 0;
                ASSERT_TRUE(ParseWeekdayAbbreviation(move.substr(0, 3).c_str(), &weekday));
                entry.moves[weekday] = static_cast<std::int16_t>(std::stoi(move.substr(3)));
            }
        }
    }
    DeriveEntryFacts(&entries);
}

// The holidays of early May; 3 May 2026 is a Sunday.
const Row kConstitution{"Constitution", 3, 5, {}};
const Row kGreenery{"Greenery", 4, 5, {}};
const Row kChildren{"Children", 5, 5, {}};

struct SkipCase {
    const char* why;
    std::vector<Row> rows;
    std::uint16_t year;
    std::vector<CalendarDate> dates;  // by entry; {0, 0, 0}: none
    CalendarDate broughtIn;           // the last entry's from the year before; {0, 0, 0}: none
};

const SkipCase kCases[] = {
    {"a chain of three holidays with a Sunday in it",
     {kConstitution, kGreenery, kChildren, {"Sub", 3, 5, {"Sun+1", "only", "skip"}}},
     2026,
     {{2026, 5, 3}, {2026, 5, 4}, {2026, 5, 5}, {2026, 5, 6}},
     {}},
    {"the entries without skip are placed first, wherever they stand",
     {{"Sub", 3, 5, {"Sun+1", "only", "skip"}}, kConstitution, kGreenery, kChildren},
     2026,
     {{2026, 5, 6}, {2026, 5, 3}, {2026, 5, 4}, {2026, 5, 5}},
     {}},
    {"without skip the move lands on the holiday",
     {kConstitution, kGreenery, {"Sub", 3, 5, {"Sun+1", "only"}}},
     2026,
     {{2026, 5, 3}, {2026, 5, 4}, {2026, 5, 4}},
     {}},
    // Both land on Monday 4 May 2026: the one first in the file keeps it.
    {"two skip entries meeting",
     {{"Sat holiday", 2, 5, {}},
      kConstitution,
      {"Sub Sun", 3, 5, {"Sun+1", "only", "skip"}},
      {"Sub Sat", 2, 5, {"Sat+2", "only", "skip"}}},
     2026,
     {{2026, 5, 2}, {2026, 5, 3}, {2026, 5, 4}, {2026, 5, 5}},
     {}},
    {"two skip entries meeting, the other way round",
     {{"Sat holiday", 2, 5, {}},
      kConstitution,
      {"Sub Sat", 2, 5, {"Sat+2", "only", "skip"}},
      {"Sub Sun", 3, 5, {"Sun+1", "only", "skip"}}},
     2026,
     {{2026, 5, 2}, {2026, 5, 3}, {2026, 5, 4}, {2026, 5, 5}},
     {}},
    // 4 July 2026 is a Saturday.
    {"a backward move steps back",
     {{"Eve", 3, 7, {}}, {"Day", 4, 7, {}}, {"Observed", 4, 7, {"Sat-1", "only", "skip"}}},
     2026,
     {{2026, 7, 3}, {2026, 7, 4}, {2026, 7, 2}},
     {}},
    {"a weekday the entry moves from is not free",
     {{"Day", 4, 7, {}}, {"Observed", 4, 7, {"Sat+1", "Sun+1", "only", "skip"}}},
     2026,
     {{2026, 7, 4}, {2026, 7, 6}},
     {}},
    {"a date that did not move stays on a day with a line",
     {kConstitution, {"Sub", 3, 5, {"Sun+1", "skip"}}},
     2027,
     {{2027, 5, 3}, {2027, 5, 3}},
     {}},
    // 31 December 2028 is a Sunday: the move brings the date into 2029,
    // where it steps; in 2028 it is a date of another year, not written.
    {"moved over the year's end, seen from the year it left",
     {{"New Year", 1, 1, {}}, {"Sub", 31, 12, {"Sun+1", "only", "skip"}}},
     2028,
     {{2028, 1, 1}, {2029, 1, 1}},
     {}},
    {"moved over the year's end, seen from the year it lands in",
     {{"New Year", 1, 1, {}}, {"Sub", 31, 12, {"Sun+1", "only", "skip"}}},
     2029,
     {{2029, 1, 1}, {}},
     {2029, 1, 2}},
    // 30 December 2029 is a Sunday; the steps would leave the year.
    {"no free day left in the year",
     {{"Last day", 31, 12, {}}, {"Sub", 30, 12, {"Sun+1", "only", "skip"}}},
     2029,
     {{2029, 12, 31}, {}},
     {}},
};

TEST(SkipMoves, GoOnPastTheDaysOfTheEntriesPlacedBefore) {
    for (const SkipCase& c : kCases) {
        SCOPED_TRACE(c.why);
        Fill(c.rows);
        Quiet(&run);
        run.startYear = c.year;
        ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        for (std::size_t i = 0; i < c.dates.size(); ++i) {
            SCOPED_TRACE(c.rows[i].name);
            EXPECT_TRUE(HasDate(entries.dates[i], c.dates[i]));
        }
        const std::size_t last = c.rows.size() - 1;
        EXPECT_TRUE(HasDate(entries.movedInDates[last][1], c.broughtIn));  // from the year before
    }
}

TEST(SkipMoves, TraceTheDateTheStepsReachOrThatNoneIsFree) {
    struct Case {
        std::uint16_t year;
        const char* trace;
    } const kTraces[] = {
        {2026,
         "VERBOSE: Moved date for Sub: Wen 6 May 2026 (from Sun 3 May 2026)\r\n"
         "VERBOSE: Date for Sub: Wen 6 May 2026\r\n"},
        {2027, "VERBOSE: Date for Sub not moved: Mon 3 May 2027 - skipped\r\n"},
    };
    for (const Case& c : kTraces) {
        SCOPED_TRACE(c.year);
        Fill({kConstitution, kGreenery, kChildren, {"Sub", 3, 5, {"Sun+1", "only", "skip"}}});
        Quiet(&run);
        run.verbose = true;
        run.startYear = c.year;
        ConsoleCapture capture(&run);
        ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        const std::string console = capture.Text();
        // The entries without skip come first, then this one.
        EXPECT_EQ(console.substr(console.find('\n', console.rfind("Children")) + 1), c.trace);
    }
    Fill({{"Last day", 31, 12, {}}, {"Sub", 30, 12, {"Sun+1", "only", "skip"}}});
    Quiet(&run);
    run.verbose = true;
    run.startYear = 2029;
    ConsoleCapture capture(&run);
    ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
    EXPECT_EQ(capture.Text(),
              "VERBOSE: Date for Last day: Mon 31 Dec 2029\r\n"
              "VERBOSE: No free day for Sub: 2029 - skipped\r\n");
}

}  // namespace
}  // namespace tamlo
