// The warnings on standard error about a data file: section names one or two
// letters off, and no data file at all. Neither changes the console.
#include <gtest/gtest.h>

#include <string>

#include "datafile/datafile.h"
#include "records/context.h"
#include "records/records.h"
#include "support/capture.h"
#include "support/data_file.h"

namespace tamlo {
namespace {

using testing::ConsoleCapture;
using testing::Crlf;
using testing::ErrorCapture;

using DataFileWarnings = testing::SectionReaderTest;

TEST_F(DataFileWarnings, SectionNamesWithinTwoLettersOfOneReadAreNamed) {
    struct Case {
        const char* section;
        const char* meant;  // nullptr: no warning
    } const kCases[] = {
        {"Anniversary Move", "Anniversary Moves"},
        {"anniversary year", "Anniversary Years"},
        {"Anniversary Mvoes", "Anniversary Moves"},  // two letters swapped
        {"Anniversary Movess", "Anniversary Moves"},
        {"Variable", "Variables"},
        {"VARAIBLES", "Variables"},
        {"Header and Footer", "Headers and Footers"},
        {"Months and Weekday", "Months and Weekdays"},
        {"Aniversaries", "Anniversaries"},
        {"Anniversary Date", "Anniversary Dates"},
        {"Includes", "Include"},
        // One of the program's own, in any letter case: read, no warning.
        {"ANNIVERSARY MOVES", nullptr},
        {"months AND weekdays", nullptr},
        // Three letters or more away, and names of one's own.
        {"Head and Footers", nullptr},
        {"Vars", nullptr},
        {"Anniversary", nullptr},
        {"My notes", nullptr},
        {"", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.section);
        SetUp();
        Use(std::string("[Anniversaries]\nX=F: 1 : Jan ;x\n[") + c.section + "]\nX=1\n");
        ConsoleCapture console(&run);
        ErrorCapture errors(&run);
        WarnAboutSectionNames(&run);
        const std::string expected = c.meant == nullptr
                                         ? ""
                                         : Crlf(std::string("WARNING: section [") + c.section +
                                                "] is not read; did you mean [" + c.meant + "]?\n");
        EXPECT_EQ(errors.Text(), expected);
        EXPECT_EQ(console.Text(), "");
    }
}

TEST_F(DataFileWarnings, EachNearNameInFileOrder) {
    Use("[Variable]\na=1\n[Anniversaries]\nX=F: 1 : Jan ;x\n[Anniversary Year]\nX=2000\n");
    ErrorCapture errors(&run);
    WarnAboutSectionNames(&run);
    EXPECT_EQ(errors.Text(),
              Crlf("WARNING: section [Variable] is not read; did you mean [Variables]?\n"
                   "WARNING: section [Anniversary Year] is not read; did you mean "
                   "[Anniversary Years]?\n"));
}

TEST_F(DataFileWarnings, NoDataFileAtAllSaysSo) {
    CopyBounded(run.identity[kProgramName], "TAMLO", kIdentitySize);
    run.dataFilePath[0] = '\0';
    ErrorCapture errors(&run);
    EXPECT_FALSE(ReadAnniversaries(&run, &entries));
    EXPECT_EQ(errors.Text(),
              Crlf("WARNING: no data file: no name of at most 259 characters from /f, and "
                   "no TAMLO.INI found\n"));
}

}  // namespace
}  // namespace tamlo
