// title_forms.h: the title written for a file format. "%ti%" gives it as
// iCalendar text, "%tc%" as one CSV field, "%tj%" as the inside of a JSON
// string. They are filled after the escapes, so the backslashes of their
// forms stay, and all three in one scan, so a title that holds one of them is
// written as it stands.
#pragma once
#include <cstdint>

#include "primitives/primitives.h"

namespace tamlo {

enum TitleForm : std::uint8_t { kTitleICalendar, kTitleCsv, kTitleJson };
inline constexpr std::int32_t kTitleForms = 3;
inline constexpr const char* kTitleFormPatterns[kTitleForms] = {"%ti%", "%tc%", "%tj%"};

// The title in one form into out (kTextSize bytes): its length, or -1 when
// the form would be longer than a line can hold (then out holds a prefix).
[[nodiscard]] std::int32_t WriteTitleForm(TitleForm form, const char* title, char* out);

// The form whose placeholder begins at text, or -1. text must be readable up
// to its terminator.
[[nodiscard]] std::int32_t TitleFormAt(const char* text);

// Fills the three placeholders left to right, without overlap. When one
// occurrence would not fit into 259 characters none is filled; otherwise the
// text behind the last occurrence is cut to fit, as ReplaceAll does.
void ReplaceTitleForms(char* text, std::uint32_t size, const char* title);

// The same over the symbols of a prepared template (characters below 256,
// slots above): writes the result into out (kLineLimit symbols) and returns
// its length, or -1 when it would pass kLineLimit.
[[nodiscard]] std::int32_t PlanTitleForms(const std::uint16_t* symbols, std::int32_t count,
                                          const char* title, std::uint16_t* out);

}  // namespace tamlo
