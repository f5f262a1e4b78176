// The report file as the system holds it: every byte in order, whatever the
// sizes of the writes, and no disk space kept beyond its end once closed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "records/messages.h"
#include "support/capture.h"
#include "support/process.h"

namespace tamlo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Lines of varying length, each different, so a lost or doubled piece shows.
std::string Lines(std::int32_t count) {
    std::string text;
    for (std::int32_t i = 0; i < count; ++i)
        text += std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'x') + "\r\n";
    return text;
}

TEST(ReportFile, ManyWritesArriveWholeAndTheFileKeepsNoSpareSpace) {
    TempFolder folder;
    for (const std::int32_t lines : {0, 1, 5000, 200000}) {
        SCOPED_TRACE(lines);
        const std::string path = folder.File("report" + std::to_string(lines) + ".txt");
        const std::string text = Lines(lines);
        const platform::OutputHandle handle = platform::CreateFileA(path.c_str());
        ASSERT_NE(handle, platform::kInvalidHandle);
        // Small writes and one larger than a write buffer.
        const std::size_t half = text.size() / 2;
        for (std::size_t at = 0; at < half; at += 1000) {
            const std::size_t count = at + 1000 < half ? 1000 : half - at;
            ASSERT_TRUE(
                platform::WriteFile(handle, text.data() + at, static_cast<std::uint32_t>(count)));
        }
        ASSERT_TRUE(platform::WriteFile(handle, text.data() + half,
                                        static_cast<std::uint32_t>(text.size() - half)));
        ASSERT_TRUE(platform::CloseHandle(handle));
        EXPECT_EQ(ReadBytes(path), text);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(static_cast<std::size_t>(info.st_size), text.size());
        // Blocks are counted in 512 bytes; a file system may round up to its
        // own block and keep a little for its bookkeeping, but not megabytes.
        EXPECT_LE(static_cast<std::int64_t>(info.st_blocks) * 512,
                  static_cast<std::int64_t>(text.size()) + 65536);
    }
}

// The file system refuses the report part of the way (a file size limit):
// the run says so and fails, and the old report stays as it was, with no
// reserved space and no other file left behind.
TEST(ReportFile, AReportTheFileSystemCutsShortFailsAndKeepsTheOldOne) {
    TempFolder folder;
    testing::WriteBytes(folder.File("data.ini"),
                        "[Anniversaries]\n"
                        "A=F:1:Jan;%yl% " +
                            std::string(90, 'a') +
                            "\\n\n"
                            "B=V:2:Sun:May;%dl%.%mm%.%yl% %w% " +
                            std::string(90, 'b') +
                            "\\n\n"
                            "C=E:-2;%dl%.%mm%.%yl% %t% " +
                            std::string(90, 'c') + "\\n\n");
    testing::ProcessOptions options;
    options.directory = folder.path().string();
    const testing::ProcessResult whole =
        testing::RunProgramProcess({"/fdata.ini", "/s1583", "/c5000", "/owhole.txt"}, options);
    ASSERT_EQ(whole.status, 0);
    const std::string report = ReadBytes(folder.File("whole.txt"));
    ASSERT_GT(report.size(), 1000000u);

    constexpr long kLimit = 300000;
    options.fileSizeLimit = kLimit;
    testing::WriteBytes(folder.File("cut.txt"), "last month's report\r\n");
    const testing::ProcessResult cut =
        testing::RunProgramProcess({"/fdata.ini", "/s1583", "/c5000", "/ocut.txt"}, options);
    EXPECT_EQ(cut.status, 5);
    // The program names the file by the working directory, links resolved.
    const std::string path = (std::filesystem::canonical(folder.path()) / "cut.txt").string();
    EXPECT_EQ(cut.console, "\r\nERROR: Cannot write file: '" + path + "'\r\n");
    EXPECT_EQ(ReadBytes(path), "last month's report\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_LE(static_cast<std::int64_t>(info.st_blocks) * 512, 65536);
    std::int32_t files = 0;
    for ([[maybe_unused]] const auto& item : std::filesystem::directory_iterator(folder.path()))
        ++files;
    EXPECT_EQ(files, 3);  // data.ini, whole.txt, cut.txt
}

}  // namespace
}  // namespace tamlo
