// Entry dates with moves: a year's own dates after their moves, and the
// moved dates the neighbouring years bring in, against a count of days
// written here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "entry_dates/entry_dates.h"
#include "records/context.h"
#include "records/records.h"
#include "support/calendar.h"
#include "support/capture.h"
#include "support/records.h"

namespace tamlo {
namespace {

using testing::Clear;
using testing::ConsoleCapture;
using testing::HasDate;
using testing::Quiet;
using testing::Same;
using testing::Text;

// --- The reference: dates as a count of days from 1 March of year 0 ---------

bool Leap(std::int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int64_t DaysBeforeYear(std::int64_t year) {
    const std::int64_t y = year - 1;
    return 365 * year + y / 4 - y / 100 + y / 400;
}

std::int64_t Serial(const CalendarDate& date) {
    constexpr int kBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return DaysBeforeYear(date.year) + kBefore[date.month] +
           (Leap(date.year) && date.month > 2 ? 1 : 0) + date.day - 1;
}

// False outside 1583-01-01..65535-12-31.
bool FromSerial(std::int64_t serial, CalendarDate* date) {
    std::int64_t year = serial / 366;  // at or below the year
    while (DaysBeforeYear(year + 1) <= serial) ++year;
    if (year < kFirstYear || year > kLastYear) return false;
    std::int64_t rest = serial - DaysBeforeYear(year);
    constexpr int kLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 1;
    for (;; ++month) {
        const int length = kLength[month] + (month == 2 && Leap(year) ? 1 : 0);
        if (rest < length) break;
        rest -= length;
    }
    *date = CalendarDate{static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(month),
                         static_cast<std::uint8_t>(rest + 1)};
    return true;
}

int Weekday(const CalendarDate& date) {
    // 1 January 1583 was a Saturday.
    const std::int64_t days = Serial(date) - Serial(CalendarDate{1583, 1, 1});
    return static_cast<int>(((days + 6) % 7 + 7) % 7);
}

bool Valid(const CalendarDate& date) {
    CalendarDate back{};
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 &&
           FromSerial(Serial(date), &back) && Same(back, date);
}

// The records are large: static, as in the program.
RunContext run;
TextTables tables;
EntryTable entries;
EntryTable single;  // one entry without its moves

// The table holds one entry, named X, of the kind; the rest is the caller's.
AnniversaryEntry* OnlyEntry(char kind) {
    Clear(&entries);
    entries.count = 1;
    AnniversaryEntry* entry = &entries.entries[0];
    entry->name[0] = 'X';
    entry->kind = kind;
    return entry;
}

// An entry's date of a year before any move, from the calendar's own entry
// dates (tested apart); false when that year cannot compute it.
bool UnmovedDate(const AnniversaryEntry& entry, std::int32_t year, CalendarDate* date) {
    if (year < kFirstYear || year > kLastYear) return false;
    RunContext quiet{};
    Quiet(&quiet);
    quiet.startYear = year;
    single.count = 1;
    single.entries[0] = entry;
    single.entries[0].hasMoves = false;
    DeriveEntryFacts(&single);
    if (!ComputeEntryDates(&quiet, &tables, &single)) return false;
    *date = single.dates[0];
    return true;
}

struct BroughtIn {
    CalendarDate date;
    std::int32_t source;
};
struct Expected {
    bool ok;                                 // the year's own moves stay in the calendar
    std::vector<CalendarDate> own;           // by entry
    std::vector<std::vector<BroughtIn>> in;  // by entry, in the order of their source years
};

// What the moves make of the entries' dates in a year: a date of its own year
// on a moved weekday moves; an "only" date that does not move is dropped; a
// moved date of any year up to three away belongs to the year it lands in.
Expected Reference(std::int32_t year) {
    Expected expected{true, {}, {}};
    for (std::int32_t i = 0; i < entries.count; ++i) {
        const AnniversaryEntry& entry = entries.entries[static_cast<std::size_t>(i)];
        expected.in.emplace_back();
        for (std::int32_t source = year - 3; source <= year + 3; ++source) {
            CalendarDate date{};
            const bool computed = UnmovedDate(entry, source, &date);
            if (source == year && !computed) return Expected{false, {}, {}};
            if (!computed) continue;
            bool moved = false;
            if (entry.hasMoves && Valid(date) && date.year == source) {
                const std::int16_t days = entry.moves[Weekday(date)];
                if (days != 0) {
                    moved = true;
                    if (!FromSerial(Serial(date) + days, &date)) {
                        if (source == year) return Expected{false, {}, {}};
                        continue;
                    }
                } else if (entry.movesOnly) {
                    date = CalendarDate{};
                }
            }
            if (source == year)
                expected.own.push_back(date);
            else if (moved && date.year == year)
                expected.in.back().push_back(BroughtIn{date, source});
        }
    }
    return expected;
}

class Random : public testing::Dice {
public:
    using Dice::Dice;

    void Entries() {
        Clear(&entries);
        entries.count = 1 + Below(12);
        for (std::int32_t i = 0; i < entries.count; ++i) {
            AnniversaryEntry& entry = entries.entries[static_cast<std::size_t>(i)];
            entry.name[0] = static_cast<char>('A' + i);
            switch (Below(3)) {
                case 0:
                    // Often near the year's ends, where moves cross them.
                    entry.kind = 'F';
                    if (OneIn(2)) {
                        entry.month = static_cast<std::uint8_t>(1 + 11 * Below(2));
                        entry.day = static_cast<std::uint8_t>(entry.month == 1 ? 1 + Below(3)
                                                                               : 29 + Below(3));
                    } else {
                        entry.month = static_cast<std::uint8_t>(1 + Below(12));
                        entry.day = static_cast<std::uint8_t>(1 + Below(31));
                    }
                    break;
                case 1:
                    entry.kind = 'V';
                    entry.month = static_cast<std::uint8_t>(OneIn(2) ? 12 : 1 + Below(12));
                    entry.ordinal = "1234L"[Below(5)];
                    entry.weekday = static_cast<std::uint8_t>(Below(7));
                    break;
                default:
                    // Now and then far from Easter, in another year.
                    entry.kind = 'E';
                    entry.offset = OneIn(4) ? Below(800) - 400 : Below(330) - 80;
                    break;
            }
            if (OneIn(5)) continue;  // some entries keep their dates
            if (OneIn(10)) {
                // A whole year on from 31 December or back from 1 January:
                // across two year ends after a common year.
                entry.kind = 'F';
                const bool forward = OneIn(2);
                entry.month = forward ? 12 : 1;
                entry.day = forward ? 31 : 1;
                for (std::int16_t& days : entry.moves) days = forward ? kMaxMove : -kMaxMove;
                entry.hasMoves = true;
                continue;
            }
            for (std::int16_t& days : entry.moves) {
                if (!OneIn(3)) continue;
                // Mostly a few days, now and then up to a whole year.
                const std::int32_t size = OneIn(4) ? 1 + Below(kMaxMove) : 1 + Below(3);
                days = static_cast<std::int16_t>(OneIn(2) ? size : -size);
            }
            entry.hasMoves = false;
            for (const std::int16_t days : entry.moves) entry.hasMoves |= days != 0;
            entry.movesOnly = entry.hasMoves && OneIn(3);
        }
    }
};

TEST(MovedDates, LandInTheYearWhoseDateTheyAre) {
    Random random(17);
    constexpr std::int32_t kYears[] = {1583, 1584, 1585, 1586,  1999,  2000,  2021,  2022,
                                       2023, 2100, 9999, 10000, 65532, 65533, 65534, 65535};
    int broughtIn = 0;
    int fromFar = 0;  // two year ends away
    int failed = 0;
    for (int round = 0; round < 6000; ++round) {
        random.Entries();
        const std::int32_t year =
            kYears[random.Below(static_cast<std::int32_t>(std::size(kYears)))];
        SCOPED_TRACE(::testing::Message() << "round " << round << " year " << year);
        Quiet(&run);
        run.startYear = year;
        const Expected expected = Reference(year);
        DeriveEntryFacts(&entries);
        ASSERT_EQ(ComputeEntryDates(&run, &tables, &entries), expected.ok);
        if (!expected.ok) {
            ++failed;
            continue;
        }
        for (std::int32_t i = 0; i < entries.count; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            SCOPED_TRACE(::testing::Message() << "entry " << i);
            ASSERT_TRUE(HasDate(entries.dates[slot], expected.own[slot]));
            if (!entries.entries[slot].hasMoves) continue;
            std::vector<CalendarDate> in;
            for (const CalendarDate& date : entries.movedInDates[slot])
                if (date.year != 0) in.push_back(date);
            ASSERT_EQ(in.size(), expected.in[slot].size());
            for (std::size_t k = 0; k < in.size(); ++k) {
                const BroughtIn& want = expected.in[slot][k];
                ASSERT_TRUE(HasDate(in[k], want.date)) << "from " << want.source;
                fromFar += want.source < year - 1 || want.source > year + 1;
            }
            broughtIn += static_cast<int>(in.size());
        }
    }
    // Both outcomes must have come up often, or the comparison proves little.
    EXPECT_GT(broughtIn, 1000);
    EXPECT_GT(fromFar, 0);
    EXPECT_GT(failed, 50);
}

// The year's own date leaving the calendar fails the year; a neighbour's
// doing so is that year's failure and leaves this one alone.
TEST(MovedDates, FailOnlyInTheYearWhoseDateLeavesTheCalendar) {
    struct Case {
        const char* name;
        std::uint8_t month, day;
        int weekday;
        std::int16_t days;
        std::int32_t year;
        bool ok;
    } const kCases[] = {
        {"1 Jan 1583, a Saturday, a day back", 1, 1, 6, -1, 1583, false},
        {"its neighbour", 1, 1, 6, -1, 1584, true},
        {"1 Jan 1583 a year on", 1, 1, 6, 366, 1583, true},
        {"31 Dec 65535, a Tuesday, a day on", 12, 31, 2, 1, 65535, false},
        {"its neighbour", 12, 31, 2, 1, 65534, true},
        {"its neighbour two years away", 12, 31, 2, 1, 65533, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        AnniversaryEntry& entry = *OnlyEntry('F');
        entry.month = c.month;
        entry.day = c.day;
        entry.moves[c.weekday] = c.days;
        entry.hasMoves = true;
        Quiet(&run);
        run.startYear = c.year;
        ConsoleCapture console(&run);
        DeriveEntryFacts(&entries);
        EXPECT_EQ(ComputeEntryDates(&run, &tables, &entries), c.ok);
        EXPECT_EQ(console.Text(), c.ok ? "" : "\r\nERROR: Date calculation failed\r\n");
    }
}

// Dates at the very ends of what their rules allow, moved over the year's end.
TEST(MovedDates, ComeInFromTheEdgesOfTheirRules) {
    struct Case {
        const char* name;
        char kind;
        std::int32_t offset;                   // E
        std::uint8_t month, ordinal, weekday;  // V
        int movedWeekday;
        std::int16_t days;
        std::int32_t year;
        CalendarDate in;
    } const kCases[] = {
        // Easter on its earliest day, 22 March 1818: 80 days before is
        // Thursday 1 January.
        {"eastern, from the year after", 'E', -80, 0, 0, 0, 4, -1, 1817, {1817, 12, 31}},
        {"last Friday of December 2021, the 31st", 'V', 0, 12, 'L', 5, 5, 1, 2022, {2022, 1, 1}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        AnniversaryEntry& entry = *OnlyEntry(c.kind);
        entry.offset = c.offset;
        entry.month = c.month;
        entry.ordinal = static_cast<char>(c.ordinal);
        entry.weekday = c.weekday;
        entry.moves[c.movedWeekday] = c.days;
        entry.hasMoves = true;
        Quiet(&run);
        run.startYear = c.year;
        DeriveEntryFacts(&entries);
        ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        int found = 0;
        for (const CalendarDate& date : entries.movedInDates[0]) found += Same(date, c.in);
        EXPECT_EQ(found, 1);
    }
}

TEST(MovedDates, TraceEachMoveAsItIsComputed) {
    Clear(&entries);
    entries.count = 3;
    const char* names[] = {"New Year", "Observed", "Plain"};
    for (std::size_t i = 0; i < 3; ++i) {
        std::strcpy(entries.entries[i].name, names[i]);
        entries.entries[i].kind = 'F';
    }
    entries.entries[0].month = 1;
    entries.entries[0].day = 1;
    entries.entries[0].moves[6] = -1;  // Saturday
    entries.entries[0].moves[0] = 1;   // Sunday
    entries.entries[0].hasMoves = true;
    entries.entries[1].month = 7;
    entries.entries[1].day = 4;
    entries.entries[1].moves[6] = -1;
    entries.entries[1].moves[0] = 1;
    entries.entries[1].movesOnly = true;
    entries.entries[1].hasMoves = true;
    entries.entries[2].month = 7;
    entries.entries[2].day = 4;
    Quiet(&run);
    run.verbose = true;
    for (const std::int32_t year : {2021, 2022}) {
        run.startYear = year;
        ConsoleCapture console(&run);
        DeriveEntryFacts(&entries);
        ASSERT_TRUE(ComputeEntryDates(&run, &tables, &entries));
        // 1 January 2022 is a Saturday, kept on the Friday before, in 2021;
        // 4 July 2021 is a Sunday, 4 July 2022 a Monday.
        EXPECT_EQ(
            console.Text(),
            year == 2021
                ? "VERBOSE: Date for New Year: Fri 1 Jan 2021\r\n"
                  "VERBOSE: Moved date for New Year: Fri 31 Dec 2021 (from Sat 1 Jan 2022)\r\n"
                  "VERBOSE: Moved date for Observed: Mon 5 Jul 2021 (from Sun 4 Jul 2021)\r\n"
                  "VERBOSE: Date for Observed: Mon 5 Jul 2021\r\n"
                  "VERBOSE: Date for Plain: Sun 4 Jul 2021\r\n"
                : "VERBOSE: Moved date for New Year: Fri 31 Dec 2021 (from Sat 1 Jan 2022)\r\n"
                  "VERBOSE: Invalid date for New Year: 31 Dec.2021 - skipped\r\n"
                  "VERBOSE: Date for Observed not moved: Mon 4 Jul 2022 - skipped\r\n"
                  "VERBOSE: Date for Plain: Mon 4 Jul 2022\r\n");
        EXPECT_EQ(Text(entries.dates[1]), year == 2021 ? "2021-7-5" : "0-0-0");
    }
}

}  // namespace
}  // namespace tamlo
