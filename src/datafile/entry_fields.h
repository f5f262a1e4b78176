// entry_fields.h: the pieces of an "Anniversaries" value that the kinds
// share, for the files of this folder only.
#pragma once
#include <cstdint>

#include "records/context.h"
#include "records/records.h"

namespace tamlo {

// Cuts the rest of the value at the separator that ends the current field and
// gives what follows it; nullptr, after the message, when it is missing.
[[nodiscard]] char* CutAt(char* field, char separator, int number, const RunContext* run,
                          const char* name);

// "D ;text", the one value without a ':': true, and *text set, when the
// value has this form.
[[nodiscard]] bool IsDatedWithoutColon(char* work, char** text);
// The fields after the kind's ':' of an entry of another calendar ('H', 'I',
// 'C', 'T') or of 'D' ('O' and 'J' read as 'E' and 'F' do); *text is set to the template. False
// after the message.
[[nodiscard]] bool ParseOtherKind(char* rest, AnniversaryEntry* entry, const RunContext* run,
                                  char** text);
// The read-time trace of such an entry.
void TraceOtherKind(const RunContext* run, std::int32_t index, const AnniversaryEntry* entry);

}  // namespace tamlo
