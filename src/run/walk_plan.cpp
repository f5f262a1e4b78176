// walk_plan.cpp: the plan of a run's walk.
#include "run/walk_plan.h"

#include <cstddef>
#include <cstdint>

namespace tamlo {
namespace {

// Every line of a fixed entry has its month and day, of a variable one its
// month and weekday; a moved or given line has others.
void FixEntryDateParts(WalkPlan* plan, const TextTables* tables, const EntryTable* entries) {
    const std::int32_t count = UsableEntryCount(entries);
    for (std::int32_t i = 0; i < count; ++i) {
        const AnniversaryEntry& entry = entries->entries[static_cast<std::size_t>(i)];
        if (entry.hasMoves || entry.givenCount != 0) continue;
        if (entry.kind == 'F')
            FixDateParts(&plan->entries[i], tables, entry.month, entry.day, 7);
        else if (entry.kind == 'V')
            FixDateParts(&plan->entries[i], tables, entry.month, 0, entry.weekday);
    }
}

}  // namespace

void PrepareWalk(WalkPlan* plan, const TextTables* tables, const EntryTable* entries) {
    if (plan == nullptr || tables == nullptr || entries == nullptr) return;
    const std::int32_t count = UsableEntryCount(entries);
    const char* texts[kEntrySlots];
    const char* titles[kEntrySlots];
    std::int32_t firstYears[kEntrySlots];
    for (std::int32_t i = 0; i < count; ++i) {
        const AnniversaryEntry& entry = entries->entries[static_cast<std::size_t>(i)];
        texts[i] = entry.text;
        titles[i] = entry.name;
        firstYears[i] = entry.firstYear;
    }
    PrepareTemplates(plan->entries, texts, titles, count, tables, firstYears);
    FixEntryDateParts(plan, tables, entries);
    const char* templateTexts[] = {tables->H1, tables->H2, tables->F1, tables->F2};
    const char* templateTitles[] = {"", "", "", ""};
    const std::int32_t noFirstYears[] = {0, 0, 0, 0};
    static_assert(static_cast<int>(TemplateKind::kH1) == 0 &&
                  static_cast<int>(TemplateKind::kF2) == 3);
    PrepareTemplates(plan->templates, templateTexts, templateTitles, 4, tables, noFirstYears);
}

}  // namespace tamlo
