// placeholders_fuzz.cpp: random templates, titles, names, variables, dates and
// counters through SubstitutePlaceholders, checked against a plain model of
// the placeholder language written here with std::string.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/calendar.h"
#include "fuzz_support.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"
#include "templates/placeholders.h"
#include "templates/prepared.h"

namespace {

// A 260-byte line less its terminator.
constexpr std::size_t kLineLimit = 259;  // a replaced line never holds more

// Reset for each input, unlike tables, where variable slots at or beyond variableCount may keep
// older text.
tamlo::RunContext run;
tamlo::TextTables tables;

// One pattern, replaced the literal way: all occurrences, left to right, or
// none when one would not fit.
void ModelReplaceAll(std::string* text, const std::string& pattern, const std::string& replacement,
                     std::size_t size) {
    // An empty pattern would be found at the same position again and again. ModelSubstitute also
    // relies on this return to switch %yn% off.
    if (pattern.empty()) return;
    std::string result;
    std::size_t from = 0;
    // The search goes on behind the match in the old text, so inserted text is not searched again
    // in this pass. A value that contains its own pattern is put in once per occurrence.
    for (std::size_t found = text->find(pattern); found != std::string::npos;
         found = text->find(pattern, from)) {
        const std::size_t piece = found - from;
        // Leaves the text as it was, dropping the replacements already made. With 250 characters
        // ahead of the match and 10 to insert, 260 is over the limit and no occurrence is
        // replaced.
        if (result.size() + piece + replacement.size() > kLineLimit) return;
        result.append(*text, from, piece).append(replacement);
        from = found + pattern.size();
    }
    // The rest after the last match is treated differently: if it is too long it is cut, and the
    // replacements stay. A smaller buffer cuts further, so size 100 leaves 99 characters. size is
    // at least 1, so size - 1 cannot wrap.
    result.append(*text, from, std::string::npos);
    if (result.size() > kLineLimit) result.resize(kLineLimit);
    if (result.size() > size - 1) result.resize(size - 1);
    *text = result;
}

// The format must take a long. "%02ld" turns 5 into "05", and 32 bytes hold any 64-bit value with
// its sign.
std::string Number(const char* format, long value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, format, value);
    return digits;
}

// The title as iCalendar text, as a CSV field and as JSON string content.
std::string ModelForm(char form, const std::string& title) {
    // form is the middle letter of the placeholder: i, c or j. Only the CSV form is wrapped in
    // quotes, here and at the return.
    std::string out = form == 'c' ? "\"" : "";
    for (std::size_t i = 0; i < title.size(); ++i) {
        const char c = title[i];
        // Unsigned, so that bytes from 0x80 up are not taken for control characters where char is
        // signed.
        const auto byte = static_cast<unsigned char>(c);
        // A line break becomes a backslash and an n. For CR LF the CR is skipped and the LF writes
        // the pair, so the two bytes give one break, not two.
        if (form == 'i') {
            if (c == '\\' || c == ';' || c == ',')
                out += std::string("\\") + c;
            else if (c == '\r' && i + 1 < title.size() && title[i + 1] == '\n')
                continue;
            else if (c == '\r' || c == '\n')
                out += "\\n";
            else
                out += c;
        } else if (form == 'c') {
            // A quote is doubled, so a"b comes out as "a""b".
            out += c == '"' ? "\"\"" : std::string(1, c);
        } else if (c == '"' || c == '\\') {
            out += std::string("\\") + c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            const std::string named = c == '\b'   ? "\\b"
                                      : c == '\f' ? "\\f"
                                      : c == '\n' ? "\\n"
                                      : c == '\r' ? "\\r"
                                      : c == '\t' ? "\\t"
                                                  : escape;
            out += named;
        } else {
            out += c;
        }
    }
    return form == 'c' ? out + "\"" : out;
}

// The three forms in one scan, all or none, as one pattern would be.
void ModelTitleForms(std::string* text, const std::string& title, std::size_t size) {
    // Works on a copy, so returning early when a form does not fit leaves all three kinds
    // unreplaced. Inserted titles are not scanned, and a title containing "%ti%" stays as it is.
    std::string result;
    std::size_t from = 0;
    // Moves on one character at a time until four match. In "a%%ti%" the match is at 2, and the
    // "a%" before it is copied first. from marks the end of the last match.
    for (std::size_t at = 0; at + 4 <= text->size();) {
        const std::string four = text->substr(at, 4);
        if (four != "%ti%" && four != "%tc%" && four != "%tj%") {
            ++at;
            continue;
        }
        const std::string form = ModelForm(four[2], title);
        if (result.size() + (at - from) + form.size() > kLineLimit) return;
        result.append(*text, from, at - from).append(form);
        at += 4;
        from = at;
    }
    // A match sets from to at least 4, so 0 means that none was found.
    if (from == 0) return;
    result.append(*text, from, std::string::npos);
    if (result.size() > kLineLimit) result.resize(kLineLimit);
    if (result.size() > size - 1) result.resize(size - 1);
    *text = result;
}

// Days from 1583-01-01, counted here by whole years and months; -1 for a
// date the calendar does not hold.
long ModelSerial(const tamlo::CalendarDate& date) {
    const auto leap = [](long year) {
        return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    };
    const long year = date.year;
    if (year < 1583 || date.month < 1 || date.month > 12) return -1;
    // Slot 0 is unused, so the month is the index.
    constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int monthDays = kDays[date.month] + (date.month == 2 && leap(year) ? 1 : 0);
    if (date.day < 1 || date.day > monthDays) return -1;
    long serial = 0;
    // March 1, 1584 gives 365 for 1583, then 31 and 29 for the two months of a leap year, and 0
    // for the day: 425. January 1, 1583 is 0.
    for (long y = 1583; y < year; ++y) serial += leap(y) ? 366 : 365;
    for (int m = 1; m < date.month; ++m) serial += kDays[m] + (m == 2 && leap(year) ? 1 : 0);
    return serial + date.day - 1;
}

std::string ModelSubstitute(std::string text, std::size_t size, const std::string& title,
                            long firstYear) {
    const std::int32_t count = tables.variableCount;
    // Each pass runs from a high index down to 0 and starts one lower than the pass before. A
    // value naming a lower variable is resolved in the same pass. With three variables, variable 0
    // naming variable 1 is resolved in the second pass, but variable 1 naming variable 2 stays
    // unresolved, as index 2 is visited only in the first.
    for (std::int32_t pass = 0; pass < count; ++pass) {
        for (std::int32_t i = count - 1 - pass; i >= 0; --i) {
            const tamlo::Variable& variable = tables.variables[static_cast<std::size_t>(i)];
            ModelReplaceAll(&text, std::string("%") + variable.name + "%", variable.value, size);
        }
    }
    const tamlo::CalendarDate& date = run.currentDate;
    // The fuzzed month can be any byte, so one outside 1 to 12 gives an empty name.
    const std::string monthName =
        date.month >= 1 && date.month <= 12 ? tables.monthNames[date.month - 1] : "";
    const int weekday = tamlo::DayOfWeek(&date);
    const std::string weekdayName =
        weekday >= 0 && weekday <= 6 ? tables.weekdayNames[weekday] : "";
    // The order is part of the result, because later rows also see what earlier ones inserted. A
    // title put in by %t% has its backslash pairs replaced, and two backslashes before an n first
    // become one and then a line break.
    const std::string replacements[17][2] = {
        {"%ct%", Number("%ld", run.totalLineCount)},
        {"%cy%", Number("%ld", run.yearLineCount)},
        {"%ys%", Number("%02ld", date.year % 100)},
        {"%yl%", Number("%ld", date.year)},
        // Without a first year the pattern is no pattern at all.
        {firstYear != 0 ? "%yn%" : "", Number("%ld", date.year - firstYear)},
        {"%dn%", Number("%ld", ModelSerial(date) - ModelSerial(run.today))},
        {"%ms%", Number("%ld", date.month)},
        {"%mm%", Number("%02ld", date.month)},
        {"%ml%", monthName},
        {"%ds%", Number("%ld", date.day)},
        {"%dl%", Number("%02ld", date.day)},
        {"%w%", weekdayName},
        {"%t%", title},
        {"\\\\", "\\"},
        {"\\n", "\r\n"},
        {"\\t", "\t"},
        {"\\f", "\t"},
    };
    for (const auto& replacement : replacements)
        ModelReplaceAll(&text, replacement[0], replacement[1], size);
    // Must come last: the backslashes that the title forms write would otherwise be taken for
    // escapes by the rows above.
    ModelTitleForms(&text, title, size);
    return text;
}

// Numbers from a text, one after the other; what is missing keeps its default.
long NextNumber(const char** cursor, long fallback) {
    // Where no number can be read, strtol leaves end at the start and the cursor stays put. Every
    // later call then meets the same text, so "100 2010 x 7" sets size and year and leaves the
    // rest at their defaults.
    char* end = nullptr;
    const long value = std::strtol(*cursor, &end, 10);
    if (end == *cursor) return fallback;
    *cursor = end;
    return value;
}

void Store(char* field, std::size_t capacity, const std::string& text) {
    (void)tamlo::CopyBounded(field, text.c_str(), static_cast<std::uint32_t>(capacity));
}

}  // namespace

// Input, cut at NUL bytes: the template; the title; the numbers "size year
// month day total-count year-count first-year today-year today-month
// today-day"; the month and weekday names
// separated by '|'; then name and value of each variable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> pieces = tamlo::fuzz::SplitAtNul(data, size);
    // A missing piece reads as empty, so an input of any length is a usable case.
    const auto piece = [&pieces](std::size_t index) {
        return index < pieces.size() ? pieces[index] : std::string();
    };

    // Kept in a variable of its own because cursor points into it.
    const std::string numbers = piece(2);
    const char* cursor = numbers.c_str();
    long bufferSize = NextNumber(&cursor, 260);
    // Folds any other number into 1 to 260: 300 gives 41, 0 gives 1 and -5 gives 6.
    if (bufferSize < 1 || bufferSize > 260) bufferSize = 1 + std::labs(bufferSize % 260);
    run = tamlo::RunContext{};
    run.currentDate.year = static_cast<std::uint16_t>(NextNumber(&cursor, 2005));
    // The casts wrap, so month 300 becomes 44. Dates the calendar does not hold are thus tried as
    // well.
    run.currentDate.month = static_cast<std::uint8_t>(NextNumber(&cursor, 1));
    run.currentDate.day = static_cast<std::uint8_t>(NextNumber(&cursor, 5));
    run.totalLineCount = static_cast<std::int32_t>(NextNumber(&cursor, 1));
    run.yearLineCount = static_cast<std::int32_t>(NextNumber(&cursor, 1));
    // 0 (none) or a year, as the entries have them.
    const long firstYear = std::labs(NextNumber(&cursor, 0) % 65536);
    // Today, for "%dn%": by default a day of 2004.
    run.today.year = static_cast<std::uint16_t>(NextNumber(&cursor, 2004));
    run.today.month = static_cast<std::uint8_t>(NextNumber(&cursor, 12));
    run.today.day = static_cast<std::uint8_t>(NextNumber(&cursor, 20));

    const std::string names = piece(3);
    std::size_t from = 0;
    // Twelve months, then seven weekdays, in one list. A name that is empty or missing is replaced
    // by the abbreviation.
    for (int i = 0; i < 19; ++i) {
        const std::size_t bar = names.find('|', from);
        std::string name = from <= names.size() ? names.substr(from, bar - from) : std::string();
        // One past the size marks the list as used up. The size itself is still a valid start:
        // after "Jan|" it gives one last empty name.
        from = bar == std::string::npos ? names.size() + 1 : bar + 1;
        if (name.empty())
            name = i < 12 ? tamlo::MonthAbbreviation(static_cast<std::uint8_t>(i + 1))
                          : tamlo::WeekdayAbbreviation(static_cast<std::uint8_t>(i - 12));
        if (i < 12)
            Store(tables.monthNames[i], tamlo::kNameSize, name);
        else
            Store(tables.weekdayNames[i - 12], tamlo::kNameSize, name);
    }
    tables.variableCount = 0;
    // A variable needs both its pieces, so a last name without a value is dropped: of seven
    // pieces, 4 and 5 make a variable and 6 is ignored.
    for (std::size_t i = 4; i + 1 < pieces.size() && tables.variableCount < tamlo::kMaxVariables;
         i += 2) {
        tamlo::Variable& variable =
            tables.variables[static_cast<std::size_t>(tables.variableCount)];
        Store(variable.name, tamlo::kNameSize, pieces[i]);
        Store(variable.value, tamlo::kTextSize, pieces[i + 1]);
        ++tables.variableCount;
    }

    const std::string title = piece(1);
    tamlo::fuzz::ExactBuffer line(static_cast<std::size_t>(bufferSize));
    (void)tamlo::CopyBounded(line.data(), piece(0).c_str(), line.capacity());
    // Taken after the cut to the buffer and before the substitution overwrites the line, so the
    // other paths start from the same text.
    const std::string before = line.data();

    tamlo::SubstitutePlaceholders(line.data(), line.capacity(), &run, &tables, title.c_str(),
                                  static_cast<std::int32_t>(firstYear));

    // The run fills its 260-byte lines from templates prepared once; that
    // path must give the literal result byte for byte.
    if (line.capacity() == tamlo::kTextSize) {
        // Reused from input to input, so preparing must replace whatever the previous template
        // left in it.
        static tamlo::PreparedTemplate prepared;
        tamlo::PrepareTemplate(&prepared, before.c_str(), &tables, title.c_str(),
                               static_cast<std::int32_t>(firstYear));
        // Exactly the room the fill is promised, so a write past it is caught.
        tamlo::fuzz::ExactBuffer fast(tamlo::kPreparedFillRoom);
        tamlo::LineValues values{};
        tamlo::FindLineValues(&run.currentDate, &values);
        const std::uint32_t fastLength =
            tamlo::FillPreparedLine(&prepared, fast.data(), &run, &tables, &values);
        // The returned length is compared too, since a wrong one would not show in the text.
        if (std::strcmp(fast.data(), line.data()) != 0 || fastLength != std::strlen(line.data())) {
            std::fprintf(stderr, "template: [%s]\nliteral:  [%s]\nprepared: [%s]\n", before.c_str(),
                         line.data(), fast.data());
            tamlo::fuzz::Fail("the prepared fill differs from the literal one");
        }
        // A fixed or variable entry's template has its unchanging date parts
        // written in; on its own dates and on any other the line stays the same.
        const tamlo::CalendarDate& date = run.currentDate;
        // The parts below are derived from the date, so it has to be a real one.
        if (tamlo::IsValidDate(&date)) {
            // The two low bits of the counter pick the case: bit 0 chooses day or weekday, bit 1
            // the date's own month or the next, with December going to January. A count of 3 fixes
            // the weekday and another month. Day 0 and weekday 7 lie outside their ranges and
            // stand for the part that is not fixed.
            const bool byDay = (run.totalLineCount & 1) == 0;
            const bool ownDate = (run.totalLineCount & 2) == 0;
            const auto month =
                static_cast<std::uint8_t>(ownDate ? date.month : date.month % 12 + 1);
            tamlo::FixDateParts(&prepared, &tables, month, byDay ? date.day : 0,
                                byDay ? 7 : static_cast<std::uint8_t>(tamlo::DayOfWeek(&date)));
            const std::uint32_t fixedLength =
                tamlo::FillPreparedLine(&prepared, fast.data(), &run, &tables, &values);
            if (std::strcmp(fast.data(), line.data()) != 0 ||
                fixedLength != std::strlen(line.data())) {
                std::fprintf(stderr, "template: [%s]\nliteral:  [%s]\nfixed:    [%s]\n",
                             before.c_str(), line.data(), fast.data());
                tamlo::fuzz::Fail("the fixed prepared fill differs from the literal one");
            }
        }
    }

    // Aborts if the line has no terminator; the buffer began as all Z, so a missing one cannot be
    // hidden by a stray zero.
    const std::size_t length = line.TerminatedLength();
    tamlo::fuzz::Check(length <= kLineLimit && length < line.capacity(),
                       "a filled line fits its buffer and 259 characters");
    // The model gets the same capacity, because the cut to the buffer happens within each
    // replacement and can change what later patterns find.
    const std::string expected = ModelSubstitute(before, line.capacity(), title, firstYear);
    if (expected != line.data()) {
        std::fprintf(stderr, "template: [%s]\nprogram:  [%s]\nmodel:    [%s]\n", before.c_str(),
                     line.data(), expected.c_str());
        tamlo::fuzz::Fail("the filled line differs from the model");
    }
    return 0;
}
