#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "calendar/calendar.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"
#include "support/capture.h"
#include "templates/placeholders.h"

namespace tamlo {

namespace {

constexpr std::uint32_t kLine = 260;

// Large records: static storage, reset by the fixture.
TextTables tables;
RunContext run;

template <std::size_t N>
void Set(char (&buffer)[N], const char* text) {
    CopyBounded(buffer, text, static_cast<std::uint32_t>(N));
}

class Substitute : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&tables, 0, sizeof tables);
        std::memset(&run, 0, sizeof run);
        for (int m = 0; m < 12; ++m) Set(tables.monthNames[m], testing::kMonthNames[m]);
        for (int w = 0; w < 7; ++w) Set(tables.weekdayNames[w], testing::kWeekdayNames[w]);
        run.currentDate = {2005, 1, 5};  // a Wednesday
        run.totalLineCount = 1234;
        run.yearLineCount = 56;
    }

    static void AddVariable(const char* name, const char* value) {
        Variable& variable = tables.variables[static_cast<std::size_t>(tables.variableCount++)];
        Set(variable.name, name);
        Set(variable.value, value);
    }

    static std::string Fill(const char* text, const char* title = "") {
        char line[kLine];
        Set(line, text);
        SubstitutePlaceholders(line, kLine, &run, &tables, title, 0);
        return line;
    }
};

struct FillCase {
    const char* text;
    const char* title;
    const char* expected;
};

void CheckFills(const FillCase* cases, std::size_t count,
                std::string (*fill)(const char*, const char*)) {
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(::testing::Message()
                     << '"' << cases[i].text << "\" title \"" << cases[i].title << '"');
        EXPECT_EQ(fill(cases[i].text, cases[i].title), cases[i].expected);
    }
}

TEST_F(Substitute, FillsCountersDatePartsNamesAndTitle) {
    constexpr FillCase kCases[] = {
        {"%dl%", "", "05"},
        {"%ds%", "", "5"},
        {"%mm%", "", "01"},
        {"%ms%", "", "1"},
        {"%yl%", "", "2005"},
        {"%ys%", "", "05"},
        {"%ml%", "", "January"},
        {"%w%", "", "Wednesday"},
        {"%ct%/%cy%", "", "1234/56"},
        {"%t%", "Good Friday", "Good Friday"},
        {"[%t%]", "", "[]"},  // headers and footers pass an empty title
        {"%dl%.%mm%.%yl% %t%\\n", "Epiphany", "05.01.2005 Epiphany\r\n"},
        {"%w%, %ds% %ml% %yl%: %t% %t%", "x", "Wednesday, 5 January 2005: x x"},
        {"no placeholders", "t", "no placeholders"},
        {"", "t", ""},
    };
    CheckFills(kCases, std::size(kCases), Fill);
}

TEST_F(Substitute, TwoDigitYearAndLongCounters) {
    run.currentDate = {2000, 12, 31};
    run.totalLineCount = 2147483647;
    run.yearLineCount = -1;
    EXPECT_EQ(Fill("%ys% %yl% %mm% %ms% %dl% %ds% %ct% %cy%"), "00 2000 12 12 31 31 2147483647 -1");
    run.currentDate = {1583, 1, 1};
    EXPECT_EQ(Fill("%ys%|%yl%|%ml%|%w%"), "83|1583|January|Saturday");
    run.currentDate = {65535, 12, 31};
    EXPECT_EQ(Fill("%ys%|%yl%|%ml%"), "35|65535|December");
}

TEST_F(Substitute, LeavesEverythingElseBetweenPercentSigns) {
    constexpr FillCase kCases[] = {
        {"%DL% %Dl% %YL% %T% %W% %Ml%", "x", "%DL% %Dl% %YL% %T% %W% %Ml%"},
        {"100% sure", "", "100% sure"},
        {"%", "", "%"},
        {"%%", "", "%%"},
        {"%d% %y% %m% %c%", "", "%d% %y% %m% %c%"},
        {"%unknown% %dl", "", "%unknown% %dl"},
        {"%%dl%%", "", "%05%"},
        {"50%dl%", "", "5005"},
        {"%d%dl%l%", "", "%d05l%"},
    };
    CheckFills(kCases, std::size(kCases), Fill);
}

TEST_F(Substitute, TurnsEscapes) {
    constexpr FillCase kCases[] = {
        {"a\\nb", "", "a\r\nb"},    {"a\\tb", "", "a\tb"},     {"a\\fb", "", "a\tb"},
        {"a\\\\b", "", "a\\b"},     {"\\\\\\n", "", "\\\r\n"},  // three backslashes and n
        {"\\\\n", "", "\r\n"},  // a doubled backslash cannot protect the n
        {"\\\\t\\\\f", "", "\t\t"}, {"\\\\\\\\", "", "\\\\"},  {"\\x \\N \\", "", "\\x \\N \\"},
        {"\\n\\n", "", "\r\n\r\n"},
    };
    CheckFills(kCases, std::size(kCases), Fill);
}

TEST_F(Substitute, WhatANameOrTitleMayHoldFollowsTheFixedOrder) {
    // The month name comes in before the later date parts, the title and the
    // escapes; the year parts are already done by then.
    Set(tables.monthNames[0], "Jan %dl% %w% %t%\\n %yl%");
    EXPECT_EQ(Fill("%ml%", "T"), "Jan 05 Wednesday T\r\n %yl%");
    // The weekday name comes after every date part.
    Set(tables.weekdayNames[3], "Wed %dl% %ml% %ct% %t%\\t");
    EXPECT_EQ(Fill("%w%", "T"), "Wed %dl% %ml% %ct% T\t");
    // The title only sees the escapes.
    EXPECT_EQ(Fill("%t%", "%dl% %w% %ct%\\t\\\\n"), "%dl% %w% %ct%\t\r\n");
}

TEST_F(Substitute, VariablesComeFirstAndSeeOnlyEarlierVariables) {
    AddVariable("X", "x[%Y%]");
    AddVariable("Y", "y[%X%]");
    EXPECT_EQ(Fill("%X% %Y%"), "x[%Y%] y[x[%Y%]]");
}

TEST_F(Substitute, VariablePassesRunFromTheLastVariableDown) {
    // X refers forward to Y, Y to Z: Y's placeholder is filled in a later
    // pass, Z's never, since Z is applied only at the start of the first.
    AddVariable("X", "%Y%");
    AddVariable("Y", "%Z%");
    AddVariable("Z", "z");
    EXPECT_EQ(Fill("%X%"), "%Z%");
    EXPECT_EQ(Fill("%Z%|%Y%"), "z|%Z%");

    // References back to earlier variables all resolve within the first pass.
    tables.variableCount = 0;
    AddVariable("X", "x");
    AddVariable("Y", "[%X%]");
    AddVariable("Z", "{%Y%}");
    EXPECT_EQ(Fill("%Z%|%Y%|%X%"), "{[x]}|[x]|x");
}

TEST_F(Substitute, SelfReferenceExpandsOncePerApplication) {
    // The first of k variables is applied k times, the last once.
    AddVariable("S", "(%S%)");
    AddVariable("B", "b");
    AddVariable("L", "<%L%>");
    EXPECT_EQ(Fill("%S% %L%"), "(((%S%))) <%L%>");
}

TEST_F(Substitute, VariableNamesAreExactAndMayShadowBuiltIns) {
    AddVariable("dl", "DAY");
    AddVariable("Name", "%ds%.%mm%.\\n");
    constexpr FillCase kCases[] = {
        {"%dl%", "", "DAY"},
        {"%ds%", "", "5"},
        {"%Name%", "", "5.01.\r\n"},
        {"%name% %NAME%", "", "%name% %NAME%"},
        {"Name %Name", "", "Name %Name"},
    };
    CheckFills(kCases, std::size(kCases), Fill);
}

TEST_F(Substitute, CountDecidesWhichVariablesExist) {
    AddVariable("A", "a");
    AddVariable("B", "b");
    tables.variableCount = 1;
    EXPECT_EQ(Fill("%A% %B%"), "a %B%");
}

TEST_F(Substitute, OccurrenceThatWouldOverflowLeavesThePatternEverywhere) {
    // 250 characters: the first month name fits, the second would not.
    const std::string filler(231, 'x');
    const std::string line = "%ml%|%yl%|%dl%|" + filler + "%ml%";
    ASSERT_EQ(line.size(), 250u);
    struct Case {
        const char* name;
        std::string expected;
    };
    const Case kCases[] = {
        {"ABCDEFGHIJ", "%ml%|2005|05|" + filler + "%ml%"},        // 262 would be needed
        {"ABCDEFGHI", "%ml%|2005|05|" + filler + "%ml%"},         // 260
        {"ABCDEFGH", "ABCDEFGH|2005|05|" + filler + "ABCDEFGH"},  // 258 fits
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Set(tables.monthNames[0], c.name);
        EXPECT_EQ(Fill(line.c_str()), c.expected);
    }
}

TEST_F(Substitute, YearsSinceTheFirstYearComeRightAfterTheYear) {
    const auto fill = [](const char* text, std::int32_t firstYear, const char* title = "") {
        char line[kLine];
        Set(line, text);
        SubstitutePlaceholders(line, kLine, &run, &tables, title, firstYear);
        return std::string(line);
    };
    // The line's year is 2005.
    EXPECT_EQ(fill("%yn%", 1985), "20");
    EXPECT_EQ(fill("%yn%", 2005), "0");
    EXPECT_EQ(fill("%yl%: %yn%, %yn% %YN% %y n%", 1583), "2005: 422, 422 %YN% %y n%");
    // Without a first year it stays, as any unknown name does.
    EXPECT_EQ(fill("%yn% %yl%", 0), "%yn% 2005");
    EXPECT_EQ(Fill("%yn%"), "%yn%");
    // The names and the title come in after it, so one in them stays.
    Set(tables.monthNames[0], "Jan %yn%");
    EXPECT_EQ(fill("%ml% %t%", 1985, "T %yn%"), "Jan %yn% T %yn%");
    // The years since a date before the first year are negative; the number
    // is "%ld" whatever it is.
    EXPECT_EQ(fill("%yn%", 2010), "-5");
    // A variable's value is filled before it; a variable named yn replaces
    // it, except in the value of a variable above yn, which is filled before.
    AddVariable("Age", "(%yn%)");
    EXPECT_EQ(fill("%Age%", 2000), "(5)");
    AddVariable("yn", "Y");
    EXPECT_EQ(fill("%yn% %Age%", 2000), "Y (5)");
    SubstituteBuiltins(nullptr, kLine, &run, &tables, "", 1985);
}

TEST_F(Substitute, DaysFromTodayCountBothWaysAcrossYearsAndLeapDays) {
    struct Case {
        CalendarDate today;
        CalendarDate date;
        const char* days;
    } const kCases[] = {
        {{2005, 1, 5}, {2005, 1, 5}, "0"},
        {{2004, 12, 31}, {2005, 1, 5}, "5"},
        {{2005, 1, 6}, {2005, 1, 5}, "-1"},
        {{2004, 2, 28}, {2004, 3, 1}, "2"},  // over a leap day
        {{2100, 2, 28}, {2100, 3, 1}, "1"},  // no leap day in 2100
        {{2000, 2, 28}, {2000, 3, 1}, "2"},
        {{2026, 12, 20}, {2027, 1, 6}, "17"},
        {{1583, 1, 1}, {65535, 12, 31}, "23358352"},
        {{65535, 12, 31}, {1583, 1, 1}, "-23358352"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.days);
        run.today = c.today;
        run.currentDate = c.date;
        EXPECT_EQ(Fill("in %dn% days"), std::string("in ") + c.days + " days");
    }
}

TEST_F(Substitute, DaysFromTodayComeBeforeTheNamesAndGiveWayToAVariable) {
    run.today = {2005, 1, 1};  // the line's date is January 5
    // After the years, before the month: a name that holds it keeps it.
    Set(tables.monthNames[0], "Jan %dn%");
    EXPECT_EQ(Fill("%ml% %t% %DN% %d n%", "T %dn%"), "Jan %dn% T %dn% %DN% %d n%");
    AddVariable("Soon", "(%dn%)");
    EXPECT_EQ(Fill("%Soon%"), "(4)");
    AddVariable("dn", "D");
    EXPECT_EQ(Fill("%dn% %Soon%"), "D (4)");
}

TEST_F(Substitute, MissingArgumentsLeaveTheTextAlone) {
    char line[kLine] = "%dl% %t%";
    SubstitutePlaceholders(line, kLine, nullptr, &tables, "t", 0);
    SubstitutePlaceholders(line, kLine, &run, nullptr, "t", 0);
    SubstitutePlaceholders(line, kLine, &run, &tables, nullptr, 0);
    EXPECT_STREQ(line, "%dl% %t%");
    SubstitutePlaceholders(nullptr, kLine, &run, &tables, "t", 0);
}

TEST_F(Substitute, SmallerBufferCutsTheResult) {
    char line[8] = "%ml%";
    SubstitutePlaceholders(line, sizeof line, &run, &tables, "", 0);
    EXPECT_STREQ(line, "January");
    char shorter[6] = "%ml%";
    SubstitutePlaceholders(shorter, sizeof shorter, &run, &tables, "", 0);
    EXPECT_STREQ(shorter, "Janua");
}

struct ReplaceCase {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* expected;
};

TEST(ReplaceAll, ReplacesLeftToRightWithoutOverlapOrRescan) {
    constexpr ReplaceCase kCases[] = {
        {"abc", "x", "y", "abc"},    {"abcabc", "b", "XYZ", "aXYZcaXYZc"},
        {"aaa", "aa", "b", "ba"},    {"aaaa", "aa", "b", "bb"},
        {"aXa", "a", "aa", "aaXaa"}, {"%t%t%", "%t%", "%t%", "%t%t%"},
        {"abab", "ab", "", ""},      {"a%b%c", "%", "%%", "a%%b%%c"},
        {"", "a", "b", ""},          {"abc", "", "x", "abc"},
        {"abc", "abc", "", ""},      {"ABC", "abc", "x", "ABC"},
    };
    for (const ReplaceCase& c : kCases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" \"" << c.pattern << "\" -> \""
                                          << c.replacement << '"');
        char line[kLine];
        Set(line, c.text);
        ReplaceAll(line, c.pattern, c.replacement, kLine);
        EXPECT_STREQ(line, c.expected);
    }
}

TEST(ReplaceAll, MissingArgumentsChangeNothing) {
    char line[kLine] = "abc";
    ReplaceAll(line, nullptr, "x", kLine);
    ReplaceAll(line, "b", nullptr, kLine);
    EXPECT_STREQ(line, "abc");
    ReplaceAll(nullptr, "b", "x", kLine);
}

TEST(ReplaceAll, KeepsTheResultWithinTwoHundredFiftyNineCharacters) {
    const std::string a255(255, 'a');
    struct Case {
        std::string text;
        const char* replacement;
        std::string expected;
    };
    const Case kCases[] = {
        // 255 + 4 = 259: just fits.
        {a255 + "%x%", "1234", a255 + "1234"},
        // 260 would be needed: no occurrence is replaced.
        {a255 + "%x%", "12345", a255 + "%x%"},
        // The first fits, the second would need 260: neither is replaced.
        {"%x%" + std::string(250, 'a') + "%x%", "12345", "%x%" + std::string(250, 'a') + "%x%"},
        // Every occurrence fits, so the text behind the last is cut instead.
        {"%x%" + std::string(256, 'b'), "ABCD", "ABCD" + std::string(255, 'b')},
        {"%x%%x%" + std::string(253, 'b'), "ABC", "ABCABC" + std::string(253, 'b')},
        {"%x%%x%" + std::string(253, 'b'), "ABCD", "ABCDABCD" + std::string(251, 'b')},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.text.size() << " characters -> " << c.replacement);
        ASSERT_LT(c.text.size(), kLine);
        char line[kLine];
        Set(line, c.text.c_str());
        ReplaceAll(line, "%x%", c.replacement, kLine);
        EXPECT_EQ(std::string(line), c.expected);
    }
}

TEST(ReplaceAll, WorkBufferStaysAt260EvenInALargerBuffer) {
    char line[400];
    const std::string text = std::string(250, 'a') + "%x%";
    Set(line, text.c_str());
    ReplaceAll(line, "%x%", "0123456789", sizeof line);
    EXPECT_EQ(std::string(line), text);
}

TEST(ReplaceAll, CopiesBackCutToTheCallersBuffer) {
    char line[8] = "ab";
    ReplaceAll(line, "b", "0123456789", sizeof line);
    EXPECT_STREQ(line, "a012345");
    char untouched[4] = "ab";
    ReplaceAll(untouched, "b", "xyz", 0);
    EXPECT_STREQ(untouched, "ab");
}

}  // namespace
}  // namespace tamlo
