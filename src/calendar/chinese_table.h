// chinese_table.h: the packed table the Chinese calendar is read from, for
// chinese.cpp only; chinese_table.cpp is written by a generator.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace tamlo {

// The Chinese years 1900..2100, so that the Gregorian 1901 begins inside one.
inline constexpr std::int32_t kChineseTableFirstYear = 1900;
inline constexpr std::size_t kChineseTableYears = 201;
// The solar terms of the Gregorian years 1901..2100.
inline constexpr std::int32_t kSolarTermFirstYear = 1901;
inline constexpr std::size_t kSolarTermYears = 200;

// Bits 0..12: the year's months in order, 1 for 30 days; 13..16: the leap
// month's number, 0 for none; 17..21: the New Year's day less January 21.
extern const std::array<std::uint32_t, kChineseTableYears> kChineseYearTable;
// The earliest day of its month on which each term begins in those years.
extern const std::array<std::uint8_t, 24> kSolarTermFirstDay;
// Two bits a term, term 1 in bits 0..1: the days after kSolarTermFirstDay.
extern const std::array<std::uint64_t, kSolarTermYears> kSolarTermTable;

}  // namespace tamlo
