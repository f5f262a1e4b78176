#include <gtest/gtest.h>

#include <string>

#include "cli/cli.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "support/capture.h"

namespace tamlo {
namespace {

using testing::ConsoleCapture;
using testing::Crlf;

RunContext run;

TEST(ExtractProgramName, TakesTheBaseNameWithoutItsLastExtension) {
    struct Case {
        const char* path;
        const char* name;
    } const kCases[] = {
        {"C:\\TOOLS\\TAMLO.EXE", "TAMLO"},
        {"D:TAMLO.EXE", "TAMLO"},
        {"C:\\TOOLS\\MY.TAMLO.EXE", "MY.TAMLO"},
        {"tamlo", "tamlo"},
        {"/usr/local/bin/tamlo", "tamlo"},
        {"/opt/a.b/tamlo", "tamlo"},
        {"C:\\TOOLS\\", ""},
        {".EXE", ""},
        {"x/y\\z:w.q", "w"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        char name[16] = "unchanged";
        ExtractProgramName(c.path, name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
    char small[4] = "abc";
    ExtractProgramName("/bin/tamlo.exe", small, sizeof small);
    EXPECT_STREQ(small, "tam");
    ExtractProgramName(nullptr, small, sizeof small);
    ExtractProgramName("x", small, 0);
    EXPECT_STREQ(small, "tam");
}

TEST(RepeatText, RepeatsAndCutsAt259) {
    EXPECT_STREQ(RepeatText("ab", 3), "ababab");
    EXPECT_STREQ(RepeatText("ab", 0), "");
    EXPECT_STREQ(RepeatText("ab", -1), "");
    EXPECT_EQ(std::string(RepeatText(" ", 300)), std::string(259, ' '));
    EXPECT_EQ(std::string(RepeatText("abc", 100)).size(), 259u);
    EXPECT_EQ(RepeatText(nullptr, 3), nullptr);
}

TEST(LoadProgramIdentity, NamesTheProgramAfterItsExecutable) {
    run = RunContext{};
    LoadProgramIdentity(&run);
    // The test binary is tamlo_tests.
    EXPECT_STREQ(run.identity[kProgramName], "TAMLO_TESTS");
    EXPECT_EQ(std::string(run.identity[kProductLine]).rfind("Tamlo Version ", 0), 0u);
}

std::string HelpText(const char* name, const char* blanks) {
    return Crlf(std::string("\nproduct\ncompany\ncopyright\ncomments\n\n") + "Syntax: " + name +
                " [/?] [/v] [/f<filename>] [/o<filename>]\n" + blanks +
                "[/s<year>] [/e<year>] [/c<count>]\n\n"
                "/?\t\tprints help text\n"
                "/v\t\tprints progress information\n"
                "/f<filename>\tdata file (default: " +
                name +
                ".INI)\n"
                "/o<filename>\touput file (default: console)\n"
                "/s<year>\tstarting year (default: actual year)\n"
                "/e<year>\tending year (default: actual year)\n"
                "/c<count>\tyear count (default: 1)\n\n"
                "The year range is valid in [1583, 65535]\n"
                "Maximum of 1000 anniversary entries supported\n"
                "Maximum of 100 variable entries supported\n");
}

TEST(PrintHelp, AlignsTheSecondSyntaxLineUnderTheFirst) {
    struct Case {
        const char* name;
        const char* blanks;
    } const kCases[] = {{"TAMLO", "              "}, {"", "         "}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        run = RunContext{};
        CopyBounded(run.identity[kProgramName], c.name, kIdentitySize);
        CopyBounded(run.identity[kProductLine], "product", kIdentitySize);
        CopyBounded(run.identity[kCompany], "company", kIdentitySize);
        CopyBounded(run.identity[kCopyright], "copyright", kIdentitySize);
        CopyBounded(run.identity[kComments], "comments", kIdentitySize);
        ConsoleCapture console(&run);
        PrintHelp(&run);
        EXPECT_EQ(console.Text(), HelpText(c.name, c.blanks));
    }
}

TEST(PrintHelp, CutsLinesOfAVeryLongNameInsideTheirBuffer) {
    run = RunContext{};
    CopyBounded(run.identity[kProgramName], std::string(255, 'N').c_str(), kIdentitySize);
    ConsoleCapture console(&run);
    PrintHelp(&run);
    const std::string text = console.Text();
    const std::string syntax = "Syntax: " + std::string(251, 'N') + "\r\n";
    EXPECT_NE(text.find(syntax), std::string::npos);
}

}  // namespace
}  // namespace tamlo
