// The "Anniversary Dates" section: its words, its faults, and the dates an
// entry then has in the years it names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "datafile/datafile.h"
#include "entry_dates/entry_dates.h"
#include "records/context.h"
#include "records/records.h"
#include "support/calendar.h"
#include "support/capture.h"
#include "support/data_file.h"

namespace tamlo {
namespace {

using testing::ConsoleCapture;
using testing::Crlf;
using testing::Text;

TEST(ParseGivenDate, TakesADateOrAYearAlone) {
    struct Case {
        const char* word;
        const char* date;  // nullptr: refused
    } const kCases[] = {
        {"2020-05-08", "2020-5-8"},
        {"1583-01-01", "1583-1-1"},
        {"65535-12-31", "65535-12-31"},
        {"2000-02-29", "2000-2-29"},
        {"-2021", "2021-0-0"},
        {"-65535", "65535-0-0"},
        {"1900-02-29", nullptr},
        {"1582-12-31", nullptr},
        {"65536-01-01", nullptr},
        {"2020-5-8", nullptr},
        {"2020-05-8", nullptr},
        {"20200508", nullptr},
        {"2020/05/08", nullptr},
        {"-1582", nullptr},
        {"-202", nullptr},
        {"--2021", nullptr},
        {"+2021", nullptr},
        {"2020-13-01", nullptr},
        {"2020-00-10", nullptr},
        {"x", nullptr},
        {"", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.word);
        CalendarDate date{1, 1, 1};
        EXPECT_EQ(ParseGivenDate(c.word, &date), c.date != nullptr);
        EXPECT_EQ(Text(date), c.date != nullptr ? c.date : "1-1-1");
    }
}

class DatesSection : public testing::SectionReaderTest {
protected:
    // Anna is fixed on 3 March, listed from 1990, moved from a Sunday to the
    // Monday; Ben is dated only.
    bool Read(const std::string& dates) {
        Use("[Anniversaries]\nAnna=F:3:Mar;a\nBen=D;b\n[Anniversary Years]\nAnna=1990\n"
            "[Anniversary Moves]\nAnna=Sun+1\n[Anniversary Dates]\n" +
            dates);
        return ReadAnniversaries(&run, &entries) && ReadAnniversaryYears(&run, &entries) &&
               ReadAnniversaryMoves(&run, &entries) && ReadAnniversaryDates(&run, &entries);
    }
};

TEST_F(DatesSection, FailuresNameTheirKeyAndWord) {
    struct Case {
        const char* dates;
        const char* error;
    } const kCases[] = {
        {"Cleo=2020-01-01\n", "Dates for unknown anniversary 'Cleo'"},
        {"Anna=2020-01-01 2020-1-2\n", "Invalid date for anniversary 'Anna': '2020-1-2'"},
        {"Anna=2021-02-29\n", "Invalid date for anniversary 'Anna': '2021-02-29'"},
        {"Anna=2020-01-01; 2021\n", "Invalid date for anniversary 'Anna': '2020-01-01;'"},
        {"Anna=\n", "Invalid date for anniversary 'Anna': ''"},
        {"Anna= , \n", "Invalid date for anniversary 'Anna': ','"},  // as the reader trims it
        {"Anna=1989-03-03\n", "Date outside the years for anniversary 'Anna': '1989-03-03'"},
        {"Anna=2020-03-03,2020-03-03\n",
         "Date or year named twice for anniversary 'Anna': '2020-03-03'"},
        {"Anna=-2020 2020-03-04\n",
         "Date or year named twice for anniversary 'Anna': '2020-03-04'"},
        {"Anna=2020-03-04 -2020\n", "Date or year named twice for anniversary 'Anna': '-2020'"},
        {"Ben=-2020 -2020\n", "Date or year named twice for anniversary 'Ben': '-2020'"},
        {"Ben=2020-01-01 2020-02-01 2020-03-01\n",
         "Third date in a year for anniversary 'Ben': '2020-03-01'"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dates);
        SetUp();
        ConsoleCapture console(&run);
        EXPECT_FALSE(Read(c.dates));
        EXPECT_EQ(console.Text(), Crlf(std::string("\nERROR: ") + c.error + "\n"));
    }
}

TEST_F(DatesSection, GivenYearsReplaceTheRuleAndItsMoves) {
    run.verbose = true;
    {
        ConsoleCapture console(&run);
        // A year alone outside the entry's years is harmless; a repeated key
        // reads the first one's value again.
        ASSERT_TRUE(
            Read("Anna=2019-03-10, -2020, -1980\nBen=2019-01-01 2019-12-31 2030-06-01\n"
                 "ANNA=x\n"));
        EXPECT_NE(console.Text().find(
                      Crlf("VERBOSE: Entry 0 has dates (-1980 2019-03-10 -2020): Anna\n"
                           "VERBOSE: Entry 1 has dates (2019-01-01 2019-12-31 2030-06-01): Ben\n")),
                  std::string::npos);
    }
    DeriveEntryFacts(&entries);
    struct Case {
        std::int32_t year;
        const char* anna;
        const char* ben;
        const char* benSecond;
    } const kCases[] = {
        {2018, "2018-3-3", "0-0-0", "0-0-0"},
        {2019, "2019-3-10", "2019-1-1", "2019-12-31"},  // 10 March 2019, a Sunday, stays
        {2020, "0-0-0", "0-0-0", "0-0-0"},
        {2021, "2021-3-3", "0-0-0", "0-0-0"},
        {2024, "2024-3-4", "0-0-0", "0-0-0"},  // 3 March 2024, a Sunday, moves
        {2030, "2030-3-4", "2030-6-1", "0-0-0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.year);
        run.startYear = c.year;
        run.verbose = false;
        ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        EXPECT_EQ(Text(entries.dates[0]), c.anna);
        EXPECT_EQ(Text(entries.secondDates[0]), "0-0-0");
        EXPECT_EQ(Text(entries.dates[1]), c.ben);
        EXPECT_EQ(Text(entries.secondDates[1]), c.benSecond);
    }
}

TEST_F(DatesSection, NothingMovesIntoOrOutOfAGivenYear) {
    // 1 January moved a day back from a Sunday, and 31 December a day on from
    // a Saturday: each crosses the year's end, except into or out of 2017.
    Use("[Anniversaries]\nNew=F:1:Jan;n\nEve=F:31:Dec;e\n[Anniversary Moves]\nNew=Sun-1\n"
        "Eve=Sat+1\n[Anniversary Dates]\nNew=2017-01-02\nEve=2016-12-30\n");
    ASSERT_TRUE(ReadAnniversaries(&run, &entries) && ReadAnniversaryMoves(&run, &entries) &&
                ReadAnniversaryDates(&run, &entries));
    DeriveEntryFacts(&entries);
    const auto movedIn = [](std::size_t index) {
        std::string text;
        for (const CalendarDate& date : entries.movedInDates[index])
            if (date.year != 0) text += Text(date);
        return text;
    };
    // 1 January 2017 is a Sunday; 31 December 2016 a Saturday.
    run.startYear = 2016;
    ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
    EXPECT_EQ(movedIn(0), "");                        // New of 2017 is given: it does not move out
    EXPECT_EQ(Text(entries.dates[1]), "2016-12-30");  // given, and not moved
    run.startYear = 2017;
    ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
    EXPECT_EQ(Text(entries.dates[0]), "2017-1-2");
    EXPECT_EQ(movedIn(1), "");  // Eve of 2016 is given: it does not move in
}

}  // namespace
}  // namespace tamlo
