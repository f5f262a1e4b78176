// profile_reader_windows.cpp: the INI reader on Windows is the system's own.
#include "platform/profile_reader.h"

#include <windows.h>

namespace tamlo {
namespace {

// Without a file name the system would read WIN.INI, which is no input of
// this program: answer as for a file that does not exist. Like the system,
// only trailing spaces of the default go.
std::uint32_t AnswerWithoutFile(const char* section, const char* key, const char* defaultText,
                                char* buffer, std::uint32_t capacity) {
    if (section == nullptr || key == nullptr) {
        buffer[0] = '\0';
        if (capacity > 1) buffer[1] = '\0';
        return 0;
    }
    std::uint32_t length = 0;
    if (defaultText != nullptr)
        while (length + 1 < capacity && defaultText[length] != '\0') {
            buffer[length] = defaultText[length];
            ++length;
        }
    while (length > 0 && buffer[length - 1] == ' ') --length;
    buffer[length] = '\0';
    return length;
}

}  // namespace

void ForgetProfileFile() {}

std::uint32_t ReadProfileString(const char* section, const char* key, const char* defaultText,
                                char* buffer, std::uint32_t capacity, const char* path) {
    if (buffer == nullptr || capacity == 0) return 0;
    if (path == nullptr || path[0] == '\0')
        return AnswerWithoutFile(section, key, defaultText, buffer, capacity);
    const DWORD stored =
        ::GetPrivateProfileStringA(section, key, defaultText, buffer, capacity, path);
    // A cut list must still end with its empty name inside the buffer; Wine
    // leaves the buffer's last byte unwritten.
    if ((section == nullptr || key == nullptr) && capacity >= 2 && stored + 2 >= capacity)
        buffer[capacity - 1] = '\0';
    return stored;
}

}  // namespace tamlo
