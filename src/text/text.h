// text.h: bounded text primitives, the strict integer parser and the
// placeholder language of the templates. Texts are 8-bit and NUL-terminated in
// fixed buffers; a capacity counts the terminator. A null text or buffer makes
// every operation do nothing (searches return nullptr, ParseInteger false).
#pragma once
#include <cstdint>

namespace tamlo {

struct RunContext;
struct TextTables;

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

// Fills variables, counters, date parts, names, the title and the escapes in
// place. The text never grows beyond 259 characters nor beyond size - 1.
void SubstitutePlaceholders(char* text, std::uint32_t size, const RunContext* run,
                            const TextTables* tables, const char* title);
// Replaces every occurrence of pattern, left to right, without overlap. When an
// occurrence's replacement would not fit into 259 characters no occurrence is
// replaced; otherwise the text behind the last occurrence is cut to fit.
void ReplaceAll(char* text, const char* pattern, const char* replacement, std::uint32_t size);

}  // namespace tamlo
