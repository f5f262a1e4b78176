// The entries' dates of a year: every kind, the traces, the years an entry
// is limited to, and the failures at the calendar's ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

// The three run-long records are large: static, as in the program.
class EntryDates : public ::testing::Test {
protected:
    // The records are static and outlive a test, so they are cleared here, or entries of the
    // previous test would stay in the table. Tracing is switched on after Quiet because many tests
    // compare the verbose lines; those that check dates or errors alone turn it off again.
    void SetUp() override {
        Quiet(&run);
        Clear(&tables);
        Clear(&entries);
        run.verbose = true;
    }

    // Appends an entry at the current count and returns it for the caller to fill in, so the order
    // of the Add calls fixes the indexes used by DateOf. The table must have room. strncpy adds no
    // terminator when a name fills the space it is given, so the last byte must be zero
    // beforehand.
    static AnniversaryEntry* Add(const char* name, char kind) {
        AnniversaryEntry* entry = &entries.entries[static_cast<std::size_t>(entries.count++)];
        std::strncpy(entry->name, name, sizeof entry->name - 1);
        entry->kind = kind;
        return entry;
    }
    // The offset is in days from Easter Sunday: -2 from 30 March 1997 gives Good Friday, 28 March.
    static void AddEastern(const char* name, std::int32_t offset) {
        Add(name, 'E')->offset = offset;
    }
    // Month and day are stored unchecked, so a test can add days such as 31 April that no year
    // has.
    static void AddFixed(const char* name, std::uint8_t month, std::uint8_t day) {
        AnniversaryEntry* entry = Add(name, 'F');
        entry->month = month;
        entry->day = day;
    }
    // The ordinal is a character, a digit or L for the last one, and weekday 0 is Sunday. '2', 0,
    // 5 means the second Sunday in May, 11 May in 1997.
    static void AddVariable(const char* name, char ordinal, std::uint8_t weekday,
                            std::uint8_t month) {
        AnniversaryEntry* entry = Add(name, 'V');
        entry->ordinal = ordinal;
        entry->weekday = weekday;
        entry->month = month;
    }
    // Dates are stored in an array parallel to the entries: index i here belongs to entry i.
    static const CalendarDate& DateOf(std::int32_t index) {
        return entries.dates[static_cast<std::size_t>(index)];
    }
    // Plants a date as if left from an earlier year, so that a test can see whether a failed run
    // touched it.
    static void SetDate(std::int32_t index, const CalendarDate& date) {
        entries.dates[static_cast<std::size_t>(index)] = date;
    }

    static RunContext run;
    static TextTables tables;
    static EntryTable entries;
};

RunContext EntryDates::run;
TextTables EntryDates::tables;
EntryTable EntryDates::entries;

TEST_F(EntryDates, TracesEachEntryOfTheYear) {
    AddEastern("Good Friday", -2);
    AddFixed("Birthday", 2, 29);
    // 300 days after 30 March 1997 is 24 January 1998, outside the year asked for.
    AddEastern("Late", 300);
    run.startYear = 1997;
    ConsoleCapture console(&run);
    // Invalid dates are skipped, not failures: the result is still true with two of the three
    // entries unusable.
    EXPECT_TRUE(ComputeEntryDates(&run, &tables, &entries));
    EXPECT_EQ(console.Text(),
              "VERBOSE: Date for Good Friday: Fri 28 Mar 1997\r\n"
              "VERBOSE: Invalid date for Birthday: 29 Feb 1997 - skipped\r\n"
              "VERBOSE: Invalid date for Late: 24 Jan.1998 - skipped\r\n");
    EXPECT_TRUE(HasDate(DateOf(0), {1997, 3, 28}));
    EXPECT_TRUE(HasDate(DateOf(1), {1997, 2, 29}));  // kept as given, though invalid
    EXPECT_TRUE(HasDate(DateOf(2), {1998, 1, 24}));
}

TEST_F(EntryDates, GivesEveryKindItsDate) {
    AddEastern("Pentecost", 49);
    AddEastern("Early", -100);
    AddFixed("Birthday", 2, 29);
    AddVariable("Mothers Day", '2', 0, 5);
    AddVariable("Last Monday", 'L', 1, 5);
    AddFixed("Never", 4, 31);
    // The dates stand in the order of the Add calls above. Early shows why the year is stored with
    // each date: 100 days before Easter falls in the previous year for 1996 and 1997, but on 14
    // January in 2000, when Easter is 23 April.
    struct Case {
        std::int32_t year;
        CalendarDate dates[6];
    };
    constexpr Case kCases[] = {
        {1997,
         {{1997, 5, 18},
          {1996, 12, 20},
          {1997, 2, 29},
          {1997, 5, 11},
          {1997, 5, 26},
          {1997, 4, 31}}},
        {1996,
         {{1996, 5, 26},
          {1995, 12, 29},
          {1996, 2, 29},
          {1996, 5, 12},
          {1996, 5, 27},
          {1996, 4, 31}}},
        {2000,
         {{2000, 6, 11},
          {2000, 1, 14},
          {2000, 2, 29},
          {2000, 5, 14},
          {2000, 5, 29},
          {2000, 4, 31}}},
    };
    run.verbose = false;
    ConsoleCapture console(&run);
    for (const Case& c : kCases) {  // one table, year after year, as a run uses it
        SCOPED_TRACE(c.year);
        run.startYear = c.year;
        EXPECT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        for (std::int32_t i = 0; i < entries.count; ++i) {
            SCOPED_TRACE(entries.entries[static_cast<std::size_t>(i)].name);
            // Dates that do not exist, such as 29 February 1997 and 31 April, are expected back
            // just as given; telling them apart is left to the user of the table.
            EXPECT_TRUE(HasDate(DateOf(i), c.dates[i]));
        }
    }
    EXPECT_EQ(console.Text(), "");  // no trace without verbose
}

TEST_F(EntryDates, TracesValidDatesOfOtherYearsWithAFullStop) {
    AddEastern("Early", -100);
    AddFixed("Leap Day", 2, 29);
    AddVariable("Mothers Day", '2', 0, 5);
    // Easter 1584 is 1 April, and 100 days earlier is 23 December 1583. That day exists, yet it is
    // reported as invalid because it is not in the start year; the full stop before the year marks
    // this.
    run.startYear = 1584;
    ConsoleCapture console(&run);
    EXPECT_TRUE(ComputeEntryDates(&run, &tables, &entries));
    EXPECT_EQ(console.Text(),
              "VERBOSE: Invalid date for Early: 23 Dec.1583 - skipped\r\n"
              "VERBOSE: Date for Leap Day: Wen 29 Feb 1584\r\n"
              "VERBOSE: Date for Mothers Day: Sun 13 May 1584\r\n");
}

TEST_F(EntryDates, StopsAtAnEasternDateBeforeTheRange) {
    AddFixed("New Year", 1, 1);
    AddEastern("Early", -100);
    AddFixed("Next", 1, 2);
    SetDate(2, {1999, 9, 9});  // still last year's date after the failure
    // Easter 1583 is 10 April, so an offset of -100 leads to 31 December 1582, one day before the
    // first year the calendar covers.
    run.startYear = 1583;
    ConsoleCapture console(&run);
    EXPECT_FALSE(ComputeEntryDates(&run, &tables, &entries));
    // The failing entry gets a verbose line of its own before the general error. New Year already
    // has its date by then, and the entry after the failure is never reached.
    EXPECT_EQ(console.Text(),
              "VERBOSE: Date for New Year: Sat 1 Jan 1583\r\n"
              "VERBOSE: Date for Early in 1583 cannot be computed\r\n"
              "\r\nERROR: Date calculation failed\r\n");
    EXPECT_TRUE(HasDate(DateOf(0), {1583, 1, 1}));
    EXPECT_TRUE(HasDate(DateOf(2), {1999, 9, 9}));
}

TEST_F(EntryDates, OutsideItsYearsAnEntryGetsNoDateAndCannotFail) {
    // Early would fail in 1583 and in 65535 (see above and below); outside
    // its years it is not computed at all.
    AddEastern("Early", -100);
    AddFixed("Once", 1, 2);
    AddVariable("Until", 'L', 3, 12);
    // Once is limited to the single year 1584. Until has just a last year, so it still gets a date
    // in 1583.
    AnniversaryEntry* early = &entries.entries[0];
    early->firstYear = 1584;
    early->lastYear = 65534;
    entries.entries[1].firstYear = 1584;
    entries.entries[1].lastYear = 1584;
    entries.entries[2].lastYear = 65534;
    // The years were written straight into the entries, so the facts drawn from them are derived
    // afterwards and before the first computation.
    DeriveEntryFacts(&entries);
    struct Case {
        std::int32_t year;
        const char* trace;
        CalendarDate dates[3];
    } const kCases[] = {
        {1583,
         "VERBOSE: Outside years for Early: 1583 - skipped\r\n"
         "VERBOSE: Outside years for Once: 1583 - skipped\r\n"
         "VERBOSE: Date for Until: Wen 28 Dec 1583\r\n",
         {{0, 0, 0}, {0, 0, 0}, {1583, 12, 28}}},
        {1584,
         "VERBOSE: Invalid date for Early: 23 Dec.1583 - skipped\r\n"
         "VERBOSE: Date for Once: Mon 2 Jan 1584\r\n"
         "VERBOSE: Date for Until: Wen 26 Dec 1584\r\n",
         {{1583, 12, 23}, {1584, 1, 2}, {1584, 12, 26}}},
        {65535,
         "VERBOSE: Outside years for Early: 65535 - skipped\r\n"
         "VERBOSE: Outside years for Once: 65535 - skipped\r\n"
         "VERBOSE: Outside years for Until: 65535 - skipped\r\n",
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    // The years run in this order on one table. The dates of 1584 are still there when 65535 is
    // computed, so the zeros expected then prove that an entry outside its years has its old date
    // wiped. Until shows the other gain: the last Wednesday of December 65535 would be a failure,
    // but it is not computed.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.year);
        run.startYear = c.year;
        ConsoleCapture console(&run);
        EXPECT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        EXPECT_EQ(console.Text(), c.trace);
        for (std::int32_t i = 0; i < 3; ++i) EXPECT_TRUE(HasDate(DateOf(i), c.dates[i]));
    }
}

TEST_F(EntryDates, FailsOnDatesBeyondTheLastYear) {
    struct Case {
        const char* name;
        char kind;  // 'E' with offset, or 'V' last of weekday in December
        std::int32_t value;
        bool ok;
        CalendarDate date;
    };
    // Easter 65535 is 7 April, so 268 days later is 31 December, the last day there is, and 269 is
    // too far. That 31 December is a Tuesday: Sunday and Tuesday occur five times in the month,
    // Wednesday and Saturday four times. For those two, four weeks after the first one is already
    // in 65536, and a failure is expected. INT32_MIN checks that an extreme offset ends in the
    // ordinary error.
    constexpr Case kCases[] = {
        {"Last Sunday", 'V', 0, true, {65535, 12, 29}},
        {"Last Tuesday", 'V', 2, true, {65535, 12, 31}},
        {"Last Wednesday", 'V', 3, false, {}},
        {"Last Saturday", 'V', 6, false, {}},
        {"Latest", 'E', 268, true, {65535, 12, 31}},
        {"Too late", 'E', 269, false, {}},
        {"Lowest offset", 'E', INT32_MIN, false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Add appends, so without clearing, the entry of this case would not be at index 0 and an
        // earlier failing entry would stop the run first.
        Clear(&entries);
        if (c.kind == 'E')
            AddEastern(c.name, c.value);
        else
            AddVariable(c.name, 'L', static_cast<std::uint8_t>(c.value), 12);
        run.startYear = 65535;
        run.verbose = false;
        ConsoleCapture console(&run);
        EXPECT_EQ(ComputeEntryDates(&run, &tables, &entries), c.ok);
        EXPECT_EQ(console.Text(), c.ok ? "" : "\r\nERROR: Date calculation failed\r\n");
        if (c.ok) {
            EXPECT_TRUE(HasDate(DateOf(0), c.date));
        }
    }
}

TEST_F(EntryDates, RejectsAnUnknownKind) {
    AddFixed("Fine", 3, 1);
    // Uses Add directly, since the helpers set just the three known kinds. The error names the
    // kind, and the entry before it keeps its computed date.
    Add("Odd", 'X');
    run.verbose = false;
    run.startYear = 2000;
    ConsoleCapture console(&run);
    EXPECT_FALSE(ComputeEntryDates(&run, &tables, &entries));
    EXPECT_EQ(console.Text(), "\r\nERROR: Wrong anniversary type 'X'\r\n");
    EXPECT_TRUE(HasDate(DateOf(0), {2000, 3, 1}));
}

TEST_F(EntryDates, FailsBeforeTheFirstEntryWithoutEaster) {
    // Easter is worked out before the first entry, so even a fixed date fails in a year without
    // one. 1582 and 65536 lie just outside the range. Cut to 16 bits, -1 would become 65535, a
    // year that has an Easter, so its failure shows that the full value is checked.
    for (std::int32_t year : {1582, 0, 65536, -1}) {
        SCOPED_TRACE(year);
        Clear(&entries);
        AddFixed("Fixed", 1, 1);
        SetDate(0, {1999, 9, 9});
        run.startYear = year;
        ConsoleCapture console(&run);
        EXPECT_FALSE(ComputeEntryDates(&run, &tables, &entries));
        // Tracing is still on here, yet there is no verbose line: the failure comes before any
        // entry is looked at.
        EXPECT_EQ(console.Text(), "\r\nERROR: Date calculation failed\r\n");
        EXPECT_TRUE(HasDate(DateOf(0), {1999, 9, 9}));
    }
}

TEST_F(EntryDates, MissingRecordsFailSilently) {
    AddFixed("Fixed", 1, 1);
    run.startYear = 2000;
    ConsoleCapture console(&run);
    // Each record is left out in turn. The result is false without any error text, and the trace
    // function does nothing when its run or its table is missing.
    EXPECT_FALSE(ComputeEntryDates(nullptr, &tables, &entries));
    EXPECT_FALSE(ComputeEntryDates(&run, nullptr, &entries));
    EXPECT_FALSE(ComputeEntryDates(&run, &tables, nullptr));
    TraceEntryDate(nullptr, &entries, 0);
    TraceEntryDate(&run, nullptr, 0);
    EXPECT_EQ(console.Text(), "");
}

// Eastern dates inside and around their year, against Easter moved a month
// at a time: the same dates, and a failure where that walk fails.
TEST_F(EntryDates, EasternOffsetsLandWhereTheMonthWalkLands) {
    run.verbose = false;
    constexpr std::int32_t kYears[] = {1583, 1584, 1600, 1700,  1900,  1999,  2000, 2024,
                                       4000, 9006, 9999, 40000, 65533, 65534, 65535};
    for (const std::int32_t year : kYears) {
        SCOPED_TRACE(year);
        CalendarDate easter{};
        ASSERT_TRUE(EasterSunday(static_cast<std::uint16_t>(year), &easter));
        Clear(&entries);
        // Offsets the reference walk cannot follow are kept apart, since one failing entry ends
        // the whole computation. In 1583, for example, -100 goes here and -97 into the table. Even
        // years try 933 offsets and odd years every third one; with the four far ones that is at
        // most 937 entries, which the table holds.
        std::vector<std::int32_t> failing;
        // Every offset that keeps the date within a year either way, then a
        // few far ones.
        for (std::int32_t offset = -466; offset <= 466; offset += year % 2 == 0 ? 1 : 3) {
            CalendarDate reference = easter;
            if (testing::AddDaysByMonths(offset, &reference))
                AddEastern("E", offset);
            else
                failing.push_back(offset);
        }
        // Far offsets the walk cannot follow are dropped, not added to the failing ones.
        for (const std::int32_t offset : {-23358352, -1000000, 1000000, 23358352}) {
            CalendarDate reference = easter;
            if (testing::AddDaysByMonths(offset, &reference)) AddEastern("Far", offset);
        }
        run.startYear = year;
        // One call dates all the offsets that must succeed; a single wrong refusal among them
        // fails the test here.
        ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        for (std::int32_t i = 0; i < entries.count; ++i) {
            // The walk changes the date it is given, so each comparison starts again from Easter.
            CalendarDate reference = easter;
            ASSERT_TRUE(testing::AddDaysByMonths(
                entries.entries[static_cast<std::size_t>(i)].offset, &reference));
            ASSERT_TRUE(HasDate(DateOf(i), reference))
                << "offset " << entries.entries[static_cast<std::size_t>(i)].offset;
        }
        for (const std::int32_t offset : failing) {
            // Each failing offset is tried alone in the table, so the error can come from no other
            // entry.
            Clear(&entries);
            AddEastern("Out", offset);
            ConsoleCapture console(&run);
            EXPECT_FALSE(ComputeEntryDates(&run, &tables, &entries)) << offset;
            EXPECT_EQ(console.Text(), "\r\nERROR: Date calculation failed\r\n");
        }
    }
}

TEST_F(EntryDates, TracesOnlyEntriesOfTheTable) {
    AddFixed("Fixed", 1, 1);
    run.startYear = 2000;
    ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
    // Capturing starts after the computation, which has already traced the entry itself; the text
    // then holds just what the direct calls write.
    ConsoleCapture console(&run);
    // With one entry, -1 and 1 lie just outside the table on either side and are ignored. Index 0
    // gives the one line, and once verbose is off the same call writes nothing.
    TraceEntryDate(&run, &entries, -1);
    TraceEntryDate(&run, &entries, 1);
    TraceEntryDate(&run, &entries, 0);
    run.verbose = false;
    TraceEntryDate(&run, &entries, 0);
    EXPECT_EQ(console.Text(), "VERBOSE: Date for Fixed: Sat 1 Jan 2000\r\n");
}

}  // namespace
}  // namespace tamlo
