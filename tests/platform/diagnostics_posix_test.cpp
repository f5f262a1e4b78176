// The probe of a file before the reader's silence is explained, and the one
// judgement of UTF-16 without its mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/diagnostics.h"
#include "support/capture.h"

namespace tamlo {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

TEST(LooksLikeUtf16, NulBytesInTheFirstLineWithoutAMark) {
    struct Case {
        std::string head;
        bool utf16;
    } const kCases[] = {
        {std::string("[\0A\0", 4), true},           // little endian
        {std::string("\0[\0A", 4), true},           // big endian
        {std::string("\xFF\xFE[\0A\0", 6), false},  // marked: the reader decodes it
        {std::string("\xFE\xFF\0[\0A", 6), false},
        {std::string("[Anniversaries]\r\n\0", 18), false},  // past the first line
        {std::string("[Anniversaries]\n\0", 17), false},
        {"[Anniversaries]", false},
        {"", false},
        {std::string("\0", 1), true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c.head));
        EXPECT_EQ(
            platform::LooksLikeUtf16(c.head.data(), static_cast<std::uint32_t>(c.head.size())),
            c.utf16);
    }
}

TEST(ProbeFile, SaysWhyAFileCannotBeRead) {
    TempFolder folder;
    WriteBytes(folder.File("plain.ini"), "[Anniversaries]\nX=F: 1 : Jan ;x\n");
    WriteBytes(folder.File("utf16.ini"), std::string("[\0A\0]\0\r\0\n\0", 10));
    WriteBytes(folder.File("empty.ini"), "");
    std::filesystem::create_directories(folder.File("folder.ini"));
    struct Case {
        const char* name;
        bool readable;
        bool utf16;
        const char* reason;
    } const kCases[] = {
        {"plain.ini", true, false, ""},
        {"utf16.ini", true, true, ""},
        {"empty.ini", true, false, ""},
        {"missing.ini", false, false, "No such file or directory"},
        {"folder.ini", false, false, "Is a directory"},
        {"plain.ini/below", false, false, "Not a directory"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform::FileProbe probe{};
        probe.readable = !c.readable;  // each field must be set by the probe
        probe.looksUtf16 = !c.utf16;
        platform::ProbeFile(folder.File(c.name).c_str(), &probe);
        EXPECT_EQ(probe.readable, c.readable);
        EXPECT_EQ(probe.looksUtf16, c.utf16);
        EXPECT_STREQ(probe.reason, c.reason);
    }
}

}  // namespace
}  // namespace tamlo
