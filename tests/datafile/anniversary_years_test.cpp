// The "Anniversary Years" section: the grammar of a value, and the section
// read from data files written by the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "datafile/datafile.h"
#include "entry_dates/entry_dates.h"
#include "platform/profile_reader.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"
#include "support/capture.h"
#include "support/data_file.h"

namespace tamlo {
namespace {

using testing::ConsoleCapture;
using testing::Crlf;

struct YearsCase {
    const char* value;
    bool ok;
    int first, last;  // 0: not given
};

constexpr YearsCase kYears[] = {
    {"1985", true, 1985, 0},
    {" \t1985 \t", true, 1985, 0},
    {"1583", true, 1583, 0},
    {"65535", true, 65535, 0},
    {"+1985", true, 1985, 0},  // as every number of the data file may be written
    {"1985..2030", true, 1985, 2030},
    {"1985 .. 2030", true, 1985, 2030},
    {"\t1985\t..\t2030\t", true, 1985, 2030},
    {"2027..2027", true, 2027, 2027},
    // The order is the reader's to judge.
    {"2030..1985", true, 2030, 1985},
    {"..2030", true, 0, 2030},
    {" .. 2030", true, 0, 2030},
    {"", false, 0, 0},
    {"  ", false, 0, 0},
    {"1985..", false, 0, 0},
    {"1985 ..", false, 0, 0},
    {"..", false, 0, 0},
    {"1582", false, 0, 0},
    {"65536", false, 0, 0},
    {"1582..2000", false, 0, 0},
    {"..65536", false, 0, 0},
    {"-1985", false, 0, 0},
    {"19 85", false, 0, 0},
    {"1985.5", false, 0, 0},
    {"1985...2030", false, 0, 0},
    {"1985. .2030", false, 0, 0},
    {"1985..2000..2030", false, 0, 0},
    {"1985-2030", false, 0, 0},
    {"MCMLXXXV", false, 0, 0},
    {"1985;", false, 0, 0},
};

TEST(ParseAnniversaryYears, AcceptsTheThreeFormsWithinTheCalendar) {
    for (const YearsCase& c : kYears) {
        SCOPED_TRACE(::testing::Message() << '"' << c.value << '"');
        std::uint16_t first = 555;  // a failed parse must leave both alone
        std::uint16_t last = 777;
        EXPECT_EQ(ParseAnniversaryYears(c.value, &first, &last), c.ok);
        EXPECT_EQ(first, c.ok ? c.first : 555);
        EXPECT_EQ(last, c.ok ? c.last : 777);
    }
    std::uint16_t year = 0;
    EXPECT_FALSE(ParseAnniversaryYears(nullptr, &year, &year));
    EXPECT_FALSE(ParseAnniversaryYears("1985", nullptr, &year));
    EXPECT_FALSE(ParseAnniversaryYears("1985", &year, nullptr));
}

class YearsSection : public testing::SectionReaderTest {
protected:
    // Reads a data file of three entries and the given years section.
    bool Read(const std::string& years) {
        Use("[Anniversaries]\nAnna=F:3:Mar;a\nBen=F:4:Mar;b\nCleo=F:5:Mar;c\n" + years);
        return ReadAnniversaries(&run, &entries) && ReadAnniversaryYears(&run, &entries);
    }
    static std::string Years(std::int32_t index) {
        const AnniversaryEntry& entry = entries.entries[static_cast<std::size_t>(index)];
        return std::to_string(entry.firstYear) + ".." + std::to_string(entry.lastYear);
    }
};

TEST_F(YearsSection, NamesEntriesAsKeysAreMatched) {
    ConsoleCapture console(&run);
    ASSERT_TRUE(
        Read("[anniversary years]\n  aNNa  =  1985 \nBEN= 2000 .. 2030\ncleo=\"..1999\"\n"));
    EXPECT_EQ(console.Text(), "");
    EXPECT_EQ(Years(0), "1985..0");
    EXPECT_EQ(Years(1), "2000..2030");
    EXPECT_EQ(Years(2), "0..1999");
    DeriveEntryFacts(&entries);
    EXPECT_EQ(entries.facts.limitedCount, 3);
}

TEST_F(YearsSection, WithoutTheSectionNothingChanges) {
    for (const char* years : {"", "[Anniversary Years]\n", "[Anniversary Years]\n;Anna=1985\n",
                              "[Anniversary Years]\n=\nAnna=1985\n"}) {
        SCOPED_TRACE(years);
        SetUp();
        ConsoleCapture console(&run);
        ASSERT_TRUE(Read(years));
        EXPECT_EQ(console.Text(), "");
        for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(Years(i), "0..0");
        DeriveEntryFacts(&entries);
        EXPECT_EQ(entries.facts.limitedCount, 0);
    }
}

TEST_F(YearsSection, FailuresNameTheirKeyAndStopThere) {
    struct Case {
        const char* years;
        const char* error;
    } const kCases[] = {
        {"Anna=1985\nBen=x\nNobody=1\n", "Invalid years for anniversary 'Ben': 'x'"},
        {"Anna=\n", "Invalid years for anniversary 'Anna': ''"},
        {"anna=1985..\n", "Invalid years for anniversary 'anna': '1985..'"},
        {"Anna= 1582 \n", "Invalid years for anniversary 'Anna': '1582'"},
        {"Anna=2030..1985\nNobody=1\n", "Years out of order for anniversary 'Anna': '2030..1985'"},
        // The key is looked at before its value.
        {"Anna=1985\nNobody=bad\nBen=bad\n", "Years for unknown anniversary 'Nobody'"},
        {"Ann=1985\n", "Years for unknown anniversary 'Ann'"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.years);
        SetUp();
        ConsoleCapture console(&run);
        EXPECT_FALSE(Read(std::string("[Anniversary Years]\n") + c.years));
        EXPECT_EQ(console.Text(), Crlf(std::string("\nERROR: ") + c.error + "\n"));
    }
}

TEST_F(YearsSection, ARepeatedKeyKeepsTheFirstYears) {
    // The reader gives a repeated key the first occurrence's value, so the
    // later one is passed over, even when it would be wrong on its own.
    run.verbose = true;
    ConsoleCapture console(&run);
    ASSERT_TRUE(Read("[Anniversary Years]\nBen=1990\nBEN=x\nben=1800..1700\n"));
    EXPECT_EQ(Years(1), "1990..0");
    const std::string text = console.Text();
    EXPECT_NE(text.find(Crlf("VERBOSE: Anniversary entry count: 3\n"
                             "VERBOSE: Entry 1 is listed from 1990: Ben\n")),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Entry 1 is listed", text.find("listed from 1990") + 1), std::string::npos);
}

TEST_F(YearsSection, TracesEachEntrysYearsInTheOrderOfTheKeys) {
    run.verbose = true;
    ConsoleCapture console(&run);
    ASSERT_TRUE(Read("[Anniversary Years]\nCleo=..2030\nAnna=1985\nBen=2027..2027\n"));
    const std::string text = console.Text();
    const std::string expected = Crlf(
        "VERBOSE: Anniversary entry count: 3\n"
        "VERBOSE: Entry 2 is listed up to 2030: Cleo\n"
        "VERBOSE: Entry 0 is listed from 1985: Anna\n"
        "VERBOSE: Entry 1 is listed from 2027 to 2027: Ben\n");
    ASSERT_GE(text.size(), expected.size());
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
}

TEST_F(YearsSection, ARepeatedEntryKeyFailsBeforeItsYearsAreRead) {
    // Two entries of one name are an error of their own; the years section
    // never gets to name them both.
    Use("[Anniversaries]\nAnna=F:3:Mar;a\nBen=F:4:Mar;b\nANNA=F:9:Sep;c\n"
        "[Anniversary Years]\nanna=2000\n");
    ConsoleCapture console(&run);
    EXPECT_FALSE(ReadAnniversaries(&run, &entries));
    EXPECT_EQ(console.Text(), Crlf("\nERROR: Duplicate anniversary: 'ANNA' and 'Anna'\n"));
}

TEST_F(YearsSection, MissingRecordsFailSilently) {
    ConsoleCapture console(&run);
    EXPECT_FALSE(ReadAnniversaryYears(nullptr, &entries));
    EXPECT_FALSE(ReadAnniversaryYears(&run, nullptr));
    EXPECT_EQ(console.Text(), "");
}

}  // namespace
}  // namespace tamlo

namespace tamlo {
namespace {

TEST(ParseYearPeriods, ReadsAListAsSeparatorsPartIt) {
    struct Case {
        const char* value;
        bool ok;
        const char* periods;  // first..last each, blank-separated, 0 for an end not given
    } const kCases[] = {
        {"1978..1994, 1996..2019, 2021", true, "1978..1994 1996..2019 2021..0"},
        {"1978 .. 1994 1996\t..\t2019,2021", true, "1978..1994 1996..2019 2021..0"},
        {"..1990,,2000", true, "0..1990 2000..0"},
        {" 2020 ", true, "2020..0"},
        {"1990 2000 .. 2010", true, "1990..0 2000..2010"},
        // The order is the caller's: the list is read as written.
        {"2000, 1990", true, "2000..0 1990..0"},
        {"", false, ""},
        {" , ", false, ""},
        {"1990, x", false, ""},
        {"1990..", false, ""},
        {"1990 ..", false, ""},
        {"1990 .. , 2000", false, ""},
        {"1582, 2000", false, ""},
        {"1990;2000", false, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        YearPeriod periods[kMaxPeriods] = {};
        std::int32_t count = -1;
        ASSERT_EQ(ParseYearPeriods(c.value, periods, &count), c.ok);
        if (!c.ok) {
            EXPECT_EQ(count, -1);
            continue;
        }
        std::string text;
        for (std::int32_t k = 0; k < count; ++k)
            text += (k > 0 ? " " : "") + std::to_string(periods[k].first) + ".." +
                    std::to_string(periods[k].last);
        EXPECT_EQ(text, c.periods);
    }
}

class PeriodsSection : public testing::SectionReaderTest {
protected:
    bool Read(const std::string& years) {
        Use("[Anniversaries]\nAnna=F:3:Mar;a\nBen=F:4:Mar;b\n[Anniversary Years]\n" + years);
        return ReadAnniversaries(&run, &entries) && ReadAnniversaryYears(&run, &entries);
    }
    // The years from 1975 to 2025 in which entry index is listed, as ranges.
    static std::string Listed(std::int32_t index) {
        const AnniversaryEntry* entry = &entries.entries[static_cast<std::size_t>(index)];
        std::string text;
        for (std::uint16_t year = 1975; year <= 2025; ++year) {
            const bool in = IsListedInYear(&entries, entry, year);
            const bool before = year > 1975 && IsListedInYear(&entries, entry, year - 1);
            const bool after = year < 2025 && IsListedInYear(&entries, entry, year + 1);
            if (in && !before) text += (text.empty() ? "" : " ") + std::to_string(year);
            if (in && !after) text += ".." + std::to_string(year);
        }
        return text;
    }
};

TEST_F(PeriodsSection, ListEntriesInEachPeriodAndTraceThem) {
    run.verbose = true;
    ConsoleCapture console(&run);
    ASSERT_TRUE(Read("Anna=1978..1994, 1996..2019, 2021\nBen=..1980 1985 1990..1991 2000\n"));
    EXPECT_EQ(Listed(0), "1978..1994 1996..2019 2021..2025");
    // A year alone before the last period is that year only.
    EXPECT_EQ(Listed(1), "1975..1980 1985..1985 1990..1991 2000..2025");
    // %yn% counts from the first period's start.
    EXPECT_EQ(entries.entries[0].firstYear, 1978);
    EXPECT_EQ(entries.entries[1].firstYear, 0);
    const std::string text = console.Text();
    EXPECT_NE(text.find(Crlf("VERBOSE: Entry 0 is listed in 1978..1994, 1996..2019, 2021..: Anna\n"
                             "VERBOSE: Entry 1 is listed in ..1980, 1985..1985, 1990..1991, "
                             "2000..: Ben\n")),
              std::string::npos)
        << text;
    DeriveEntryFacts(&entries);
    EXPECT_EQ(entries.facts.limitedCount, 2);
}

TEST_F(PeriodsSection, RefuseOverlapsAndOpenEndsInside) {
    for (const char* value :
         {"1990..2000, 2000..2010", "1990..2000, 2001..2010", "2000, 1990", "1990..1995, 1992",
          "1990, ..2000", "1990..2000 1995", "2010..2000, 2020"}) {
        SCOPED_TRACE(value);
        SetUp();
        ConsoleCapture console(&run);
        EXPECT_FALSE(Read(std::string("Anna=") + value + "\n"));
        EXPECT_EQ(console.Text(), Crlf(std::string("\nERROR: Years out of order for anniversary "
                                                   "'Anna': '") +
                                       value + "'\n"));
    }
}

}  // namespace
}  // namespace tamlo
