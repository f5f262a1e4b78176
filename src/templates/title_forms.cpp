// title_forms.cpp: the title escaped for iCalendar, CSV and JSON, and the one
// scan that puts those forms into a line.
#include "templates/title_forms.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "primitives/primitives.h"

namespace tamlo {

namespace {

// Appends bytes while the form stays within a line; false once it would not.
struct FormWriter {
    char* out;
    std::int32_t length;
    bool fits;
    void Put(const char* bytes, std::int32_t count) {
        if (!fits || length + count > kLineLimit) {
            fits = false;
            return;
        }
        std::memcpy(out + length, bytes, static_cast<std::size_t>(count));
        length += count;
    }
    void Put(char byte) { Put(&byte, 1); }
};

// RFC 5545 text: backslash, semicolon and comma escaped, a line break as
// \n. A CR LF pair is one break.
void PutICalendar(FormWriter* writer, const char* title) {
    for (const char* c = title; *c != '\0'; ++c) {
        if (*c == '\\' || *c == ';' || *c == ',') {
            const char escaped[2] = {'\\', *c};
            writer->Put(escaped, 2);
        } else if (*c == '\r' || *c == '\n') {
            if (*c == '\r' && c[1] == '\n') ++c;
            writer->Put("\\n", 2);
        } else {
            writer->Put(*c);
        }
    }
}

// RFC 4180: the field always quoted, so commas and line breaks need nothing
// more; a quote doubled.
void PutCsv(FormWriter* writer, const char* title) {
    writer->Put('"');
    for (const char* c = title; *c != '\0'; ++c) {
        if (*c == '"') writer->Put('"');
        writer->Put(*c);
    }
    writer->Put('"');
}

// RFC 8259 string content: quote and backslash escaped, control characters
// by their short escapes or as \u00XX. Other bytes pass as they are: a title
// in UTF-8 stays UTF-8.
void PutJson(FormWriter* writer, const char* title) {
    constexpr char kHex[] = "0123456789abcdef";
    for (const char* c = title; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        const char* shortEscape = byte == '"'    ? "\\\""
                                  : byte == '\\' ? "\\\\"
                                  : byte == '\b' ? "\\b"
                                  : byte == '\f' ? "\\f"
                                  : byte == '\n' ? "\\n"
                                  : byte == '\r' ? "\\r"
                                  : byte == '\t' ? "\\t"
                                                 : nullptr;
        if (shortEscape != nullptr) {
            writer->Put(shortEscape, 2);
        } else if (byte < 0x20) {
            const char escaped[6] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 15]};
            writer->Put(escaped, 6);
        } else {
            writer->Put(*c);
        }
    }
}

// A form's placeholder at a symbol: '%', 't', one of 'i', 'c', 'j', '%'.
template <typename Symbol>
std::int32_t FormAt(const Symbol* at, std::int32_t left) {
    if (left < 4 || at[0] != '%' || at[1] != 't' || at[3] != '%') return -1;
    for (std::int32_t form = 0; form < kTitleForms; ++form)
        if (at[2] == static_cast<unsigned char>(kTitleFormPatterns[form][2])) return form;
    return -1;
}

// The forms a line needs, each written once, at its first occurrence.
struct FormCache {
    char texts[kTitleForms][kTextSize];
    std::int32_t lengths[kTitleForms];
    bool made[kTitleForms];
};

std::int32_t CachedForm(FormCache* cache, std::int32_t form, const char* title) {
    if (!cache->made[form]) {
        cache->lengths[form] =
            WriteTitleForm(static_cast<TitleForm>(form), title, cache->texts[form]);
        cache->made[form] = true;
    }
    return cache->lengths[form];
}

}  // namespace

std::int32_t WriteTitleForm(TitleForm form, const char* title, char* out) {
    FormWriter writer{out, 0, true};
    if (form == kTitleICalendar) PutICalendar(&writer, title);
    if (form == kTitleCsv) PutCsv(&writer, title);
    if (form == kTitleJson) PutJson(&writer, title);
    out[writer.length] = '\0';
    return writer.fits ? writer.length : -1;
}

std::int32_t TitleFormAt(const char* text) {
    return FormAt(text, static_cast<std::int32_t>(strnlen(text, 4)));
}

void ReplaceTitleForms(char* text, std::uint32_t size, const char* title) {
    if (text == nullptr || title == nullptr) return;
    const char* first = std::strstr(text, "%t");
    while (first != nullptr && TitleFormAt(first) < 0) first = std::strstr(first + 1, "%t");
    if (first == nullptr) return;  // most lines: nothing to fill
    FormCache cache{};
    char result[kTextSize];
    std::int32_t length = 0;  // at most 259
    const char* rest = text;
    for (const char* at = first; *at != '\0';) {
        const std::int32_t form = TitleFormAt(at);
        if (form < 0) {
            ++at;
            continue;
        }
        const auto piece = static_cast<std::int32_t>(at - rest);
        const std::int32_t formLength = CachedForm(&cache, form, title);
        // One occurrence that does not fit leaves all of them as written.
        if (formLength < 0 || length + piece + formLength > kLineLimit) return;
        std::memcpy(result + length, rest, static_cast<std::size_t>(piece));
        std::memcpy(result + length + piece, cache.texts[form],
                    static_cast<std::size_t>(formLength));
        length += piece + formLength;
        at += 4;
        rest = at;
    }
    const std::size_t tail = strnlen(rest, static_cast<std::size_t>(kLineLimit - length));
    std::memcpy(result + length, rest, tail);
    result[static_cast<std::size_t>(length) + tail] = '\0';
    CopyBounded(text, result, size);
}

std::int32_t PlanTitleForms(const std::uint16_t* symbols, std::int32_t count, const char* title,
                            std::uint16_t* out) {
    FormCache cache{};
    std::int32_t written = 0;
    for (std::int32_t at = 0; at < count;) {
        const std::int32_t form = FormAt(symbols + at, count - at);
        if (form < 0) {
            if (written == kLineLimit) return -1;
            out[written++] = symbols[at++];
            continue;
        }
        const std::int32_t formLength = CachedForm(&cache, form, title);
        if (formLength < 0 || written + formLength > kLineLimit) return -1;
        for (std::int32_t i = 0; i < formLength; ++i)
            out[written++] = static_cast<unsigned char>(cache.texts[form][i]);
        at += 4;
    }
    return written;
}

}  // namespace tamlo
