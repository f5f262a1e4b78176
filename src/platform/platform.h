// platform.h: the operating-system services the program takes, under their
// Windows names. Windows provides them itself; on POSIX platform_posix.cpp
// gives the same results. Only the implementation files include system headers.
#pragma once
#include <cstdint>

namespace tamlo::platform {

// An opaque handle naming standard output or an opened output file.
using OutputHandle = std::intptr_t;
inline constexpr OutputHandle kInvalidHandle = -1;  // all bits set: "no handle"

inline constexpr std::uint32_t kPathCapacity = 260;

// --- Console and file output -------------------------------------------------

// The handle of standard output; kInvalidHandle when the process has none.
[[nodiscard]] OutputHandle GetStdHandle();

// Creates the file anew for writing (an existing file is emptied); others may
// read it while it is open. kInvalidHandle when it cannot be created.
[[nodiscard]] OutputHandle CreateFileA(const char* path);

// Writes the bytes in order. Writes are buffered per handle, so a run makes
// few system calls; text written to one handle keeps its order. False when the
// bytes could not be written (now or by an earlier buffered write).
bool WriteFile(OutputHandle handle, const char* bytes, std::uint32_t count);

// The same buffered write without a copy: a cursor writes straight into the
// handle's buffer, from next up to end, and EndOutput hands what it wrote
// over. Nothing else may write to the handle while a cursor is open.
struct OutputCursor {
    char* next;
    char* end;
    OutputHandle handle;
};
// Opens a cursor behind what the handle has buffered. False when the handle
// has no buffer or a write of it failed; WriteFile then tells which.
[[nodiscard]] bool BeginOutput(OutputHandle handle, OutputCursor* cursor);
// Hands what the cursor wrote to the system to make room for size bytes;
// false when that write failed.
[[nodiscard]] bool RefillOutput(OutputCursor* cursor, std::uint32_t size);
// Room for size bytes at next (at most the buffer's size).
[[nodiscard]] inline bool MakeOutputRoom(OutputCursor* cursor, std::uint32_t size) {
    return static_cast<std::uintptr_t>(cursor->end - cursor->next) >= size ||
           RefillOutput(cursor, size);
}
// What the cursor wrote joins the buffered output; the cursor is closed.
void EndOutput(OutputCursor* cursor);

// True once a write of the handle's buffer failed: the buffer then writes
// nothing more, so a gap in the output is never hidden by later text.
[[nodiscard]] bool OutputFailed(OutputHandle handle);

// Hands everything buffered for the handle to the system. False when a write
// failed. Standard output is flushed by RunProgram before the process ends.
bool FlushOutput(OutputHandle handle);

// Flushes and closes a handle that CreateFileA gave. False when the last
// writes or the close failed.
bool CloseHandle(OutputHandle handle);

// --- Paths and file search ---------------------------------------------------

// The running executable's full path; its length, or 0 on failure.
std::uint32_t GetModuleFileNameA(char* buffer, std::uint32_t capacity);

// The absolute form of the name against the current directory. Its length;
// 0 on failure, and then the buffer holds the empty text.
std::uint32_t GetFullPathNameA(const char* name, char* buffer, std::uint32_t capacity);

// Looks for fileName plus extension. With a directory only that directory is
// searched; without one (nullptr) the standard search order. The absolute
// path of the first file found and its length, or 0 when none is found.
std::uint32_t SearchPathA(const char* directory, const char* fileName, const char* extension,
                          char* buffer, std::uint32_t capacity);

// True when both paths name one existing file, through whatever spelling or
// link. The output file must never be the data file it is about to list.
[[nodiscard]] bool IsSameFile(const char* first, const char* second);

// --- The executable's version resource ---------------------------------------

// Size in bytes of the executable's version information; 0 when it has none.
[[nodiscard]] std::uint32_t GetFileVersionInfoSizeA(const char* path);
// Copies the version information into block (of the size above).
[[nodiscard]] bool GetFileVersionInfoA(const char* path, std::uint32_t size, void* block);
// Looks up a value such as "\StringFileInfo\040904E2\ProductName" in the block.
// Sets value and its length in characters; a length of 0 means absent.
[[nodiscard]] bool VerQueryValueA(const void* block, const char* subBlock, const char** value,
                                  std::uint32_t* length);
// The block that holds the version information while it is queried.
[[nodiscard]] void* GlobalAlloc(std::uint32_t size);
void GlobalFree(void* block);

// --- Local date ----------------------------------------------------------------

struct LocalTime {
    std::uint16_t year;
    std::uint16_t month;
    std::uint16_t day;
};
[[nodiscard]] LocalTime GetLocalTime();

// --- Text services -------------------------------------------------------------

[[nodiscard]] std::int32_t lstrlenA(const char* text);  // 0 for null
// 0 exactly when equal byte for byte.
[[nodiscard]] int lstrcmpA(const char* first, const char* second);
// 0 exactly when equal without regard to (ASCII) letter case.
[[nodiscard]] int lstrcmpiA(const char* first, const char* second);
void CharUpperA(char* text);  // ASCII letters, in place

// Bounded printf-style formatting ("%s", "%c", "%d", "%ld", "%02ld", "%%").
// The result is always terminated inside the buffer and cut to capacity - 1.
// Returns the number of characters stored.
[[gnu::format(printf, 3, 4)]] std::int32_t FormatText(char* buffer, std::uint32_t capacity,
                                                      const char* format, ...);

}  // namespace tamlo::platform
