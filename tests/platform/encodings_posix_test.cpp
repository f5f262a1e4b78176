// Whole runs of one data file saved in each encoding the reader takes: with
// a UTF-8 byte order mark and as UTF-16 in both byte orders it must give the
// console and the report of the plain UTF-8 file, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "support/process.h"

namespace tamlo {
namespace {

using testing::ProcessOptions;
using testing::ProcessResult;
using testing::ReadBytes;
using testing::RunProgramProcess;
using testing::TempFolder;
using testing::WriteBytes;

// UTF-8 (valid, as written in this file) to UTF-16 code units behind a byte
// order mark; the opposite direction to the reader's, so it checks it.
std::string Utf16FromUtf8(std::string_view text, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const auto put = [&](std::uint32_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t code = length == 1   ? lead
                             : length == 2 ? lead & 0x1Fu
                             : length == 3 ? lead & 0x0Fu
                                           : lead & 0x07u;
        for (int k = 1; k < length; ++k)
            code = code << 6 |
                   (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        i += static_cast<std::size_t>(length);
        if (code < 0x10000) {
            put(code);
        } else {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return out;
}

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

    const struct {
        const char* name;
        std::string bytes;
    } kTwins[] = {
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + text},
        {"UTF-16 little endian", Utf16FromUtf8(text, false)},
        {"UTF-16 big endian", Utf16FromUtf8(text, true)},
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
