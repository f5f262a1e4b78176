// The title's forms for iCalendar, CSV and JSON, and where they come in the
// order of the placeholders.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"
#include "support/capture.h"
#include "templates/placeholders.h"
#include "templates/title_forms.h"

namespace tamlo {

namespace {

// Room for 259 characters and the terminating NUL, which is the boundary that the length cases
// below count against.
constexpr std::uint32_t kLine = 260;

// Shared by the fixture's tests, whose SetUp clears and refills both objects before each one.
TextTables tables;
RunContext run;

// For titles whose form fits: the returned length must equal the string's length without its NUL,
// so a result of -1 fails the check here.
std::string Form(TitleForm form, const char* title) {
    char out[kTextSize];
    const std::int32_t length = WriteTitleForm(form, title, out);
    EXPECT_EQ(length, static_cast<std::int32_t>(std::strlen(out)));
    return out;
}

TEST(TitleForms, EscapeWhatEachFormatReserves) {
    struct Case {
        const char* title;
        const char* icalendar;
        const char* csv;
        const char* json;
    };
    // Line breaks show the difference best: iCalendar turns CR LF, a lone LF and a lone CR each
    // into one \n, JSON escapes CR and LF separately, and CSV keeps them raw inside its quotes.
    // CSV quotes even an empty title and doubles only the quote character.
    const Case kCases[] = {
        {"New Year", "New Year", "\"New Year\"", "New Year"},
        {"", "", "\"\"", ""},
        {"a,b;c", "a\\,b\\;c", "\"a,b;c\"", "a,b;c"},
        {"say \"hi\"", "say \"hi\"", "\"say \"\"hi\"\"\"", "say \\\"hi\\\""},
        {"back\\slash \\n", "back\\\\slash \\\\n", "\"back\\slash \\n\"", "back\\\\slash \\\\n"},
        {"line\r\nbreak\nand\rcr", "line\\nbreak\\nand\\ncr", "\"line\r\nbreak\nand\rcr\"",
         "line\\r\\nbreak\\nand\\rcr"},
        {"tab\there\x01\x1f", "tab\there\x01\x1f", "\"tab\there\x01\x1f\"",
         "tab\\there\\u0001\\u001f"},
        {"Lundi de Pâques", "Lundi de Pâques", "\"Lundi de Pâques\"", "Lundi de Pâques"},
        {"%t% %ti%", "%t% %ti%", "\"%t% %ti%\"", "%t% %ti%"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Form(kTitleICalendar, c.title), c.icalendar);
        EXPECT_EQ(Form(kTitleCsv, c.title), c.csv);
        EXPECT_EQ(Form(kTitleJson, c.title), c.json);
    }
}

TEST(TitleForms, AFormLongerThanALineDoesNotFit) {
    char out[kTextSize];
    const std::string commas(130, ',');  // 260 characters escaped
    EXPECT_EQ(WriteTitleForm(kTitleICalendar, commas.c_str(), out), -1);
    // The two enclosing quotes count towards the limit: 257 + 2 = 259 fits, while 258 + 2 = 260
    // does not.
    EXPECT_EQ(WriteTitleForm(kTitleCsv, std::string(257, 'x').c_str(), out), 259);
    EXPECT_EQ(WriteTitleForm(kTitleCsv, std::string(258, 'x').c_str(), out), -1);
    EXPECT_EQ(WriteTitleForm(kTitleJson, std::string(43, '\x01').c_str(), out), 258);
    EXPECT_EQ(WriteTitleForm(kTitleJson, std::string(44, '\x01').c_str(), out), -1);
}

class TitleFormsInLine : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&tables, 0, sizeof tables);
        std::memset(&run, 0, sizeof run);
        for (int m = 0; m < 12; ++m)
            CopyBounded(tables.monthNames[m], testing::kMonthNames[m], kNameSize);
        for (int w = 0; w < 7; ++w)
            CopyBounded(tables.weekdayNames[w], testing::kWeekdayNames[w], kNameSize);
        // 2 April 2027 is a Friday, the weekday name the cases below expect for %w%.
        run.currentDate = {2027, 4, 2};
    }
    static std::string Fill(const std::string& text, const char* title) {
        char line[kLine];
        // Substitution rewrites the line in place, so the template needs a writable copy.
        CopyBounded(line, text.c_str(), kLine);
        SubstitutePlaceholders(line, kLine, &run, &tables, title, 0);
        return line;
    }
};

// In the %t% case, the title first turns the line into x%ti%; the later scan then finds that %ti%
// and inserts the title again, giving xx%ti%. Inserted forms are not scanned again, so the
// expansion ends there.
TEST_F(TitleFormsInLine, FormsComeAfterTheEscapesInOneScan) {
    struct Case {
        const char* text;
        const char* title;
        const char* expected;
    };
    const Case kCases[] = {
        // The escapes of the template are turned, the form's backslashes stay.
        {"SUMMARY:%ti%\\n", "a,b\\n", "SUMMARY:a\\,b\\\\n\r\n"},
        {"%yl%-%mm%-%dl%,%w%,%tc%\\n", "Say \"x\"", "2027-04-02,Friday,\"Say \"\"x\"\"\"\r\n"},
        {"{\"title\":\"%tj%\"}", "\\", "{\"title\":\"\\\\\"}"},
        // A title that holds a form's placeholder is written as it stands,
        // also beside %t%, which comes before the escapes.
        {"%ti%|%tc%|%tj%", "%tj%%tc%", "%tj%%tc%|\"%tj%%tc%\"|%tj%%tc%"},
        {"%t%", "x%ti%", "xx%ti%"},
        // Not a form: other letters, other case, a lone part.
        {"%tx% %TI% %ti %t i%", "T", "%tx% %TI% %ti %t i%"},
        // Headers and footers pass an empty title.
        {"[%tc%]", "", "[\"\"]"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Fill(c.text, c.title), c.expected);
    }
}

TEST_F(TitleFormsInLine, AFormThatWouldPassTheLimitLeavesAllAsWritten) {
    const std::string title(39, ',');
    const std::string escaped = Form(kTitleICalendar, title.c_str());
    // The sums below rest on this length: 39 commas, each with a backslash, make 78, and the CSV
    // form makes 39 + 2 = 41.
    ASSERT_EQ(escaped.size(), 78u);
    // 140 + 41 + 78: exactly 259 characters.
    const std::string fits = std::string(140, 'x') + "%tc%" + "%ti%";
    EXPECT_EQ(Fill(fits, title.c_str()), std::string(140, 'x') + '"' + title + '"' + escaped);
    const std::string over = std::string(141, 'x') + "%tc%" + "%ti%";
    // One more x makes 260. The CSV form alone would still fit, yet %tc% stays too: the forms go
    // in together or not at all.
    EXPECT_EQ(Fill(over, title.c_str()), over);
    // Forms that fit cut the text behind them to 259 characters.
    const std::string cut = "%tc%" + std::string(255, 'y');
    // The template already fills 259 characters. The quoted title is five characters where %tc%
    // was four, so the last y drops off.
    EXPECT_EQ(Fill(cut, "abc"), "\"abc\"" + std::string(254, 'y'));
}

}  // namespace

}  // namespace tamlo
