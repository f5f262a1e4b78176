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

// Opens an output file for writing. A regular file, or a name not yet taken,
// is replaced whole or not at all: the text goes into a new file beside it
// (a symbolic link is followed first, so the link stays), which CloseHandle
// puts in its place; until then the old file stays as it was, and when the
// process ends otherwise the new file goes (on Linux it has no name until
// then; elsewhere it is a hidden ".<name>.tamlo-XXXXXX"). The new file takes
// over the old one's permission bits, and owner and group where the process
// may set them. Anything else (a device, a FIFO) is written in place.
// kInvalidHandle when the file could not be written: a folder, a file that
// may not be written, a folder that is missing or where no file may be made.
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

// Flushes and closes a handle that CreateFileA gave, and puts a new file in
// the place of the old one. False when the last writes, the close or the
// replacement failed; the old file then stays as it was.
bool CloseHandle(OutputHandle handle);

// Closes a handle that CreateFileA gave without putting its file in place:
// the old file stays as it was and the new one goes, with the space reserved
// for it. Output written in place is flushed and kept, as CloseHandle does.
bool AbandonFile(OutputHandle handle);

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
