// platform_windows.cpp: the platform services on Windows, each the system's
// own call. The system functions share our names, so they are always called
// with "::".
// windows.h first: the other two build on it.
#include <windows.h>

#include <shlwapi.h>
#include <winver.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "platform/buffered_output.h"
#include "platform/platform.h"

namespace tamlo::platform {
namespace {

HANDLE ToSystem(OutputHandle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

OutputHandle FromSystem(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return kInvalidHandle;
    return reinterpret_cast<OutputHandle>(handle);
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

// A report being written beside the one it replaces, in a hidden file
// ".<name>.tamlo-XXXXXX" of the same folder, until CloseHandle puts it in place.
struct Replacement {
    HANDLE handle;       // nullptr: free
    bool existed;        // the report was there: ReplaceFile keeps its attributes
    bool deletePending;  // goes with its handle unless CloseHandle keeps it
    char target[MAX_PATH];
    char hidden[MAX_PATH];
};

Replacement replacements[4] = {};

bool SetDeletePending(HANDLE handle, bool pending) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = pending ? TRUE : FALSE;
    return ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                        sizeof disposition) != FALSE;
}

Replacement* FindReplacement(HANDLE handle) {
    for (Replacement& replacement : replacements)
        if (replacement.handle == handle) return &replacement;
    return nullptr;
}

const char* LastSeparator(const char* path) {
    const char* back = std::strrchr(path, '\\');
    const char* forward = std::strrchr(path, '/');
    return back == nullptr || (forward != nullptr && forward > back) ? forward : back;
}

// Hidden names made so far in this process: two in one tick still differ.
unsigned long hiddenNameCounter = 0;

// The hidden file's path beside target: six letters that differ from run to
// run, and the report's name cut so that the whole fits.
bool MakeHiddenPath(const char* target, char* hidden) {
    unsigned long mix = static_cast<unsigned long>(::GetTickCount()) ^
                        (static_cast<unsigned long>(::GetCurrentProcessId()) << 16) ^
                        (++hiddenNameCounter * 2654435761u);
    char letters[7];
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int i = 0; i < 6; ++i) {
        letters[i] = kLetters[mix % 36];
        mix = mix / 36 + hiddenNameCounter * 7919u;
    }
    letters[6] = '\0';
    const char* slash = LastSeparator(target);
    const int folder = static_cast<int>(slash - target) + 1;
    const int room = MAX_PATH - 1 - folder - 14;  // "." before, ".tamlo-XXXXXX" after
    if (room < 1) return false;
    // By hand: wsprintf knows no "%.*s".
    const int name = std::min(::lstrlenA(slash + 1), room);
    char* out = hidden;
    std::memcpy(out, target, static_cast<std::size_t>(folder));
    out += folder;
    *out++ = '.';
    std::memcpy(out, slash + 1, static_cast<std::size_t>(name));
    out += name;
    std::memcpy(out, ".tamlo-", 7);
    std::memcpy(out + 7, letters, 7);
    return true;
}

OutputHandle OpenReplacement(const char* path) {
    Replacement* file = FindReplacement(nullptr);
    if (file == nullptr || ::lstrlenA(path) >= MAX_PATH) return kInvalidHandle;
    const DWORD attributes = ::GetFileAttributesA(path);
    file->existed = attributes != INVALID_FILE_ATTRIBUTES;
    if (file->existed && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return kInvalidHandle;
    ::lstrcpynA(file->target, path, MAX_PATH);
    // A read-only report is refused, as CREATE_ALWAYS refuses it.
    if (file->existed && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return kInvalidHandle;
    if (file->existed) {
        // A report that may not be written is refused, as opening it would be.
        const HANDLE probe = ::CreateFileA(path, GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE) return kInvalidHandle;
        // A link is followed: the file it leads to is replaced and the link stays.
        char resolved[MAX_PATH + 8];
        const DWORD length = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
                                 ? ::GetFinalPathNameByHandleA(probe, resolved, MAX_PATH + 7, 0)
                                 : 0;
        ::CloseHandle(probe);
        const char* plain = std::strncmp(resolved, "\\\\?\\", 4) == 0 ? resolved + 4 : resolved;
        if (length > 0 && length < MAX_PATH + 7 && std::strncmp(plain, "UNC\\", 4) != 0)
            ::lstrcpynA(file->target, plain, MAX_PATH);
    }
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        if (!MakeHiddenPath(file->target, file->hidden)) return kInvalidHandle;
        handle = ::CreateFileA(file->hidden, GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                               CREATE_NEW, FILE_ATTRIBUTE_ARCHIVE, nullptr);
        if (handle == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (handle == INVALID_HANDLE_VALUE) return kInvalidHandle;
    file->handle = handle;
    // Marked for deletion while it is written: when the process ends without
    // CloseHandle (killed, crashed), the system removes it with the handle.
    file->deletePending = SetDeletePending(handle, true);
    if (!TakeOutputBuffer(FromSystem(handle))) {
        (void)AbandonFile(FromSystem(handle));
        return kInvalidHandle;
    }
    return FromSystem(handle);
}

}  // namespace

OutputHandle GetStdHandle() {
    return FromSystem(::GetStdHandle(STD_OUTPUT_HANDLE));
}

OutputHandle CreateFileA(const char* path) {
    if (path == nullptr || path[0] == '\0') return kInvalidHandle;
    // A device (\\.\NUL, CONOUT$) is written in place; so is a name the
    // replacement cannot be made for.
    const bool device = std::strncmp(path, "\\\\.\\", 4) == 0 || LastSeparator(path) == nullptr;
    if (!device) return OpenReplacement(path);
    const HANDLE handle = ::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_ARCHIVE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return kInvalidHandle;
    if (!TakeOutputBuffer(FromSystem(handle))) {
        ::CloseHandle(handle);
        return kInvalidHandle;
    }
    return FromSystem(handle);
}

bool WriteAllToSystem(OutputHandle handle, const char* bytes, std::uint32_t count) {
    while (count > 0) {
        DWORD written = 0;
        if (!::WriteFile(ToSystem(handle), bytes, count, &written, nullptr) || written == 0)
            return false;
        bytes += written;
        count -= written;
    }
    return true;
}

bool WriteFile(OutputHandle handle, const char* bytes, std::uint32_t count) {
    return BufferedWrite(handle, bytes, count);
}

bool FlushOutput(OutputHandle handle) {
    return FlushOutputBuffer(handle);
}

bool CloseHandle(OutputHandle handle) {
    if (handle == kInvalidHandle) return false;
    bool flushed = ReleaseOutputBuffer(handle);
    Replacement* file = FindReplacement(ToSystem(handle));
    // Kept from here on; a file that cannot be kept goes at the close.
    if (file != nullptr && file->deletePending)
        flushed = flushed && SetDeletePending(ToSystem(handle), false);
    bool ok = ::CloseHandle(ToSystem(handle)) != FALSE && flushed;
    if (file == nullptr) return ok;
    // The one step that changes what the report's name shows: the old report
    // or the new one, whole. ReplaceFile keeps the old one's attributes and
    // security; a name not taken (or taken no more) gets the file moved to it.
    if (ok) {
        ok = (file->existed && ::ReplaceFileA(file->target, file->hidden, nullptr,
                                              REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) ||
             ::MoveFileExA(file->hidden, file->target, MOVEFILE_REPLACE_EXISTING) != FALSE;
    }
    if (!ok) ::DeleteFileA(file->hidden);
    file->handle = nullptr;
    return ok;
}

bool AbandonFile(OutputHandle handle) {
    if (handle == kInvalidHandle) return false;
    Replacement* file = FindReplacement(ToSystem(handle));
    if (file == nullptr) return CloseHandle(handle);
    DropOutputBuffer(handle);
    ::CloseHandle(ToSystem(handle));
    ::DeleteFileA(file->hidden);
    file->handle = nullptr;
    return true;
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
    const bool same =
        ::GetFileInformationByHandle(a, &infoA) && ::GetFileInformationByHandle(b, &infoB) &&
        infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
        infoA.nFileIndexHigh == infoB.nFileIndexHigh && infoA.nFileIndexLow == infoB.nFileIndexLow;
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

std::int32_t lstrlenA(const char* text) {
    return text == nullptr ? 0 : ::lstrlenA(text);
}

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
