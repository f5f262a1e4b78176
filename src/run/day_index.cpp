// day_index.cpp: the day index of one year. Occurrence i is entry i on its
// own date, kStride + i on its second date, kStride * (k + 2) + i on
// movedInDates[i][k].
#include "run/day_index.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace tamlo {
namespace {

constexpr std::int32_t kStride = 1024;
static_assert(std::has_single_bit(static_cast<unsigned>(kStride)) && kEntrySlots <= kStride);
static_assert(kOccurrenceSlots == kStride * (kOwnDates + kMovedInDates));

// Marks the day busy; false when it already was.
bool MarkBusy(DayIndex* index, std::int32_t day) {
    std::uint64_t& word = index->busyDays[day / 64];
    const std::uint64_t bit = std::uint64_t{1} << (day % 64);
    const bool fresh = (word & bit) == 0;
    word |= bit;
    return fresh;
}

// What CompareDates would never call equal to a day of the facts' year is
// left out. Entries come in table order, so each goes last on its day.
void AddOwnDate(DayIndex* index, const YearFacts* facts, const EntryTable* entries,
                std::int32_t entry) {
    std::int32_t day = 0;  // 0..365
    std::int32_t weekday = 0;
    if (!DayInYear(facts, &entries->dates[static_cast<std::size_t>(entry)], &day, &weekday)) return;
    if (MarkBusy(index, day))
        index->firstOnDay[day] = static_cast<std::int16_t>(entry);
    else
        index->nextOnDay[index->lastOnDay[day]] = static_cast<std::int16_t>(entry);
    index->lastOnDay[day] = static_cast<std::int16_t>(entry);
    index->nextOnDay[entry] = -1;
}

// A second or moved-in date goes between the entries before and after its
// own on the day. An entry already there (two of its dates meet on one day)
// stays alone.
void AddLaterDate(DayIndex* index, const YearFacts* facts, const EntryTable* entries,
                  std::int32_t occurrence) {
    std::int32_t day = 0;
    std::int32_t weekday = 0;
    if (!DayInYear(facts, DateOfOccurrence(entries, occurrence), &day, &weekday)) return;
    const auto slot = static_cast<std::int16_t>(occurrence);
    if (MarkBusy(index, day)) {
        index->firstOnDay[day] = slot;
        index->lastOnDay[day] = slot;
        index->nextOnDay[occurrence] = -1;
        return;
    }
    const std::int32_t entry = EntryOfOccurrence(occurrence);
    std::int32_t before = -1;
    std::int32_t after = index->firstOnDay[day];
    for (; after >= 0 && EntryOfOccurrence(after) < entry; after = index->nextOnDay[after])
        before = after;
    if (after >= 0 && EntryOfOccurrence(after) == entry) return;
    index->nextOnDay[occurrence] = static_cast<std::int16_t>(after);
    if (before < 0)
        index->firstOnDay[day] = slot;
    else
        index->nextOnDay[before] = slot;
    if (after < 0) index->lastOnDay[day] = slot;
}

}  // namespace

std::int32_t EntryOfOccurrence(std::int32_t occurrence) {
    return occurrence & (kStride - 1);
}

const CalendarDate* DateOfOccurrence(const EntryTable* entries, std::int32_t occurrence) {
    const auto slot = static_cast<std::size_t>(EntryOfOccurrence(occurrence));
    const std::int32_t source = occurrence / kStride;  // 0, 1: the entry's own year
    if (source == 0) return &entries->dates[slot];
    if (source == 1) return &entries->secondDates[slot];
    return &entries->movedInDates[slot][static_cast<std::size_t>(source - 2)];
}

void FillDayIndex(DayIndex* index, const YearFacts* facts, const EntryTable* entries) {
    for (std::uint64_t& word : index->busyDays) word = 0;
    const std::int32_t count = UsableEntryCount(entries);
    for (std::int32_t i = 0; i < count; ++i) AddOwnDate(index, facts, entries, i);
    const std::int32_t others = entries->facts.otherCount;
    for (std::int32_t m = 0; m < others; ++m) {
        const std::int32_t i = entries->facts.otherEntries[static_cast<std::size_t>(m)];
        // Most have no second date in a year: a look at its year passes them by.
        if (entries->secondDates[static_cast<std::size_t>(i)].year == facts->year)
            AddLaterDate(index, facts, entries, kStride + i);
    }
    const std::int32_t moved = entries->facts.movedCount;
    for (std::int32_t m = 0; m < moved; ++m) {
        const std::int32_t i = entries->facts.movedEntries[static_cast<std::size_t>(m)];
        // Only an entry of another calendar has moved-in dates past the first
        // kMovedInYears; the others' stay empty.
        const bool other = IsOtherKind(entries->entries[static_cast<std::size_t>(i)].kind);
        const std::int32_t slots = other ? kMovedInDates : kMovedInYears;
        for (std::int32_t k = 0; k < slots; ++k)
            AddLaterDate(index, facts, entries, kStride * (k + 2) + i);
    }
}

}  // namespace tamlo
