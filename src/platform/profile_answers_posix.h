// profile_answers_posix.h: how the POSIX INI reader writes an answer into its
// caller's buffer, cut where the system's reader cuts it: a text, a value
// without its quotes, a list of names. Internal to src/platform/.
#pragma once
#include <cstddef>
#include <cstdint>

namespace tamlo::ini {

// Stores length bytes of text, cut to capacity - 1 (capacity is at least 1),
// and a NUL; the text may lie inside the buffer. Returns the count stored.
std::uint32_t StoreText(const char* text, std::size_t length, char* buffer, std::uint32_t capacity);
// As StoreText, less one pair of like quotes ('"' or '\'') around the value.
std::uint32_t StoreValue(const char* text, std::size_t length, char* buffer,
                         std::uint32_t capacity);

// A list of NUL-ended names being stored; start it as {buffer, capacity, 0, false}.
struct NameList {
    char* buffer;
    std::uint32_t capacity;  // at least 1
    std::uint32_t used;      // whole names with their terminators
    bool cut;
};
// Adds a name with its terminator; false once the list is cut, and for every
// name after that: the first name that does not fit is cut so that it and two
// terminators end exactly at the buffer's end.
[[nodiscard]] bool AddName(NameList* list, const char* name, std::size_t length);
// Ends the list with its final terminator; the count as the reader returns it
// (capacity - 2 for a cut list).
std::uint32_t FinishList(NameList* list);

}  // namespace tamlo::ini
