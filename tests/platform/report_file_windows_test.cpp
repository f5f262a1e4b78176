// The report file on Windows (run under Wine by the cross builds): the new
// report is a hidden file beside the old one until CloseHandle puts it in
// place; AbandonFile leaves the old report as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "platform/platform.h"
#include "support/capture.h"

namespace tamlo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

constexpr const char* kOldReport = "Last month's report\r\n";

std::set<std::string> Names(const TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(folder.path()))
        names.insert(item.path().filename().string());
    return names;
}

bool Write(platform::OutputHandle handle, const std::string& text) {
    return platform::WriteFile(handle, text.data(), static_cast<std::uint32_t>(text.size()));
}

TEST(ReportFileWindows, TheNewReportStaysHiddenBesideTheOldUntilItIsPutInPlace) {
    TempFolder folder;
    const std::string path = folder.File("report.txt");
    WriteBytes(path, kOldReport);
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "closed" : "abandoned");
        const platform::OutputHandle handle = platform::CreateFileA(path.c_str());
        ASSERT_NE(handle, platform::kInvalidHandle);
        const std::string text(1 << 20, 'n');
        ASSERT_TRUE(Write(handle, text));
        ASSERT_TRUE(platform::FlushOutput(handle));
        const std::set<std::string> names = Names(folder);
        ASSERT_EQ(names.size(), 2u);
        const std::string hidden = *names.begin();  // "." sorts first
        EXPECT_EQ(hidden.substr(0, 18), ".report.txt.tamlo-");
        EXPECT_EQ(hidden.size(), 24u);
        EXPECT_EQ(ReadBytes(path), kOldReport);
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

// A process that ends without CloseHandle (killed, crashed) has its handles
// closed by the system: the new report goes with its handle.
TEST(ReportFileWindows, TheNewReportGoesWhenItsHandleClosesWithoutCloseHandle) {
    TempFolder folder;
    const std::string path = folder.File("report.txt");
    WriteBytes(path, kOldReport);
    const platform::OutputHandle handle = platform::CreateFileA(path.c_str());
    ASSERT_NE(handle, platform::kInvalidHandle);
    ASSERT_TRUE(Write(handle, std::string(1 << 20, 'n')));
    ASSERT_TRUE(platform::FlushOutput(handle));
    ::CloseHandle(reinterpret_cast<HANDLE>(handle));  // as the end of the process would
    EXPECT_EQ(Names(folder), (std::set<std::string>{"report.txt"}));
    EXPECT_EQ(ReadBytes(path), kOldReport);
    (void)platform::AbandonFile(handle);  // the platform's own records of it
}

TEST(ReportFileWindows, ANewNameGetsItsReportOnlyWhenClosed) {
    TempFolder folder;
    const std::string path = folder.File("new.txt");
    platform::OutputHandle handle = platform::CreateFileA(path.c_str());
    ASSERT_NE(handle, platform::kInvalidHandle);
    ASSERT_TRUE(Write(handle, "dropped"));
    EXPECT_TRUE(platform::AbandonFile(handle));
    EXPECT_TRUE(fs::is_empty(folder.path()));
    handle = platform::CreateFileA(path.c_str());
    ASSERT_NE(handle, platform::kInvalidHandle);
    ASSERT_TRUE(Write(handle, "kept"));
    EXPECT_TRUE(platform::CloseHandle(handle));
    EXPECT_EQ(ReadBytes(path), "kept");
    EXPECT_EQ(Names(folder), (std::set<std::string>{"new.txt"}));
}

// Two replacements of one report at once: each writes its own file, and the
// one closed last is the report, whole.
TEST(ReportFileWindows, TwoReplacementsAtOnceLeaveTheLastOneWhole) {
    TempFolder folder;
    const std::string path = folder.File("report.txt");
    WriteBytes(path, kOldReport);
    for (const bool firstLast : {false, true}) {
        SCOPED_TRACE(firstLast);
        const platform::OutputHandle first = platform::CreateFileA(path.c_str());
        const platform::OutputHandle second = platform::CreateFileA(path.c_str());
        ASSERT_NE(first, platform::kInvalidHandle);
        ASSERT_NE(second, platform::kInvalidHandle);
        const std::string one(300000, '1');
        const std::string two(500000, '2');
        ASSERT_TRUE(Write(first, one));
        ASSERT_TRUE(Write(second, two));
        EXPECT_EQ(Names(folder).size(), 3u);
        EXPECT_TRUE(platform::CloseHandle(firstLast ? second : first));
        EXPECT_TRUE(platform::CloseHandle(firstLast ? first : second));
        EXPECT_EQ(ReadBytes(path), firstLast ? one : two);
        EXPECT_EQ(Names(folder), (std::set<std::string>{"report.txt"}));
    }
}

// The checks of the open: a folder and a read-only report are refused, and
// nothing is made.
TEST(ReportFileWindows, AnOutputThatCannotBeWrittenIsRefused) {
    TempFolder folder;
    fs::create_directory(folder.File("folder"));
    WriteBytes(folder.File("read-only.txt"), kOldReport);
    fs::permissions(folder.File("read-only.txt"),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    for (const std::string& path : {folder.File("folder"), folder.File("missing\\report.txt"),
                                    folder.File("read-only.txt")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(platform::CreateFileA(path.c_str()), platform::kInvalidHandle);
    }
    EXPECT_EQ(Names(folder), (std::set<std::string>{"folder", "read-only.txt"}));
    EXPECT_EQ(ReadBytes(folder.File("read-only.txt")), kOldReport);
    fs::permissions(folder.File("read-only.txt"), fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace tamlo
