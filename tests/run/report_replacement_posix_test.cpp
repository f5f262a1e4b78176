// A report replaced whole or not at all: the real program over a folder that
// holds last month's report, ended every way a run can end. Each table is one
// kind of ending; every row checks the old report byte for byte and that the
// folder holds no file the run left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/report_file.h"
#include "run/run.h"
#include "support/capture.h"
#include "support/process.h"

namespace tamlo {
namespace {

namespace fs = std::filesystem;
using testing::ProcessOptions;
using testing::ProcessResult;
using testing::ReadBytes;
using testing::RunProgramProcess;
using testing::TempFolder;
using testing::WriteBytes;

constexpr const char* kOldReport = "Last month's report\r\n01.01.2026 New Year\r\n";

// Holidays over the whole range, about 1.7 KB of report a year.
std::string LongRunData() {
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string data = "[Anniversaries]\n";
    for (const char* month : kMonths)
        for (int day = 1; day <= 28; day += 9)
            data += std::string("D") + month + std::to_string(day) + "=F:" + std::to_string(day) +
                    ":" + month + ";%dl%.%mm%.%yl% %w% %t% and some more words\\n\n";
    data += "Easter=E:0;%dl%.%mm%.%yl% %t%\\n\nLast=V:L:Fri:Nov;%dl%.%mm%.%yl% %t%\\n\n";
    data += "[Headers and Footers]\nH2=\\n%yl%\\n----\\n\nF2=(%cy% dates)\\n\n";
    return data;
}

std::set<std::string> Names(const TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(folder.path()))
        names.insert(item.path().filename().string());
    return names;
}

mode_t Mode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A folder with the data file and last month's report (mode 0640).
struct ReportFolder {
    TempFolder folder;
    explicit ReportFolder(const std::string& data) {
        WriteBytes(folder.File("data.ini"), data);
        WriteBytes(folder.File("report.txt"), kOldReport);
        ::chmod(folder.File("report.txt").c_str(), 0640);
    }
    ProcessResult Run(std::vector<std::string> arguments, ProcessOptions options = {}) const {
        options.directory = folder.path().string();
        return RunProgramProcess(arguments, options);
    }
    void ExpectOldReportAlone() const {
        EXPECT_EQ(ReadBytes(folder.File("report.txt")), kOldReport);
        EXPECT_EQ(Mode(folder.File("report.txt")), 0640u);
        EXPECT_EQ(Names(folder), (std::set<std::string>{"data.ini", "report.txt"}));
    }
};

// --- Table 1: a run that fails at each stage -------------------------------

TEST(ReportReplacement, ARunFailingAtEachStageLeavesTheOldReport) {
    const std::string good = "[Anniversaries]\nA=F:1:Jan;%dl%.%mm%.%yl% %t%\\n\n";
    struct Row {
        const char* stage;
        std::string data;
        std::vector<std::string> arguments;
        long fileSizeLimit;
        int status;
    } const kRows[] = {
        {"year range past 65535", good, {"/s65535", "/c2"}, 0, 1},
        {"month names", "[Months and Weekdays]\nJan=\n", {"/s2000"}, 0, 2},
        {"entry", "[Anniversaries]\nA=Q:1;x\\n\n", {"/s2000"}, 0, 3},
        {"moves", good + "[Anniversary Moves]\nA=Sat:+x\n", {"/s2000"}, 0, 3},
        {"a date in 65535",
         "[Anniversaries]\nA=E:300;%yl%\\n\nB=F:1:Jan;%yl%\\n\n",
         {"/s65530", "/c6"},
         0,
         4},
        {"the report cut short", LongRunData(), {"/s1583", "/c2000"}, 300000, 5},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.stage);
        ReportFolder folder(row.data);
        std::vector<std::string> arguments = {"/fdata.ini", "/oreport.txt"};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        ProcessOptions options;
        options.fileSizeLimit = row.fileSizeLimit;
        EXPECT_EQ(folder.Run(arguments, options).status, row.status);
        folder.ExpectOldReportAlone();
    }
}

// --- Table 2: a run killed part of the way ---------------------------------

TEST(ReportReplacement, ARunKilledAtAnyMomentLeavesTheOldReportAndNoOtherFile) {
    struct Row {
        long consoleBytes;  // the traces of /v show how far the run got
        int signal;
    } const kRows[] = {
        {1, SIGKILL}, {200000, SIGKILL}, {2000000, SIGKILL}, {8000000, SIGKILL}, {1000000, SIGTERM},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::to_string(row.consoleBytes) + " bytes, signal " +
                     std::to_string(row.signal));
        ReportFolder folder(LongRunData());
        ProcessOptions options;
        options.signalAtConsoleBytes = row.consoleBytes;
        options.killSignal = row.signal;
        const ProcessResult result =
            folder.Run({"/fdata.ini", "/oreport.txt", "/s1583", "/c63953", "/v"}, options);
        EXPECT_EQ(result.signal, row.signal);
        folder.ExpectOldReportAlone();
    }
}

// Where the system has no unnamed files, the new report is a hidden file in
// the report's folder: a run that fails or is ended by a signal it may catch
// removes it; SIGKILL leaves it, under a name that says what it is.
int RunWithHiddenFiles(int argc, char** argv) {
    platform::AllowUnnamedFiles(false);
    return RunProgram(argc, argv);
}

TEST(ReportReplacement, WithHiddenFilesOnlySigkillLeavesOneBehind) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        int signal;  // sent once the console shows a few traces; 0: none
        int status;
    } const kRows[] = {
        {"success", {"/s2000", "/c3"}, 0, 0},
        {"a failed run", {"/s65535", "/c2"}, 0, 1},
        {"SIGTERM", {"/s1583", "/c63953", "/v"}, SIGTERM, -1},
        {"SIGINT", {"/s1583", "/c63953", "/v"}, SIGINT, -1},
        {"SIGHUP", {"/s1583", "/c63953", "/v"}, SIGHUP, -1},
        {"SIGKILL", {"/s1583", "/c63953", "/v"}, SIGKILL, -1},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        ReportFolder folder(LongRunData());
        ProcessOptions options;
        options.run = RunWithHiddenFiles;
        options.signalAtConsoleBytes = row.signal != 0 ? 2000000 : 0;
        options.killSignal = row.signal;
        std::vector<std::string> arguments = {"/fdata.ini", "/oreport.txt"};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        const ProcessResult result = folder.Run(arguments, options);
        EXPECT_EQ(result.status, row.status);
        EXPECT_EQ(result.signal, row.signal);
        if (row.status == 0) {
            EXPECT_NE(ReadBytes(folder.folder.File("report.txt")), kOldReport);
            EXPECT_EQ(Names(folder.folder), (std::set<std::string>{"data.ini", "report.txt"}));
            continue;
        }
        EXPECT_EQ(ReadBytes(folder.folder.File("report.txt")), kOldReport);
        std::set<std::string> names = Names(folder.folder);
        if (row.signal == SIGKILL) {
            ASSERT_EQ(names.size(), 3u);
            EXPECT_EQ(names.begin()->substr(0, 18), ".report.txt.tamlo-");
        } else {
            EXPECT_EQ(names, (std::set<std::string>{"data.ini", "report.txt"}));
        }
    }
}

// --- Table 3: a full file system --------------------------------------------

// A tmpfs of 2 MB fills up long before the report is whole. Mounting needs
// privilege; without it the file size limit of table 1 stands in.
TEST(ReportReplacement, AFullFileSystemLeavesTheOldReport) {
    TempFolder outer;
    const std::string mountPoint = outer.File("small");
    fs::create_directory(mountPoint);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=2m") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here; the file size limit stands in";
    WriteBytes(mountPoint + "/data.ini", LongRunData());
    WriteBytes(mountPoint + "/report.txt", kOldReport);
    struct statvfs before {};
    ASSERT_EQ(::statvfs(mountPoint.c_str(), &before), 0);
    ProcessOptions options;
    options.directory = mountPoint;
    const ProcessResult result =
        RunProgramProcess({"/fdata.ini", "/oreport.txt", "/s1583", "/c63953"}, options);
    EXPECT_EQ(result.status, 5);
    EXPECT_EQ(ReadBytes(mountPoint + "/report.txt"), kOldReport);
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(mountPoint))
        names.insert(item.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"data.ini", "report.txt"}));
    // The space the run filled and reserved went with its file.
    struct statvfs after {};
    ASSERT_EQ(::statvfs(mountPoint.c_str(), &after), 0);
    EXPECT_EQ(after.f_bfree, before.f_bfree);
    ASSERT_EQ(::umount2(mountPoint.c_str(), MNT_DETACH), 0);
}

// --- Table 4: two runs writing one report at once ----------------------------

TEST(ReportReplacement, TwoRunsAtOnceLeaveOneOfTheirReportsWhole) {
    ReportFolder folder(LongRunData());
    WriteBytes(folder.folder.File("other.ini"), "[Anniversaries]\nB=F:2:Feb;%yl% %t%\\n\n");
    const std::vector<std::string> range = {"/s1583", "/c5000"};
    std::vector<std::string> first = {"/fdata.ini", "/oreport.txt"};
    std::vector<std::string> second = {"/fother.ini", "/oreport.txt"};
    first.insert(first.end(), range.begin(), range.end());
    second.insert(second.end(), range.begin(), range.end());
    // Each report alone, to compare with.
    std::vector<std::string> alone = first;
    alone[1] = "/ofirst.txt";
    ASSERT_EQ(folder.Run(alone).status, 0);
    alone = second;
    alone[1] = "/osecond.txt";
    ASSERT_EQ(folder.Run(alone).status, 0);
    const std::string reportOne = ReadBytes(folder.folder.File("first.txt"));
    const std::string reportTwo = ReadBytes(folder.folder.File("second.txt"));
    fs::remove(folder.folder.File("first.txt"));
    fs::remove(folder.folder.File("second.txt"));
    int whole = 0;
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        ProcessResult one;
        std::thread other([&] { one = folder.Run(first); });
        const ProcessResult two = folder.Run(second);
        other.join();
        EXPECT_EQ(one.status, 0);
        EXPECT_EQ(two.status, 0);
        const std::string report = ReadBytes(folder.folder.File("report.txt"));
        if (report == reportOne || report == reportTwo) ++whole;
        EXPECT_EQ(Names(folder.folder),
                  (std::set<std::string>{"data.ini", "other.ini", "report.txt"}));
        EXPECT_EQ(Mode(folder.folder.File("report.txt")), 0640u);
    }
    EXPECT_EQ(whole, 40);
}

// --- Table 5: links and permissions --------------------------------------------

TEST(ReportReplacement, LinksAndPermissionsOfTheOldReport) {
    const std::string good = "[Anniversaries]\nA=F:1:Jan;%dl%.%mm%.%yl% %t%\\n\n";
    const std::string bad = "[Months and Weekdays]\nJan=\n";
    struct Row {
        const char* name;
        const std::string* data;
        int status;
        mode_t mode;  // of the old report
        bool symbolicLink;
        bool hardLink;
    } const kRows[] = {
        {"mode 0640", &good, 0, 0640, false, false},
        {"mode 0600", &good, 0, 0600, false, false},
        {"mode 0664", &good, 0, 0664, false, false},
        {"symbolic link", &good, 0, 0640, true, false},
        {"symbolic link, failed run", &bad, 2, 0640, true, false},
        {"hard link", &good, 0, 0640, false, true},
        {"hard link, failed run", &bad, 2, 0640, false, true},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        WriteBytes(folder.File("data.ini"), *row.data);
        // The report lives in a folder of its own; report.txt names it.
        fs::create_directory(folder.File("reports"));
        const std::string real = folder.File("reports/real.txt");
        WriteBytes(real, kOldReport);
        ::chmod(real.c_str(), row.mode);
        if (row.symbolicLink)
            fs::create_symlink("reports/real.txt", folder.File("report.txt"));
        else if (row.hardLink)
            fs::create_hard_link(real, folder.File("report.txt"));
        else
            fs::rename(real, folder.File("report.txt"));
        ProcessOptions options;
        options.directory = folder.path().string();
        const ProcessResult result =
            RunProgramProcess({"/fdata.ini", "/oreport.txt", "/s2000"}, options);
        EXPECT_EQ(result.status, row.status);
        const std::string reportPath = folder.File("report.txt");
        const std::string shown = ReadBytes(reportPath);
        EXPECT_EQ(shown == kOldReport, row.status != 0);
        EXPECT_EQ(Mode(reportPath), row.mode);
        if (row.symbolicLink) {
            EXPECT_TRUE(fs::is_symlink(reportPath));
            EXPECT_EQ(ReadBytes(real), shown);  // the link's target was replaced
            EXPECT_EQ(Names(folder), (std::set<std::string>{"data.ini", "report.txt", "reports"}));
        }
        if (row.hardLink) {
            EXPECT_EQ(ReadBytes(real), kOldReport);  // the other name keeps the old report
            EXPECT_EQ(fs::hard_link_count(real), row.status == 0 ? 1u : 2u);
        }
        std::set<std::string> inside;
        for (const auto& item : fs::directory_iterator(folder.File("reports")))
            inside.insert(item.path().filename().string());
        // Nothing left beside the linked report either.
        EXPECT_EQ(inside, row.symbolicLink || row.hardLink ? std::set<std::string>{"real.txt"}
                                                           : std::set<std::string>{});
    }
}

// A link that leads nowhere yet: the file is made where it leads.
TEST(ReportReplacement, ALinkToNoFileYetGetsItsFileAndStays) {
    TempFolder folder;
    WriteBytes(folder.File("data.ini"), "[Anniversaries]\nA=F:1:Jan;%yl%\\n\n");
    fs::create_symlink("new.txt", folder.File("report.txt"));
    ProcessOptions options;
    options.directory = folder.path().string();
    EXPECT_EQ(RunProgramProcess({"/fdata.ini", "/oreport.txt", "/s2000"}, options).status, 0);
    EXPECT_TRUE(fs::is_symlink(folder.File("report.txt")));
    EXPECT_EQ(ReadBytes(folder.File("new.txt")), "2000\r\n");
}

// --- Table 6: outputs that are not regular files, written in place -------------

TEST(ReportReplacement, DevicesAndPipesAreWrittenInPlace) {
    TempFolder folder;
    WriteBytes(folder.File("data.ini"), LongRunData());
    ProcessOptions options;
    options.directory = folder.path().string();
    ASSERT_EQ(RunProgramProcess({"/fdata.ini", "/ofile.txt", "/s2000", "/c50"}, options).status, 0);
    const std::string report = ReadBytes(folder.File("file.txt"));
    struct Row {
        const char* output;
        int status;
    } const kRows[] = {{"/dev/null", 0}, {"/dev/full", 5}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.output);
        EXPECT_EQ(RunProgramProcess(
                      {"/fdata.ini", std::string("/o") + row.output, "/s2000", "/c50"}, options)
                      .status,
                  row.status);
    }
    // Standard output named through /dev/stdout or /dev/fd/1 is written
    // where it goes, a file as well as a pipe or a full device.
    struct Console {
        const char* output;
        testing::StandardOutput kind;
        int status;
    } const kConsoles[] = {
        {"/dev/stdout", testing::StandardOutput::kFile, 0},
        {"/dev/fd/1", testing::StandardOutput::kFile, 0},
        {"/dev/stdout", testing::StandardOutput::kFull, 5},
    };
    for (const Console& row : kConsoles) {
        SCOPED_TRACE(row.output);
        ProcessOptions console = options;
        console.output = row.kind;
        const ProcessResult result = RunProgramProcess(
            {"/fdata.ini", std::string("/o") + row.output, "/s2000", "/c50"}, console);
        EXPECT_EQ(result.status, row.status);
        if (row.kind == testing::StandardOutput::kFile) {
            EXPECT_EQ(result.console, report);
        }
    }
    // ... and a pipe.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
        if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
        ::execl(TAMLO_BINARY, TAMLO_BINARY, "/fdata.ini", "/o/dev/stdout", "/s2000", "/c50",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    std::string piped;
    char chunk[65536];
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;)
        piped.append(chunk, static_cast<std::size_t>(got));
    ::close(ends[0]);
    int raw = 0;
    ASSERT_EQ(::waitpid(child, &raw, 0), child);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    EXPECT_EQ(piped, report);
    // A FIFO with a reader gets the whole report, as it is written.
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = ReadBytes(fifo); });
    EXPECT_EQ(RunProgramProcess({"/fdata.ini", "/ofifo", "/s2000", "/c50"}, options).status, 0);
    reader.join();
    EXPECT_EQ(read, report);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"data.ini", "fifo", "file.txt"}));
}

// A lost report stops the run at the end of the year it was lost in: a later
// year whose date would fail is never reached, even when the loss shows only
// at a flush.
TEST(ReportReplacement, AReportLostBeforeAFailingYearEndsWithTheLoss) {
    TempFolder folder;
    WriteBytes(folder.File("data.ini"), "[Anniversaries]\nA=E:300;%yl%\\n\nB=F:1:Jan;%yl%\\n\n");
    ProcessOptions options;
    options.directory = folder.path().string();
    struct Row {
        const char* start;
        const char* count;
        int status;
        const char* message;
    } const kRows[] = {
        {"/s65530", "/c6", 5, "Cannot write file: '/dev/full'"},
        {"/s65535", "/c1", 4, "Date calculation failed"},  // nothing written before it
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.start);
        const ProcessResult result =
            RunProgramProcess({"/fdata.ini", "/o/dev/full", row.start, row.count}, options);
        EXPECT_EQ(result.status, row.status);
        EXPECT_EQ(result.console, std::string("\r\nERROR: ") + row.message + "\r\n");
    }
}

// --- Table 7: the file beside the report, in the process ---------------------------

TEST(ReportReplacement, TheNewFileStaysOutOfSightUntilItIsPutInPlace) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed file" : "hidden file");
        platform::AllowUnnamedFiles(unnamed);
        TempFolder folder;
        const std::string path = folder.File("report.txt");
        WriteBytes(path, kOldReport);
        for (const bool keep : {false, true}) {
            const platform::OutputHandle handle = platform::CreateFileA(path.c_str());
            ASSERT_NE(handle, platform::kInvalidHandle);
            const std::string text(1 << 20, 'n');
            ASSERT_TRUE(
                platform::WriteFile(handle, text.data(), static_cast<std::uint32_t>(text.size())));
            std::set<std::string> names = Names(folder);
            EXPECT_EQ(ReadBytes(path), kOldReport);
            if (unnamed) {
                EXPECT_EQ(names, (std::set<std::string>{"report.txt"}));
            } else {
                ASSERT_EQ(names.size(), 2u);
                const std::string hidden = *names.begin();  // "." sorts first
                EXPECT_EQ(hidden.substr(0, 18), ".report.txt.tamlo-");
                EXPECT_EQ(hidden.size(), 24u);
            }
            if (keep) {
                EXPECT_TRUE(platform::CloseHandle(handle));
                EXPECT_EQ(ReadBytes(path), text);
            } else {
                EXPECT_TRUE(platform::AbandonFile(handle));
                EXPECT_EQ(ReadBytes(path), kOldReport);
            }
            EXPECT_EQ(Names(folder), (std::set<std::string>{"report.txt"}));
        }
    }
    platform::AllowUnnamedFiles(true);
}

// The checks made when the output opens: a name that cannot be written is
// refused and nothing is made. Permissions bind a user without privilege, so
// a privileged test runs them in a child that gives its privilege up.
TEST(ReportReplacement, AnOutputThatCannotBeWrittenIsRefusedAndNothingIsMade) {
    TempFolder folder;
    fs::create_directory(folder.File("folder"));
    fs::create_directory(folder.File("locked"));
    WriteBytes(folder.File("read-only.txt"), kOldReport);
    ::chmod(folder.File("read-only.txt").c_str(), 0444);
    ::chmod(folder.File("locked").c_str(), 0555);
    // A sticky folder with a report anyone may write, owned by someone else.
    fs::create_directory(folder.File("sticky"));
    ::chmod(folder.File("sticky").c_str(), 01777);
    WriteBytes(folder.File("sticky/theirs.txt"), kOldReport);
    ::chmod(folder.File("sticky/theirs.txt").c_str(), 0666);
    ::chmod(folder.path().c_str(), 0755);
    const std::string kRows[] = {
        folder.File("folder"),
        folder.File("folder") + "/",
        folder.File("new.txt") + "/",
        folder.File("missing/report.txt"),
        folder.File(std::string(256, 'x')),
        folder.File("locked/report.txt"),
        folder.File("read-only.txt"),
        folder.File("sticky/theirs.txt"),
    };
    const std::set<std::string> before = Names(folder);
    for (const std::string& path : kRows) {
        SCOPED_TRACE(path);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
            ::_exit(platform::CreateFileA(path.c_str()) == platform::kInvalidHandle ? 0 : 1);
        }
        int raw = 0;
        ASSERT_EQ(::waitpid(child, &raw, 0), child);
        EXPECT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 0);
    }
    EXPECT_EQ(Names(folder), before);
    EXPECT_TRUE(fs::is_empty(folder.File("locked")));
    EXPECT_EQ(ReadBytes(folder.File("sticky/theirs.txt")), kOldReport);
    std::int32_t sticky = 0;
    for ([[maybe_unused]] const auto& item : fs::directory_iterator(folder.File("sticky")))
        ++sticky;
    EXPECT_EQ(sticky, 1);
    EXPECT_EQ(ReadBytes(folder.File("read-only.txt")), kOldReport);
}

}  // namespace
}  // namespace tamlo
