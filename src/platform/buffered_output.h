// buffered_output.h: the write buffers behind platform::WriteFile, shared by
// both systems' layers. Each system's file supplies WriteAllToSystem.
#pragma once
#include <cstdint>

#include "platform/platform.h"

namespace tamlo::platform {

// Hands every byte to the system; false when it refuses some. Provided by
// report_file_posix.cpp and platform_windows.cpp.
[[nodiscard]] bool WriteAllToSystem(OutputHandle handle, const char* bytes, std::uint32_t count);

// A buffer for a handle just opened; false when every buffer is taken.
[[nodiscard]] bool TakeOutputBuffer(OutputHandle handle);
// Adds bytes to the handle's buffer (taking one for it if need be), handing
// the buffer to the system when full. False once a write of it failed.
[[nodiscard]] bool BufferedWrite(OutputHandle handle, const char* bytes, std::uint32_t count);
// Hands the handle's buffered bytes to the system; true for a handle without a buffer.
[[nodiscard]] bool FlushOutputBuffer(OutputHandle handle);
// Flushes the handle's buffer and gives it back, before the handle closes.
[[nodiscard]] bool ReleaseOutputBuffer(OutputHandle handle);
// Gives the handle's buffer back with its bytes unwritten, for a file that is dropped.
void DropOutputBuffer(OutputHandle handle);

}  // namespace tamlo::platform
