// diagnostics_windows.cpp: standard error and the probe of a file on Windows.
#include <windows.h>

#include <cstdint>

#include "platform/buffered_output.h"
#include "platform/diagnostics.h"

namespace tamlo::platform {
namespace {

constexpr DWORD kHeadSize = 4096;  // the first line of any data file worth a hint

// The system's own words for the error, without the line end it adds.
void SetReason(FileProbe* probe, DWORD error) {
    const DWORD length =
        ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                         0, probe->reason, sizeof probe->reason, nullptr);
    if (length == 0) {
        FormatText(probe->reason, sizeof probe->reason, "system error %ld",
                   static_cast<long>(error));
        return;
    }
    for (DWORD end = length;
         end > 0 && (probe->reason[end - 1] == '\r' || probe->reason[end - 1] == '\n' ||
                     probe->reason[end - 1] == ' ');
         --end)
        probe->reason[end - 1] = '\0';
}

}  // namespace

OutputHandle GetStdErrorHandle() {
    const HANDLE handle = ::GetStdHandle(STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return kInvalidHandle;
    return reinterpret_cast<OutputHandle>(handle);
}

void WriteErrorText(OutputHandle handle, const char* bytes, std::uint32_t count) {
    if (handle == kInvalidHandle || bytes == nullptr) return;
    (void)WriteAllToSystem(handle, bytes, count);
}

void ProbeFile(const char* path, FileProbe* probe) {
    if (probe == nullptr) return;
    *probe = FileProbe{};
    if (path == nullptr) return;
    const DWORD attributes = ::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        SetReason(probe, ::GetLastError());
        return;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        FormatText(probe->reason, sizeof probe->reason, "%s", "It is a folder.");
        return;
    }
    const HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        SetReason(probe, ::GetLastError());
        return;
    }
    char head[kHeadSize];
    DWORD count = 0;
    const bool read = ::ReadFile(file, head, kHeadSize, &count, nullptr) != 0;
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    if (!read) {
        SetReason(probe, error);
        return;
    }
    probe->readable = true;
    probe->looksUtf16 = LooksLikeUtf16(head, count);
}

}  // namespace tamlo::platform
