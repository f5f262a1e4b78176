// Why a data file gave no entries, on standard error, in the words of a
// POSIX system; the console's error stays as it always was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "datafile/datafile.h"
#include "records/context.h"
#include "records/records.h"
#include "support/capture.h"
#include "support/data_file.h"
#include "support/utf16.h"

namespace tamlo {
namespace {

using testing::ConsoleCapture;
using testing::Crlf;
using testing::ErrorCapture;

using DataFileWarnings = testing::SectionReaderTest;

TEST_F(DataFileWarnings, AFileThatGivesNoEntriesSaysWhy) {
    const std::string folder = folder_.File("a-folder");
    std::filesystem::create_directories(folder);
    std::string utf16;
    ASSERT_TRUE(testing::Utf16FromUtf8("[Anniversaries]\r\nX=F: 1 : Jan ;x\r\n", false, &utf16));
    struct Case {
        const char* name;
        std::string path;      // empty: the data file written below
        std::string contents;  // of data.ini
        std::string warning;
    } const kCases[] = {
        {"missing", folder_.File("missing.ini"), "",
         "WARNING: cannot read '" + folder_.File("missing.ini") + "': No such file or directory\n"},
        {"a folder", folder, "", "WARNING: cannot read '" + folder + "': Is a directory\n"},
        {"UTF-16 without its mark", "", utf16.substr(2),
         "WARNING: '" + folder_.File("data.ini") +
             "' looks like UTF-16 without a byte order mark (NUL bytes in its first line): "
             "save it as UTF-8, or as UTF-16 with its mark\n"},
        // Read, and rightly without entries: nothing to add.
        {"empty", "", "", ""},
        {"other sections", "", "[Variables]\na=1\n", ""},
        {"NUL past the first line", "", std::string("; notes\n[Variables]\na=\0\n", 23), ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Use(c.contents);
        if (!c.path.empty()) CopyBounded(run.dataFilePath, c.path.c_str(), kTextSize);
        ConsoleCapture console(&run);
        ErrorCapture errors(&run);
        EXPECT_FALSE(ReadAnniversaries(&run, &entries));
        EXPECT_EQ(console.Text(), Crlf("\nERROR: No anniversary entries found\n"));
        EXPECT_EQ(errors.Text(), Crlf(c.warning));
    }
}

}  // namespace
}  // namespace tamlo
