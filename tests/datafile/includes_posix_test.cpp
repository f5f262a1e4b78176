// [Include]: which files a run reads, in which order, and how their sections
// combine. Paths as POSIX spells them.
#include <gtest/gtest.h>

#include <string>

#include "datafile/datafile.h"
#include "records/context.h"
#include "records/records.h"
#include "support/capture.h"
#include "support/data_file.h"

namespace tamlo {
namespace {

using testing::ConsoleCapture;
using testing::Crlf;
using testing::WriteBytes;

// Test fixture whose files sit in one temporary folder: Use() writes data.ini, the file a run
// starts from, and Put() writes the files it includes. ReadIncludes() comes first in each test and
// settles the files and their order; the section readers then work over that list. So a test
// writes its files, reads the includes and checks the merged records, or the one error on the
// console. Put() may overwrite a file between two reads.
class Includes : public testing::SectionReaderTest {
protected:
    // A file beside data.ini.
    void Put(const std::string& name, const std::string& contents) {
        WriteBytes(folder_.File(name), contents);
    }
    std::string Path(const std::string& name) const { return folder_.File(name); }
    // Reads the includes, the text tables and the entries, as a run does.
    bool ReadAll() {
        // The order matters: the readers need the file list from ReadIncludes, and years and moves
        // are attached to entries that ReadAnniversaries has already stored. The first failure
        // ends the chain. ReadAnniversaryDates is not part of it; a test that needs it calls it
        // afterwards.
        return ReadIncludes(&run) && ReadTextTables(&run, &tables) &&
               ReadAnniversaries(&run, &entries) && ReadAnniversaryYears(&run, &entries) &&
               ReadAnniversaryMoves(&run, &entries);
    }
};

TEST_F(Includes, FilesComeDepthFirstInTheOrderOfTheKeys) {
    // a.ini pulls in c.ini, so c.ini must come right after a.ini and before b.ini, which data.ini
    // names second.
    Put("a.ini", "[Include]\nz=c.ini\n[Anniversaries]\nA=F: 1 : Jan ;a\n");
    Put("b.ini", "[Anniversaries]\nB=F: 1 : Jan ;b\n");
    Put("c.ini", "[Anniversaries]\nC=F: 1 : Jan ;c\n");
    // Key names are labels: their order counts, not their names.
    Use("[Include]\nsecond=a.ini\nfirst=b.ini\n[Anniversaries]\nMain=F: 1 : Jan ;m\n");
    ConsoleCapture console(&run);
    run.verbose = true;
    ASSERT_TRUE(ReadIncludes(&run));
    // The trace has one line for each included file, in reading order; data.ini itself gets none.
    EXPECT_EQ(console.Text(), Crlf("VERBOSE: Included File: " + Path("a.ini") +
                                   "\nVERBOSE: Included File: " + Path("c.ini") +
                                   "\nVERBOSE: Included File: " + Path("b.ini") + "\n"));
    run.verbose = false;
    ASSERT_TRUE(ReadAnniversaries(&run, &entries));
    ASSERT_EQ(entries.count, 4);
    // An including file's own entries precede those of its includes: data.ini, then a.ini, its
    // child c.ini, and last b.ini.
    const char* const order[] = {"Main", "A", "C", "B"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_STREQ(entries.entries[i].name, order[i]);
}

TEST_F(Includes, KeyByKeyTheFirstFileThatHoldsAKeyWins) {
    Put("fmt.ini",
        "[Headers and Footers]\nH1=format H1\nH2=format H2\nF1=format F1\n"
        "[Months and Weekdays]\nJan=Januar\nFeb=Februar\n"
        "[Variables]\nLine=%t% %Who%\nWho=format\nOwn=mine\n");
    // An empty value is held: F1 stays empty. Mar is held nowhere: its default.
    Use("[Include]\nformat=fmt.ini\n[Headers and Footers]\nH1=main H1\nF1=\n"
        "[Months and Weekdays]\nFeb=February\n[Variables]\nWho=main\n"
        "[Anniversaries]\nX=F: 1 : Jan ;%Line%\n");
    ASSERT_TRUE(ReadAll());
    // The merge works by key, not by section: H1 is in both files and data.ini wins, while H2,
    // found just in fmt.ini, still comes through although data.ini has the same section.
    EXPECT_STREQ(tables.H1, "main H1");
    EXPECT_STREQ(tables.H2, "format H2");
    EXPECT_STREQ(tables.F1, "");
    EXPECT_STREQ(tables.monthNames[0], "Januar");
    EXPECT_STREQ(tables.monthNames[1], "February");
    EXPECT_STREQ(tables.monthNames[2], "Mar");
    // Who of data.ini comes first, then Line and Own from fmt.ini; the second Who is passed over,
    // which makes three variables and not four.
    ASSERT_EQ(tables.variableCount, 3);  // the including file's first
    EXPECT_STREQ(tables.variables[0].name, "Who");
    EXPECT_STREQ(tables.variables[0].value, "main");
    EXPECT_STREQ(tables.variables[1].name, "Line");
    EXPECT_STREQ(tables.variables[2].name, "Own");
}

TEST_F(Includes, YearsAndMovesMayNameAnEntryOfAnyFileAndTheFirstKeyCounts) {
    Put("more.ini",
        "[Anniversaries]\nOther=F: 4 : Jul ;x\n[Anniversary Years]\nMine=1990\nOTHER=2000\n"
        "[Anniversary Moves]\nmine=Sun+1\n");
    Use("[Include]\nmore=more.ini\n[Anniversaries]\nMine=F: 3 : Mar ;x\n"
        "[Anniversary Years]\nother=1980..1999\n[Anniversary Moves]\nOther=Sat-1\n"
        "[Anniversary Dates]\nOther=1985-07-05\n");
    ASSERT_TRUE(ReadAll());
    // Given dates have their own reader, run once the entries exist. Mine is entry 0 (data.ini)
    // and Other is entry 1 (more.ini), so the one date belongs to index 1.
    ASSERT_TRUE(ReadAnniversaryDates(&run, &entries));
    EXPECT_EQ(entries.entries[0].givenCount, 0);
    EXPECT_EQ(entries.entries[1].givenCount, 1);
    EXPECT_EQ(entries.entries[0].firstYear, 1990);
    EXPECT_EQ(entries.entries[1].firstYear, 1980);  // the including file's key came first
    EXPECT_EQ(entries.entries[1].lastYear, 1999);
    // Moves are indexed by weekday with Sunday as 0: Sun+1 puts 1 in slot 0, and Sat-1 puts -1 in
    // slot 6. The key "mine" finds the entry Mine, as letter case does not count.
    EXPECT_EQ(entries.entries[0].moves[0], 1);
    EXPECT_EQ(entries.entries[1].moves[6], -1);
}

TEST_F(Includes, EachFailureNamesItsFile) {
    struct Case {
        const char* name;
        std::string data;
        std::string error;
    };
    Put("self.ini", "[Include]\nagain=self.ini\n");
    Put("loop-a.ini", "[Include]\nb=loop-b.ini\n");
    Put("loop-b.ini", "[Include]\na=loop-a.ini\n");
    Put("dup.ini", "[Anniversaries]\nx=F: 2 : Jan ;x\n");
    // A chain of nine files, each including the next; level9.ini is empty, so depth alone can make
    // it fail.
    for (int level = 1; level <= 9; ++level)
        Put("level" + std::to_string(level) + ".ini",
            level < 9 ? "[Include]\nnext=level" + std::to_string(level + 1) + ".ini\n" : "");
    std::string many = "[Include]\n";
    // many0.ini to many30.ini are the 31 included files that fit; many31.ini is the one refused
    // and named in the error.
    for (int i = 0; i < kMaxDataFiles; ++i) {
        Put("many" + std::to_string(i) + ".ini", "");
        many += "k" + std::to_string(i) + "=many" + std::to_string(i) + ".ini\n";
    }
    const Case kCases[] = {
        {"missing", "[Include]\nf=missing.ini\n",
         "Cannot read included file 'missing.ini' of '" + Path("data.ini") +
             "': No such file or directory"},
        {"a folder", "[Include]\nf=.\n",
         "Cannot read included file '.' of '" + Path("data.ini") + "': Is a directory"},
        {"empty", "[Include]\nf=\n",
         "Cannot read included file '' of '" + Path("data.ini") + "': the value names no file"},
        {"itself", "[Include]\nf=data.ini\n",
         "Include cycle: '" + Path("data.ini") + "' is included again by '" + Path("data.ini") +
             "'"},
        {"a file that includes itself", "[Include]\nf=self.ini\n",
         "Include cycle: '" + Path("self.ini") + "' is included again by '" + Path("self.ini") +
             "'"},
        {"a loop below", "[Include]\nf=loop-a.ini\n",
         "Include cycle: '" + Path("loop-a.ini") + "' is included again by '" + Path("loop-b.ini") +
             "'"},
        {"nine levels", "[Include]\nf=level1.ini\n",
         "Includes more than 8 levels deep: '" + Path("level9.ini") + "'"},
        {"too many files", many,
         "Too many included files, more than 31: '" + Path("many31.ini") + "'"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp once per test, so each case calls it again for fresh records. The files
        // written before the loop must survive that call, since the cases include them.
        SetUp();
        Use(c.data);
        ConsoleCapture console(&run);
        EXPECT_FALSE(ReadIncludes(&run));
        EXPECT_EQ(console.Text(), Crlf("\nERROR: " + c.error + "\n"));
    }
    // A duplicate across files passes ReadIncludes and fails later, when the entries are read. The
    // message names the later key and its file first, then the earlier one.
    SetUp();
    Use("[Include]\nd=dup.ini\n[Anniversaries]\nX=F: 1 : Jan ;x\n");
    ASSERT_TRUE(ReadIncludes(&run));
    ConsoleCapture console(&run);
    EXPECT_FALSE(ReadAnniversaries(&run, &entries));
    EXPECT_EQ(console.Text(), Crlf("\nERROR: Duplicate anniversary: 'x' in '" + Path("dup.ini") +
                                   "' and 'X' in '" + Path("data.ini") + "'\n"));
}

TEST_F(Includes, EightLevelsAndAFileReachedTwiceAreRead) {
    for (int level = 1; level <= 8; ++level)
        Put("level" + std::to_string(level) + ".ini",
            level < 8 ? "[Include]\nnext=level" + std::to_string(level + 1) + ".ini\n"
                      : "[Anniversaries]\nDeep=F: 1 : Jan ;x\n");
    // Both include shared.ini: it is read once, so its entry is no duplicate.
    Put("shared.ini", "[Anniversaries]\nShared=F: 2 : Jan ;x\n");
    Put("one.ini", "[Include]\ns=shared.ini\n");
    // Another spelling of the same path: files are told apart by what the path leads to, not by
    // its text. Reaching a file again on a separate branch is no cycle.
    Put("two.ini", "[Include]\ns=./shared.ini\n");
    Use("[Include]\nf=level1.ini\ng=one.ini\nh=two.ini\n");
    ASSERT_TRUE(ReadIncludes(&run));
    // data.ini, the eight levels, and one.ini, two.ini and shared.ini, the last counted once.
    EXPECT_EQ(run.dataFiles.count, 1 + 8 + 3);
    ASSERT_TRUE(ReadAnniversaries(&run, &entries));
    EXPECT_EQ(entries.count, 2);
}

TEST_F(Includes, TheVariableLimitHoldsForTheWhole) {
    std::string mine = "[Variables]\n";
    std::string theirs = "[Variables]\n";
    // 60 variables here and 39 in theirs.ini make exactly the 99 that fit; M0 there is overridden
    // by m0 here.
    for (int i = 0; i < 60; ++i) mine += "m" + std::to_string(i) + "=v\n";
    for (int i = 0; i < 39; ++i) theirs += "t" + std::to_string(i) + "=v\n";
    // Overridden keys are passed over, not counted.
    theirs += "M0=other\n";
    Put("theirs.ini", theirs);
    Use("[Include]\nt=theirs.ini\n" + mine);
    ASSERT_TRUE(ReadIncludes(&run));
    ASSERT_TRUE(ReadTextTables(&run, &tables));
    EXPECT_EQ(tables.variableCount, 99);
    // One more new key makes 100, although neither file alone is over the limit.
    Put("theirs.ini", theirs + "one=too many\n");
    SetUp();
    Use("[Include]\nt=theirs.ini\n" + mine);
    ASSERT_TRUE(ReadIncludes(&run));
    ConsoleCapture console(&run);
    EXPECT_FALSE(ReadTextTables(&run, &tables));
    EXPECT_EQ(console.Text(), Crlf("\nERROR: Too much variable entries found\n"));
}

}  // namespace
}  // namespace tamlo
