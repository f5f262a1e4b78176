// platform_windows.cpp: the platform services on Windows, each the system's
// own call. The system functions share our names, so they are always called
// with "::".
#include <windows.h>
#include <shlwapi.h>
#include <winver.h>

#include <array>
#include <cstdarg>
#include <cstring>

#include "platform/platform.h"

namespace tamlo::platform {
namespace {

// Large writes keep a run of millions of lines down to a few WriteFile calls.
constexpr DWORD kWriterCapacity = 1 << 16;
// Standard output and one output file, with room for a test that opens more.
constexpr std::size_t kWriterCount = 4;

struct Writer {
    HANDLE handle;  // nullptr: slot free
    bool failed;
    DWORD used;
    std::array<char, kWriterCapacity> data;
};

std::array<Writer, kWriterCount> writers{};

HANDLE ToSystem(OutputHandle handle) { return reinterpret_cast<HANDLE>(handle); }

OutputHandle FromSystem(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return kInvalidHandle;
    return reinterpret_cast<OutputHandle>(handle);
}

Writer* FindWriter(HANDLE handle) {
    for (Writer& writer : writers)
        if (writer.handle != nullptr && writer.handle == handle) return &writer;
    return nullptr;
}

Writer* TakeWriter(HANDLE handle) {
    if (Writer* existing = FindWriter(handle)) return existing;
    for (Writer& writer : writers) {
        if (writer.handle == nullptr) {
            writer.handle = handle;
            writer.failed = false;
            writer.used = 0;
            return &writer;
        }
    }
    return nullptr;
}

bool WriteAll(HANDLE handle, const char* bytes, DWORD count) {
    while (count > 0) {
        DWORD written = 0;
        if (!::WriteFile(handle, bytes, count, &written, nullptr) || written == 0) return false;
        bytes += written;
        count -= written;
    }
    return true;
}

bool Drain(Writer* writer) {
    if (writer->used > 0 && !writer->failed)
        writer->failed = !WriteAll(writer->handle, writer->data.data(), writer->used);
    writer->used = 0;
    return !writer->failed;
}

// A system result that is a length: 0 on failure, and a result that did not
// fit (the system then gives the size it would need) counts as failure too,
// with the empty text left in the buffer.
std::uint32_t FittedLength(DWORD result, char* buffer, std::uint32_t capacity) {
    if (result == 0 || result >= capacity) {
        buffer[0] = '\0';
        return 0;
    }
    return result;
}

HANDLE OpenForQuery(const char* path) {
    return ::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

OutputHandle GetStdHandle() { return FromSystem(::GetStdHandle(STD_OUTPUT_HANDLE)); }

OutputHandle CreateFileA(const char* path) {
    if (path == nullptr || path[0] == '\0') return kInvalidHandle;
    const HANDLE handle = ::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return kInvalidHandle;
    if (TakeWriter(handle) == nullptr) {
        ::CloseHandle(handle);
        return kInvalidHandle;
    }
    return FromSystem(handle);
}

bool WriteFile(OutputHandle handle, const char* bytes, std::uint32_t count) {
    if (handle == kInvalidHandle || bytes == nullptr) return false;
    Writer* writer = TakeWriter(ToSystem(handle));
    if (writer == nullptr) return WriteAll(ToSystem(handle), bytes, count);
    if (writer->failed) return false;
    if (writer->used + count > writer->data.size()) {
        if (!Drain(writer)) return false;
        if (count >= writer->data.size()) {
            writer->failed = !WriteAll(writer->handle, bytes, count);
            return !writer->failed;
        }
    }
    std::memcpy(writer->data.data() + writer->used, bytes, count);
    writer->used += count;
    return true;
}

bool FlushOutput(OutputHandle handle) {
    Writer* writer = FindWriter(ToSystem(handle));
    return writer == nullptr || Drain(writer);
}

bool CloseHandle(OutputHandle handle) {
    if (handle == kInvalidHandle) return false;
    bool ok = true;
    if (Writer* writer = FindWriter(ToSystem(handle))) {
        ok = Drain(writer);
        writer->handle = nullptr;
    }
    return ::CloseHandle(ToSystem(handle)) != FALSE && ok;
}

std::uint32_t GetModuleFileNameA(char* buffer, std::uint32_t capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    // A cut path would name another file: treat it as failure.
    return FittedLength(::GetModuleFileNameA(nullptr, buffer, capacity), buffer, capacity);
}

std::uint32_t GetFullPathNameA(const char* name, char* buffer, std::uint32_t capacity) {
    if (buffer == nullptr || capacity == 0) return 0;
    buffer[0] = '\0';
    if (name == nullptr || name[0] == '\0') return 0;
    // A path that does not fit stays empty: a cut one would name another file.
    return FittedLength(::GetFullPathNameA(name, capacity, buffer, nullptr), buffer, capacity);
}

std::uint32_t SearchPathA(const char* directory, const char* fileName, const char* extension,
                          char* buffer, std::uint32_t capacity) {
    if (fileName == nullptr || buffer == nullptr || capacity == 0) return 0;
    return FittedLength(::SearchPathA(directory, fileName, extension, capacity, buffer, nullptr),
                        buffer, capacity);
}

bool IsSameFile(const char* first, const char* second) {
    if (first == nullptr || second == nullptr || first[0] == '\0' || second[0] == '\0')
        return false;
    const HANDLE a = OpenForQuery(first);
    if (a == INVALID_HANDLE_VALUE) return false;
    const HANDLE b = OpenForQuery(second);
    if (b == INVALID_HANDLE_VALUE) {
        ::CloseHandle(a);
        return false;
    }
    BY_HANDLE_FILE_INFORMATION infoA{};
    BY_HANDLE_FILE_INFORMATION infoB{};
    const bool same = ::GetFileInformationByHandle(a, &infoA) &&
                      ::GetFileInformationByHandle(b, &infoB) &&
                      infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
                      infoA.nFileIndexHigh == infoB.nFileIndexHigh &&
                      infoA.nFileIndexLow == infoB.nFileIndexLow;
    ::CloseHandle(a);
    ::CloseHandle(b);
    return same;
}

std::uint32_t GetFileVersionInfoSizeA(const char* path) {
    if (path == nullptr) return 0;
    DWORD ignored = 0;
    return ::GetFileVersionInfoSizeA(path, &ignored);
}

bool GetFileVersionInfoA(const char* path, std::uint32_t size, void* block) {
    if (path == nullptr || block == nullptr) return false;
    return ::GetFileVersionInfoA(path, 0, size, block) != FALSE;
}

bool VerQueryValueA(const void* block, const char* subBlock, const char** value,
                    std::uint32_t* length) {
    if (block == nullptr || subBlock == nullptr || value == nullptr || length == nullptr)
        return false;
    *value = nullptr;
    *length = 0;
    void* found = nullptr;
    UINT foundLength = 0;
    if (!::VerQueryValueA(block, subBlock, &found, &foundLength) || found == nullptr) return false;
    *value = static_cast<const char*>(found);
    *length = foundLength;
    return true;
}

// A movable block, locked for as long as it is in use; its address leads back
// to it through GlobalHandle.
void* GlobalAlloc(std::uint32_t size) {
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size == 0 ? 1 : size);
    if (memory == nullptr) return nullptr;
    void* block = ::GlobalLock(memory);
    if (block == nullptr) ::GlobalFree(memory);
    return block;
}

void GlobalFree(void* block) {
    if (block == nullptr) return;
    const HGLOBAL memory = ::GlobalHandle(block);
    if (memory == nullptr) return;
    ::GlobalUnlock(memory);
    ::GlobalFree(memory);
}

LocalTime GetLocalTime() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return LocalTime{now.wYear, now.wMonth, now.wDay};
}

std::int32_t lstrlenA(const char* text) { return text == nullptr ? 0 : ::lstrlenA(text); }

int lstrcmpA(const char* first, const char* second) {
    if (first == nullptr || second == nullptr) return first == second ? 0 : (first ? 1 : -1);
    return ::lstrcmpA(first, second);
}

int lstrcmpiA(const char* first, const char* second) {
    if (first == nullptr || second == nullptr) return first == second ? 0 : (first ? 1 : -1);
    return ::lstrcmpiA(first, second);
}

void CharUpperA(char* text) {
    if (text != nullptr) ::CharUpperA(text);
}

std::int32_t FormatText(char* buffer, std::uint32_t capacity, const char* format, ...) {
    if (buffer == nullptr || capacity == 0) return 0;
    buffer[0] = '\0';
    if (format == nullptr) return 0;
    // The bounded form of wsprintfA; a cut result is still terminated here.
    const int limit = capacity > 0x7fffffffu ? 0x7fffffff : static_cast<int>(capacity);
    std::va_list arguments;
    va_start(arguments, format);
    (void)::wvnsprintfA(buffer, limit, format, arguments);
    va_end(arguments);
    buffer[capacity - 1] = '\0';
    return ::lstrlenA(buffer);
}

}  // namespace tamlo::platform
