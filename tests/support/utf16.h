// utf16.h: text saved as UTF-16 behind its byte order mark, written the
// opposite way to the reader's decoding so that it checks it. Plain C++
// without the test framework: the fuzz targets use it too.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tamlo::testing {

inline void AppendUtf16Unit(std::uint32_t unit, bool bigEndian, std::string* out) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out->push_back(bigEndian ? high : low);
    out->push_back(bigEndian ? low : high);
}

inline std::string Utf16Mark(bool bigEndian) {
    return bigEndian ? "\xFE\xFF" : "\xFF\xFE";
}

// The code units one after the other, so that a surrogate can also stand alone.
inline std::string Utf16FromUnits(std::u16string_view units, bool bigEndian) {
    std::string out = Utf16Mark(bigEndian);
    for (const char16_t unit : units) AppendUtf16Unit(unit, bigEndian, &out);
    return out;
}

// The UTF-8 text as UTF-16; false when the bytes are not valid UTF-8 (or
// encode a surrogate), which UTF-16 cannot hold unchanged.
[[nodiscard]] inline bool Utf16FromUtf8(std::string_view text, bool bigEndian, std::string* out) {
    *out = Utf16Mark(bigEndian);
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3Fu);
        }
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
        if (code < 0x10000) {
            AppendUtf16Unit(code, bigEndian, out);
        } else {
            AppendUtf16Unit(0xD800 + ((code - 0x10000) >> 10), bigEndian, out);
            AppendUtf16Unit(0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian, out);
        }
    }
    return true;
}

}  // namespace tamlo::testing
