// identity.cpp: the program's name and identity texts, and the help text.
#include "cli/cli.h"

#include "calendar/calendar.h"
#include "platform/platform.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/messages.h"
#include "records/records.h"

namespace tamlo {
namespace {

constexpr const char kQueryPrefix[] = "\\StringFileInfo\\040904E2\\";

char repeated[kTextSize];

// The value of one key of the string table, or nullptr when it is absent.
const char* QueryVersionValue(const void* block, const char* key) {
    char query[64];
    platform::FormatText(query, sizeof query, "%s%s", kQueryPrefix, key);
    const char* value = nullptr;
    std::uint32_t length = 0;
    if (!platform::VerQueryValueA(block, query, &value, &length) || length == 0) return nullptr;
    return value;
}

}  // namespace

void ApplyVersionInformation(RunContext* run, const void* block) {
    if (run == nullptr || block == nullptr) return;
    char productLine[kIdentitySize];
    const char* product = QueryVersionValue(block, "ProductName");
    CopyBounded(productLine, product != nullptr ? product : "<no product name>",
                sizeof productLine);
    const char* version = QueryVersionValue(block, "FileVersion");
    AppendBounded(productLine, " Version ", sizeof productLine);
    AppendBounded(productLine, version != nullptr ? version : "<no version>", sizeof productLine);
    CopyBounded(run->identity[kProductLine], productLine, kIdentitySize);

    constexpr struct {
        const char* key;
        int text;
    } kOthers[] = {
        {"CompanyName", kCompany}, {"LegalCopyright", kCopyright}, {"Comments", kComments}};
    for (const auto& other : kOthers) {
        if (const char* value = QueryVersionValue(block, other.key))
            CopyBounded(run->identity[other.text], value, kIdentitySize);
    }
}

void LoadProgramIdentity(RunContext* run) {
    if (run == nullptr) return;
    CopyBounded(run->identity[kProgramName], "<programname>", kIdentitySize);
    CopyBounded(run->identity[kProductLine], "", kIdentitySize);
    CopyBounded(run->identity[kCompany], "<no author>", kIdentitySize);
    CopyBounded(run->identity[kCopyright], "<no copyright>", kIdentitySize);
    CopyBounded(run->identity[kComments], "<no comments>", kIdentitySize);

    char path[platform::kPathCapacity];
    if (platform::GetModuleFileNameA(path, sizeof path) == 0) return;
    ExtractProgramName(path, run->identity[kProgramName], kIdentitySize);
    platform::CharUpperA(run->identity[kProgramName]);

    const std::uint32_t size = platform::GetFileVersionInfoSizeA(path);
    if (size == 0) return;
    void* block = platform::GlobalAlloc(size);
    if (block == nullptr) return;
    if (platform::GetFileVersionInfoA(path, size, block)) ApplyVersionInformation(run, block);
    platform::GlobalFree(block);
}

void ExtractProgramName(const char* path, char* destination, std::uint32_t capacity) {
    if (path == nullptr || destination == nullptr || capacity == 0) return;
    for (const char separator : {'\\', '/', ':'}) {
        if (const char* last = FindLastChar(path, separator)) path = last + 1;
    }
    CopyBounded(destination, path, capacity);
    if (char* dot = FindLastChar(destination, '.')) *dot = '\0';
}

const char* RepeatText(const char* text, std::int32_t count) {
    if (text == nullptr) return nullptr;
    repeated[0] = '\0';
    for (std::int32_t i = 0; i < count; ++i) {
        // Once full, further rounds cannot add anything.
        if (platform::lstrlenA(repeated) >= static_cast<std::int32_t>(sizeof repeated - 1)) break;
        AppendBounded(repeated, text, sizeof repeated);
    }
    return repeated;
}

void PrintHelp(const RunContext* run) {
    if (run == nullptr) return;
    const char* name = run->identity[kProgramName];
    char line[kTextSize];
    WriteConsoleLine(run, "");
    WriteConsoleLine(run, run->identity[kProductLine]);
    WriteConsoleLine(run, run->identity[kCompany]);
    WriteConsoleLine(run, run->identity[kCopyright]);
    WriteConsoleLine(run, run->identity[kComments]);
    WriteConsoleLine(run, "");
    platform::FormatText(line, sizeof line, "Syntax: %s [/?] [/v] [/f<filename>] [/o<filename>]",
                         name);
    WriteConsoleLine(run, line);
    // The blanks stand for the name, so both syntax lines start their options
    // in one column.
    platform::FormatText(line, sizeof line, "        %s [/s<year>] [/e<year>] [/c<count>]",
                         RepeatText(" ", platform::lstrlenA(name)));
    WriteConsoleLine(run, line);
    WriteConsoleLine(run, "");
    WriteConsoleLine(run, "/?\t\tprints help text");
    WriteConsoleLine(run, "/v\t\tprints progress information");
    platform::FormatText(line, sizeof line, "/f<filename>\tdata file (default: %s%s)", name,
                         ".INI");
    WriteConsoleLine(run, line);
    WriteConsoleLine(run, "/o<filename>\touput file (default: console)");
    WriteConsoleLine(run, "/s<year>\tstarting year (default: actual year)");
    WriteConsoleLine(run, "/e<year>\tending year (default: actual year)");
    WriteConsoleLine(run, "/c<count>\tyear count (default: 1)");
    WriteConsoleLine(run, "");
    platform::FormatText(line, sizeof line, "The year range is valid in [%ld, %ld]",
                         long{kFirstYear}, long{kLastYear});
    WriteConsoleLine(run, line);
    platform::FormatText(line, sizeof line, "Maximum of %ld anniversary entries supported",
                         static_cast<long>(kEntrySlots));
    WriteConsoleLine(run, line);
    platform::FormatText(line, sizeof line, "Maximum of %ld variable entries supported",
                         static_cast<long>(kVariableSlots));
    WriteConsoleLine(run, line);
}

}  // namespace tamlo
