// Reading whole sections from data files written by the test.
#include <gtest/gtest.h>

#include <string>

#include "datafile/datafile.h"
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

using Sections = testing::SectionReaderTest;

// Builds numbered key lines without a section header: Keys("v", 99, "x") gives v0=x to v98=x. The
// last number is count - 1, and the caller puts the header in front.
std::string Keys(const char* prefix, int count, const char* value) {
    std::string out;
    // append, not prefix + std::to_string(): GCC 12 at -O3 warns falsely (-Wrestrict).
    for (int i = 0; i < count; ++i)
        out.append(prefix).append(std::to_string(i)).append("=").append(value).append("\n");
    return out;
}

// Months are numbered from 1 in the messages and weekdays from 0, so Jan is # 1 and Sun is # 0. A
// quoted empty value and one of blanks count as missing, just like nothing after the equals sign.
// The last case has a name of 40 characters, one more than fits.
TEST_F(Sections, TextTablesFailuresNameTheirKey) {
    struct Case {
        const char* file;
        const char* error;
    } const kCases[] = {
        {"[Months and Weekdays]\nJan=\n", "missing month entry # 1"},
        {"[Months and Weekdays]\nDec=\"\"\n", "missing month entry # 12"},
        {"[Months and Weekdays]\nSun=  \n", "missing weekday entry # 0"},
        {"[Months and Weekdays]\nSat=\n", "missing weekday entry # 6"},
        {"[Variables]\nMark=\n", "Entry name to long or entry empty: 'Mark'"},
        {"[Variables]\nName=a\nNAME=b\n", "Duplicat variable: 'NAME' and 'Name'"},
        {"[Variables]\nabcdefghijabcdefghijabcdefghijabcdefghij=x\n",
         "Entry name to long or entry empty: 'abcdefghijabcdefghijabcdefghijabcdefghij'"},
    };
    // The reader stops at the first fault, so each file must give exactly one error.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        SetUp();
        Use(c.file);
        ConsoleCapture console(&run);
        EXPECT_FALSE(ReadTextTables(&run, &tables));
        EXPECT_EQ(console.Text(), Crlf(std::string("\nERROR: ") + c.error + "\n"));
    }
}

TEST_F(Sections, NamesDefaultToTheirAbbreviationsAndAreCut) {
    Use("[Months and Weekdays]\nWed=Wednesday\nMar=" + std::string(45, 'm') + "\n");
    ASSERT_TRUE(ReadTextTables(&run, &tables));
    EXPECT_STREQ(tables.monthNames[0], "Jan");
    // A month name that is too long is cut to 39 characters without an error, whereas a variable
    // or entry name of 40 characters is refused.
    EXPECT_EQ(std::string(tables.monthNames[2]), std::string(39, 'm'));
    // The abbreviation for this day is Wen, so the key Wed in the file is not taken for it and the
    // default stays.
    EXPECT_STREQ(tables.weekdayNames[3], "Wen");
    EXPECT_STREQ(tables.H1, "");
    EXPECT_EQ(tables.variableCount, 0);
}

TEST_F(Sections, NinetyNineVariablesFitAndTheHundredthFailsWhateverItIs) {
    // Keys v0 to v98 fill the table to its limit, which puts v98 at index 98.
    Use("[Variables]\n" + Keys("v", 99, "x"));
    ASSERT_TRUE(ReadTextTables(&run, &tables));
    EXPECT_EQ(tables.variableCount, 99);
    EXPECT_STREQ(tables.variables[98].name, "v98");

    // The limit is reported before the empty value and the repeated name.
    for (const char* hundredth : {"w=x\n", "w=\n", "V0=x\n"}) {
        SCOPED_TRACE(hundredth);
        SetUp();
        // The extra line is in turn a sound key, an empty value and a repeat of v0. The same
        // message for all three shows that the count is checked before the key itself.
        Use("[Variables]\n" + Keys("v", 99, "x") + hundredth);
        ConsoleCapture console(&run);
        EXPECT_FALSE(ReadTextTables(&run, &tables));
        EXPECT_EQ(console.Text(), Crlf("\nERROR: Too much variable entries found\n"));
    }
}

TEST_F(Sections, NineHundredNinetyNineEntriesFitAndTheThousandthFails) {
    // Keys e0 to e998 are the 999 entries that fit.
    Use("[Anniversaries]\n" + Keys("e", 999, "F: 1 : Jan ;x"));
    ASSERT_TRUE(ReadAnniversaries(&run, &entries));
    EXPECT_EQ(entries.count, 999);
    EXPECT_STREQ(entries.entries[998].name, "e998");

    // Unlike variables, anniversaries have the key checked before the limit: an empty value or a
    // repeated name on the thousandth line gives its own error, and just a sound key reports too
    // many entries.
    struct Case {
        const char* thousandth;
        const char* error;
    } const kCases[] = {
        {"last=F: 1 : Jan ;x\n", "Too much anniversary entries found"},
        {"last=\n", "Entry name to long or entry empty: 'last'"},
        // A repeated key is a fault of the key, found before the limit.
        {"E5=F: 1 : Jan ;x\n", "Duplicate anniversary: 'E5' and 'e5'"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.thousandth);
        SetUp();
        Use("[Anniversaries]\n" + Keys("e", 999, "F: 1 : Jan ;x") + c.thousandth);
        ConsoleCapture console(&run);
        EXPECT_FALSE(ReadAnniversaries(&run, &entries));
        EXPECT_EQ(console.Text(), Crlf(std::string("\nERROR: ") + c.error + "\n"));
    }
}

TEST_F(Sections, AnniversaryFailuresStopAtTheirKey) {
    const std::string name39(39, 'n');
    const std::string name40(40, 'n');
    // Where a file ends in z=bad, that line would give an error of its own if it were reached, so
    // the expected text also proves that reading stopped at the earlier key.
    struct Case {
        std::string file;
        std::string console;
        int count;  // entries stored before the failure
    } const kCases[] = {
        {"", "\nERROR: No anniversary entries found\n", 0},
        {"[Anniversaries]\n", "\nERROR: No anniversary entries found\n", 0},
        {"[anniversaries]\n" + name39 + "=F:1:Jan;\n" + name40 + "=F:1:Jan;\nz=bad\n",
         "\nERROR: Entry name to long or entry empty: '" + name40 + "'\n", 1},
        {"[Anniversaries]\nBirthday=\nz=bad\n",
         "\nERROR: Entry name to long or entry empty: 'Birthday'\n", 0},
        {"[Anniversaries]\nNew Year=F: 1 : Jan ;x\nBirthday=F: 30 Feb ; text\nz=bad\n",
         "\nERROR: Missing 2. seperator for Birthday: ':'\n", 1},
        // The later key as written, then the earlier one; the later key's
        // lookup gives the earlier value, so only the name shows the fault.
        {"[Anniversaries]\nBirthday=F: 1 : Jan ;a\nOther=F: 2 : Jan ;b\nBIRTHDAY=F: 3 : Jan ;c\n"
         "z=bad\n",
         "\nERROR: Duplicate anniversary: 'BIRTHDAY' and 'Birthday'\n", 2},
        {"[Anniversaries]\nA b=F: 1 : Jan ;a\na B=F: 1 : Jan ;a\n",
         "\nERROR: Duplicate anniversary: 'a B' and 'A b'\n", 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        SetUp();
        Use(c.file);
        ConsoleCapture console(&run);
        EXPECT_FALSE(ReadAnniversaries(&run, &entries));
        EXPECT_EQ(console.Text(), Crlf(c.console));
        // Entries read before the failure stay in the table and are counted. With name39 followed
        // by name40 the count is 1: 39 characters fit, and an empty text after the last semicolon
        // is accepted.
        EXPECT_EQ(entries.count, c.count);
    }
}

// In the literals the letter p ends the hex escape. A name going on with a digit or a letter from
// a to f would be taken into the escape and change the byte.
TEST_F(Sections, NamesThatDifferOnlyBeyondAsciiAreNoDuplicateHere) {
    // "\xC4" and "\xE4" are one letter in two cases in the ANSI code page.
    // This reader matches keys by ASCII letter case only, so each key finds
    // its own value; the system's reader on Windows takes them as one key,
    // and lstrcmpiA there calls them equal.
    Use("[Anniversaries]\n\xC4pfel=F: 1 : Jan ;a\n\xE4pfel=F: 2 : Jan ;b\n");
    ConsoleCapture console(&run);
    const bool ok = ReadAnniversaries(&run, &entries);
    // The expected result depends on which profile reader the build uses: with the system's reader
    // the second key is a duplicate, otherwise both are entries.
    if (TAMLO_SYSTEM_PROFILE_READER != 0) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(console.Text(),
                  Crlf("\nERROR: Duplicate anniversary: '\xE4pfel' and '\xC4pfel'\n"));
        return;
    }
    ASSERT_TRUE(ok);
    ASSERT_EQ(entries.count, 2);
    // Day 2 and text b belong to the second key; a lookup that matched the first key would have
    // given 1 and a.
    EXPECT_EQ(entries.entries[1].day, 2);
    EXPECT_STREQ(entries.entries[1].text, "b");
}

TEST_F(Sections, MissingDataFileGivesDefaultsThenNoEntries) {
    // Replaces the path with a file that was never written. The text tables then succeed on
    // defaults alone, but a run without entries is an error.
    CopyBounded(run.dataFilePath, folder_.File("absent.ini").c_str(), kTextSize);
    ConsoleCapture console(&run);
    EXPECT_TRUE(ReadTextTables(&run, &tables));
    EXPECT_STREQ(tables.monthNames[11], "Dec");
    EXPECT_STREQ(tables.weekdayNames[6], "Sat");
    EXPECT_FALSE(ReadAnniversaries(&run, &entries));
    EXPECT_EQ(console.Text(), Crlf("\nERROR: No anniversary entries found\n"));
}

}  // namespace
}  // namespace tamlo
