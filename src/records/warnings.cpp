// warnings.cpp: the warnings on standard error. They never touch the console
// or the report, so a run that warns gives the bytes it gave before.
#include <cstdint>

#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "records/messages.h"

namespace tamlo {
namespace {

// Their own buffers: a warning may come while an error text is being built.
char warningText[kTextSize];
char warningLine[kTextSize + 2];

}  // namespace

void WriteWarning(const RunContext* run, const char* message) {
    if (run == nullptr || run->errorOutput == platform::kInvalidHandle) return;
    const std::int32_t length =
        platform::FormatText(warningLine, kTextSize, "WARNING: %s", message ? message : "");
    warningLine[length] = '\r';
    warningLine[length + 1] = '\n';
    platform::WriteErrorText(run->errorOutput, warningLine, static_cast<std::uint32_t>(length + 2));
}

void WarnSectionNameNearOneRead(const RunContext* run, const char* written, const char* meant) {
    platform::FormatText(warningText, sizeof warningText,
                         "section [%s] is not read; did you mean [%s]?", written ? written : "",
                         meant ? meant : "");
    WriteWarning(run, warningText);
}

void WarnCannotReadDataFile(const RunContext* run, const char* path, const char* reason) {
    platform::FormatText(warningText, sizeof warningText, "cannot read '%s': %s", path ? path : "",
                         reason ? reason : "");
    WriteWarning(run, warningText);
}

void WarnNoDataFile(const RunContext* run) {
    if (run == nullptr) return;
    platform::FormatText(
        warningText, sizeof warningText,
        "no data file: no name of at most 259 characters from /f, and no %s.INI found",
        run->identity[kProgramName]);
    WriteWarning(run, warningText);
}

void WarnUtf16WithoutMark(const RunContext* run, const char* path) {
    platform::FormatText(warningText, sizeof warningText,
                         "'%s' looks like UTF-16 without a byte order mark (NUL bytes in its "
                         "first line): save it as UTF-8, or as UTF-16 with its mark",
                         path ? path : "");
    WriteWarning(run, warningText);
}

}  // namespace tamlo
