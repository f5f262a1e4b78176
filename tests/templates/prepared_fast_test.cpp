// The prepared templates against the literal passes, on seeded random
// templates, names, titles, variables, counters and dates.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "calendar/calendar.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"
#include "support/capture.h"
#include "templates/placeholders.h"
#include "templates/prepared.h"

namespace tamlo {

namespace {

using testing::Joined;

constexpr std::uint32_t kLine = 260;

TextTables tables;
RunContext run;
PreparedTemplate prepared;

template <std::size_t N>
void Set(char (&buffer)[N], const std::string& text) {
    CopyBounded(buffer, text.c_str(), static_cast<std::uint32_t>(N));
}

class Random : public testing::Dice {
public:
    using Dice::Dice;
    // A text of tokens, now and then padded towards the 259-character limit.
    std::string Text(std::int32_t tokens, std::int32_t padding) {
        std::string text;
        const std::int32_t count = Below(tokens + 1);
        for (std::int32_t i = 0; i < count; ++i) {
            if (padding > 0 && OneIn(6))
                text += std::string(static_cast<std::size_t>(Below(padding) + 1), 'x');
            text += testing::kTemplateTokens[Below(
                static_cast<std::int32_t>(std::size(testing::kTemplateTokens)))];
        }
        return text;
    }
    std::string Name() {
        constexpr const char* kNames[] = {"January",   "Mo",
                                          "x",         "",
                                          "d",         "ds",
                                          "t",         "nacht",
                                          "fri",       "Tue\\n",
                                          "%t%",       "%dl%",
                                          "%w%",       "%ds%x",
                                          "\\\\",      "März",
                                          "%",         "s%",
                                          "ti",        "j",
                                          "a,b;\"c\"", "abcdefghijklmnopqrstuvwxyz0123456789ABC"};
        if (OneIn(3)) return Text(3, 8);
        return kNames[Below(static_cast<std::int32_t>(std::size(kNames)))];
    }
};

// The variable stage of a prepared template, which skips the replacements
// whose placeholder is absent, must leave the text exactly as the passes do.
void ExpectSparseVariablesLikeLiteral(const std::string& text) {
    char literal[kLine];
    Set(literal, text);
    SubstituteVariables(literal, kLine, &tables);
    PrepareTemplate(&prepared, text.c_str(), &tables, "", 0);
    ASSERT_STREQ(prepared.filled, literal);
}

void RandomTables(Random* random, bool plainNames) {
    std::memset(&tables, 0, sizeof tables);
    for (int m = 0; m < 12; ++m)
        Set(tables.monthNames[m],
            plainNames || !random->OneIn(4) ? testing::kMonthNames[m] : random->Name());
    for (int w = 0; w < 7; ++w)
        Set(tables.weekdayNames[w],
            plainNames || !random->OneIn(4) ? testing::kWeekdayNames[w] : random->Name());
    tables.variableCount = random->Below(5);
    constexpr const char* kVariableNames[] = {"v0", "v1", "v2", "dl", "t", "V0", "v"};
    for (std::int32_t i = 0; i < tables.variableCount; ++i) {
        Variable& variable = tables.variables[static_cast<std::size_t>(i)];
        // Names may repeat and clash with built-ins: the literal passes decide.
        Set(variable.name,
            kVariableNames[random->Below(static_cast<std::int32_t>(std::size(kVariableNames)))]);
        std::string value = random->Text(4, random->OneIn(5) ? 250 : 20);
        if (value.empty()) value.push_back('=');
        Set(variable.value, value);
    }
}

void RandomDay(Random* random) {
    const auto year = static_cast<std::uint16_t>(random->OneIn(4) ? 1583 + random->Below(63953)
                                                                  : 1990 + random->Below(40));
    const auto month = static_cast<std::uint8_t>(1 + random->Below(12));
    run.currentDate = {year, month,
                       static_cast<std::uint8_t>(1 + random->Below(DaysInMonth(year, month)))};
    // "%dn%" counts from today: near the line's date, far from it, or from no
    // date at all, as in a record that was never given one.
    const auto todayYear = static_cast<std::uint16_t>(
        random->OneIn(3) ? 1583 + random->Below(63953) : year - 1 + random->Below(3));
    run.today = random->OneIn(10)
                    ? CalendarDate{}
                    : CalendarDate{todayYear, 12, static_cast<std::uint8_t>(1 + random->Below(31))};
    const std::int32_t scale = random->OneIn(3) ? 100000000 : 1000;
    run.totalLineCount = random->Below(scale);
    run.yearLineCount = random->Below(scale);
}

std::string Literal(const std::string& text, const char* title) {
    char line[kLine];
    Set(line, text);
    SubstitutePlaceholders(line, kLine, &run, &tables, title, 0);
    return line;
}

// What a failing comparison was about: the round, the template, the title and the date.
std::string Case(int round, const std::string& text, const std::string& title) {
    return "round " + std::to_string(round) + ": [" + text + "] title [" + title + "] " +
           std::to_string(run.currentDate.year) + "-" + std::to_string(run.currentDate.month) +
           "-" + std::to_string(run.currentDate.day);
}

// The fill with the values the walk would give it for run.currentDate.
std::string Fast() {
    char room[kPreparedFillRoom];
    std::memset(room, '#', sizeof room);
    LineValues values{};
    FindLineValues(&run.currentDate, &values);
    const std::uint32_t length = FillPreparedLine(&prepared, room, &run, &tables, &values);
    EXPECT_EQ(length, std::strlen(room));
    return room;
}

}  // namespace

TEST(PreparedVariables, SkippingAbsentPlaceholdersChangesNothing) {
    Random random(20240611);
    for (int round = 0; round < 4000; ++round) {
        RandomTables(&random, true);
        const std::string text = random.Text(12, round % 3 == 0 ? 240 : 30);
        SCOPED_TRACE(::testing::Message() << "round " << round << ": " << text);
        ExpectSparseVariablesLikeLiteral(text);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(PreparedVariables, ManyVariablesFillLikeTheirPasses) {
    // The full table: values refer to each other both ways, some are long.
    Random random(77);
    for (int round = 0; round < 40; ++round) {
        std::memset(&tables, 0, sizeof tables);
        tables.variableCount = kMaxVariables;
        for (std::int32_t i = 0; i < kMaxVariables; ++i) {
            Variable& variable = tables.variables[static_cast<std::size_t>(i)];
            Set(variable.name, Joined("n", std::to_string(i)));
            std::string value = Joined("<", std::to_string(i));
            for (int k = random.Below(3); k > 0; --k)
                value += Joined("%n", std::to_string(random.Below(kMaxVariables))) + "%";
            if (random.OneIn(10))
                value += std::string(static_cast<std::size_t>(random.Below(120)), 'y');
            Set(variable.value, value + ">");
        }
        std::string text;
        for (int k = random.Below(6); k >= 0; --k)
            text += Joined("%n", std::to_string(random.Below(kMaxVariables))) + "% ";
        SCOPED_TRACE(text);
        ExpectSparseVariablesLikeLiteral(text);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(PreparedTemplate, FillsEveryLineLikeTheLiteralPasses) {
    Random random(4242);
    int planned = 0;
    for (int round = 0; round < 6000; ++round) {
        RandomTables(&random, round % 2 == 0);
        const std::string text = random.Text(14, round % 4 == 0 ? 230 : 25);
        const std::string title = random.OneIn(3) ? "" : random.Name();
        PrepareTemplate(&prepared, text.c_str(), &tables, title.c_str(), 0);
        planned += prepared.planned ? 1 : 0;
        for (int day = 0; day < 4; ++day) {
            RandomDay(&random);
            SCOPED_TRACE(Case(round, text, title));
            ASSERT_EQ(Fast(), Literal(text, title.c_str()));
        }
    }
    // Most of the cases must have taken the plan, or the comparison proves little.
    EXPECT_GT(planned, 3000);
}

TEST(PreparedTemplate, FixedDatePartsFillLikeTheLiteralPasses) {
    // Fixed as for a fixed entry (month and day) or a variable one (month
    // and weekday), then filled on dates that match and on dates that do not.
    Random random(1583);
    int fixed = 0;
    for (int round = 0; round < 3000; ++round) {
        RandomTables(&random, round % 2 == 0);
        const std::string text = random.Text(14, round % 5 == 0 ? 200 : 25);
        const std::string title = random.OneIn(3) ? "" : random.Name();
        PrepareTemplate(&prepared, text.c_str(), &tables, title.c_str(), 0);
        const bool byDay = random.OneIn(2);
        const auto month = static_cast<std::uint8_t>(1 + random.Below(12));
        const auto day = static_cast<std::uint8_t>(byDay ? 1 + random.Below(31) : 0);
        const auto weekday = static_cast<std::uint8_t>(byDay ? 7 : random.Below(7));
        FixDateParts(&prepared, &tables, month, day, weekday);
        fixed += prepared.fixedMonth != 0 ? 1 : 0;
        for (int line = 0; line < 6; ++line) {
            RandomDay(&random);
            if (line % 3 != 0) {  // mostly a date the entry really falls on
                CalendarDate& date = run.currentDate;
                date.month = month;
                if (byDay && day <= DaysInMonth(date.year, month))
                    date.day = day;
                else if (!byDay)
                    date.day = static_cast<std::uint8_t>(1 + random.Below(7));
                while (!byDay && DayOfWeek(&date) != weekday) ++date.day;
            }
            SCOPED_TRACE(Case(round, text, title) + " fixed " + std::to_string(month) + "/" +
                         std::to_string(day) + "/" + std::to_string(weekday));
            ASSERT_EQ(Fast(), Literal(text, title.c_str()));
        }
    }
    EXPECT_GT(fixed, 1000);
}

TEST(PreparedTemplate, YearsSinceFillLikeTheLiteralPasses) {
    // "%yn%" in the template, in a variable's value or as a variable's name,
    // with and without a first year, on fixed date parts or none.
    Random random(1985);
    int withYears = 0;
    for (int round = 0; round < 3000; ++round) {
        RandomTables(&random, round % 2 == 0);
        if (tables.variableCount > 0 && random.OneIn(3))
            Set(tables.variables[0].value, random.Text(3, 10) + "%yn%");
        if (tables.variableCount > 1 && random.OneIn(6)) Set(tables.variables[1].name, "yn");
        std::string text = random.Text(10, round % 4 == 0 ? 230 : 25);
        for (int k = random.Below(3); k > 0; --k) {
            const std::int32_t at = random.Below(static_cast<std::int32_t>(text.size()) + 1);
            text.insert(static_cast<std::size_t>(at), random.OneIn(4) ? "%y" : "%yn%");
        }
        const std::string title = random.OneIn(3) ? "" : random.Name();
        const std::int32_t firstYear = random.OneIn(3) ? 0 : 1583 + random.Below(63953);
        PrepareTemplate(&prepared, text.c_str(), &tables, title.c_str(), firstYear);
        if (random.OneIn(2)) {
            const auto month = static_cast<std::uint8_t>(1 + random.Below(12));
            const auto day = static_cast<std::uint8_t>(1 + random.Below(28));
            FixDateParts(&prepared, &tables, month, day, 7);
        }
        withYears += firstYear != 0 && text.find("%yn%") != std::string::npos ? 1 : 0;
        for (int day = 0; day < 3; ++day) {
            RandomDay(&random);
            char line[kLine];
            Set(line, text);
            SubstitutePlaceholders(line, kLine, &run, &tables, title.c_str(), firstYear);
            SCOPED_TRACE(Case(round, text, title) + " first year " + std::to_string(firstYear));
            ASSERT_EQ(Fast(), std::string(line));
        }
    }
    EXPECT_GT(withYears, 1000);
}

TEST(PreparedTemplate, LinesAroundTheLimit) {
    // A 250-character line that ends with "%ml%" and holds it once more: with
    // a long month name neither fits; with a short one both do. Counters
    // growing by a digit move a line across the limit.
    Random random(9);
    RandomTables(&random, true);
    Set(tables.monthNames[0], "Januaryyyy");
    Set(tables.monthNames[1], "Feb");
    const std::string text = "%ml%" + std::string(242, 'x') + "%ml%";
    PrepareTemplate(&prepared, text.c_str(), &tables, "", 0);
    for (int month = 1; month <= 2; ++month) {
        run.currentDate = {2005, static_cast<std::uint8_t>(month), 5};
        EXPECT_EQ(Fast(), Literal(text, ""));
    }
    for (std::int32_t pad = 240; pad <= 259; ++pad) {
        const std::string counted = std::string(static_cast<std::size_t>(pad), 'y') + "%ct%%w%\\n";
        PrepareTemplate(&prepared, counted.c_str(), &tables, "T", 0);
        for (std::int32_t count : {1, 9, 10, 99999, 100000, 2147483647}) {
            SCOPED_TRACE(::testing::Message() << pad << " " << count);
            run.totalLineCount = count;
            run.currentDate = {2005, 1, 5};
            ASSERT_EQ(Fast(), Literal(counted, "T"));
        }
    }
}

}  // namespace tamlo

namespace tamlo {
namespace {

// When a template is planned and when it falls back: a change that silently
// sent every line to the literal stage would keep the bytes and lose the speed.
TEST(PreparedTemplate, PlansWhatItCanAndFallsBackWhereItMust) {
    struct Case {
        const char* name;
        std::string text;
        const char* title;
        const char* firstMonthName;
        bool planned;
        bool alwaysFits;
    };
    const Case cases[] = {
        {"every value", "%dl%.%mm%.%yl% %w% %ml% %ds% %ms% %ys% %ct% %cy% %t%\\n", "T", "January",
         true, true},
        {"nothing to fill", "", "T", "January", true, true},
        {"a variable that holds a placeholder", "%Day% %t%", "T", "January", true, true},
        {"a month name an escape could take", "\\%ml%", "T", "nacht", false, false},
        {"a month name with a percent sign", "%ml%", "T", "50%", false, false},
        {"an unused month name that could interact", "%dl%", "T", "nacht", true, true},
        {"near the limit with the longest values", std::string(248, 'x') + "%ml%", "T", "January",
         true, false},
        {"a title that takes the line past the limit", std::string(250, 'x') + "%t%",
         "a title of sixteen", "January", false, false},
        {"the title's forms for the file formats",
         "UID:%yl%%mm%%dl%-%ti%\\nSUMMARY:%ti%\\n%yl%-%mm%-%dl%,%w%,%tc%\\n{\"t\":\"%tj%\"}",
         "a, \"b\"; \\c", "January", true, true},
        {"a month name that makes a form's placeholder", "%t%ml%%", "T", "i", false, false},
        {"a form that takes the line past the limit", std::string(250, 'x') + "%tc%",
         "a title of sixteen", "January", false, false},
        {"more values than slots",
         [] {
             std::string text;
             for (int i = 0; i < kPreparedSlots + 1; ++i) text += "%w%";
             return text;
         }(),
         "T", "January", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(&tables, 0, sizeof tables);
        for (int m = 0; m < 12; ++m) Set(tables.monthNames[m], testing::kMonthNames[m]);
        for (int w = 0; w < 7; ++w) Set(tables.weekdayNames[w], testing::kWeekdayNames[w]);
        Set(tables.monthNames[0], c.firstMonthName);
        Set(tables.variables[0].name, "Day");
        Set(tables.variables[0].value, "%dl%");
        tables.variableCount = 1;
        PrepareTemplate(&prepared, c.text.c_str(), &tables, c.title, 0);
        EXPECT_EQ(prepared.planned, c.planned);
        EXPECT_EQ(prepared.alwaysFits, c.alwaysFits);
        // Only a template that always fits takes fixed date parts.
        FixDateParts(&prepared, &tables, 3, 8, 7);
        EXPECT_EQ(prepared.fixedMonth, c.alwaysFits ? 3 : 0);
    }
    // The years since a first year stand in a slot of their own; without a
    // first year "%yn%" is plain text and plans as such.
    PrepareTemplate(&prepared, "%t% turns %yn%", &tables, "Anna", 1985);
    EXPECT_TRUE(prepared.planned);
    EXPECT_EQ(prepared.kindCounts[kYn], 1);
    PrepareTemplate(&prepared, "%t% turns %yn%", &tables, "Anna", 0);
    EXPECT_TRUE(prepared.planned);
    EXPECT_EQ(prepared.kindCounts[kYn], 0);

    // A lone backslash before a name, a value or a title that begins with f,
    // n or t makes an escape of its first letter ("\f" of "freitag" is a tab),
    // and a doubled one, replaced first, does too. Every month and weekday
    // name and the variable V are the word, so the rule is held here and not
    // only where a random seed happens to draw such a name.
    struct Escape {
        const char* text;
        const char* title;
        const char* word;
        const char* line;  // what the literal passes make of it
    };
    const Escape escapes[] = {
        {"<\\%w%>", "T", "freitag", "<\treitag>"},
        {"<\\%w%>", "T", "nacht", "<\r\nacht>"},
        {"<\\%w%>", "T", "tag", "<\tag>"},
        {"<\\%ml%>", "T", "freitag", "<\treitag>"},
        {"<\\%ml%>", "T", "nacht", "<\r\nacht>"},
        {"<\\%ml%>", "T", "tag", "<\tag>"},
        {"<\\%V%>", "T", "freitag", "<\treitag>"},
        {"<\\%V%>", "T", "nacht", "<\r\nacht>"},
        {"<\\%V%>", "T", "tag", "<\tag>"},
        {"<\\%t%>", "freitag", "x", "<\treitag>"},
        {"<\\\\%w%>", "T", "freitag", "<\treitag>"},
        // The title comes in after the names: its backslash meets them there.
        {"%t%%w%>", "<\\", "freitag", "<\treitag>"},
        {"%t%%ml%>", "<\\", "nacht", "<\r\nacht>"},
        {"%t%%w%>", "<\\", "tag", "<\tag>"},
    };
    for (const Escape& e : escapes) {
        SCOPED_TRACE(::testing::Message() << e.text << " title " << e.title << " word " << e.word);
        std::memset(&tables, 0, sizeof tables);
        for (int m = 0; m < 12; ++m) Set(tables.monthNames[m], e.word);
        for (int w = 0; w < 7; ++w) Set(tables.weekdayNames[w], e.word);
        Set(tables.variables[0].name, "V");
        Set(tables.variables[0].value, e.word);
        tables.variableCount = 1;
        run.currentDate = {2026, 1, 2};
        PrepareTemplate(&prepared, e.text, &tables, e.title, 0);
        EXPECT_EQ(Literal(e.text, e.title), e.line);
        EXPECT_EQ(Fast(), e.line);
    }
}

}  // namespace
}  // namespace tamlo
