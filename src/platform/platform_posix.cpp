// platform_posix.cpp: the platform services on POSIX systems, giving the
// results the program expects from their Windows namesakes.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "identity_values.h"
#include "platform/buffered_output.h"
#include "platform/platform.h"

namespace tamlo::platform {
namespace {

bool Exists(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && !S_ISDIR(info.st_mode);
}

bool EqualIgnoringCase(const char* first, const char* second) {
    return lstrcmpiA(first, second) == 0;
}

// Joins directory and name into buffer; false when it does not fit.
bool JoinPath(const char* directory, const char* name, char* buffer, std::size_t capacity) {
    const int length = std::snprintf(
        buffer, capacity, "%s%s%s", directory,
        (directory[0] != '\0' && directory[std::strlen(directory) - 1] != '/') ? "/" : "", name);
    return length >= 0 && static_cast<std::size_t>(length) < capacity;
}

// Looks for name in one directory the way a case-insensitive file system
// would: the exact spelling first, else the first case-blind match in byte
// order. The found path goes to buffer (absolute).
std::uint32_t SearchDirectory(const char* directory, const char* name, char* buffer,
                              std::uint32_t capacity) {
    char candidate[4096];
    if (!JoinPath(directory, name, candidate, sizeof candidate)) return 0;
    if (!Exists(candidate)) {
        DIR* folder = ::opendir(directory[0] == '\0' ? "." : directory);
        if (folder == nullptr) return 0;
        char best[256] = "";
        while (const dirent* item = ::readdir(folder)) {
            if (!EqualIgnoringCase(item->d_name, name)) continue;
            if (best[0] != '\0' && std::strcmp(item->d_name, best) >= 0) continue;
            char path[4096];
            if (!JoinPath(directory, item->d_name, path, sizeof path) || !Exists(path)) continue;
            std::snprintf(best, sizeof best, "%s", item->d_name);
        }
        ::closedir(folder);
        if (best[0] == '\0') return 0;
        if (!JoinPath(directory, best, candidate, sizeof candidate)) return 0;
    }
    return GetFullPathNameA(candidate, buffer, capacity);
}

// The version information: records of query path and value, each NUL-ended,
// closed by an empty path. Built from the project's identity settings.
constexpr const char* kVersionKeys[5][2] = {
    {"\\StringFileInfo\\040904E2\\ProductName", identity_values::kProductName},
    {"\\StringFileInfo\\040904E2\\FileVersion", identity_values::kFileVersion},
    {"\\StringFileInfo\\040904E2\\CompanyName", identity_values::kCompanyName},
    {"\\StringFileInfo\\040904E2\\LegalCopyright", identity_values::kLegalCopyright},
    {"\\StringFileInfo\\040904E2\\Comments", identity_values::kComments},
};

constexpr std::size_t VersionBlockSize() {
    std::size_t size = 1;
    for (const auto& record : kVersionKeys)
        size += std::char_traits<char>::length(record[0]) + 1 +
                std::char_traits<char>::length(record[1]) + 1;
    return size;
}

}  // namespace

OutputHandle GetStdHandle() {
    return ::fcntl(STDOUT_FILENO, F_GETFD) == -1 ? kInvalidHandle : STDOUT_FILENO;
}

bool WriteFile(OutputHandle handle, const char* bytes, std::uint32_t count) {
    return handle >= 0 && BufferedWrite(handle, bytes, count);
}

bool FlushOutput(OutputHandle handle) {
    return FlushOutputBuffer(handle);
}

std::uint32_t GetModuleFileNameA(char* buffer, std::uint32_t capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    const ssize_t length = ::readlink("/proc/self/exe", buffer, capacity);
    if (length <= 0 || static_cast<std::uint32_t>(length) >= capacity) {
        buffer[0] = '\0';
        return 0;
    }
    buffer[length] = '\0';
    return static_cast<std::uint32_t>(length);
}

std::uint32_t GetFullPathNameA(const char* name, char* buffer, std::uint32_t capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    buffer[0] = '\0';
    if (name == nullptr || name[0] == '\0') return 0;
    char joined[8192];
    if (name[0] == '/') {
        if (std::snprintf(joined, sizeof joined, "%s", name) >= static_cast<int>(sizeof joined))
            return 0;
    } else {
        char current[4096];
        if (::getcwd(current, sizeof current) == nullptr) return 0;
        if (!JoinPath(current, name, joined, sizeof joined)) return 0;
    }
    // Resolve "." and ".." by the text alone, as Windows does; links stay.
    char result[8192];
    std::size_t length = 0;
    const char* part = joined;
    while (*part != '\0') {
        while (*part == '/') ++part;
        const char* end = part;
        while (*end != '\0' && *end != '/') ++end;
        const std::size_t size = static_cast<std::size_t>(end - part);
        if (size == 0) break;
        if (size == 1 && part[0] == '.') {
        } else if (size == 2 && part[0] == '.' && part[1] == '.') {
            while (length > 0 && result[length - 1] != '/') --length;
            if (length > 0) --length;
        } else {
            if (length + 1 + size >= sizeof result) return 0;
            result[length++] = '/';
            std::memcpy(result + length, part, size);
            length += size;
        }
        part = end;
    }
    const std::size_t nameLength = std::strlen(name);
    const bool trailingSlash = name[nameLength - 1] == '/';
    if (length == 0 || trailingSlash) result[length++] = '/';
    result[length] = '\0';
    // A cut path would name another file: give nothing instead.
    if (length >= capacity) return 0;
    std::memcpy(buffer, result, length + 1);
    return static_cast<std::uint32_t>(length);
}

std::uint32_t SearchPathA(const char* directory, const char* fileName, const char* extension,
                          char* buffer, std::uint32_t capacity) {
    if (fileName == nullptr || buffer == nullptr || capacity == 0) return 0;
    char name[512];
    const int length =
        std::snprintf(name, sizeof name, "%s%s", fileName, extension != nullptr ? extension : "");
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof name) return 0;
    if (directory != nullptr) return SearchDirectory(directory, name, buffer, capacity);

    // The standard order: the executable's own directory, then PATH.
    char executable[4096];
    const ssize_t size = ::readlink("/proc/self/exe", executable, sizeof executable - 1);
    if (size > 0) {
        executable[size] = '\0';
        if (char* slash = std::strrchr(executable, '/')) {
            slash[slash == executable ? 1 : 0] = '\0';
            if (std::uint32_t found = SearchDirectory(executable, name, buffer, capacity))
                return found;
        }
    }
    const char* path = std::getenv("PATH");
    while (path != nullptr) {
        const char* end = std::strchr(path, ':');
        const std::size_t entryLength =
            end != nullptr ? static_cast<std::size_t>(end - path) : std::strlen(path);
        char entry[4096];
        if (entryLength < sizeof entry) {
            std::memcpy(entry, path, entryLength);
            entry[entryLength] = '\0';
            // An empty PATH entry means the current directory.
            if (std::uint32_t found =
                    SearchDirectory(entryLength == 0 ? "." : entry, name, buffer, capacity))
                return found;
        }
        path = end != nullptr ? end + 1 : nullptr;
    }
    buffer[0] = '\0';
    return 0;
}

bool IsSameFile(const char* first, const char* second) {
    if (first == nullptr || second == nullptr || first[0] == '\0' || second[0] == '\0')
        return false;
    struct stat a {};
    struct stat b {};
    return ::stat(first, &a) == 0 && ::stat(second, &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

std::uint32_t GetFileVersionInfoSizeA(const char* path) {
    return path == nullptr ? 0 : static_cast<std::uint32_t>(VersionBlockSize());
}

bool GetFileVersionInfoA(const char* path, std::uint32_t size, void* block) {
    if (path == nullptr || block == nullptr || size < VersionBlockSize()) return false;
    char* out = static_cast<char*>(block);
    for (const auto& record : kVersionKeys) {
        for (const char* text : record) {
            const std::size_t length = std::strlen(text);
            std::memcpy(out, text, length + 1);
            out += length + 1;
        }
    }
    *out = '\0';
    return true;
}

bool VerQueryValueA(const void* block, const char* subBlock, const char** value,
                    std::uint32_t* length) {
    if (block == nullptr || subBlock == nullptr || value == nullptr || length == nullptr)
        return false;
    *value = nullptr;
    *length = 0;
    for (const char* record = static_cast<const char*>(block); *record != '\0';) {
        const char* text = record + std::strlen(record) + 1;
        // Windows matches the path without regard to case.
        if (EqualIgnoringCase(record, subBlock)) {
            *value = text;
            *length = static_cast<std::uint32_t>(std::strlen(text));
            return true;
        }
        record = text + std::strlen(text) + 1;
    }
    return false;
}

void* GlobalAlloc(std::uint32_t size) {
    return std::malloc(size == 0 ? 1 : size);
}

void GlobalFree(void* block) {
    std::free(block);
}

LocalTime GetLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr) return LocalTime{1970, 1, 1};
    return LocalTime{static_cast<std::uint16_t>(local.tm_year + 1900),
                     static_cast<std::uint16_t>(local.tm_mon + 1),
                     static_cast<std::uint16_t>(local.tm_mday)};
}

std::int32_t lstrlenA(const char* text) {
    return text == nullptr ? 0 : static_cast<std::int32_t>(std::strlen(text));
}

int lstrcmpA(const char* first, const char* second) {
    if (first == nullptr || second == nullptr) return first == second ? 0 : (first ? 1 : -1);
    return std::strcmp(first, second);
}

int lstrcmpiA(const char* first, const char* second) {
    if (first == nullptr || second == nullptr) return first == second ? 0 : (first ? 1 : -1);
    for (;; ++first, ++second) {
        unsigned char a = static_cast<unsigned char>(*first);
        unsigned char b = static_cast<unsigned char>(*second);
        if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
        if (a != b) return a < b ? -1 : 1;
        if (a == '\0') return 0;
    }
}

void CharUpperA(char* text) {
    if (text == nullptr) return;
    for (; *text != '\0'; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

std::int32_t FormatText(char* buffer, std::uint32_t capacity, const char* format, ...) {
    if (buffer == nullptr || capacity == 0) return 0;
    buffer[0] = '\0';
    if (format == nullptr) return 0;
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer, capacity, format, arguments);
    va_end(arguments);
    if (length < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return static_cast<std::uint32_t>(length) < capacity ? length
                                                         : static_cast<std::int32_t>(capacity - 1);
}

}  // namespace tamlo::platform
