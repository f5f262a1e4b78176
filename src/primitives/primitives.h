// primitives.h: bounded text primitives and the strict integer parser, and the
// sizes of the program's fixed text buffers. Texts are 8-bit and NUL-terminated;
// a capacity counts the terminator. A null text or buffer makes every operation
// do nothing (searches return nullptr, ParseInteger false).
#pragma once
#include <cstddef>
#include <cstdint>

namespace tamlo {

inline constexpr std::size_t kNameSize = 40;       // names: at most 39 characters
inline constexpr std::size_t kIdentitySize = 256;  // the program's identity texts
inline constexpr std::size_t kTextSize = 260;      // paths, values, templates, lines, messages
// The most characters a filled line or any replaced text holds.
inline constexpr std::int32_t kLineLimit = static_cast<std::int32_t>(kTextSize) - 1;

// A blank is a space or a tab and nothing else.
[[nodiscard]] bool IsBlank(char c);
[[nodiscard]] bool IsDigit(char c);  // '0'..'9'

// Copies front to back, at most capacity - 1 characters, always terminated
// (capacity 0: nothing written). Returns the characters copied. The source may
// lie later in the destination's own buffer.
std::uint32_t CopyBounded(char* destination, const char* source, std::uint32_t capacity);
// Appends what fits; the result holds at most capacity - 1 characters.
void AppendBounded(char* destination, const char* source, std::uint32_t capacity);

// First / last occurrence of c; searching for '\0' finds the terminator.
[[nodiscard]] char* FindChar(char* text, char c);
[[nodiscard]] const char* FindChar(const char* text, char c);
[[nodiscard]] char* FindLastChar(char* text, char c);
[[nodiscard]] const char* FindLastChar(const char* text, char c);
// First occurrence of pattern; an empty pattern matches at the start.
[[nodiscard]] char* FindText(char* text, const char* pattern);
[[nodiscard]] const char* FindText(const char* text, const char* pattern);

// Optional blanks, an optional sign, digits, optional blanks; nothing else.
// The value is stored only on success, within minimum..maximum inclusive.
[[nodiscard]] bool ParseInteger(const char* text, std::int32_t* value, std::int32_t minimum,
                                std::int32_t maximum);

// Removes leading and trailing blanks in place; returns text.
char* TrimBlanks(char* text);

}  // namespace tamlo
