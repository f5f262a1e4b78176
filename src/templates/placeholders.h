// placeholders.h: the placeholder language of the templates and its literal
// substitution, the reference that every faster fill must match byte for byte.
#pragma once
#include <cstdint>

#include "records/context.h"
#include "records/records.h"

namespace tamlo {

// The values a built-in placeholder stands for; the prepared templates keep
// one slot per occurrence of them.
enum SlotKind : std::uint8_t { kCt, kCy, kYs, kYl, kYn, kDn, kMs, kMm, kMl, kDs, kDl, kW };
inline constexpr std::int32_t kSlotKinds = 12;
static_assert(kW + 1 == kSlotKinds);

// One replacement of the built-in stage: a value (slot >= 0), the title
// (slot -1, text nullptr) or a fixed text. The years since ("%yn%") are a
// value only for a line with a first year; elsewhere the step is passed over
// and the placeholder stays as written.
struct BuiltinStep {
    const char* pattern;
    std::int32_t slot;
    const char* text;
};
inline constexpr std::int32_t kNoSlot = -1;

// The built-in stage in its order, which is the whole language: names come in
// before the later date parts and the title before the escapes, so those
// inside them are filled too; the doubled backslash goes first of the
// escapes, so it cannot protect an n, t or f. "%dn%" (the days from today)
// stands before the names, so a name that held it as text keeps it.
inline constexpr BuiltinStep kBuiltinSteps[] = {
    {"%ct%", kCt, nullptr},    {"%cy%", kCy, nullptr},  {"%ys%", kYs, nullptr},
    {"%yl%", kYl, nullptr},    {"%yn%", kYn, nullptr},  {"%dn%", kDn, nullptr},
    {"%ms%", kMs, nullptr},    {"%mm%", kMm, nullptr},  {"%ml%", kMl, nullptr},
    {"%ds%", kDs, nullptr},    {"%dl%", kDl, nullptr},  {"%w%", kW, nullptr},
    {"%t%", kNoSlot, nullptr}, {"\\\\", kNoSlot, "\\"}, {"\\n", kNoSlot, "\r\n"},
    {"\\t", kNoSlot, "\t"},    {"\\f", kNoSlot, "\t"},
};

// Fills variables, counters, date parts, names, the title, the escapes and
// last the title's forms for file formats (title_forms.h) in place. The text never grows beyond 259
// characters nor beyond size - 1.
// "%yn%" is the years since firstYear; with firstYear 0 it stays as written.
void SubstitutePlaceholders(char* text, std::uint32_t size, const RunContext* run,
                            const TextTables* tables, const char* title, std::int32_t firstYear);
// The two stages of SubstitutePlaceholders: the user variables in their
// passes, then the built-in steps.
void SubstituteVariables(char* text, std::uint32_t size, const TextTables* tables);
void SubstituteBuiltins(char* text, std::uint32_t size, const RunContext* run,
                        const TextTables* tables, const char* title, std::int32_t firstYear);
// The value of "%yn%": the year less the first year, exact for every year of
// a data file and modular, never undefined, for any other number.
[[nodiscard]] inline std::int32_t YearsSince(std::uint16_t year, std::int32_t firstYear) {
    return static_cast<std::int32_t>(std::uint32_t{year} - static_cast<std::uint32_t>(firstYear));
}
// Replaces every occurrence of pattern, left to right, without overlap. When an
// occurrence's replacement would not fit into 259 characters no occurrence is
// replaced; otherwise the text behind the last occurrence is cut to fit.
void ReplaceAll(char* text, const char* pattern, const char* replacement, std::uint32_t size);

}  // namespace tamlo
