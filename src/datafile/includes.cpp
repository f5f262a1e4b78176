// includes.cpp: the files a data file brings with [Include], and the lookup
// of a key across the run's files.
#include <cstdint>
#include <cstring>

#include "datafile/datafile.h"
#include "platform/diagnostics.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/profile_reader.h"
#include "primitives/primitives.h"
#include "records/messages.h"

namespace tamlo {
namespace {

constexpr const char kIncludeSection[] = "Include";
// What a lookup gives for a key that a file does not hold: no value can be
// these bytes, since the reader trims blanks and a value is one line.
constexpr const char kAbsent[] = "\x01\x7F";
// The data folder beside the program's bin folder, as Unix installs it.
constexpr const char kShareFolder[] = "../share/tamlo/";

// The places a name is looked for, the first that can be read taken: beside
// the file that names it, then in the program's folder, then in the shared
// data folder. On failure path holds the first place and probe its reason.
bool FindInclude(const char* including, const char* name, char* path, platform::FileProbe* probe) {
    if (!platform::ResolveBeside(including, name, path, kTextSize)) {
        *probe = platform::FileProbe{};
        CopyBounded(probe->reason, "the name does not fit into a path", sizeof probe->reason);
        CopyBounded(path, name, kTextSize);
        return false;
    }
    platform::ProbeFile(path, probe);
    if (probe->readable) return true;
    char program[kTextSize];
    if (platform::GetModuleFileNameA(program, sizeof program) == 0) return false;
    char share[kTextSize];
    char anchor[2 * kTextSize];
    CopyBounded(anchor, kShareFolder, sizeof anchor);
    AppendBounded(anchor, "x", sizeof anchor);
    const bool haveShare = platform::ResolveBeside(program, anchor, share, sizeof share);
    const char* const anchors[] = {program, haveShare ? share : nullptr};
    for (const char* folderFile : anchors) {
        char candidate[kTextSize];
        platform::FileProbe found{};
        if (folderFile == nullptr ||
            !platform::ResolveBeside(folderFile, name, candidate, sizeof candidate))
            continue;
        platform::ProbeFile(candidate, &found);
        if (!found.readable) continue;
        CopyBounded(path, candidate, kTextSize);
        *probe = found;
        return true;
    }
    return false;
}

// The key'th key of the file's "Include", or nullptr after the last. The key
// list is read anew each time: the files below share its buffer.
const char* IncludeKey(const RunContext* run, std::int32_t file, std::int32_t key) {
    char* list = KeyListBuffer();
    ReadProfileString(kIncludeSection, nullptr, "", list, kKeyListSize, DataFilePath(run, file));
    const char* name = list;
    for (std::int32_t i = 0; i < key && *name != '\0'; ++i) name += std::strlen(name) + 1;
    return *name != '\0' ? name : nullptr;
}

// Whether path is file or one of the files that include it.
bool IsAncestor(const RunContext* run, const std::int16_t* parents, std::int32_t file,
                const char* path) {
    for (std::int32_t at = file; at >= 0; at = parents[at])
        if (platform::IsSameFile(path, DataFilePath(run, at))) return true;
    return false;
}

bool IsRead(const RunContext* run, const char* path) {
    for (std::int32_t at = 0; at < run->dataFiles.count; ++at)
        if (platform::IsSameFile(path, DataFilePath(run, at))) return true;
    return false;
}

// Reads the includes of one file, and theirs below each, depth first.
bool ReadIncludesOf(RunContext* run, std::int32_t file, std::int32_t depth, std::int16_t* parents) {
    for (std::int32_t key = 0;; ++key) {
        const char* keyName = IncludeKey(run, file, key);
        if (keyName == nullptr) return true;
        const char* including = DataFilePath(run, file);
        char name[kTextSize];
        ReadProfileString(kIncludeSection, keyName, "", name, sizeof name, including);
        char path[kTextSize];
        platform::FileProbe probe{};
        if (name[0] == '\0') {
            ReportCannotReadInclude(run, name, including, "the value names no file");
            return false;
        }
        if (!FindInclude(including, name, path, &probe)) {
            ReportCannotReadInclude(run, name, including, probe.reason);
            return false;
        }
        if (IsAncestor(run, parents, file, path)) {
            ReportIncludeCycle(run, path, including);
            return false;
        }
        if (IsRead(run, path)) continue;  // brought already by another file
        if (depth + 1 > kMaxIncludeDepth) {
            ReportIncludesTooDeep(run, path);
            return false;
        }
        if (run->dataFiles.count == kMaxDataFiles) {
            ReportTooManyIncludes(run, path);
            return false;
        }
        const std::int32_t added = run->dataFiles.count++;
        CopyBounded(run->dataFiles.paths[added], path, kTextSize);
        parents[added] = static_cast<std::int16_t>(file);
        TraceVerbose(run, "Included File: %s", path);
        if (!ReadIncludesOf(run, added, depth + 1, parents)) return false;
    }
}

}  // namespace

bool ReadIncludes(RunContext* run) {
    if (run == nullptr) return false;
    run->dataFiles.count = 1;
    std::int16_t parents[kMaxDataFiles] = {-1};
    return ReadIncludesOf(run, 0, 0, parents);
}

void ReadFirstValue(const RunContext* run, const char* section, const char* key,
                    const char* defaultText, char* buffer, std::uint32_t capacity) {
    const std::int32_t count = DataFileCount(run);
    for (std::int32_t file = 0; file + 1 < count; ++file) {
        ReadProfileString(section, key, kAbsent, buffer, capacity, DataFilePath(run, file));
        if (std::strcmp(buffer, kAbsent) != 0) return;
    }
    // The last file, or the data file alone, as it has always been read.
    ReadProfileString(section, key, defaultText, buffer, capacity, DataFilePath(run, count - 1));
}

}  // namespace tamlo
