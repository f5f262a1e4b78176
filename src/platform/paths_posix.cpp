// paths_posix.cpp: names beside a file, with "/" between the names.
#include <cstddef>
#include <cstring>

#include "platform/paths.h"
#include "platform/platform.h"

namespace tamlo::platform {

bool ResolveBeside(const char* file, const char* name, char* buffer, std::uint32_t capacity) {
    if (buffer == nullptr || capacity == 0) return false;
    buffer[0] = '\0';
    if (file == nullptr || name == nullptr || name[0] == '\0') return false;
    if (name[0] == '/') return GetFullPathNameA(name, buffer, capacity) != 0;
    const char* slash = std::strrchr(file, '/');
    const std::size_t folder = slash != nullptr ? static_cast<std::size_t>(slash - file) + 1 : 0;
    char joined[2 * kPathCapacity];
    if (folder + std::strlen(name) >= sizeof joined) return false;
    std::memcpy(joined, file, folder);
    std::memcpy(joined + folder, name, std::strlen(name) + 1);
    return GetFullPathNameA(joined, buffer, capacity) != 0;
}

}  // namespace tamlo::platform
