// profile_reader.h: the reading of the data file, with the semantics of
// GetPrivateProfileStringA. Windows reads through the system; POSIX through
// profile_reader_posix.cpp.
#pragma once
#include <cstdint>

namespace tamlo {

// With a key: the key's value, or defaultText when the file, section or key does
// not exist. Without one (nullptr): the section's key names in file order, each
// NUL-ended, then one more NUL. The result always ends inside the buffer.
// Returns the number of characters stored (not counting the final NUL). A key
// list that does not fit keeps the names that fit whole and cuts the next so
// that it and two NULs end the buffer; it then returns capacity - 2. With a
// null section: the names of the sections, as a list of the same form.
std::uint32_t ReadProfileString(const char* section, const char* key, const char* defaultText,
                                char* buffer, std::uint32_t capacity, const char* path);
// The reader of POSIX systems reads a file at the first question about its
// path and answers every later question about that path from memory, with no
// system call, so a file written meanwhile is not seen. This drops what it
// read: the next question reads the file anew. RunProgram calls it first, so
// each run reads its data file once; so must code that rewrites a file it has
// asked about. (The system's reader on Windows keeps nothing here to drop.)
void ForgetProfileFile();

}  // namespace tamlo
