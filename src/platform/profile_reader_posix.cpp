// profile_reader_posix.cpp: the INI reader for systems without the Windows
// profile functions, answering as GetPrivateProfileStringA does. A file is
// read and indexed at the first question about its path; every later question
// about that path is answered from memory, without a system call, until
// ForgetProfileFile. Names and values stay in the file's own bytes (UTF-16
// text decoded to UTF-8 first): the index only points there, so a data file
// of any size costs its bytes plus a few words per line.
#include "platform/profile_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

// One UTF-16 code unit, in the byte order the file's mark gave.
std::uint32_t UnitAt(const unsigned char* units, std::uint32_t index, bool bigEndian) {
    const std::uint32_t first = units[2 * std::size_t{index}];
    const std::uint32_t second = units[2 * std::size_t{index} + 1];
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
}

// Writes the code point (at most 0x10FFFF) as UTF-8; the number of bytes, 1 to 4.
std::uint32_t PutUtf8(std::uint32_t code, char* out) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | code >> 6);
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | code >> 12);
        out[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | code >> 18);
    out[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

bool IsHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The text behind a UTF-16 mark becomes UTF-8, so that from here on the file
// is read, cut and counted exactly as one saved as UTF-8. A surrogate without
// its partner becomes U+FFFD; an odd last byte is dropped.
[[nodiscard]] bool DecodeUtf16(ProfileFile* file, bool bigEndian) {
    const std::uint32_t units = (file->size - 2) / 2;
    // A unit gives at most 3 bytes; a pair of them 4.
    const std::uint64_t most = std::uint64_t{units} * 3;
    if (most > kMaxFileSize) return false;
    char* text = static_cast<char*>(std::malloc(most > 0 ? static_cast<std::size_t>(most) : 1));
    if (text == nullptr) return false;
    const auto* in = reinterpret_cast<const unsigned char*>(file->bytes + 2);
    std::uint32_t length = 0;
    for (std::uint32_t i = 0; i < units; ++i) {
        std::uint32_t code = UnitAt(in, i, bigEndian);
        if (IsHighSurrogate(code) && i + 1 < units &&
            IsLowSurrogate(UnitAt(in, i + 1, bigEndian))) {
            code = 0x10000 + ((code - 0xD800) << 10) + (UnitAt(in, i + 1, bigEndian) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
            code = 0xFFFD;
        }
        length += PutUtf8(code, text + length);
    }
    std::free(file->bytes);
    file->bytes = text;
    file->size = length;
    return true;
}

// Only a mark at the very start counts: a UTF-8 one is dropped, a UTF-16 one
// has the text decoded. Without a mark the bytes are read as they stand, with
// no guess at their encoding.
[[nodiscard]] bool ApplyByteOrderMark(ProfileFile* file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file->bytes);
    if (file->size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        file->size -= 3;
        std::memmove(file->bytes, file->bytes + 3, file->size);
        return true;
    }
    if (file->size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return DecodeUtf16(file, false);
    if (file->size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return DecodeUtf16(file, true);
    return true;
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
    if (!(ReadWholeFile(path, &cache) && ApplyByteOrderMark(&cache) && ParseLines(&cache) &&
          BuildIndex(&cache)))
        ReleaseContent(&cache);
    return &cache;
}

// Stores text cut to capacity - 1 (capacity is at least 1). memmove: a
// caller may pass its buffer as the default.
std::uint32_t StoreText(const char* text, std::size_t length, char* buffer,
                        std::uint32_t capacity) {
    const std::size_t count = length < capacity ? length : capacity - 1;
    if (count > 0) std::memmove(buffer, text, count);
    buffer[count] = '\0';
    return static_cast<std::uint32_t>(count);
}

std::uint32_t StoreValue(const ProfileFile* file, const KeyRecord* key, char* buffer,
                         std::uint32_t capacity) {
    const char* text = file->bytes + key->value.offset;
    std::size_t length = key->value.length;
    // One pair of like quotes around the value goes: the way to keep outer blanks.
    if (length >= 2 && (text[0] == '"' || text[0] == '\'') && text[length - 1] == text[0]) {
        ++text;
        length -= 2;
    }
    return StoreText(text, length, buffer, capacity);
}

std::uint32_t StoreDefault(const char* text, char* buffer, std::uint32_t capacity) {
    if (text == nullptr) text = "";
    std::size_t length = std::strlen(text);
    while (length > 0 && IsBlank(text[length - 1])) --length;
    return StoreText(text, length, buffer, capacity);
}

struct NameList {
    char* buffer;
    std::uint32_t capacity;  // at least 1
    std::uint32_t used;      // whole names with their terminators
    bool cut;
};

// Adds a name with its terminator and keeps a byte free for the final one.
// The first name that does not fit is cut so that it and two terminators end
// exactly at the buffer's end, and nothing after it is taken.
bool AddName(NameList* list, Text name) {
    if (list->cut) return false;
    if (list->used + std::uint64_t{name.length} + 2 <= list->capacity) {
        if (name.length > 0) std::memcpy(list->buffer + list->used, name.data, name.length);
        list->used += static_cast<std::uint32_t>(name.length);
        list->buffer[list->used] = '\0';
        ++list->used;
        return true;
    }
    list->cut = true;
    if (list->capacity >= 2 && list->used < list->capacity - 2)
        std::memcpy(list->buffer + list->used, name.data, list->capacity - 2 - list->used);
    return false;
}

std::uint32_t FinishList(NameList* list) {
    if (!list->cut) {
        list->buffer[list->used] = '\0';  // used is at most capacity - 1
        return list->used;
    }
    if (list->capacity < 2) {
        list->buffer[0] = '\0';  // one byte holds only the empty list
        return 0;
    }
    list->buffer[list->capacity - 2] = '\0';
    list->buffer[list->capacity - 1] = '\0';
    return list->capacity - 2;
}

std::uint32_t StoreKeyNames(const ProfileFile* file, std::uint32_t section, char* buffer,
                            std::uint32_t capacity) {
    NameList list{buffer, capacity, 0, false};
    if (section != kNone) {
        const SectionRecord* record = &file->sections[section];
        for (std::uint32_t k = record->firstKey; k < record->firstKey + record->keyCount; ++k) {
            const KeyRecord* key = &file->keys[k];
            if (key->listed && !AddName(&list, NameOf(file, key->name))) break;
        }
    }
    return FinishList(&list);
}

std::uint32_t StoreSectionNames(const ProfileFile* file, char* buffer, std::uint32_t capacity) {
    NameList list{buffer, capacity, 0, false};
    for (std::uint32_t i = 0; i < file->sectionCount; ++i) {
        const SectionRecord* section = &file->sections[i];
        if (section->visible && !AddName(&list, NameOf(file, section->name))) break;
    }
    return FinishList(&list);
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
    if (keyIndex != kNone && file->keys[keyIndex].hasValue)
        return StoreValue(file, &file->keys[keyIndex], buffer, capacity);
    return StoreDefault(defaultText, buffer, capacity);
}

}  // namespace tamlo
