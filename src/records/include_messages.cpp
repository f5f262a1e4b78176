// include_messages.cpp: the errors of [Include]. Paths and names may be long;
// the message is cut at 259 characters like every other.
#include "platform/platform.h"
#include "records/messages.h"

namespace tamlo {
namespace {

// Must stay apart from the framedLine of output.cpp: ReportError reads this text while it writes
// the framed line. Each report here overwrites the one before.
char includeText[kTextSize];

// A null name still gives a whole message, with '' in its place, instead of a null handed to %s.
const char* Or(const char* text) {
    return text != nullptr ? text : "";
}

}  // namespace

void ReportCannotReadInclude(const RunContext* run, const char* name, const char* including,
                             const char* reason) {
    platform::FormatText(includeText, sizeof includeText,
                         "Cannot read included file '%s' of '%s': %s", Or(name), Or(including),
                         Or(reason));
    ReportError(run, includeText);
}

void ReportIncludeCycle(const RunContext* run, const char* path, const char* including) {
    platform::FormatText(includeText, sizeof includeText,
                         "Include cycle: '%s' is included again by '%s'", Or(path), Or(including));
    ReportError(run, includeText);
}

void ReportIncludesTooDeep(const RunContext* run, const char* path) {
    platform::FormatText(includeText, sizeof includeText, "Includes more than %d levels deep: '%s'",
                         static_cast<int>(kMaxIncludeDepth), Or(path));
    ReportError(run, includeText);
}

void ReportTooManyIncludes(const RunContext* run, const char* path) {
    // The data file itself takes slot 0 of the kMaxDataFiles paths, so the limit shown is one
    // less: 32 slots give "more than 31".
    platform::FormatText(includeText, sizeof includeText,
                         "Too many included files, more than %d: '%s'",
                         static_cast<int>(kMaxDataFiles - 1), Or(path));
    ReportError(run, includeText);
}

// Four texts share one line, and ReportError's frame leaves 252 characters of it. With long paths
// the cut falls at the end, so the stored name and its file are lost first.
void ReportDuplicateAnniversaryInFiles(const RunContext* run, const char* newName,
                                       const char* newFile, const char* storedName,
                                       const char* storedFile) {
    platform::FormatText(includeText, sizeof includeText,
                         "Duplicate anniversary: '%s' in '%s' and '%s' in '%s'", Or(newName),
                         Or(newFile), Or(storedName), Or(storedFile));
    ReportError(run, includeText);
}

}  // namespace tamlo
