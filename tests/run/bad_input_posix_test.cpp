// Hostile and broken input, run end to end: each case must end with its own
// message and exit status, never with a crash, a sanitizer report or a hang.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/capture.h"
#include "support/process.h"

namespace tamlo {
namespace {

namespace fs = std::filesystem;
using testing::Crlf;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

constexpr const char kOneEntry[] = "[Anniversaries]\nNew Year=F:1:Jan;%t% %yl%\\n\n";
// NUL bytes end the value or key they stand in; a lone CR ends its line.
constexpr char kNulAndCr[] =
    "[Anniversaries]\nA=F:1:Jan;a\0b\\n\nB=F:2:Jan;c\rd\ne\0f=F:3:Jan;g\\n\n";
constexpr auto kTimeout = std::chrono::seconds(60);

using testing::ProcessOptions;
using testing::ProcessResult;
using testing::StandardOutput;

// Runs the built program in folder, its standard output as asked, with no
// default data file from the real PATH, killed when it outlives the timeout.
ProcessResult RunChild(const std::vector<std::string>& arguments, const std::string& folder,
                       StandardOutput output) {
    ProcessOptions options;
    options.directory = folder;
    options.path = "/nonexistent";
    options.output = output;
    options.timeout = kTimeout;
    return testing::RunProgramProcess(arguments, options);
}

// A path of exactly length characters below folder, its folders made.
std::string PathOfLength(const std::string& folder, std::size_t length) {
    std::string path = folder;
    while (length - path.size() > 101) {
        path.append("/").append(99, 'd');
        fs::create_directory(path);
    }
    const std::size_t nameLength = length - path.size() - 1;
    path.append("/").append(nameLength, 'f');
    return path;
}

// Fixed pseudo-random bytes: the same "binary file" on every run.
std::string BinaryBytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0xFF);
    }
    return bytes;
}

std::string ManyKeys(const char* section, const char* value, int count) {
    std::string text = std::string("[") + section + "]\n";
    char key[16];
    for (int i = 0; i < count; ++i) {
        std::snprintf(key, sizeof key, "k%06d=", i);
        text.append(key).append(value).append("\n");
    }
    return text;
}

std::string Replace(std::string text, const std::string& marker, const std::string& value) {
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

// What the case writes into its folder F and the arguments it runs with;
// "@F@" in an argument stands for the folder.
struct CaseInput {
    std::string dataFile;  // written to F/data.ini unless empty and not wanted
    bool writeData = true;
    std::vector<std::string> arguments;
};

struct BadInputCase {
    const char* name;
    CaseInput (*prepare)(const std::string& folder);
    StandardOutput output;
    int status;
    // The console's last line, without its CR LF; "@F@" stands for the folder.
    // With a trailing "..." only its start is compared (a message cut short).
    const char* lastLine;
    std::optional<std::string> report;  // F/report.txt exactly, when given
    // Standard error exactly, CR LF written as LF; "@F@" stands for the folder.
    const char* errors = "";
};

const std::vector<std::string> kDataAndReport = {"/f@F@/data.ini", "/o@F@/report.txt", "/s2000"};

constexpr const char* kNoDataFileWarning =
    "WARNING: no data file: no name of at most 259 characters from /f, and no TAMLO.INI "
    "found\n";

const BadInputCase kCases[] = {
    {"empty data file",
     [](const std::string&) {
         return CaseInput{"", true, kDataAndReport};
     },
     StandardOutput::kFile, 3, "ERROR: No anniversary entries found", ""},
    {"binary data file",
     [](const std::string&) {
         return CaseInput{BinaryBytes(1 << 16), true, kDataAndReport};
     },
     StandardOutput::kFile, 3, "ERROR: No anniversary entries found", ""},
    {"NUL bytes and a lone CR inside lines",
     [](const std::string&) {
         return CaseInput{std::string(kNulAndCr, sizeof kNulAndCr - 1), true, kDataAndReport};
     },
     StandardOutput::kFile, 0, nullptr, "acg\r\n"},
    {"a line of 1 MB, then a short one",
     [](const std::string&) {
         return CaseInput{
             "[Anniversaries]\nLong=F:1:Jan;" + std::string(1 << 20, 'x') + "\nShort=F:2:Jan;|\n",
             true, kDataAndReport};
     },
     // The value is read as 259 characters, 8 of them before the text.
     StandardOutput::kFile, 0, nullptr, std::string(251, 'x') + "|"},
    {"a key of 1 MB",
     [](const std::string&) {
         return CaseInput{"[Anniversaries]\n" + std::string(1 << 20, 'k') + "=F:1:Jan;x\n", true,
                          kDataAndReport};
     },
     StandardOutput::kFile, 3, "ERROR: Entry name to long or entry empty: 'kkkkkkkkkk...", ""},
    {"100,000 variables",
     [](const std::string&) {
         return CaseInput{ManyKeys("Variables", "x", 100000) + kOneEntry, true, kDataAndReport};
     },
     StandardOutput::kFile, 2, "ERROR: Too much variable entries found", ""},
    {"100,000 anniversaries",
     [](const std::string&) {
         return CaseInput{ManyKeys("Anniversaries", "F:1:Jan;x", 100000), true, kDataAndReport};
     },
     StandardOutput::kFile, 3, "ERROR: Too much anniversary entries found", ""},
    {"a data file that is a folder",
     [](const std::string&) {
         return CaseInput{"", false, {"/f@F@", "/o@F@/report.txt", "/s2000"}};
     },
     StandardOutput::kFile, 3, "ERROR: No anniversary entries found", "",
     "WARNING: cannot read '@F@': Is a directory\n"},
    {"a data file that does not exist",
     [](const std::string&) {
         return CaseInput{"", false, {"/f@F@/missing.ini", "/o@F@/report.txt", "/s2000"}};
     },
     StandardOutput::kFile, 3, "ERROR: No anniversary entries found", "",
     "WARNING: cannot read '@F@/missing.ini': No such file or directory\n"},
    {"a data file path of 259 characters",
     [](const std::string& folder) {
         const std::string path = PathOfLength(folder, 259);
         WriteBytes(path, kOneEntry);
         return CaseInput{"", false, {"/f" + path, "/o@F@/report.txt", "/s2000"}};
     },
     StandardOutput::kFile, 0, nullptr, "New Year 2000\r\n"},
    // Longer paths do not fit the path buffer: the name is dropped, never cut
    // into the name of another file.
    {"a data file path of 260 characters",
     [](const std::string& folder) {
         const std::string path = PathOfLength(folder, 260);
         WriteBytes(path, kOneEntry);
         return CaseInput{"", false, {"/f" + path, "/o@F@/report.txt", "/s2000"}};
     },
     StandardOutput::kFile, 3, "ERROR: No anniversary entries found", "", kNoDataFileWarning},
    {"a data file path of 300 characters",
     [](const std::string& folder) {
         const std::string path = PathOfLength(folder, 300);
         WriteBytes(path, kOneEntry);
         return CaseInput{"", false, {"/f" + path, "/o@F@/report.txt", "/s2000"}};
     },
     StandardOutput::kFile, 3, "ERROR: No anniversary entries found", "", kNoDataFileWarning},
    {"an output path that is a folder",
     [](const std::string&) {
         return CaseInput{kOneEntry, true, {"/fdata.ini", "/o@F@", "/s2000"}};
     },
     StandardOutput::kFile, 1, "ERROR: Cannot open file: '@F@'", std::nullopt},
    {"an output file in a folder that does not exist",
     [](const std::string&) {
         return CaseInput{kOneEntry, true, {"/fdata.ini", "/o@F@/missing/report.txt", "/s2000"}};
     },
     StandardOutput::kFile, 1, "ERROR: Cannot open file: '@F@/missing/report.txt'", std::nullopt},
    {"an output file on a full device",
     [](const std::string&) {
         return CaseInput{kOneEntry, true, {"/fdata.ini", "/o/dev/full", "/s2000"}};
     },
     StandardOutput::kFile, 5, "ERROR: Cannot write file: '/dev/full'", std::nullopt},
    // Found full while the years are walked, not only at the close.
    {"a long report on a full device",
     [](const std::string&) {
         return CaseInput{"[Anniversaries]\nA=F:1:Jan;" + std::string(200, 'a') + "\n",
                          true,
                          {"/fdata.ini", "/o/dev/full", "/s2000", "/c2000"}};
     },
     StandardOutput::kFile, 5, "ERROR: Cannot write file: '/dev/full'", std::nullopt},
    {"a report to a standard output on a full device",
     [](const std::string&) {
         return CaseInput{kOneEntry, true, {"/fdata.ini", "/s2000", "/c5"}};
     },
     StandardOutput::kFull, 5, nullptr, std::nullopt},
    {"a full output device without any standard output",
     [](const std::string&) {
         return CaseInput{kOneEntry, true, {"/fdata.ini", "/o/dev/full", "/s2000"}};
     },
     StandardOutput::kClosed, 5, nullptr, std::nullopt},
    // With no standard output at all, the report for it is dropped, not lost.
    {"a report to a closed standard output",
     [](const std::string&) {
         return CaseInput{kOneEntry, true, {"/fdata.ini", "/s2000"}};
     },
     StandardOutput::kClosed, 0, nullptr, std::nullopt},
    {"an invalid argument of 100 KB",
     [](const std::string&) {
         return CaseInput{kOneEntry, true, {"/fdata.ini", "/c" + std::string(100 << 10, '1')}};
     },
     StandardOutput::kFile, 1, "ERROR: Invalid option: '/c1111111111...", std::nullopt},
    {"a valid argument of 100 KB",
     [](const std::string&) {
         const std::string blanks(50 << 10, ' ');
         return CaseInput{
             kOneEntry, true, {"/fdata.ini", "/o@F@/report.txt", "/s" + blanks + "2000" + blanks}};
     },
     StandardOutput::kFile, 0, nullptr, "New Year 2000\r\n"},
    {"an output name of 100 KB",
     [](const std::string&) {
         return CaseInput{
             kOneEntry, true, {"/fdata.ini", "/o" + std::string(100 << 10, 'o'), "/s2000"}};
     },
     StandardOutput::kFile, 1, "ERROR: Cannot open file: ''", std::nullopt},
    {"10,000 arguments",
     [](const std::string&) {
         CaseInput input{kOneEntry, true, {"/fdata.ini", "/o@F@/report.txt"}};
         for (int i = 0; i < 4999; ++i) {
             input.arguments.push_back("/s2000");
             input.arguments.push_back("/c2");
         }
         input.arguments.push_back("/c1");
         return input;
     },
     StandardOutput::kFile, 0, nullptr, "New Year 2000\r\n"},
};

std::string LastLine(const std::string& console) {
    std::string text = console;
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    const std::size_t end = text.rfind("\r\n");
    return end == std::string::npos ? text : text.substr(end + 2);
}

TEST(BadInput, EachCaseEndsWithItsMessageAndStatus) {
    for (const BadInputCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const std::string folder = fs::canonical(temp.path()).string();
        CaseInput input = c.prepare(folder);
        if (input.writeData) WriteBytes(folder + "/data.ini", input.dataFile);
        for (std::string& argument : input.arguments) argument = Replace(argument, "@F@", folder);

        const ProcessResult result = RunChild(input.arguments, folder, c.output);
        ASSERT_FALSE(result.timedOut);
        EXPECT_EQ(result.signal, 0);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.errors, Crlf(Replace(c.errors, "@F@", folder)));
        // Messages are cut to their buffers, however long the text they quote.
        std::size_t lineStart = 0;
        for (std::size_t end = result.console.find("\r\n"); end != std::string::npos;
             end = result.console.find("\r\n", lineStart)) {
            EXPECT_LE(end - lineStart, 259u);
            lineStart = end + 2;
        }
        if (c.lastLine != nullptr) {
            const std::string expected = Replace(c.lastLine, "@F@", folder);
            const std::string last = LastLine(result.console);
            const bool cut =
                expected.size() > 3 && expected.compare(expected.size() - 3, 3, "...") == 0;
            if (cut) {
                EXPECT_EQ(last.substr(0, expected.size() - 3),
                          expected.substr(0, expected.size() - 3));
            } else {
                EXPECT_EQ(last, expected);
            }
        }
        if (c.report.has_value()) {
            EXPECT_EQ(ReadBytes(folder + "/report.txt"), *c.report);
        }
    }
}

TEST(BadInput, ABrokenPipeEndsTheRunQuietly) {
    TempFolder temp;
    const std::string folder = fs::canonical(temp.path()).string();
    WriteBytes(folder + "/data.ini", kOneEntry);
    const ProcessResult result =
        RunChild({"/fdata.ini", "/s2000", "/c100"}, folder, StandardOutput::kBrokenPipe);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.signal, SIGPIPE);
    EXPECT_EQ(result.errors, "");
}

}  // namespace
}  // namespace tamlo
