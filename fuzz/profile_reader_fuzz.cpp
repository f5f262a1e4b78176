// profile_reader_fuzz.cpp: any bytes as a data file, then every key list and
// lookup the program makes of it, plus key lists cut at small capacities.
// Each answer must end inside its buffer and be a well-formed text or list.
// The bytes are also read behind each byte order mark; behind a UTF-8 mark
// they must answer as without it, and valid UTF-8 saved as UTF-16 must
// answer as the UTF-8 text itself.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "datafile/datafile.h"
#include "fuzz_support.h"
#include "platform/profile_reader.h"
#include "primitives/primitives.h"
#include "support/utf16.h"

namespace {

using tamlo::ReadProfileString;
using tamlo::fuzz::Check;
using tamlo::fuzz::ExactBuffer;

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kWeekdays[7] = {"Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"};
constexpr const char* kTemplates[4] = {"H1", "H2", "F1", "F2"};

// A lookup: the stored text ends inside the buffer, and the count says how
// long it is.
// Every answer of one reading of the file, in order, so that two readings
// can be compared.
std::string transcript;

void CheckedLookup(const char* section, const char* key, const char* defaultText,
                   std::uint32_t capacity, const std::string& path) {
    ExactBuffer buffer(capacity);
    const std::uint32_t count = ReadProfileString(section, key, defaultText, buffer.data(),
                                                  buffer.capacity(), path.c_str());
    Check(buffer.TerminatedLength() == count, "a lookup's count is its text's length");
    Check(count < capacity, "a lookup is cut to capacity - 1");
    transcript.append(buffer.data(), count).push_back('\n');
}

// A key list: names, each ended by a terminator, then an empty name, all
// inside the buffer. The walk a reader makes must find that empty name.
// Returns the offset of the final terminator.
std::size_t WalkList(ExactBuffer* buffer) {
    const char* bytes = buffer->data();
    const std::size_t capacity = buffer->capacity();
    std::size_t at = 0;
    for (;;) {
        Check(at < capacity, "a key list ends inside its buffer");
        if (bytes[at] == '\0') return at;
        while (at < capacity && bytes[at] != '\0') ++at;
        Check(at < capacity, "every listed name ends inside the buffer");
        ++at;
    }
}

std::size_t CheckedList(const char* section, std::uint32_t capacity, const std::string& path,
                        ExactBuffer* buffer) {
    const std::uint32_t count =
        ReadProfileString(section, nullptr, "", buffer->data(), capacity, path.c_str());
    const std::size_t end = WalkList(buffer);
    // The count runs to the final terminator (to the cut name's own one when
    // the list was cut), unless an empty name stopped the walk early.
    Check(end <= std::size_t{count} + 1, "the walk stops at or before the counted end");
    Check(count < capacity, "a key list's count leaves room for its final terminator");
    Check(buffer->data()[count] == '\0', "the counted list ends with a terminator");
    transcript.append(buffer->data(), end).push_back('\n');
    return end;
}

// What the program does with a key list: look every name up, the way the
// readers of "Anniversaries" and "Variables" do.
void LookUpEveryName(const char* section, const std::string& path) {
    ExactBuffer list(tamlo::kKeyListSize);
    const std::size_t end = CheckedList(section, tamlo::kKeyListSize, path, &list);
    for (std::size_t at = 0; at < end; at += std::strlen(list.data() + at) + 1)
        CheckedLookup(section, list.data() + at, "", tamlo::kTextSize, path);
}

// The questions the program asks, and lists cut at a capacity of 1 to 64.
void AskEverything(const std::string& path, std::uint32_t capacity) {
    transcript.clear();
    // In the order the program asks.
    for (const char* month : kMonths) CheckedLookup("Months and Weekdays", month, month, 40, path);
    for (const char* weekday : kWeekdays)
        CheckedLookup("Months and Weekdays", weekday, weekday, 40, path);
    for (const char* name : kTemplates)
        CheckedLookup("Headers and Footers", name, "", tamlo::kTextSize, path);
    LookUpEveryName("Variables", path);
    LookUpEveryName("Anniversaries", path);

    ExactBuffer small(capacity);
    (void)CheckedList("Variables", capacity, path, &small);
    ExactBuffer sections(capacity);
    (void)CheckedList(nullptr, capacity, path, &sections);
}

std::string AnswersFor(const std::string& bytes, std::uint32_t capacity) {
    AskEverything(tamlo::fuzz::WriteDataFile(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size()),
                  capacity);
    return transcript;
}

bool StartsWithMark(std::string_view bytes) {
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Cut lists at every small capacity the input's first byte picks, so the
    // cut lands inside and between names.
    const std::uint32_t capacity = size > 0 ? 1u + data[0] % 64u : 1u;
    const std::string plain = AnswersFor(input, capacity);
    const std::string marked = AnswersFor("\xEF\xBB\xBF" + input, capacity);
    (void)AnswersFor("\xFF\xFE" + input, capacity);
    (void)AnswersFor("\xFE\xFF" + input, capacity);
    if (StartsWithMark(input)) return 0;  // then the bytes themselves are read otherwise
    Check(marked == plain, "a UTF-8 mark changes no answer");
    std::string utf16;
    for (const bool bigEndian : {false, true}) {
        if (!tamlo::testing::Utf16FromUtf8(input, bigEndian, &utf16)) break;
        Check(AnswersFor(utf16, capacity) == plain, "UTF-16 answers as its UTF-8 twin");
    }
    return 0;
}
