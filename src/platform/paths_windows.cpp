// paths_windows.cpp: names beside a file, with "\" or "/" between the names
// and a drive or a share before them.
#include <cstddef>
#include <cstring>

#include "platform/paths.h"
#include "platform/platform.h"

namespace tamlo::platform {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// "\x", "/x", "C:..." and "\\server\share" stand on their own.
bool IsAbsolute(const char* name) {
    const bool drive = ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')) &&
                       name[1] == ':';
    return IsSeparator(name[0]) || drive;
}

}  // namespace

bool ResolveBeside(const char* file, const char* name, char* buffer, std::uint32_t capacity) {
    if (buffer == nullptr || capacity == 0) return false;
    buffer[0] = '\0';
    if (file == nullptr || name == nullptr || name[0] == '\0') return false;
    if (IsAbsolute(name)) return GetFullPathNameA(name, buffer, capacity) != 0;
    std::size_t folder = 0;
    for (std::size_t i = 0; file[i] != '\0'; ++i)
        if (IsSeparator(file[i])) folder = i + 1;
    char joined[2 * kPathCapacity];
    if (folder + std::strlen(name) >= sizeof joined) return false;
    std::memcpy(joined, file, folder);
    std::memcpy(joined + folder, name, std::strlen(name) + 1);
    return GetFullPathNameA(joined, buffer, capacity) != 0;
}

}  // namespace tamlo::platform
