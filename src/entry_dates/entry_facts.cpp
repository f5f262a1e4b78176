// entry_facts.cpp: what the stages of each year need to know of the entries
// as a whole, found once after the entries, their years and moves are read.
#include <cstddef>
#include <cstdint>

#include "calendar/calendar.h"
#include "entry_dates/entry_dates.h"

namespace tamlo {
namespace {

// Two year ends take a move of more than a whole year; three would take two.
static_assert(kMaxMove > 365 && kMaxMove < 2 * 365 + 1);
static_assert(kMovedInOffsets[0] == -2 && kMovedInOffsets[1] == -1 && kMovedInOffsets[2] == 1 &&
              kMovedInOffsets[3] == 2);

// The neighbouring years (bit k for kMovedInOffsets[k]) whose date of the
// entry a move can bring into a current year. Only a date of its own year
// moves, so it lies between the earliest and the latest day of a year
// (0 = January 1) its rule allows, here from a common year's months with a
// day to spare on each side, which holds for leap years as well; from there
// the move must pass the year's end, and for two a whole year more, a year
// being 365 days at least. Too wide a reach costs time, never a line.
unsigned ReachableYears(const AnniversaryEntry* entry) {
    constexpr std::uint16_t kCommonYear = 1583;
    std::int64_t earliest = 0;
    std::int64_t latest = 365;
    const std::int32_t before = DaysBeforeMonth(kCommonYear, entry->month);  // 0 for no month
    switch (entry->kind) {
        case 'F':
            earliest = before + entry->day - 2;
            latest = before + entry->day;
            break;
        case 'V':
            earliest = before - 1;
            latest = before + 31;
            break;
        case 'E':  // Easter Sunday falls on March 22 to April 25
            earliest = std::int64_t{80} + entry->offset;
            latest = std::int64_t{115} + entry->offset;
            break;
        default:
            break;
    }
    std::int32_t forward = 0;
    std::int32_t backward = 0;
    for (const std::int16_t days : entry->moves) {
        if (days > forward) forward = days;
        if (-days > backward) backward = -days;
    }
    return (latest + forward >= 2 * 365 ? 1u : 0u) | (latest + forward >= 365 ? 2u : 0u) |
           (earliest - backward < 0 ? 4u : 0u) | (earliest - backward < -365 ? 8u : 0u);
}

}  // namespace

void DeriveEntryFacts(EntryTable* entries) {
    if (entries == nullptr) return;
    EntryFacts& facts = entries->facts;
    facts.limitedCount = 0;
    facts.skipCount = 0;
    facts.movedCount = 0;
    facts.otherCount = 0;
    facts.givenCount = 0;
    const std::int32_t count = UsableEntryCount(entries);
    for (std::int32_t i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const AnniversaryEntry& entry = entries->entries[slot];
        if (entry.firstYear != 0 || entry.lastYear != 0 || entry.gapCount != 0)
            ++facts.limitedCount;
        facts.reach[slot] = 0;
        if (entry.givenCount != 0) ++facts.givenCount;
        if (CanFallTwice(&entry))
            facts.otherEntries[static_cast<std::size_t>(facts.otherCount++)] =
                static_cast<std::int16_t>(i);
        if (!entry.hasMoves) continue;
        if (entry.movesSkip) ++facts.skipCount;
        facts.movedEntries[static_cast<std::size_t>(facts.movedCount++)] =
            static_cast<std::int16_t>(i);
        facts.reach[slot] = static_cast<std::uint8_t>(ReachableYears(&entry));
    }
}

}  // namespace tamlo
