// The identity texts taken from a version information block as the POSIX
// layer lays it out. On Windows the block is the system's own, read from the
// executable's resource (identity_test.cpp, LoadProgramIdentity).
#include <gtest/gtest.h>

#include <string>

#include "cli/cli.h"
#include "primitives/primitives.h"
#include "records/context.h"

namespace tamlo {
namespace {

RunContext run;

// Version information blocks as the POSIX layer lays them out: query path
// and value, each NUL-ended, closed by an empty path.
TEST(ApplyVersionInformation, FallsBackForEachAbsentValue) {
    using namespace std::string_literals;
    const std::string us = "\\StringFileInfo\\040904E2\\";
    struct Case {
        std::string block;
        const char* product;
        const char* company;
        const char* comments;
    } const kCases[] = {
        {us + "ProductName\0Tamlo\0"s + us + "FileVersion\0001.2\0"s + us + "CompanyName\0Us\0"s +
             us + "Comments\0Hi\0\0"s,
         "Tamlo Version 1.2", "Us", "Hi"},
        {us + "ProductName\0Tamlo\0\0"s, "Tamlo Version <no version>", "<no author>",
         "<no comments>"},
        // A value of length 0 counts as absent.
        {us + "ProductName\0\0"s + us + "FileVersion\0003\0\0"s, "<no product name> Version 3",
         "<no author>", "<no comments>"},
        // Another language or code page is not seen.
        {"\\StringFileInfo\\040704B0\\ProductName\0Tamlo\0\0"s,
         "<no product name> Version <no version>", "<no author>", "<no comments>"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.product);
        run = RunContext{};
        CopyBounded(run.identity[kCompany], "<no author>", kIdentitySize);
        CopyBounded(run.identity[kComments], "<no comments>", kIdentitySize);
        ApplyVersionInformation(&run, c.block.data());
        EXPECT_STREQ(run.identity[kProductLine], c.product);
        EXPECT_STREQ(run.identity[kCompany], c.company);
        EXPECT_STREQ(run.identity[kComments], c.comments);
    }
}

}  // namespace
}  // namespace tamlo
