// The command line, run as a user would: the built program in a child process.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/capture.h"
#include "support/process.h"

namespace tamlo {
namespace {

namespace fs = std::filesystem;
using testing::Crlf;
using testing::ProcessOptions;
using testing::ProcessResult;
using testing::ReadBytes;
using testing::RunProgramProcess;
using testing::TempFolder;
using testing::WriteBytes;

constexpr const char kOneEntry[] = "[Anniversaries]\nNew Year=F:1:Jan;%t% %yl%\\n\n";

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

std::string HelpOutput() {
    static const std::string help = RunProgramProcess({"/?"}).console;
    return help;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class CommandLine : public ::testing::Test {
protected:
    ProcessResult Run(const std::vector<std::string>& arguments) {
        ProcessOptions options;
        options.directory = folder_.path().string();
        options.path = "/nonexistent";  // no default data file from the real PATH
        return RunProgramProcess(arguments, options);
    }
    std::string Real(const std::string& name) const {
        return (fs::canonical(folder_.path()) / name).string();
    }
    TempFolder folder_;
};

TEST_F(CommandLine, NoArgumentsListsTheCurrentYearFromTheDefaultFile) {
    WriteBytes(folder_.File("TAMLO.INI"), kOneEntry);
    const ProcessResult result = Run({});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.console, "New Year " + std::to_string(CurrentYear()) + "\r\n");
}

TEST_F(CommandLine, HelpAndInvalidOptions) {
    const std::string help = HelpOutput();
    ASSERT_TRUE(Contains(help, "Syntax: TAMLO [/?] [/v] [/f<filename>] [/o<filename>]\r\n"));
    struct Case {
        std::vector<std::string> arguments;
        const char* quoted;  // nullptr: help alone
    } const kCases[] = {
        {{"/?"}, nullptr},
        {{"/?x"}, "/?x"},
        {{"/vx"}, "/vx"},
        {{"/V"}, "/V"},
        {{"/S1999"}, "/S1999"},
        {{"/"}, "/"},
        {{"-v"}, "-v"},
        {{"data.ini", "/v"}, "data.ini"},
        {{"/x"}, "/x"},
        {{"/s1582"}, "/s1582"},
        {{"/s65536"}, "/s65536"},
        {{"/s-1999"}, "/s-1999"},
        {{"/c0"}, "/c0"},
        {{"/c63954"}, "/c63954"},
        {{"/e1582"}, "/e1582"},
        {{"/s", "1999"}, "/s"},
        {{"/c 1x "}, "/c1x"},
        {{"/v", "/oreport.txt", "/?"}, nullptr},
        {{"/oreport.txt", "/q"}, "/q"},
        // The coming days: 1 to 366, today as YYYY-MM-DD; /n in place of a range.
        {{"/n0"}, "/n0"},
        {{"/n367"}, "/n367"},
        {{"/n"}, "/n"},
        {{"/N7"}, "/N7"},
        {{"/n 1x"}, "/n1x"},
        {{"/s2027", "/n7"}, "/n7"},
        {{"/n7", "/c2"}, "/c2"},
        {{"/n7", "/e2030"}, "/e2030"},
        {{"/t2027-2-01"}, "/t2027-2-01"},
        {{"/t2027-02-29"}, "/t2027-02-29"},
        {{"/t1582-12-31"}, "/t1582-12-31"},
        {{"/t65536-01-01"}, "/t65536-01-01"},
        {{"/t027-01-01"}, "/t027-01-01"},
        {{"/t2027-01-01-"}, "/t2027-01-01-"},
        {{"/t2027/01/01"}, "/t2027/01/01"},
        {{"/t+2027-01-01"}, "/t+2027-01-01"},
        {{"/t"}, "/t"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments.front());
        const ProcessResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 1);
        const std::string error =
            c.quoted ? Crlf("\nERROR: Invalid option: '" + std::string(c.quoted) + "'\n") : "";
        EXPECT_EQ(result.console, help + error);
        // The output is opened only after every option was read.
        EXPECT_FALSE(fs::exists(folder_.File("report.txt")));
    }
}

TEST_F(CommandLine, YearRangeSettings) {
    const int year = CurrentYear();
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string console;  // expected part of the output
    };
    const std::vector<Case> kCases = {
        {{"/s65535"},
         3,
         "Starting Year: 65535\nVERBOSE: Ending Year: 65535\nVERBOSE: Year Count: 1\n"},
        {{"/s65535", "/c2"}, 1, "\nERROR: Year range must be in [1583, 65535]: 65535 - 65536\n"},
        {{"/s1583", "/c63953"}, 3, "Starting Year: 1583\nVERBOSE: Ending Year: 65535\n"},
        {{"/c63953"},
         1,
         "\nERROR: Year range must be in [1583, 65535]: " + std::to_string(year) + " - " +
             std::to_string(year + 63952) + "\n"},
        {{"/s2000", "/e1999"}, 3, "Ending Year: 1999\nVERBOSE: Year Count: 0\n"},
        {{"/e2010", "/s2000"},
         3,
         "Starting Year: 2000\nVERBOSE: Ending Year: " + std::to_string(2000 + 2010 - year) +
             "\nVERBOSE: Year Count: " + std::to_string(2010 - year + 1) + "\n"},
        {{"/s2000", "/e2010", "/c3"}, 3, "Ending Year: 2002\nVERBOSE: Year Count: 3\n"},
        {{"/s2000", "/c3", "/e2010"}, 3, "Ending Year: 2010\nVERBOSE: Year Count: 11\n"},
        {{"/s 1999 "}, 3, "Starting Year: 1999\n"},
        {{"/s1999", "/s2001"}, 3, "Starting Year: 2001\n"},
        {{"/c+5", "/s2000"}, 3, "Ending Year: 2004\nVERBOSE: Year Count: 5\n"},
        {{"/c\t007\t", "/s2000"}, 3, "Year Count: 7\n"},
        // /n: the years the window touches, and the window itself.
        {{"/t2027-03-01", "/n14"},
         3,
         "Starting Year: 2027\nVERBOSE: Ending Year: 2027\nVERBOSE: Year Count: 1\n"
         "VERBOSE: Coming Days: 14\nVERBOSE: First Day: Mon 1 Mar 2027\n"
         "VERBOSE: Last Day: Sun 14 Mar 2027\n"},
        {{"/n 366 ", "/t 2027-12-31 "},
         3,
         "Starting Year: 2027\nVERBOSE: Ending Year: 2028\nVERBOSE: Year Count: 2\n"
         "VERBOSE: Coming Days: 366\nVERBOSE: First Day: Fri 31 Dec 2027\n"
         "VERBOSE: Last Day: Sat 30 Dec 2028\n"},
        {{"/t65535-12-31", "/n1"}, 3, "Year Count: 1\nVERBOSE: Coming Days: 1\n"},
        {{"/t65535-12-31", "/n2"},
         1,
         "\nERROR: Year range must be in [1583, 65535]: 65535 - 65536\n"},
        {{"/n1", "/n3", "/t2000-02-28"},
         3,
         "Coming Days: 3\nVERBOSE: First Day: Mon 28 Feb 2000\n"
         "VERBOSE: Last Day: Wen 1 Mar 2000\n"},
        // /t alone moves no year: it is today for /n and "%dn%" only.
        {{"/t1999-06-01"},
         3,
         "Starting Year: " + std::to_string(year) + "\nVERBOSE: Ending Year: " +
             std::to_string(year) + "\nVERBOSE: Year Count: 1\nVERBOSE: Monthname"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments.front());
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin(), {"/v", "/fnone.ini"});
        const ProcessResult result = Run(arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_TRUE(Contains(result.console, Crlf(c.console))) << result.console;
    }
}

TEST_F(CommandLine, SettingsTraceComesFirstAndInOrder) {
    WriteBytes(folder_.File("data.ini"), kOneEntry);
    const ProcessResult result =
        Run({"/fnot-this.ini", "/v", "/fdata.ini", "/s1999", "/c2", "/oout/../report.txt"});
    EXPECT_EQ(result.status, 0);
    const std::string expected =
        Crlf("VERBOSE: Verbose in ON\nVERBOSE: Data File: " + Real("data.ini") +
             "\nVERBOSE: Output File: " + Real("report.txt") +
             "\nVERBOSE: Starting Year: 1999\n"
             "VERBOSE: Ending Year: 2000\nVERBOSE: Year Count: 2\n"
             "VERBOSE: Monthname for Jan: Jan\n");
    const std::size_t firstLineEnd = result.console.find("\r\n");
    ASSERT_NE(firstLineEnd, std::string::npos);
    EXPECT_EQ(result.console.rfind("VERBOSE: Tamlo Version ", 0), 0u);
    EXPECT_EQ(result.console.substr(firstLineEnd + 2, expected.size()), expected);
    EXPECT_EQ(ReadBytes(folder_.File("report.txt")), "New Year 1999\r\nNew Year 2000\r\n");
}

// The output is opened before the year range is checked, but only a run that
// succeeds replaces the old report.
TEST_F(CommandLine, OutputFileKeepsItsOldReportWhenALaterCheckFails) {
    WriteBytes(folder_.File("data.ini"), kOneEntry);
    WriteBytes(folder_.File("report.txt"), "old contents");
    const ProcessResult result = Run({"/fdata.ini", "/oreport.txt", "/s65535", "/c2"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(ReadBytes(folder_.File("report.txt")), "old contents");
}

TEST_F(CommandLine, OutputThatCannotBeCreated) {
    WriteBytes(folder_.File("data.ini"), kOneEntry);
    fs::create_directory(folder_.File("folder"));
    const std::string tooLong = "/" + std::string(300, 'x');
    struct Case {
        std::string argument;
        std::string path;
    } const kCases[] = {
        {"/ofolder", Real("folder")},
        {"/omissing/report.txt", Real("missing/report.txt")},
        {"/o", ""},
        {"/o" + tooLong, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.argument);
        const ProcessResult result = Run({"/fdata.ini", c.argument, "/s2000"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.console, Crlf("\nERROR: Cannot open file: '" + c.path + "'\n"));
    }
}

TEST_F(CommandLine, RefusesToWriteTheReportOverTheDataFile) {
    WriteBytes(folder_.File("data.ini"), kOneEntry);
    fs::create_directory(folder_.File("sub"));
    fs::create_symlink(folder_.File("data.ini"), folder_.File("link.ini"));
    for (const char* output : {"/odata.ini", "/osub/../data.ini", "/olink.ini"}) {
        SCOPED_TRACE(output);
        const ProcessResult result = Run({"/fdata.ini", output, "/s2000"});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(Contains(result.console, "ERROR: Cannot open file: '")) << result.console;
        EXPECT_EQ(ReadBytes(folder_.File("data.ini")), kOneEntry);
    }
}

TEST_F(CommandLine, DataFileNameTooLongForAPathFindsNoEntries) {
    const ProcessResult result = Run({"/v", "/f/" + std::string(300, 'x'), "/s2000"});
    EXPECT_EQ(result.status, 3);
    EXPECT_TRUE(Contains(result.console, "VERBOSE: Data File: \r\n"));
}

TEST_F(CommandLine, ClosedStandardOutputLosesOnlyTheConsole) {
    WriteBytes(folder_.File("data.ini"), kOneEntry);
    ProcessOptions options;
    options.directory = folder_.path().string();
    options.output = testing::StandardOutput::kClosed;
    EXPECT_EQ(RunProgramProcess({"/fdata.ini", "/oreport.txt", "/s2000", "/v"}, options).status, 0);
    EXPECT_EQ(ReadBytes(folder_.File("report.txt")), "New Year 2000\r\n");
    EXPECT_EQ(RunProgramProcess({"/fmissing.ini", "/s2000"}, options).status, 3);
}

// Where the default data file is found: the current directory on its own,
// then the executable's directory, then PATH; names match without regard to
// case, the exact spelling first.
TEST(DefaultDataFile, SearchOrder) {
    TempFolder root;
    const fs::path base = fs::canonical(root.path());
    for (const char* folder : {"cwd", "bin", "path1", "path2"}) fs::create_directory(base / folder);
    const fs::path binary = base / "bin" / "tamlo";
    fs::copy_file(TAMLO_BINARY, binary);
    const std::string path = (base / "path1").string() + ":" + (base / "path2").string();

    struct Case {
        std::vector<const char*> files;  // relative to the root
        const char* found;               // nullptr: none
    } const kCases[] = {
        {{"cwd/TAMLO.INI", "bin/TAMLO.INI", "path1/TAMLO.INI"}, "cwd/TAMLO.INI"},
        {{"bin/tamlo.ini", "path1/TAMLO.INI"}, "bin/tamlo.ini"},
        {{"path2/TAMLO.INI"}, "path2/TAMLO.INI"},
        {{"path1/Tamlo.Ini", "path2/TAMLO.INI"}, "path1/Tamlo.Ini"},
        {{"cwd/tamlo.ini", "cwd/TAMLO.INI"}, "cwd/TAMLO.INI"},
        {{"cwd/tamlo.ini", "cwd/Tamlo.ini"}, "cwd/Tamlo.ini"},
        {{"cwd/TAMLO.INI.bak", "cwd/TAMLO"}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.found ? c.found : "none");
        for (const char* folder : {"cwd", "bin", "path1", "path2"})
            for (const auto& item : fs::directory_iterator(base / folder))
                if (item.path().filename() != "tamlo") fs::remove(item.path());
        for (const char* file : c.files) WriteBytes((base / file).string(), kOneEntry);

        ProcessOptions options;
        options.binary = binary.string();
        options.directory = (base / "cwd").string();
        options.path = path.c_str();
        const ProcessResult result = RunProgramProcess({"/v", "/s2000"}, options);
        if (c.found != nullptr) {
            EXPECT_EQ(result.status, 0);
            EXPECT_TRUE(Contains(result.console,
                                 "VERBOSE: Data File: " + (base / c.found).string() + "\r\n"))
                << result.console;
        } else {
            EXPECT_EQ(result.status, 3);
            EXPECT_TRUE(Contains(result.console, "VERBOSE: Data File: \r\n")) << result.console;
        }
    }
}

}  // namespace
}  // namespace tamlo
