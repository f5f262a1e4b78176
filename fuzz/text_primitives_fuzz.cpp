// text_primitives_fuzz.cpp: ParseInteger and TrimBlanks (and the searches and
// bounded appends they are built with) against plain models written here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "primitives/primitives.h"

namespace {

using tamlo::fuzz::Check;
using tamlo::fuzz::ExactBuffer;

bool ModelBlank(char c) {
    return c == ' ' || c == '\t';
}
bool ModelDigit(char c) {
    return c >= '0' && c <= '9';
}

// Blanks, an optional sign, digits, blanks, the end; the magnitude at most
// 2^31 - 1 before the sign.
bool ModelParse(const std::string& text, std::int64_t minimum, std::int64_t maximum,
                std::int64_t* value) {
    if (maximum < minimum) return false;
    std::size_t at = 0;
    while (at < text.size() && ModelBlank(text[at])) ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    if (at == text.size() || !ModelDigit(text[at])) return false;
    std::int64_t magnitude = 0;
    while (at < text.size() && ModelDigit(text[at])) {
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > 2147483647) return false;
        ++at;
    }
    while (at < text.size() && ModelBlank(text[at])) ++at;
    if (at != text.size()) return false;
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result < minimum || result > maximum) return false;
    *value = result;
    return true;
}

std::string ModelTrim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && ModelBlank(text[begin])) ++begin;
    while (end > begin && ModelBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::int32_t Int32At(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | bytes[i];
    return static_cast<std::int32_t>(value);
}

void CheckParse(const std::string& text, std::int32_t minimum, std::int32_t maximum) {
    ExactBuffer buffer(text.size() + 1);
    std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
    std::int32_t value = 12345;
    const bool parsed = tamlo::ParseInteger(buffer.data(), &value, minimum, maximum);
    std::int64_t expected = 0;
    const bool expectedParsed = ModelParse(text, minimum, maximum, &expected);
    if (parsed != expectedParsed || (parsed && value != expected) || (!parsed && value != 12345)) {
        std::fprintf(stderr, "text [%s] range %d..%d: parsed %d value %d\n", text.c_str(), minimum,
                     maximum, parsed ? 1 : 0, value);
        tamlo::fuzz::Fail("ParseInteger differs from the model");
    }
    Check(std::string(buffer.data()) == text, "ParseInteger leaves its text alone");
}

}  // namespace

// Input: a control byte, eight bytes of range, then texts cut at NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return -1;
    const std::uint8_t control = data[0];
    std::int32_t minimum = INT32_MIN;
    std::int32_t maximum = INT32_MAX;
    switch (control % 4) {
        case 1:
            minimum = -100;
            maximum = 100;
            break;
        case 2:
            minimum = 1;
            maximum = 31;
            break;
        case 3:
            minimum = Int32At(data + 1);
            maximum = Int32At(data + 5);
            break;
        default:
            break;
    }
    const std::vector<std::string> texts = tamlo::fuzz::SplitAtNul(data + 9, size - 9);

    for (const std::string& text : texts) {
        CheckParse(text, minimum, maximum);

        ExactBuffer trimmed(text.size() + 1);
        std::memcpy(trimmed.data(), text.c_str(), text.size() + 1);
        Check(tamlo::TrimBlanks(trimmed.data()) == trimmed.data(), "TrimBlanks gives its text");
        Check(std::string(trimmed.data()) == ModelTrim(text), "TrimBlanks differs from the model");
        // The command line trims before it parses: the two together.
        CheckParse(trimmed.data(), minimum, maximum);
    }

    // The searches and the bounded append, over neighbouring texts.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::string& text = texts[i];
        const std::string& pattern = texts[i + 1];
        ExactBuffer haystack(text.size() + 1);
        std::memcpy(haystack.data(), text.c_str(), text.size() + 1);
        const char* found = tamlo::FindText(haystack.data(), pattern.c_str());
        const std::size_t expected = text.find(pattern);
        Check(
            expected == std::string::npos ? found == nullptr : found == haystack.data() + expected,
            "FindText differs from std::string::find");

        const std::uint32_t capacity = 1u + (control >> 2) % 40u;
        ExactBuffer destination(capacity);
        (void)tamlo::CopyBounded(destination.data(), text.c_str(), capacity);
        tamlo::AppendBounded(destination.data(), pattern.c_str(), capacity);
        const std::string joined = (text.substr(0, capacity - 1) + pattern).substr(0, capacity - 1);
        Check(destination.TerminatedLength() == joined.size() && joined == destination.data(),
              "AppendBounded differs from the model");
    }
    return 0;
}
