// profile_answers_posix.cpp: an answer of the POSIX INI reader stored in its
// caller's buffer, always ending inside it.
#include "platform/profile_answers_posix.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tamlo::ini {

// memmove: a caller may pass its buffer as the default.
std::uint32_t StoreText(const char* text, std::size_t length, char* buffer,
                        std::uint32_t capacity) {
    const std::size_t count = length < capacity ? length : capacity - 1;
    if (count > 0) std::memmove(buffer, text, count);
    buffer[count] = '\0';
    return static_cast<std::uint32_t>(count);
}

// The quotes are the way to keep a value's outer blanks.
std::uint32_t StoreValue(const char* text, std::size_t length, char* buffer,
                         std::uint32_t capacity) {
    if (length >= 2 && (text[0] == '"' || text[0] == '\'') && text[length - 1] == text[0]) {
        ++text;
        length -= 2;
    }
    return StoreText(text, length, buffer, capacity);
}

// A byte stays free for the final terminator. Nothing after a cut name is taken.
bool AddName(NameList* list, const char* name, std::size_t length) {
    if (list->cut) return false;
    if (list->used + std::uint64_t{length} + 2 <= list->capacity) {
        if (length > 0) std::memcpy(list->buffer + list->used, name, length);
        list->used += static_cast<std::uint32_t>(length);
        list->buffer[list->used] = '\0';
        ++list->used;
        return true;
    }
    list->cut = true;
    if (list->capacity >= 2 && list->used < list->capacity - 2)
        std::memcpy(list->buffer + list->used, name, list->capacity - 2 - list->used);
    return false;
}

std::uint32_t FinishList(NameList* list) {
    if (!list->cut) {
        list->buffer[list->used] = '\0';  // used is at most capacity - 1
        return list->used;
    }
    if (list->capacity < 2) {
        list->buffer[0] = '\0';  // one byte holds only the empty list
        return 0;
    }
    list->buffer[list->capacity - 2] = '\0';
    list->buffer[list->capacity - 1] = '\0';
    return list->capacity - 2;
}

}  // namespace tamlo::ini
