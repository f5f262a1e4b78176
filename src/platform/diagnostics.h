// diagnostics.h: what the program says on standard error, beside the
// console's messages, which keep their channel: the handle, its unbuffered
// write, and why a file cannot be read.
#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace tamlo::platform {

// The handle of standard error; kInvalidHandle when the process has none.
[[nodiscard]] OutputHandle GetStdErrorHandle();
// Writes at once, unbuffered, so a warning shows even if the run ends hard.
void WriteErrorText(OutputHandle handle, const char* bytes, std::uint32_t count);

struct FileProbe {
    bool readable;               // it opened and its first bytes could be read
    bool looksUtf16;             // NUL bytes in its first line and no byte order mark
    char reason[kPathCapacity];  // why it is not readable, in the system's words
};
// Opens the file as the data file is read and looks at its first bytes.
void ProbeFile(const char* path, FileProbe* probe);

// The same judgement for both systems: NUL bytes before the first line end
// of a text that begins with no UTF-16 byte order mark.
[[nodiscard]] bool LooksLikeUtf16(const char* head, std::uint32_t count);

}  // namespace tamlo::platform
