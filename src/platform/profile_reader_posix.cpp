// profile_reader_posix.cpp: the INI reader for systems without the Windows
// profile functions, answering as GetPrivateProfileStringA does. A file is
// read and indexed at the first question about its path; every later question
// about that path is answered from memory, without a system call, until
// ForgetProfileFile. Names and values stay in the file's own bytes (UTF-16
// text decoded to UTF-8 first, in text_encoding_posix.cpp): the index only
// points there, so a data file of any size costs its bytes plus a few words
// per line.
#include "platform/profile_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/profile_answers_posix.h"
#include "platform/text_encoding_posix.h"

namespace tamlo {
namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu;  // no section, no key, free slot
// Offsets are 32-bit to keep the index small; larger files are not read.
constexpr std::uint64_t kMaxFileSize = 0xFFFFFFF0u;

// A name or value in the file's bytes, already cut at a NUL and trimmed.
struct Span {
    std::uint32_t offset;
    std::uint32_t length;
};

struct SectionRecord {
    Span name;
    std::uint32_t firstKey;  // the lines under one section header are contiguous
    std::uint32_t keyCount;
    bool visible;  // false when an earlier header has the same name
};

struct KeyRecord {
    Span name;
    Span value;
    std::uint32_t section;
    bool hasValue;  // false for a line without '='
    bool listed;    // false for comments and for lines without '='
};

struct ProfileFile {
    char* path;
    char* bytes;
    std::uint32_t size;
    SectionRecord* sections;  // every header line, in file order
    std::uint32_t sectionCount;
    std::uint32_t sectionCapacity;
    KeyRecord* keys;  // every line under a header, in file order
    std::uint32_t keyCount;
    std::uint32_t keyCapacity;
    std::uint32_t* sectionSlots;  // visible section names, hashed
    std::size_t sectionMask;
    std::uint32_t* keySlots;  // first key of each name in each visible section, hashed
    std::size_t keyMask;
};

ProfileFile cache{};          // the file asked for last; one data file per run
const ProfileFile kNoFile{};  // answers when there is nothing to read

struct Text {
    const char* data;
    std::size_t length;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Letter case is ASCII only, as everywhere else in the program.
unsigned char FoldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

Text Trimmed(const char* text) {
    std::size_t length = std::strlen(text);
    while (length > 0 && IsBlank(*text)) {
        ++text;
        --length;
    }
    while (length > 0 && IsBlank(text[length - 1])) --length;
    return Text{text, length};
}

// A NUL ends the name or value it stands in; the blanks around what is left go.
Span CutAndTrim(const char* bytes, std::uint32_t begin, std::uint32_t end) {
    std::uint32_t stop = begin;
    while (stop < end && bytes[stop] != '\0') ++stop;
    while (begin < stop && IsBlank(bytes[begin])) ++begin;
    while (stop > begin && IsBlank(bytes[stop - 1])) --stop;
    return Span{begin, stop - begin};
}

bool SameName(const char* bytes, Span name, Text text) {
    if (name.length != text.length) return false;
    for (std::uint32_t i = 0; i < name.length; ++i)
        if (FoldCase(bytes[name.offset + i]) != FoldCase(text.data[i])) return false;
    return true;
}

// FNV-1a over the group (section index, or kNone for section names) and the
// case-folded name.
std::size_t HashName(std::uint32_t group, Text text) {
    constexpr std::uint64_t kPrime = 1099511628211u;
    std::uint64_t hash = 14695981039346656037u;
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (group >> shift) & 0xFFu;
        hash *= kPrime;
    }
    for (std::size_t i = 0; i < text.length; ++i) {
        hash ^= FoldCase(text.data[i]);
        hash *= kPrime;
    }
    return static_cast<std::size_t>(hash);
}

Text NameOf(const ProfileFile* file, Span name) {
    return Text{file->bytes + name.offset, name.length};
}

// Open addressing, never more than half full, so a probe always meets a free slot.
[[nodiscard]] bool MakeSlots(std::uint32_t count, std::uint32_t** slots, std::size_t* mask) {
    std::size_t capacity = 16;
    while (capacity / 2 < count) capacity *= 2;
    auto* table = static_cast<std::uint32_t*>(std::malloc(capacity * sizeof(std::uint32_t)));
    if (table == nullptr) return false;
    for (std::size_t i = 0; i < capacity; ++i) table[i] = kNone;
    *slots = table;
    *mask = capacity - 1;
    return true;
}

// The slot that holds the visible section of that name, or the free one where it would go.
std::size_t SectionSlot(const ProfileFile* file, Text name) {
    std::size_t slot = HashName(kNone, name) & file->sectionMask;
    while (file->sectionSlots[slot] != kNone &&
           !SameName(file->bytes, file->sections[file->sectionSlots[slot]].name, name))
        slot = (slot + 1) & file->sectionMask;
    return slot;
}

std::size_t KeySlot(const ProfileFile* file, std::uint32_t section, Text name) {
    std::size_t slot = HashName(section, name) & file->keyMask;
    for (;;) {
        const std::uint32_t index = file->keySlots[slot];
        if (index == kNone) return slot;
        const KeyRecord* key = &file->keys[index];
        if (key->section == section && SameName(file->bytes, key->name, name)) return slot;
        slot = (slot + 1) & file->keyMask;
    }
}

std::uint32_t FindSection(const ProfileFile* file, Text name) {
    if (file->sectionSlots == nullptr) return kNone;
    return file->sectionSlots[SectionSlot(file, name)];
}

std::uint32_t FindKey(const ProfileFile* file, std::uint32_t section, Text name) {
    if (section == kNone || file->keySlots == nullptr) return kNone;
    return file->keySlots[KeySlot(file, section, name)];
}

// Makes room for one more record by doubling the array.
template <typename Record>
[[nodiscard]] bool MakeRoom(Record** records, std::uint32_t count, std::uint32_t* capacity) {
    if (count < *capacity) return true;
    const std::uint64_t wanted = *capacity == 0 ? 64 : std::uint64_t{*capacity} * 2;
    if (wanted >= kNone) return false;
    void* grown = std::realloc(*records, static_cast<std::size_t>(wanted) * sizeof(Record));
    if (grown == nullptr) return false;
    *records = static_cast<Record*>(grown);
    *capacity = static_cast<std::uint32_t>(wanted);
    return true;
}

[[nodiscard]] bool AddSection(ProfileFile* file, Span name) {
    if (!MakeRoom(&file->sections, file->sectionCount, &file->sectionCapacity)) return false;
    file->sections[file->sectionCount] = SectionRecord{name, file->keyCount, 0, false};
    ++file->sectionCount;
    return true;
}

[[nodiscard]] bool AddKey(ProfileFile* file, const KeyRecord* key) {
    if (!MakeRoom(&file->keys, file->keyCount, &file->keyCapacity)) return false;
    file->keys[file->keyCount] = *key;
    ++file->keyCount;
    ++file->sections[key->section].keyCount;
    return true;
}

// One line, without its line end. current is the section the line belongs to.
[[nodiscard]] bool ParseLine(ProfileFile* file, std::uint32_t begin, std::uint32_t end,
                             std::uint32_t* current) {
    const char* bytes = file->bytes;
    while (begin < end && IsBlank(bytes[begin])) ++begin;
    if (begin == end) return true;
    if (bytes[begin] == '[') {
        // The name runs to the last ']', so a ']' inside a name survives and
        // whatever follows the name (a comment, say) is dropped.
        std::uint32_t close = end;
        while (close > begin + 1 && bytes[close - 1] != ']') --close;
        if (close > begin + 1) {
            if (!AddSection(file, CutAndTrim(bytes, begin + 1, close - 1))) return false;
            *current = file->sectionCount - 1;
            return true;
        }
        // Without a ']' it is an ordinary line of the section above.
    }
    if (*current == kNone) return true;  // above the first header: no section sees it
    KeyRecord key{};
    key.section = *current;
    std::uint32_t equals = begin;
    while (equals < end && bytes[equals] != '=') ++equals;
    if (equals == end) {
        // A bare word still claims its name: a later key of that name is
        // listed but looks up as missing.
        key.name = CutAndTrim(bytes, begin, end);
    } else {
        key.name = CutAndTrim(bytes, begin, equals);
        key.value = CutAndTrim(bytes, equals + 1, end);
        key.hasValue = true;
        key.listed = bytes[begin] != ';';  // a comment still answers a lookup
    }
    return AddKey(file, &key);
}

// A line ends at CR LF, at LF or at CR, mixed as they come.
[[nodiscard]] bool ParseLines(ProfileFile* file) {
    const char* bytes = file->bytes;
    std::uint32_t current = kNone;
    std::uint32_t begin = 0;
    while (begin < file->size) {
        std::uint32_t end = begin;
        while (end < file->size && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        if (!ParseLine(file, begin, end, &current)) return false;
        begin = end;
        if (begin < file->size) {
            ++begin;
            if (bytes[end] == '\r' && begin < file->size && bytes[begin] == '\n') ++begin;
        }
    }
    return true;
}

// Only the first header of a name counts, and in it only the first key of a
// name: later ones are hidden from every lookup.
[[nodiscard]] bool BuildIndex(ProfileFile* file) {
    if (!MakeSlots(file->sectionCount, &file->sectionSlots, &file->sectionMask)) return false;
    std::uint32_t visibleKeys = 0;
    for (std::uint32_t i = 0; i < file->sectionCount; ++i) {
        SectionRecord* section = &file->sections[i];
        const std::size_t slot = SectionSlot(file, NameOf(file, section->name));
        section->visible = file->sectionSlots[slot] == kNone;
        if (!section->visible) continue;
        file->sectionSlots[slot] = i;
        visibleKeys += section->keyCount;  // at most keyCount
    }
    if (!MakeSlots(visibleKeys, &file->keySlots, &file->keyMask)) return false;
    for (std::uint32_t i = 0; i < file->sectionCount; ++i) {
        const SectionRecord* section = &file->sections[i];
        if (!section->visible) continue;
        for (std::uint32_t k = section->firstKey; k < section->firstKey + section->keyCount; ++k) {
            const std::size_t slot = KeySlot(file, i, NameOf(file, file->keys[k].name));
            if (file->keySlots[slot] == kNone) file->keySlots[slot] = k;
        }
    }
    return true;
}

[[nodiscard]] bool ReadWholeFile(const char* path, ProfileFile* file) {
    // O_NONBLOCK: a FIFO at the path must not hang the run; it is refused below.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
              static_cast<std::uint64_t>(info.st_size) <= kMaxFileSize;
    const std::uint32_t wanted = ok ? static_cast<std::uint32_t>(info.st_size) : 0;
    if (ok && wanted > 0) {
        file->bytes = static_cast<char*>(std::malloc(wanted));
        ok = file->bytes != nullptr;
    }
    std::uint32_t got = 0;
    while (ok && got < wanted) {
        const ssize_t count = ::read(fd, file->bytes + got, wanted - got);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            ok = count == 0;  // a file that shrank meanwhile simply ends early
            break;
        }
        got += static_cast<std::uint32_t>(count);
    }
    ::close(fd);
    file->size = got;
    return ok;
}

void ReleaseContent(ProfileFile* file) {
    std::free(file->bytes);
    std::free(file->sections);
    std::free(file->keys);
    std::free(file->sectionSlots);
    std::free(file->keySlots);
    char* path = file->path;
    *file = ProfileFile{};
    file->path = path;
}

// The parsed file at path. The file is read at the first question about its
// path and never again: a change to it is not looked for, since a run reads
// its data file once. Another path replaces it. A file that cannot be read
// answers as an empty one.
const ProfileFile* LoadFile(const char* path) {
    if (path == nullptr) return &kNoFile;
    if (cache.path != nullptr && std::strcmp(cache.path, path) == 0) return &cache;
    ForgetProfileFile();
    const std::size_t length = std::strlen(path);
    cache.path = static_cast<char*>(std::malloc(length + 1));
    if (cache.path == nullptr) return &kNoFile;
    std::memcpy(cache.path, path, length + 1);
    if (!(ReadWholeFile(path, &cache) &&
          ini::ApplyByteOrderMark(&cache.bytes, &cache.size, kMaxFileSize) && ParseLines(&cache) &&
          BuildIndex(&cache)))
        ReleaseContent(&cache);
    return &cache;
}

std::uint32_t StoreDefault(const char* text, char* buffer, std::uint32_t capacity) {
    if (text == nullptr) text = "";
    std::size_t length = std::strlen(text);
    while (length > 0 && IsBlank(text[length - 1])) --length;
    return ini::StoreText(text, length, buffer, capacity);
}

std::uint32_t StoreKeyNames(const ProfileFile* file, std::uint32_t section, char* buffer,
                            std::uint32_t capacity) {
    ini::NameList list{buffer, capacity, 0, false};
    if (section != kNone) {
        const SectionRecord* record = &file->sections[section];
        for (std::uint32_t k = record->firstKey; k < record->firstKey + record->keyCount; ++k) {
            const KeyRecord* key = &file->keys[k];
            if (key->listed &&
                !ini::AddName(&list, file->bytes + key->name.offset, key->name.length))
                break;
        }
    }
    return ini::FinishList(&list);
}

std::uint32_t StoreSectionNames(const ProfileFile* file, char* buffer, std::uint32_t capacity) {
    ini::NameList list{buffer, capacity, 0, false};
    for (std::uint32_t i = 0; i < file->sectionCount; ++i) {
        const SectionRecord* section = &file->sections[i];
        if (section->visible &&
            !ini::AddName(&list, file->bytes + section->name.offset, section->name.length))
            break;
    }
    return ini::FinishList(&list);
}

}  // namespace

void ForgetProfileFile() {
    ReleaseContent(&cache);
    std::free(cache.path);
    cache.path = nullptr;
}

std::uint32_t ReadProfileString(const char* section, const char* key, const char* defaultText,
                                char* buffer, std::uint32_t capacity, const char* path) {
    if (buffer == nullptr || capacity == 0) return 0;
    const ProfileFile* file = LoadFile(path);
    if (section == nullptr) return StoreSectionNames(file, buffer, capacity);
    const std::uint32_t sectionIndex = FindSection(file, Trimmed(section));
    if (key == nullptr) return StoreKeyNames(file, sectionIndex, buffer, capacity);
    const std::uint32_t keyIndex = FindKey(file, sectionIndex, Trimmed(key));
    if (keyIndex != kNone && file->keys[keyIndex].hasValue) {
        const Span value = file->keys[keyIndex].value;
        return ini::StoreValue(file->bytes + value.offset, value.length, buffer, capacity);
    }
    return StoreDefault(defaultText, buffer, capacity);
}

}  // namespace tamlo
