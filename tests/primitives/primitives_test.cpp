/*
 * Checks the bounded copy and append, the character and text searches, the strict integer parser
 * and the blank trimming against fixed inputs and exact results. Tables of cases carry the limits,
 * and single calls after them cover null arguments and writable text. Functions that write get a
 * local buffer, often filled with '#', so that a byte written too far shows up. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "primitives/primitives.h"

namespace tamlo {
namespace {

TEST(CharacterClasses, OnlySpaceAndTabAreBlankOnlyAsciiDigitsAreDigits) {
    // The counter is an int because a signed char never reaches 128, so the loop would not end.
    // Codes below zero stand for bytes above 127, which must be neither blank nor digit.
    for (int code = -128; code < 128; ++code) {
        const char c = static_cast<char>(code);
        SCOPED_TRACE(code);
        EXPECT_EQ(IsBlank(c), c == ' ' || c == '\t');
        EXPECT_EQ(IsDigit(c), code >= '0' && code <= '9');
    }
}

TEST(CopyBounded, CutsAtCapacityAndAlwaysTerminates) {
    struct Case {
        const char* source;
        // Counts the terminator too: capacity 4 leaves room for "abc" out of "abcdef", and
        // capacity 1 only for the empty string.
        std::uint32_t capacity;
        const char* expected;
        // The number of characters written without the terminator, not the length of the source: a
        // result below the source length means that the text was cut.
        std::uint32_t copied;
    };
    constexpr Case kCases[] = {
        {"abcdef", 4, "abc", 3},   {"abcdef", 1, "", 0}, {"abcdef", 7, "abcdef", 6},
        {"abcdef", 6, "abcde", 5}, {"", 5, "", 0},       {"abc", 16, "abc", 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.source << " / " << c.capacity);
        char buffer[16];
        // The fill makes the check behind the terminator possible. With "abc" and capacity 16,
        // buffer[4] must still be '#', so the rest of the buffer may not be padded with zeros as
        // strncpy would do.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(CopyBounded(buffer, c.source, c.capacity), c.copied);
        EXPECT_STREQ(buffer, c.expected);
        // Nothing is written behind the terminator.
        EXPECT_EQ(buffer[c.copied + 1], '#');
    }
}

// Capacity 0 leaves no room even for a terminator, so the old text has to stay. A null source also
// keeps the old text instead of emptying it, and all three calls return 0.
TEST(CopyBounded, ZeroCapacityOrMissingArgumentsWriteNothing) {
    char buffer[4] = {'x', 'y', 'z', '\0'};
    EXPECT_EQ(CopyBounded(buffer, "abc", 0), 0u);
    EXPECT_STREQ(buffer, "xyz");
    EXPECT_EQ(CopyBounded(buffer, nullptr, 4), 0u);
    EXPECT_STREQ(buffer, "xyz");
    EXPECT_EQ(CopyBounded(nullptr, "abc", 4), 0u);
}

// Source and destination overlap here, with the destination in front. Copying from the front works
// because each character is read before its place is overwritten; copying from the back would
// destroy source characters not yet read. Capacity 9 holds the 8 letters and the terminator.
TEST(CopyBounded, ShiftsASourceLaterInTheSameBuffer) {
    char buffer[] = "...abcdefgh";
    EXPECT_EQ(CopyBounded(buffer, buffer + 3, 9), 8u);
    EXPECT_STREQ(buffer, "abcdefgh");
    char cut[] = "..abcdef";
    EXPECT_EQ(CopyBounded(cut, cut + 2, 4), 3u);
    EXPECT_STREQ(cut, "abc");
}

TEST(AppendBounded, AppendsWhatFits) {
    struct Case {
        const char* start;
        const char* source;
        // The size of the whole buffer, not the room left: "abc" plus "def" in 6 gives "abcde",
        // five characters and the terminator. When the capacity is already used up or smaller than
        // the start text, that text stays uncut, as with capacity 1 or 0.
        std::uint32_t capacity;
        const char* expected;
    };
    constexpr Case kCases[] = {
        {"abc", "def", 6, "abcde"}, {"abc", "def", 7, "abcdef"}, {"abc", "def", 20, "abcdef"},
        {"abcde", "f", 6, "abcde"}, {"abc", "", 6, "abc"},       {"", "def", 3, "de"},
        {"abc", "def", 1, "abc"},   {"abc", "def", 3, "abc"},    {"abc", "def", 4, "abc"},
        {"abc", "def", 0, "abc"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.source << " / " << c.capacity);
        char buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        std::strcpy(buffer, c.start);
        AppendBounded(buffer, c.source, c.capacity);
        EXPECT_STREQ(buffer, c.expected);
        // The buffer beyond the capacity stays untouched.
        const std::size_t end = std::strlen(c.start) + 1;
        // Starts at the larger of the capacity and the end of the start text. For "abc" with
        // capacity 1 the bytes 0 to 3 hold the text placed by strcpy, so the first byte that must
        // still be '#' is 4.
        for (std::size_t i = c.capacity > end ? c.capacity : end; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], '#') << i;
    }
    AppendBounded(nullptr, "x", 5);
    char kept[] = "ab";
    AppendBounded(kept, nullptr, 5);
    EXPECT_STREQ(kept, "ab");
}

TEST(FindChar, FindsFirstOccurrenceOrTerminator) {
    char text[] = "a:b:c";
    EXPECT_EQ(FindChar(text, ':'), text + 1);
    EXPECT_EQ(FindChar(text, 'c'), text + 4);
    EXPECT_EQ(FindChar(text, ';'), nullptr);
    // The terminator counts as part of the text, so searching for it gives the end of the string,
    // while any other character that is absent gives null.
    EXPECT_EQ(FindChar(text, '\0'), text + 5);
    const char* constant = "abc";
    EXPECT_EQ(FindChar(constant, 'a'), constant);
    EXPECT_EQ(FindChar(constant, '\0'), constant + 3);
    EXPECT_EQ(FindChar("", 'x'), nullptr);
    // The casts give the null a type: the function is used with both char* and const char*, and a
    // bare nullptr would not say which is meant. Null text gives null even when the terminator is
    // searched for.
    EXPECT_EQ(FindChar(static_cast<char*>(nullptr), 'x'), nullptr);
    EXPECT_EQ(FindChar(static_cast<const char*>(nullptr), '\0'), nullptr);
    // The position can be written through: that is how a value is cut.
    *FindChar(text, ':') = '\0';
    EXPECT_STREQ(text, "a");
}

// The first and last positions matter most here: 'A' and "/" match at index 0, which a backward
// search must still look at, and 'E' must give index 6, not 4. In an empty string only the
// terminator can be found.
TEST(FindLastChar, FindsLastOccurrenceOrTerminator) {
    char text[] = "A.B.EXE";
    EXPECT_EQ(FindLastChar(text, '.'), text + 3);
    EXPECT_EQ(FindLastChar(text, 'A'), text);
    EXPECT_EQ(FindLastChar(text, 'E'), text + 6);
    EXPECT_EQ(FindLastChar(text, '/'), nullptr);
    EXPECT_EQ(FindLastChar(text, '\0'), text + 7);
    const char* slash = "/";
    EXPECT_EQ(FindLastChar(slash, '/'), slash);
    const char* empty = "";
    EXPECT_EQ(FindLastChar(empty, 'x'), nullptr);
    EXPECT_EQ(FindLastChar(empty, '\0'), empty);
    EXPECT_EQ(FindLastChar(static_cast<char*>(nullptr), 'x'), nullptr);
    EXPECT_EQ(FindLastChar(static_cast<const char*>(nullptr), '\0'), nullptr);
}

TEST(FindText, FindsFirstWholeOccurrence) {
    struct Case {
        const char* text;
        const char* pattern;
        int position;  // -1: none
    };
    // In "aaab" the pattern "aab" fails at its third character from position 0, yet matches from
    // position 1. The search must therefore go on one character after the failed start, not after
    // the part that matched. An empty pattern matches at 0 even in empty text, "abcd" may not
    // match past the end of "xabc", and case counts.
    constexpr Case kCases[] = {
        {"abcabc", "ca", 2},  {"abcabc", "abc", 0}, {"abcabc", "bc", 1},  {"abcabc", "c", 2},
        {"ab", "abc", -1},    {"abc", "", 0},       {"", "", 0},          {"", "x", -1},
        {"aab", "ab", 1},     {"aaab", "aab", 1},   {"abcab", "abd", -1}, {"abcab", "cab", 2},
        {"xabc", "abcd", -1}, {"ABC", "abc", -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" / \"" << c.pattern << '"');
        const char* found = FindText(c.text, c.pattern);
        if (c.position < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            // Compares addresses, not text, so a later occurrence of the same pattern would fail:
            // "c" in "abcabc" must be found at 2, not 5.
            EXPECT_EQ(found, c.text + c.position);
        }
    }
    char text[] = "key=value";
    EXPECT_EQ(FindText(text, "="), text + 3);
    EXPECT_EQ(FindText(text, nullptr), nullptr);
    EXPECT_EQ(FindText(static_cast<char*>(nullptr), "a"), nullptr);
    // Null text wins over the rule that an empty pattern matches at the start.
    EXPECT_EQ(FindText(static_cast<const char*>(nullptr), ""), nullptr);
}

TEST(ParseInteger, AcceptsOnlyTheStrictForm) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    // Blanks may stand only outside the number, one sign at most must touch the first digit, and
    // CR and LF are not blanks. "101" and "-101" have the right form but lie just outside the
    // range -100 to 100.
    constexpr Case kCases[] = {
        {" -42 ", true, -42}, {"+7", true, 7},   {"007", true, 7},   {"\t5\t ", true, 5},
        {"0", true, 0},       {"-0", true, 0},   {"100", true, 100}, {"-100", true, -100},
        {"", false, 0},       {"   ", false, 0}, {"-", false, 0},    {"+", false, 0},
        {"- ", false, 0},     {"+-1", false, 0}, {"--1", false, 0},  {"- 1", false, 0},
        {"1 2", false, 0},    {"12a", false, 0}, {"0x10", false, 0}, {"101", false, 0},
        {"-101", false, 0},   {"1.0", false, 0}, {"1\r", false, 0},  {"\n1", false, 0},
        {"a1", false, 0},     {"1-", false, 0},  {" 1 x", false, 0}, {"\xB9", false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        std::int32_t value = 555;  // a failed parse must leave this alone
        EXPECT_EQ(ParseInteger(c.text, &value, -100, 100), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : 555);
    }
}

TEST(ParseInteger, LimitsTheMagnitudeToThirtyOneBitsBeforeTheSign) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    // The range passed below admits INT32_MIN, yet "-2147483648" fails because its digits alone
    // exceed 2147483647 before the sign is applied. Leading zeros do not count against the limit.
    // Values that wrap in 32 bits must not slip through: 4294967296 would become 0 and 21474836470
    // would become -10, both inside the range.
    constexpr Case kCases[] = {
        {"2147483647", true, 2147483647},   {"-2147483647", true, -2147483647},
        {"+2147483647", true, 2147483647},  {"0002147483647", true, 2147483647},
        {"2147483648", false, 0},           {"-2147483648", false, 0},
        {"4294967296", false, 0},           {"4294967295", false, 0},
        {"99999999999999999999", false, 0}, {"21474836470", false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        std::int32_t value = 555;
        EXPECT_EQ(ParseInteger(c.text, &value, INT32_MIN, INT32_MAX), c.ok);
        EXPECT_EQ(value, c.ok ? c.value : 555);
    }
}

TEST(ParseInteger, RangeIsInclusiveAndAnEmptyRangeRejectsAll) {
    std::int32_t value = 555;
    EXPECT_TRUE(ParseInteger("1583", &value, 1583, 65535));
    EXPECT_EQ(value, 1583);
    EXPECT_TRUE(ParseInteger("65535", &value, 1583, 65535));
    EXPECT_EQ(value, 65535);
    value = 555;
    EXPECT_FALSE(ParseInteger("1582", &value, 1583, 65535));
    EXPECT_FALSE(ParseInteger("65536", &value, 1583, 65535));
    // With the minimum above the maximum no number fits, not even one equal to a bound, as 5 in
    // the range 5 to 4.
    EXPECT_FALSE(ParseInteger("5", &value, 10, 1));
    EXPECT_FALSE(ParseInteger("5", &value, 5, 4));
    EXPECT_TRUE(ParseInteger("5", &value, 5, 5));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(ParseInteger(nullptr, &value, -10, 10));
    EXPECT_FALSE(ParseInteger("5", nullptr, -10, 10));
}

TEST(TrimBlanks, RemovesOnlyOuterSpacesAndTabs) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Line ends, form feed and vertical tab are kept and also shield the blanks behind them: in "a
    // \r\n" the last character is LF, so the two spaces stay.
    constexpr Case kCases[] = {
        {" \t a b \t", "a b"},
        {"\t", ""},
        {"", ""},
        {"abc", "abc"},
        {"   ", ""},
        {" x", "x"},
        {"x ", "x"},
        {"a \t b", "a \t b"},
        {"a\r\n  ", "a\r\n"},
        {"a  \r\n", "a  \r\n"},
        {" \na", "\na"},
        {"\n ", "\n"},
        {"a\f ", "a\f"},
        {"\v a", "\v a"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        char buffer[32];
        std::strcpy(buffer, c.text);
        // The result must be the buffer itself, so leading blanks are removed by moving the text
        // forward, not by returning a pointer into it. The text is therefore copied into writable
        // memory first.
        EXPECT_EQ(TrimBlanks(buffer), buffer);
        EXPECT_STREQ(buffer, c.expected);
    }
    EXPECT_EQ(TrimBlanks(nullptr), nullptr);
}

}  // namespace
}  // namespace tamlo
