// paths.h: names of files taken relative to other files, as each system
// spells its paths.
#pragma once
#include <cstdint>

namespace tamlo::platform {

// The absolute form of name: itself when it is absolute already, else name
// taken in the folder that holds file (an absolute path). "." and ".." are
// resolved by the text, as GetFullPathNameA does. False, and the empty text
// in buffer, when the result would not fit into capacity.
[[nodiscard]] bool ResolveBeside(const char* file, const char* name, char* buffer,
                                 std::uint32_t capacity);

}  // namespace tamlo::platform
