// primitives.cpp: character classes, bounded copies, searches, the strict
// integer parser and the trim. Nothing here allocates or keeps state.
#include "primitives/primitives.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tamlo {

namespace {

constexpr std::int64_t kMagnitudeLimit = 2147483647;

std::uint32_t TextLength(const char* text) {
    std::uint32_t length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

}  // namespace

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::uint32_t CopyBounded(char* destination, const char* source, std::uint32_t capacity) {
    if (destination == nullptr || source == nullptr || capacity == 0) return 0;
    // Front to back: TrimBlanks shifts a text onto the start of its own
    // buffer through here. A source at or after the destination is read
    // before it is overwritten, so one block move gives the same.
    const auto from = reinterpret_cast<std::uintptr_t>(source);
    const auto to = reinterpret_cast<std::uintptr_t>(destination);
    if (from >= to || to - from >= capacity) {
        const std::size_t length = strnlen(source, capacity - 1);
        std::memmove(destination, source, length);
        destination[length] = '\0';
        return static_cast<std::uint32_t>(length);
    }
    // A source shortly before the destination meets its own copy: one
    // character at a time, as the rule reads.
    std::uint32_t copied = 0;
    while (copied < capacity - 1 && source[copied] != '\0') {
        destination[copied] = source[copied];
        ++copied;
    }
    destination[copied] = '\0';
    return copied;
}

void AppendBounded(char* destination, const char* source, std::uint32_t capacity) {
    if (destination == nullptr || source == nullptr || capacity == 0) return;
    // Look no further than the capacity: a longer text is left alone anyway.
    std::uint32_t length = 0;
    while (length < capacity && destination[length] != '\0') ++length;
    if (length >= capacity) return;
    CopyBounded(destination + length, source, capacity - length);
}

const char* FindChar(const char* text, char c) {
    if (text == nullptr) return nullptr;
    while (*text != c && *text != '\0') ++text;
    return *text == c ? text : nullptr;
}

char* FindChar(char* text, char c) {
    return const_cast<char*>(FindChar(static_cast<const char*>(text), c));
}

const char* FindLastChar(const char* text, char c) {
    if (text == nullptr) return nullptr;
    const char* position = text + TextLength(text);
    for (;;) {
        if (*position == c) return position;
        if (position == text) return nullptr;
        --position;
    }
}

char* FindLastChar(char* text, char c) {
    return const_cast<char*>(FindLastChar(static_cast<const char*>(text), c));
}

const char* FindText(const char* text, const char* pattern) {
    if (text == nullptr || pattern == nullptr) return nullptr;
    if (*pattern == '\0') return text;
    for (const char* start = text; *start != '\0'; ++start) {
        std::uint32_t i = 0;
        while (pattern[i] != '\0' && start[i] != '\0' && start[i] == pattern[i]) ++i;
        if (pattern[i] == '\0') return start;
    }
    return nullptr;
}

char* FindText(char* text, const char* pattern) {
    return const_cast<char*>(FindText(static_cast<const char*>(text), pattern));
}

bool ParseInteger(const char* text, std::int32_t* value, std::int32_t minimum,
                  std::int32_t maximum) {
    if (text == nullptr || value == nullptr || maximum < minimum) return false;
    while (IsBlank(*text)) ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    if (!IsDigit(*text)) return false;
    // The limit applies before the sign, so -2147483648 never gets through.
    std::int64_t magnitude = 0;  // at most 10 * 2147483647 + 9 before the check
    while (IsDigit(*text)) {
        magnitude = magnitude * 10 + (*text - '0');
        if (magnitude > kMagnitudeLimit) return false;
        ++text;
    }
    while (IsBlank(*text)) ++text;
    if (*text != '\0') return false;
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result < minimum || result > maximum) return false;
    *value = static_cast<std::int32_t>(result);
    return true;
}

char* TrimBlanks(char* text) {
    if (text == nullptr || *text == '\0') return text;
    // The first character is left to the leading pass, so an all-blank text
    // keeps one blank here and loses it there.
    for (std::uint32_t i = TextLength(text) - 1; i > 0 && IsBlank(text[i]); --i) text[i] = '\0';
    if (IsBlank(*text)) {
        const char* rest = text;
        while (IsBlank(*rest)) ++rest;
        CopyBounded(text, rest, TextLength(rest) + 1);
    }
    return text;
}

}  // namespace tamlo
