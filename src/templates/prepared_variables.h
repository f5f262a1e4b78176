// prepared_variables.h: the variable stage of the prepared templates, with
// the variables of a table indexed once for all its templates (I1), for
// prepared_plan.cpp only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "records/records.h"

namespace tamlo {

inline constexpr std::size_t kPlaceholderSize = kNameSize + 2;
inline constexpr std::uint32_t kHashSlots = 256;  // more than twice the variable slots

struct VariableIndex {
    char placeholders[kVariableSlots][kPlaceholderSize];
    std::int32_t nameLengths[kVariableSlots];  // the name between the two '%'
    std::int16_t slots[kHashSlots];            // variable number + 1; 0: free
    std::int32_t count;
};

// Indexes the first count variables of tables. False when a name holds a
// '%' or two names are alike: then "occurs" is no longer "two neighbouring
// '%' around a name", and the index must not be used.
[[nodiscard]] bool BuildVariableIndex(VariableIndex* index, const TextTables* tables,
                                      std::int32_t count);

// What SubstituteVariables makes of text with the first count variables of
// tables, skipping the replacements whose placeholder does not occur (I1).
// index null: it could not be built, and the passes themselves run.
void SubstituteIndexedVariables(char* text, std::uint32_t size, const TextTables* tables,
                                std::int32_t count, const VariableIndex* index);

}  // namespace tamlo
