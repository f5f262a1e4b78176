#!/usr/bin/env python3
"""Writes src/calendar/chinese_table.cpp from the sun and the moon.

The Chinese calendar as reckoned for China, in the time of UTC+8: a month
begins on the day of a new moon; the month that holds the winter solstice is
the 11th; a year from one 11th month to the next that holds 13 new moons has
a leap month, the first of them that holds no principal term (a solar
longitude of a multiple of 30 degrees), numbered as the month before it. The
solar terms begin where the sun's apparent longitude reaches 315 + 15 (n - 1)
degrees, n = 1 (Start of Spring) .. 24 (Major Cold).

Four days are those of the calendars published for their years rather than
what the times give: three new moons of 1914..1920, a few minutes after
midnight by today's reckoning, that the almanacs of the time put on the day
before, and the winter solstice of 1951, three seconds before midnight, that
the almanac put on the day after. Both references give these days.

The times come from PyEphem (Debian's python3-ephem), a program apart from
the references the table is checked against (chinese_reference_test.py). It
prints on standard error every new moon and term within two minutes of a
midnight of UTC+8, where a second source of the times may give another day.

Usage: generate_chinese_table.py [--check]

--check writes nothing and fails when the committed table is not what the
generator writes (exit status 77 when PyEphem is missing, 1 then as well when
TAMLO_REQUIRE_REFERENCES=1).
"""
import datetime
import math
import os
import pathlib
import sys

try:
    import ephem
except ImportError as missing:
    print(f"PyEphem missing: {missing}")
    sys.exit(1 if os.environ.get("TAMLO_REQUIRE_REFERENCES") == "1" else 77)

FIRST_YEAR = 1900  # the Chinese years of the table, for Gregorian 1901..2100
LAST_YEAR = 2100
ZONE = 8 / 24  # UTC+8, in days
OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "src" / "calendar" / "chinese_table.cpp"
close_calls = []
PUBLISHED = {  # (what, day computed): day published
    ("new moon", datetime.date(1914, 11, 18)): datetime.date(1914, 11, 17),
    ("new moon", datetime.date(1916, 2, 4)): datetime.date(1916, 2, 3),
    ("new moon", datetime.date(1920, 11, 11)): datetime.date(1920, 11, 10),
    ("term at 270 degrees", datetime.date(1951, 12, 22)): datetime.date(1951, 12, 23),
    ("solstice", datetime.date(1951, 12, 22)): datetime.date(1951, 12, 23),
}


def longitude(when):
    sun = ephem.Sun(when)
    equatorial = ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=when)
    return math.degrees(ephem.Ecliptic(equatorial, epoch=when).lon)


def reaches(degrees, after):
    """The first moment after `after` at which the sun is at `degrees`."""
    when = after + ((degrees - longitude(after)) % 360) / 0.9856
    for _ in range(20):
        step = ((degrees - longitude(when) + 180) % 360 - 180) / 0.9856
        when += step
        if abs(step) < 1e-7:
            break
    return ephem.Date(when)


def local_day(when, what):
    """The day of UTC+8 that holds the moment, as a Python date."""
    local = when + ZONE
    fraction = local - math.floor(local - 0.5) - 0.5  # 0 at local midnight
    if min(fraction, 1 - fraction) < 2 / 1440:
        close_calls.append(f"{what} at {ephem.Date(local)} UTC+8")
    day = ephem.Date(local).datetime().date()
    return PUBLISHED.get((what, day), day)


def new_moons(first, last):
    days, when, last = [], ephem.Date(first), ephem.Date(last)
    while when < last:
        when = ephem.next_new_moon(when)
        days.append(local_day(when, "new moon"))
    return days


def principal_terms(first, last):
    days, when, last = [], ephem.Date(first), ephem.Date(last)
    while True:
        when += 1  # past the term just found, well before the next
        target = (math.floor(longitude(when) / 30) + 1) * 30 % 360
        when = reaches(target, when)
        if when > last:
            return days
        days.append(local_day(when, f"term at {target} degrees"))


def months():
    """(start, number, leap) of every month from the 11th of 1898 on."""
    moons = new_moons("1898/11/1", "2102/3/1")
    terms = principal_terms("1898/11/1", "2102/3/1")
    solstices = [local_day(reaches(270, ephem.Date(f"{y}/12/1")), "solstice")
                 for y in range(1898, 2102)]
    elevenths = [max(m for m in moons if m <= s) for s in solstices]
    result = []
    for start, end in zip(elevenths, elevenths[1:]):
        starts = [m for m in moons if start <= m < end]
        leap = None
        if len(starts) == 13:
            for k, first in enumerate(starts):
                following = moons[moons.index(first) + 1]
                if not any(first <= t < following for t in terms):
                    leap = k
                    break
        number = 10
        for k, first in enumerate(starts):
            if k != leap:
                number = number % 12 + 1
            result.append((first, number, k == leap))
    result.append((elevenths[-1], 11, False))
    return result


def year_words():
    all_months = months()
    words = []
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        first = next(k for k, m in enumerate(all_months)
                     if m[0].year == year and m[1] == 1 and not m[2])
        end = next(k for k in range(first + 1, len(all_months))
                   if all_months[k][1] == 1 and not all_months[k][2])
        lengths = 0
        leap = 0
        for k in range(first, end):
            if (all_months[k + 1][0] - all_months[k][0]).days == 30:
                lengths |= 1 << (k - first)
            if all_months[k][2]:
                leap = all_months[k][1]
        new_year = all_months[first][0]
        offset = (new_year - new_year.replace(month=1, day=21)).days
        assert 0 <= offset <= 30 and end - first == (13 if leap else 12)
        words.append(lengths | leap << 13 | offset << 17)
    return words


def term_days():
    """Per Gregorian year 1901..2100, the day of the month of each term."""
    years = []
    for year in range(FIRST_YEAR + 1, LAST_YEAR + 1):
        when = ephem.Date(f"{year}/1/1") - ZONE
        days = {}
        for step in range(24):
            degrees = (285 + 15 * step) % 360  # Minor Cold, in early January, first
            when = reaches(degrees, when)
            day = local_day(when, f"term at {degrees} degrees")
            assert day.year == year
            term = (step + 22) % 24 + 1
            assert day.month == ((term - 1) // 2 + 1) % 12 + 1
            days[term] = day.day
            when += 10
        years.append([days[n] for n in range(1, 25)])
    return years


def source():
    words = year_words()
    terms = term_days()
    bases = [min(year[n] for year in terms) for n in range(24)]
    packed = []
    for year in terms:
        bits = 0
        for n in range(24):
            assert year[n] - bases[n] < 4
            bits |= (year[n] - bases[n]) << (2 * n)
        packed.append(bits)
    lines = [
        "// chinese_table.cpp: the Chinese years 1900..2100 and the solar terms of the",
        "// Gregorian years 1901..2100, written by tests/calendar/generate_chinese_table.py",
        "// from the times of the new moons and of the sun's longitudes; do not edit.",
        "#include <array>",
        "#include <cstdint>",
        "",
        '#include "calendar/chinese_table.h"',
        "",
        "namespace tamlo {",
        "",
        "// Packed as chinese_table.h says; a row of years a line, as the comments count.",
        "// clang-format off",
        "constexpr std::array<std::uint32_t, kChineseTableYears> kChineseYearTable = {",
    ]
    for k in range(0, len(words), 8):
        row = " ".join(f"0x{w:06x}," for w in words[k:k + 8])
        lines.append(f"    {row}  // {FIRST_YEAR + k}")
    lines += [
        "};",
        "",
        "constexpr std::array<std::uint8_t, 24> kSolarTermFirstDay = {",
        "    " + ", ".join(str(b) for b in bases[:12]) + ",",
        "    " + ", ".join(str(b) for b in bases[12:]) + "};",
        "constexpr std::array<std::uint64_t, kSolarTermYears> kSolarTermTable = {",
    ]
    for k in range(0, len(packed), 5):
        row = " ".join(f"0x{p:012x}," for p in packed[k:k + 5])
        lines.append(f"    {row}  // {FIRST_YEAR + 1 + k}")
    lines += ["};", "// clang-format on", "", "}  // namespace tamlo", ""]
    return "\n".join(lines)


def main():
    text = source()
    for call in close_calls:
        print("close to midnight:", call, file=sys.stderr)
    if "--check" in sys.argv:
        if OUTPUT.read_text() != text:
            print(f"{OUTPUT} differs from what the generator writes", file=sys.stderr)
            return 1
        return 0
    OUTPUT.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
