// Whole runs of one data file saved in each encoding the reader takes: with
// a UTF-8 byte order mark and as UTF-16 in both byte orders it must give the
// console and the report of the plain UTF-8 file, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "support/process.h"
#include "support/utf16.h"

namespace tamlo {
namespace {

using testing::ProcessOptions;
using testing::ProcessResult;
using testing::ReadBytes;
using testing::RunProgramProcess;
using testing::TempFolder;
using testing::Utf16FromUtf8;
using testing::WriteBytes;

// Names beyond ASCII in every section, a four-byte character in an entry's
// name, and a template of two-byte characters that the 259-byte cut splits.
// The first line is a section line, which a mark read as bytes would hide.
std::string DataFile() {
    std::string text =
        "[Months and Weekdays]\r\n"
        "Jan=Januar\r\n"
        "Mar=M\xC3\xA4rz\r\n"
        "Sun=Sonntag\r\n"
        "Mon=Montag\r\n"
        "Wen=Mittwoch\r\n"
        "[Anniversaries]\r\n"
        "Neujahr=F: 1 : Jan ;%dl%. %ml% %yl%: %t%\\n\r\n"
        "Geburtstag \xF0\x9F\x8E\x82=F: 3 : Mar ;%w%, %ds%. %ml%: %t% %Gru\xC3\x9F%\\n\r\n"
        "Ostermontag=E: 1 ;%w%, %dl%.%mm%.: %t%\\n\r\n"
        "Lang=F: 4 : Mar ;";
    for (int i = 0; i < 130; ++i) text += "\xC3\xA9";
    text +=
        "\r\n"
        "[Headers and Footers]\r\n"
        "H1=Kalender f\xC3\xBCr %yl%\\n\r\n"
        "F1=\\n%ct% Tage\\n\r\n"
        "[Variables]\r\n"
        "Gru\xC3\x9F=\xE2\x80\x94 mit Gr\xC3\xBC\xC3\x9F"
        "en\r\n";
    return text;
}

struct Outcome {
    int status;
    std::string console;
    std::string report;
};

Outcome RunOn(const TempFolder& folder, const std::string& bytes) {
    WriteBytes(folder.File("data.ini"), bytes);
    ProcessOptions options;
    options.directory = folder.path().string();
    const ProcessResult result =
        RunProgramProcess({"/v", "/fdata.ini", "/s2027", "/c1", "/oreport.txt"}, options);
    return Outcome{result.status, result.console, ReadBytes(folder.File("report.txt"))};
}

TEST(Encodings, EveryMarkedFileGivesTheRunOfItsUtf8Twin) {
    TempFolder folder;
    const std::string text = DataFile();
    const Outcome plain = RunOn(folder, text);
    ASSERT_EQ(plain.status, 0) << plain.console;
    // The plain run itself is right: names pass as written, the cut splits.
    std::string cut;
    for (int i = 0; i < 123; ++i) cut += "\xC3\xA9";
    EXPECT_EQ(plain.report,
              "Kalender f\xC3\xBCr 2027\r\n"
              "01. Januar 2027: Neujahr\r\n"
              "Mittwoch, 3. M\xC3\xA4rz: Geburtstag \xF0\x9F\x8E\x82 \xE2\x80\x94 mit "
              "Gr\xC3\xBC\xC3\x9F"
              "en\r\n" +
                  cut + "\xC3" + "Montag, 29.03.: Ostermontag\r\n\r\n4 Tage\r\n");
    EXPECT_NE(plain.console.find("VERBOSE: Monthname for Mar: M\xC3\xA4rz\r\n"), std::string::npos);

    std::string littleEndian;
    std::string bigEndian;
    ASSERT_TRUE(Utf16FromUtf8(text, false, &littleEndian));
    ASSERT_TRUE(Utf16FromUtf8(text, true, &bigEndian));
    const struct {
        const char* name;
        std::string bytes;
    } kTwins[] = {
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + text},
        {"UTF-16 little endian", littleEndian},
        {"UTF-16 big endian", bigEndian},
    };
    for (const auto& twin : kTwins) {
        SCOPED_TRACE(twin.name);
        const Outcome outcome = RunOn(folder, twin.bytes);
        EXPECT_EQ(outcome.status, plain.status);
        EXPECT_EQ(outcome.console, plain.console);
        EXPECT_EQ(outcome.report, plain.report);
    }
}

}  // namespace
}  // namespace tamlo
