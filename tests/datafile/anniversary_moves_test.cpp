// The "Anniversary Moves" section, read from data files written by the test.
#include <gtest/gtest.h>

#include <cstdint>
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

class AnniversaryMoves : public testing::SectionReaderTest {
protected:
    // Reads a data file of the given sections with the run's console captured.
    bool Read(const std::string& contents, std::string* console) {
        Use(contents);
        ConsoleCapture capture(&run);
        const bool ok = ReadAnniversaries(&run, &entries) && ReadAnniversaryYears(&run, &entries) &&
                        ReadAnniversaryMoves(&run, &entries);
        *console = capture.Text();
        return ok;
    }
};

constexpr const char kEntries[] = "[Anniversaries]\nX=F: 4 : Jul ;x\nOther=F: 1 : Jan ;y\n";

struct ValueCase {
    const char* value;
    const char* error;      // nullptr: accepted
    std::int16_t moves[7];  // Sun..Sat
    bool only;
    bool skip;
};

// Every value is the moves of the entry X.
constexpr ValueCase kValues[] = {
    {"Sat-1 Sun+1 only", nullptr, {1, 0, 0, 0, 0, 0, -1}, true, false},
    {"sat-1,SUN+1,ONLY", nullptr, {1, 0, 0, 0, 0, 0, -1}, true, false},
    {"Sat-1 ,, Sun+1,", nullptr, {1, 0, 0, 0, 0, 0, -1}, false, false},
    {",Mon+1\tTue-2\t", nullptr, {0, 1, -2, 0, 0, 0, 0}, false, false},
    {"Wen+7 thu+366 Fri-366", nullptr, {0, 0, 0, 7, 366, -366, 0}, false, false},
    {"Sat-01", nullptr, {0, 0, 0, 0, 0, 0, -1}, false, false},
    {"Sat+0", "Invalid move for anniversary 'X': 'Sat+0'", {}, false, false},
    {"Sat+367", "Invalid move for anniversary 'X': 'Sat+367'", {}, false, false},
    {"Sat-99999999999", "Invalid move for anniversary 'X': 'Sat-99999999999'", {}, false, false},
    // Wednesday as "Wed" too, in moves alone.
    {"wED+1 Sun-2", nullptr, {-2, 0, 0, 1, 0, 0, 0}, false, false},
    {"Wed+1 Wen-1", "Weekday moved twice for anniversary 'X': 'Wen-1'", {}, false, false},
    {"Wedn+1", "Invalid move for anniversary 'X': 'Wedn+1'", {}, false, false},
    {"Satur+1", "Invalid move for anniversary 'X': 'Satur+1'", {}, false, false},
    {"+1", "Invalid move for anniversary 'X': '+1'", {}, false, false},
    {"Sat 1", "Invalid move for anniversary 'X': 'Sat'", {}, false, false},
    {"Sat+ 1", "Invalid move for anniversary 'X': 'Sat+'", {}, false, false},
    {"Sat++1", "Invalid move for anniversary 'X': 'Sat++1'", {}, false, false},
    {"Sat+-1", "Invalid move for anniversary 'X': 'Sat+-1'", {}, false, false},
    {"Sat+1x", "Invalid move for anniversary 'X': 'Sat+1x'", {}, false, false},
    {"Sat-1;Sun+1", "Invalid move for anniversary 'X': 'Sat-1;Sun+1'", {}, false, false},
    {"Sat-1 also", "Invalid move for anniversary 'X': 'also'", {}, false, false},
    {"only", "Invalid move for anniversary 'X': 'only'", {}, false, false},
    {"Only Sat-1", "Invalid move for anniversary 'X': 'Only'", {}, false, false},
    {"Sat-1 ONLY Sun+1", "Invalid move for anniversary 'X': 'ONLY'", {}, false, false},
    {"Sat-1 only only", "Invalid move for anniversary 'X': 'only'", {}, false, false},
    {"", "Invalid move for anniversary 'X': ''", {}, false, false},
    {", ,", "Invalid move for anniversary 'X': ', ,'", {}, false, false},
    {"Sat-1 sat+2", "Weekday moved twice for anniversary 'X': 'sat+2'", {}, false, false},
    // A move is judged before its weekday is compared; the first fault counts.
    {"Sat-1 Sat+999 Thr+1", "Invalid move for anniversary 'X': 'Sat+999'", {}, false, false},
    {"Sun+1 SUN-1 Thr+1", "Weekday moved twice for anniversary 'X': 'SUN-1'", {}, false, false},
    // "skip" last, after the moves and "only"; a word out of place is the
    // one reported before "skip" was a word.
    {"Sun+1 only skip", nullptr, {1, 0, 0, 0, 0, 0, 0}, true, true},
    {"Sat+2,Sun+1,SKIP,", nullptr, {1, 0, 0, 0, 0, 0, 2}, false, true},
    {"skip", "Invalid move for anniversary 'X': 'skip'", {}, false, false},
    {"Skip Sun+1", "Invalid move for anniversary 'X': 'Skip'", {}, false, false},
    {"Sun+1 skip Mon+1", "Invalid move for anniversary 'X': 'skip'", {}, false, false},
    {"Sun+1 skip only", "Invalid move for anniversary 'X': 'skip'", {}, false, false},
    {"Sun+1 skip skip", "Invalid move for anniversary 'X': 'skip'", {}, false, false},
    {"Sun+1 only skip x", "Invalid move for anniversary 'X': 'only'", {}, false, false},
    {"Sun+1 only Mon+1 skip", "Invalid move for anniversary 'X': 'only'", {}, false, false},
    {"Sun+1 skipping", "Invalid move for anniversary 'X': 'skipping'", {}, false, false},
};

TEST_F(AnniversaryMoves, FollowTheGrammarAndNameTheFirstFault) {
    for (const ValueCase& c : kValues) {
        SCOPED_TRACE(c.value);
        SetUp();
        std::string console;
        const bool ok =
            Read(std::string(kEntries) + "[Anniversary Moves]\nX=" + c.value + "\n", &console);
        if (c.error != nullptr) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(console, Crlf("\nERROR: " + std::string(c.error) + "\n"));
            continue;
        }
        ASSERT_TRUE(ok);
        EXPECT_EQ(console, "");
        const AnniversaryEntry& entry = entries.entries[0];
        EXPECT_TRUE(entry.hasMoves);
        EXPECT_EQ(entry.movesOnly, c.only);
        EXPECT_EQ(entry.movesSkip, c.skip);
        for (int weekday = 0; weekday < 7; ++weekday) {
            EXPECT_EQ(entry.moves[weekday], c.moves[weekday]) << "weekday " << weekday;
        }
        EXPECT_FALSE(entries.entries[1].hasMoves);
    }
}

TEST_F(AnniversaryMoves, KeysNameEntriesAsKeysMatch) {
    struct Case {
        const char* name;
        std::string file;
        const char* error;      // nullptr: accepted
        bool moved[3];          // entries X, Other and a third "x" when the file has it
        std::int16_t saturday;  // the move of X on a Saturday
    } const kCases[] = {
        {"any letter case, blanks trimmed",
         std::string(kEntries) + "[anniversary moves]\n  oTHER  = Sun+1\n\tx\t=Sat-2\n",
         nullptr,
         {true, true, false},
         -2},
        {"no section", kEntries, nullptr, {false, false, false}, 0},
        {"an empty section",
         std::string(kEntries) + "[Anniversary Moves]\n",
         nullptr,
         {false, false, false},
         0},
        // A key given twice reads the first value each time.
        {"a key given twice",
         std::string(kEntries) + "[Anniversary Moves]\nX=Sat-1\nx=Sat+2\n",
         nullptr,
         {true, false, false},
         -1},
        // Two entries of one name are refused before their moves are read.
        {"two entries of one name",
         std::string(kEntries) + "x=F: 5 : Jul ;z\n[Anniversary Moves]\nX=Sat-1\n",
         "Duplicate anniversary: 'x' and 'X'",
         {},
         0},
        {"an unknown name",
         std::string(kEntries) + "[Anniversary Moves]\nX=Sat-1\nXY=bad\nX2=bad\n",
         "Moves for unknown anniversary 'XY'",
         {},
         0},
        {"a name longer than any entry's",
         std::string(kEntries) + "[Anniversary Moves]\n" + std::string(45, 'X') + "=Sat-1\n",
         "Moves for unknown anniversary 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'",
         {},
         0},
        {"the first fault stops the section",
         std::string(kEntries) + "[Anniversary Moves]\nOther=Sun\nX=Sat+0\n",
         "Invalid move for anniversary 'Other': 'Sun'",
         {},
         0},
        {"the key as written",
         std::string(kEntries) + "[Anniversary Moves]\nOTHER=Sun\n",
         "Invalid move for anniversary 'OTHER': 'Sun'",
         {},
         0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string console;
        const bool ok = Read(c.file, &console);
        if (c.error != nullptr) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(console, Crlf("\nERROR: " + std::string(c.error) + "\n"));
            continue;
        }
        ASSERT_TRUE(ok);
        EXPECT_EQ(console, "");
        for (std::int32_t i = 0; i < entries.count; ++i) {
            EXPECT_EQ(entries.entries[static_cast<std::size_t>(i)].hasMoves, c.moved[i]) << i;
        }
        EXPECT_EQ(entries.entries[0].moves[6], c.saturday);
    }
}

TEST_F(AnniversaryMoves, TraceEachEntrysMovesInWeekdayOrderAfterTheEntries) {
    run.verbose = true;
    std::string console;
    ASSERT_TRUE(Read(std::string(kEntries) + "Late=E: 1 ;z\n" +
                         "[Anniversary Moves]\nOther=sat+2, wen-366 skip\nX=Sat-1 Sun+1 only\n",
                     &console));
    EXPECT_EQ(console, Crlf("VERBOSE: Entry 0 is fixed (Date = 4 Jul): X\n"
                            "VERBOSE: Entry 1 is fixed (Date = 1 Jan): Other\n"
                            "VERBOSE: Entry 2 is eastern (Offset = 1): Late\n"
                            "VERBOSE: Anniversary entry count: 3\n"
                            "VERBOSE: Entry 0 moves (Sun+1 Sat-1 only): X\n"
                            "VERBOSE: Entry 1 moves (Wen-366 Sat+2 skip): Other\n"));
}

TEST_F(AnniversaryMoves, ComeAfterTheEntriesAndForgetEarlierOnes) {
    // No entries: the entries' own message, not the moves'.
    std::string console;
    EXPECT_FALSE(Read("[Anniversary Moves]\nX=bad\n", &console));
    EXPECT_EQ(console, Crlf("\nERROR: No anniversary entries found\n"));
    // The moves are the file's: a table read before keeps none of its own.
    SetUp();
    entries.entries[1].hasMoves = true;
    entries.entries[1].moves[0] = 5;
    ASSERT_TRUE(Read(kEntries, &console));
    EXPECT_FALSE(entries.entries[1].hasMoves);
    EXPECT_EQ(entries.entries[1].moves[0], 0);
}

TEST_F(AnniversaryMoves, MissingRecordsFailSilently) {
    EXPECT_FALSE(ReadAnniversaryMoves(nullptr, &entries));
    EXPECT_FALSE(ReadAnniversaryMoves(&run, nullptr));
}

}  // namespace
}  // namespace tamlo
