// prepared_numbers.h: the numbers of a line as the plan and the fill write
// them, for prepared_plan.cpp and prepared_fill.cpp only.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tamlo {

// "%ld" and, with two digits, "%02ld" of value; returns the length.
inline std::int32_t FormatNumber(std::int64_t value, std::int32_t digits, char* out) {
    char reversed[24];
    std::int32_t length = 0;
    std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1
                                        : static_cast<std::uint64_t>(value);
    do {
        reversed[length++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::int32_t size = 0;
    if (value < 0) {
        out[size++] = '-';
        --digits;  // the sign counts towards the width
    }
    for (; length < digits; --digits) out[size++] = '0';
    while (length > 0) out[size++] = reversed[--length];
    return size;
}

// "00" .. "99": a month or day number as "%02ld" at 2 * n, and as "%ld" at
// 2 * n + 1 for a single digit.
inline constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (std::size_t n = 0; n < 100; ++n) {
        digits[2 * n] = static_cast<char>('0' + n / 10);
        digits[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return digits;
}();

// Writes two characters; the line grows by the length returned.
inline std::int32_t PutNumber(std::uint8_t value, bool twoDigits, char* out) {
    const bool single = value < 10 && !twoDigits;
    std::memcpy(out, &kTwoDigits[2u * value + (single ? 1u : 0u)], 2);
    return single ? 1 : 2;
}

}  // namespace tamlo
