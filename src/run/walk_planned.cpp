// walk_planned.cpp: the planned walk over the busy days of a year.
#include "run/walk_planned.h"

#include <bit>
#include <cstdint>
#include <iterator>

#include "calendar/calendar.h"
#include "platform/platform.h"
#include "records/messages.h"
#include "run/day_index.h"
#include "run/walk_literal.h"
#include "templates/prepared.h"

namespace tamlo {
namespace {

// Where lines go: straight into the report's buffer through one cursor while
// nothing else is written between them (no traces, nothing lost), else each
// line alone through the report channel.
struct LineWriter {
    platform::OutputCursor cursor;
    bool direct;
};

void BeginLines(LineWriter* writer, const RunContext* run, bool allowDirect) {
    writer->cursor = platform::OutputCursor{};
    writer->direct = allowDirect && BeginReportOutput(run, &writer->cursor);
}

void EndLines(LineWriter* writer) {
    if (writer->direct) platform::EndOutput(&writer->cursor);
    writer->direct = false;
}

// The fill knows its length, so nothing passes over the line twice. After
// lost text the cursor has no room, and the line goes the way that writes
// nothing more.
void WriteLine(LineWriter* writer, const PreparedTemplate* prepared, const RunContext* run,
               const TextTables* tables, const LineValues* values) {
    if (writer->direct && platform::MakeOutputRoom(&writer->cursor, kPreparedFillRoom)) {
        writer->cursor.next += FillPreparedLine(prepared, writer->cursor.next, run, tables, values);
        return;
    }
    EndLines(writer);
    char line[kPreparedFillRoom];
    WriteReportBytes(run, line, FillPreparedLine(prepared, line, run, tables, values));
}

// The lines of one busy day, in table order.
void WriteDay(LineWriter* writer, const WalkPlan* plan, const DayIndex* index, std::int32_t day,
              RunContext* run, const TextTables* tables, const EntryTable* entries,
              LineValues* values) {
    for (std::int32_t occurrence = FirstOnDay(index, day); occurrence >= 0;
         occurrence = NextOnDay(index, occurrence)) {
        const std::int32_t entry = EntryOfOccurrence(occurrence);
        TraceDateFound(run, entries, entry);
        // Both counters rise first, so the line being written sees itself counted.
        ++run->yearLineCount;
        ++run->totalLineCount;
        WriteLine(writer, &plan->entries[entry], run, tables, values);
    }
}

}  // namespace

// From a valid January 1 every step up to December 31 succeeds, so skipping
// the empty days loses no failure.
bool WalkYearWith(const WalkPlan* plan, RunContext* run, const TextTables* tables,
                  const EntryTable* entries) {
    if (plan == nullptr || run == nullptr || tables == nullptr || entries == nullptr) return false;
    if (!StartYear(run)) return false;
    WriteTemplateLineWith(plan, TemplateKind::kH2, run, tables);
    const auto year = static_cast<std::uint16_t>(run->startYear);
    YearFacts facts{};
    if (!FindYearFacts(year, &facts)) return false;  // StartYear has checked the year
    DayIndex index;
    FillDayIndex(&index, &facts, entries);
    LineValues values{};
    SetLineYear(&values, year);
    LineWriter writer;
    BeginLines(&writer, run, !run->verbose);  // traces come between the lines
    for (std::int32_t w = 0; w < static_cast<std::int32_t>(std::size(index.busyDays)); ++w) {
        for (std::uint64_t bits = index.busyDays[w]; bits != 0; bits &= bits - 1) {
            const std::int32_t day = w * 64 + std::countr_zero(bits);
            run->currentDate = *DateOfOccurrence(entries, FirstOnDay(&index, day));
            if (!InWindow(run, &run->currentDate)) continue;  // /n: outside, nothing written
            values.date = run->currentDate;
            values.weekday = WeekdayOfDay(&facts, day);
            WriteDay(&writer, plan, &index, day, run, tables, entries, &values);
        }
    }
    EndLines(&writer);
    run->currentDate = CalendarDate{year, 12, 31};
    WriteTemplateLineWith(plan, TemplateKind::kF2, run, tables);
    return true;
}

void WriteTemplateLineWith(const WalkPlan* plan, TemplateKind kind, RunContext* run,
                           const TextTables* tables) {
    if (plan == nullptr || run == nullptr || tables == nullptr) return;
    if (platform::lstrlenA(TemplateText(kind, tables)) == 0) return;
    // Headers and footers are few: their values are found for each.
    LineValues values{};
    FindLineValues(&run->currentDate, &values);
    LineWriter writer;
    BeginLines(&writer, run, true);
    WriteLine(&writer, &plan->templates[static_cast<int>(kind)], run, tables, &values);
    EndLines(&writer);
}

}  // namespace tamlo
