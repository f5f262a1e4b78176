// data_file_warnings.cpp: mistakes in a data file that the run itself passes
// over in silence, told on standard error: a section name one or two letters
// off, and a file that cannot be read at all.
#include <cstddef>
#include <cstdint>

#include "datafile/datafile.h"
#include "platform/diagnostics.h"
#include "platform/profile_reader.h"
#include "records/messages.h"

namespace tamlo {
namespace {

// Every section the program reads.
constexpr const char* kSectionsRead[] = {
    "Anniversaries",       "Anniversary Years", "Anniversary Moves", "Months and Weekdays",
    "Headers and Footers", "Variables",         "Anniversary Dates", "Include",
};
constexpr std::size_t kLongestSectionName = 19;  // "Months and Weekdays"
constexpr std::int32_t kNearLetters = 2;

constexpr bool SectionNamesFit() {
    for (const char* name : kSectionsRead) {
        std::size_t length = 0;
        while (name[length] != '\0') ++length;
        if (length > kLongestSectionName) return false;
    }
    return true;
}
static_assert(SectionNamesFit());

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The letters to change, add or remove to make one name the other, letter
// case aside; anything above kNearLetters counts as kNearLetters + 1.
std::int32_t LettersApart(const char* written, const char* known) {
    std::int32_t writtenLength = 0;
    while (written[writtenLength] != '\0') {
        if (++writtenLength > static_cast<std::int32_t>(kLongestSectionName) + kNearLetters)
            return kNearLetters + 1;
    }
    std::int32_t knownLength = 0;
    while (known[knownLength] != '\0') ++knownLength;
    const std::int32_t gap = writtenLength - knownLength;
    if (gap > kNearLetters || gap < -kNearLetters) return kNearLetters + 1;
    // One row of the edit-distance table at a time.
    std::int32_t row[kLongestSectionName + 1];
    for (std::int32_t j = 0; j <= knownLength; ++j) row[j] = j;
    for (std::int32_t i = 1; i <= writtenLength; ++i) {
        std::int32_t diagonal = row[0];
        row[0] = i;
        for (std::int32_t j = 1; j <= knownLength; ++j) {
            const std::int32_t above = row[j];
            const std::int32_t change =
                diagonal + (Folded(written[i - 1]) == Folded(known[j - 1]) ? 0 : 1);
            const std::int32_t insertOrRemove = (above < row[j - 1] ? above : row[j - 1]) + 1;
            row[j] = change < insertOrRemove ? change : insertOrRemove;
            diagonal = above;
        }
    }
    return row[knownLength];
}

// The section read whose name is nearest, within kNearLetters but not the
// same; nullptr when the name is one read, or none is near.
const char* NearSectionRead(const char* written) {
    const char* nearest = nullptr;
    std::int32_t best = kNearLetters + 1;
    for (const char* known : kSectionsRead) {
        const std::int32_t apart = LettersApart(written, known);
        if (apart == 0) return nullptr;
        if (apart < best) {
            best = apart;
            nearest = known;
        }
    }
    return nearest;
}

}  // namespace

void WarnAboutSectionNames(const RunContext* run) {
    if (run == nullptr || run->errorOutput == platform::kInvalidHandle) return;
    const std::int32_t files = DataFileCount(run);
    for (std::int32_t file = 0; file < files; ++file) {
        char* names = KeyListBuffer();
        ReadProfileString(nullptr, nullptr, "", names, kKeyListSize, DataFilePath(run, file));
        for (const char* name = names; *name != '\0';) {
            std::size_t length = 0;
            while (name[length] != '\0') ++length;
            if (const char* meant = NearSectionRead(name))
                WarnSectionNameNearOneRead(run, name, meant);
            name += length + 1;
        }
    }
}

void ExplainMissingEntries(const RunContext* run) {
    if (run == nullptr || run->errorOutput == platform::kInvalidHandle) return;
    if (run->dataFilePath[0] == '\0') {
        WarnNoDataFile(run);
        return;
    }
    platform::FileProbe probe{};
    platform::ProbeFile(run->dataFilePath, &probe);
    if (!probe.readable)
        WarnCannotReadDataFile(run, run->dataFilePath, probe.reason);
    else if (probe.looksUtf16)
        WarnUtf16WithoutMark(run, run->dataFilePath);
}

}  // namespace tamlo
