// anniversary_entry_fuzz.cpp: any key name and value through the entry
// grammar. An accepted entry holds only values the later stages can use; a
// rejected one leaves the table as it was. The value also goes through the
// grammar of an entry's years, checked against a plain model of it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/chinese.h"
#include "datafile/datafile.h"
#include "fuzz_support.h"
#include "platform/platform.h"
#include "primitives/primitives.h"
#include "records/context.h"
#include "records/records.h"

namespace {

using tamlo::fuzz::Check;

tamlo::RunContext run;
tamlo::EntryTable table;

bool Terminated(const char* text, std::size_t capacity) {
    return std::memchr(text, '\0', capacity) != nullptr;
}

// Blanks, an optional sign, digits, blanks, within 1583..65535; -1 otherwise.
long ModelYear(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return -1;
    const std::string core = text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
    const bool negative = core[0] == '-';
    const std::size_t first = core[0] == '-' || core[0] == '+' ? 1 : 0;
    if (first == core.size()) return -1;
    long value = 0;
    for (std::size_t i = first; i < core.size(); ++i) {
        if (core[i] < '0' || core[i] > '9') return -1;
        if (value < 1000000) value = value * 10 + (core[i] - '0');  // far beyond any year
    }
    if (negative) value = -value;
    return value >= 1583 && value <= 65535 ? value : -1;
}

// "FIRST", "FIRST..LAST" or "..LAST" of the first 259 characters.
bool ModelYears(const std::string& whole, long* first, long* last) {
    const std::string value = whole.substr(0, tamlo::kTextSize - 1);
    const std::size_t dots = value.find("..");
    *first = 0;
    *last = 0;
    if (dots == std::string::npos) {
        *first = ModelYear(value);
        return *first > 0;
    }
    const std::string before = value.substr(0, dots);
    if (before.find_first_not_of(" \t") != std::string::npos) {
        *first = ModelYear(before);
        if (*first < 0) return false;
    }
    *last = ModelYear(value.substr(dots + 2));
    return *last > 0;
}

void CheckYears(const std::string& value) {
    std::uint16_t first = 111;
    std::uint16_t last = 222;
    long modelFirst = 0;
    long modelLast = 0;
    const bool ok = tamlo::ParseAnniversaryYears(value.c_str(), &first, &last);
    Check(ok == ModelYears(value, &modelFirst, &modelLast),
          "the years are read as the model reads them");
    if (ok)
        Check(first == modelFirst && last == modelLast, "the years are the model's");
    else
        Check(first == 111 && last == 222, "refused years store nothing");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Messages and traces are formatted and written, to nowhere.
    run.consoleOutput = tamlo::platform::CreateFileA("/dev/null");
    run.reportOutput = tamlo::platform::kInvalidHandle;
    return 0;
}

// Input: one control byte, then the name, a NUL, and the value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return -1;
    const std::uint8_t control = data[0];
    std::vector<std::string> pieces = tamlo::fuzz::SplitAtNul(data + 1, size - 1);
    const std::string& name = pieces[0];
    const std::string value = pieces.size() > 1 ? pieces[1] : std::string();

    run.verbose = (control & 1) != 0;
    // Start near the limit now and then, so the last slots and the refusal run too.
    const std::int32_t before = (control & 2) != 0 ? tamlo::kMaxEntries - (control >> 2) % 3 : 0;
    table.count = before;
    tamlo::AnniversaryEntry& slot = table.entries[static_cast<std::size_t>(before)];
    std::memset(&slot, 0x5A, sizeof slot);

    CheckYears(value);
    const bool accepted = tamlo::ParseAnniversaryEntry(name.c_str(), value.c_str(), &run, &table);
    if (!accepted) {
        Check(table.count == before, "a rejected entry is not counted");
        return 0;
    }
    Check(before < tamlo::kMaxEntries, "no entry beyond the 999th");
    Check(table.count == before + 1, "an accepted entry is counted once");
    Check(Terminated(slot.name, sizeof slot.name), "the name ends inside its field");
    Check(std::strncmp(slot.name, name.c_str(), sizeof slot.name - 1) == 0,
          "the name is the key, cut to 39 characters");
    Check(Terminated(slot.text, sizeof slot.text), "the text ends inside its field");
    Check(slot.firstYear == 0 && slot.lastYear == 0, "a new entry is listed in every year");
    // The value is read as its first 259 characters; the text is what follows a ';' in it.
    const std::string read = value.substr(0, tamlo::kTextSize - 1);
    const std::size_t textLength = std::strlen(slot.text);
    Check(textLength < read.size(), "the text is shorter than the value");
    Check(read.compare(read.size() - textLength, textLength, slot.text) == 0 &&
              read[read.size() - textLength - 1] == ';',
          "the text is everything after a ';' of the value");
    switch (slot.kind) {
        case 'E':
            break;
        case 'F':
            Check(slot.day >= 1 && slot.day <= 31, "a fixed day is 1..31");
            Check(slot.month >= 1 && slot.month <= 12, "a fixed month is 1..12");
            break;
        case 'V':
            Check(std::strchr("1234L", slot.ordinal) != nullptr && slot.ordinal != '\0',
                  "an ordinal is 1..4 or L");
            Check(slot.weekday <= 6, "a weekday is 0..6");
            Check(slot.month >= 1 && slot.month <= 12, "a month is 1..12");
            break;
        case 'O':
        case 'D':
            break;
        case 'J':
            Check(slot.day >= 1 && slot.day <= 31, "a Julian day is 1..31");
            Check(slot.month >= 1 && slot.month <= 12, "a Julian month is 1..12");
            break;
        case 'H':
            Check(slot.day >= 1 && slot.day <= 30, "a Hebrew day is 1..30");
            Check(slot.month >= 1 && slot.month <= 13, "a Hebrew month is 1..13");
            break;
        case 'I':
            Check(slot.day >= 1 && slot.day <= 30, "an Islamic day is 1..30");
            Check(slot.month >= 1 && slot.month <= 12, "an Islamic month is 1..12");
            break;
        case 'C':
            Check((slot.day >= 1 && slot.day <= 30) || slot.day == tamlo::kLastDayOfMonth,
                  "a Chinese day is 1..30 or the month's last");
            Check(slot.month >= 1 && slot.month <= 12, "a Chinese month is 1..12");
            break;
        case 'T':
            Check(slot.day >= 1 && slot.day <= 24, "a solar term is 1..24");
            break;
        default:
            tamlo::fuzz::Fail("an accepted kind is E, F, V, O, J, H, I, C, T or D");
    }
    return 0;
}
