// text_encoding_posix.cpp: a data file's byte order mark, and its UTF-16 text
// decoded to UTF-8, so that from here on the file is read, cut and counted
// exactly as one saved as UTF-8.
#include "platform/text_encoding_posix.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tamlo::ini {
namespace {

// One UTF-16 code unit, in the byte order the file's mark gave.
std::uint32_t UnitAt(const unsigned char* units, std::uint32_t index, bool bigEndian) {
    const std::uint32_t first = units[2 * std::size_t{index}];
    const std::uint32_t second = units[2 * std::size_t{index} + 1];
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
}

// Writes the code point (at most 0x10FFFF) as UTF-8; the number of bytes, 1 to 4.
std::uint32_t PutUtf8(std::uint32_t code, char* out) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | code >> 6);
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | code >> 12);
        out[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | code >> 18);
    out[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

bool IsHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The text behind the two bytes of the mark.
[[nodiscard]] bool DecodeUtf16(char** bytes, std::uint32_t* size, std::uint64_t limit,
                               bool bigEndian) {
    const std::uint32_t units = (*size - 2) / 2;
    // A unit gives at most 3 bytes; a pair of them 4.
    const std::uint64_t most = std::uint64_t{units} * 3;
    if (most > limit) return false;
    char* text = static_cast<char*>(std::malloc(most > 0 ? static_cast<std::size_t>(most) : 1));
    if (text == nullptr) return false;
    const auto* in = reinterpret_cast<const unsigned char*>(*bytes + 2);
    std::uint32_t length = 0;
    for (std::uint32_t i = 0; i < units; ++i) {
        std::uint32_t code = UnitAt(in, i, bigEndian);
        if (IsHighSurrogate(code) && i + 1 < units &&
            IsLowSurrogate(UnitAt(in, i + 1, bigEndian))) {
            code = 0x10000 + ((code - 0xD800) << 10) + (UnitAt(in, i + 1, bigEndian) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
            code = 0xFFFD;
        }
        length += PutUtf8(code, text + length);
    }
    std::free(*bytes);
    *bytes = text;
    *size = length;
    return true;
}

}  // namespace

// No guess at the encoding of bytes without a mark: they are read as they stand.
bool ApplyByteOrderMark(char** bytes, std::uint32_t* size, std::uint64_t limit) {
    const auto* start = reinterpret_cast<const unsigned char*>(*bytes);
    if (*size >= 3 && start[0] == 0xEF && start[1] == 0xBB && start[2] == 0xBF) {
        *size -= 3;
        std::memmove(*bytes, *bytes + 3, *size);
        return true;
    }
    if (*size >= 2 && start[0] == 0xFF && start[1] == 0xFE)
        return DecodeUtf16(bytes, size, limit, false);
    if (*size >= 2 && start[0] == 0xFE && start[1] == 0xFF)
        return DecodeUtf16(bytes, size, limit, true);
    return true;
}

}  // namespace tamlo::ini
