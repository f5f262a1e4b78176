// Entry dates of other calendars: two, one or no dates of a year, each moved
// on its own, and the traces that say so.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datafile/datafile.h"
#include "entry_dates/entry_dates.h"
#include "records/context.h"
#include "records/records.h"
#include "support/calendar.h"
#include "support/capture.h"

namespace tamlo {
namespace {

using testing::ConsoleCapture;
using testing::Crlf;
using testing::Text;

RunContext run;
TextTables tables;
EntryTable entries;

// One entry X of the value given, through the parser.
void OneEntry(const char* value) {
    entries = EntryTable{};
    run = RunContext{};
    ASSERT_TRUE(ParseAnniversaryEntry("X", value, &run, &entries));
}

struct YearCase {
    const char* what;
    const char* value;
    std::int32_t year;
    const char* first;   // dates[0], as text
    const char* second;  // secondDates[0]
    const char* trace;
};

TEST(OtherDates, GiveEachDateOfTheYear) {
    const YearCase kCases[] = {
        {"two dates", "I: 1 : 10 ;x", 2033, "2033-1-3", "2033-12-23",
         "VERBOSE: Date for X: Mon 3 Jan 2033\nVERBOSE: Date for X: Fri 23 Dec 2033\n"},
        {"a day the month lacks", "H: 30 : 8 ;x", 2020, "0-0-0", "0-0-0",
         "VERBOSE: No date for X: 2020 - skipped\n"},
        {"a dated entry without its dates", "D ;x", 2020, "0-0-0", "0-0-0",
         "VERBOSE: No date for X: 2020 - skipped\n"},
        {"the Orthodox Easter", "O: 1 ;x", 2024, "2024-5-6", "0-0-0",
         "VERBOSE: Date for X: Mon 6 May 2024\n"},
    };
    for (const YearCase& c : kCases) {
        SCOPED_TRACE(c.what);
        OneEntry(c.value);
        // Last year's dates must not stay.
        entries.dates[0] = entries.secondDates[0] = CalendarDate{1999, 1, 1};
        run.startYear = c.year;
        run.verbose = true;
        ConsoleCapture console(&run);
        ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        EXPECT_EQ(Text(entries.dates[0]), c.first);
        EXPECT_EQ(Text(entries.secondDates[0]), c.second);
        EXPECT_EQ(console.Text(), Crlf(c.trace));
    }
}

TEST(OtherDates, MoveEachDateByItsOwnWeekday) {
    // 1 Shawwal 2033 falls on a Monday and a Friday: the Friday moves to the
    // Monday after, the Monday, without a move of an "only" entry, goes.
    OneEntry("I: 1 : 10 ;x");
    entries.entries[0].moves[5] = 3;
    entries.entries[0].movesOnly = true;
    entries.entries[0].hasMoves = true;
    DeriveEntryFacts(&entries);
    run.startYear = 2033;
    run.verbose = true;
    ConsoleCapture console(&run);
    ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
    // Each date keeps its place: the first is gone, the second moved.
    EXPECT_EQ(Text(entries.dates[0]), "0-0-0");
    EXPECT_EQ(Text(entries.secondDates[0]), "2033-12-26");
    EXPECT_EQ(console.Text(),
              Crlf("VERBOSE: Date for X not moved: Mon 3 Jan 2033 - skipped\n"
                   "VERBOSE: Moved date for X: Mon 26 Dec 2033 (from Fri 23 Dec 2033)\n"
                   "VERBOSE: Date for X: Mon 26 Dec 2033\n"));
}

TEST(OtherDates, MoveIntoTheYearBeforeWithinTheirYears) {
    // Julian Christmas, 7 January 2024, a Sunday, moved back to 30 December.
    OneEntry("J: 25 : Dec ;x");
    entries.entries[0].moves[0] = -8;
    entries.entries[0].hasMoves = true;
    struct Case {
        std::int32_t year;
        std::uint16_t firstYear;
        const char* own;
        std::vector<std::string> movedIn;
    };
    const Case kCases[] = {
        {2023, 0, "2023-1-7", {"2023-12-30"}},
        {2024, 0, "2023-12-30", {}},
        {2023, 2024, "0-0-0", {"2023-12-30"}},  // the years count where the date is
        {2022, 2024, "0-0-0", {}},
        {2023, 2025, "0-0-0", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.year) + " from " + std::to_string(c.firstYear));
        entries.entries[0].firstYear = c.firstYear;
        DeriveEntryFacts(&entries);
        run.startYear = c.year;
        ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        EXPECT_EQ(Text(entries.dates[0]), c.own);
        EXPECT_EQ(Text(entries.secondDates[0]), "0-0-0");
        std::vector<std::string> movedIn;
        for (const CalendarDate& date : entries.movedInDates[0])
            if (date.year != 0) movedIn.push_back(Text(date));
        EXPECT_EQ(movedIn, c.movedIn);
    }
}

}  // namespace
}  // namespace tamlo
