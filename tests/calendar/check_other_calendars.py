#!/usr/bin/env python3
"""Checks the other calendars' arithmetic against independent libraries.

The table program prints, for every Gregorian year of the range, the days on
which each Julian, Hebrew and tabular Islamic month starts, the days on which
its last possible day (29 of a Julian month, 30 of the others) falls, and the
Orthodox Easter; here the same lines are made from Debian's python3-convertdate
and python3-dateutil, and the two streams must agree line for line. The exit
status is 1 on a difference, 77 when a library is missing (1 then as well when
TAMLO_REQUIRE_REFERENCES=1).

Usage: check_other_calendars.py --table PROGRAM [--first Y] [--last Y] [--easter-last Y]
"""
import argparse
import itertools
import os
import subprocess
import sys

SKIP = 77
REQUIRE = "TAMLO_REQUIRE_REFERENCES"

try:
    from convertdate import hebrew, islamic, julian
    from dateutil.easter import EASTER_ORTHODOX, easter
except ImportError as missing:
    print(f"reference library missing: {missing}")
    sys.exit(1 if os.environ.get(REQUIRE) == "1" else SKIP)


def julian_lines(first, last):
    for year in range(first - 1, last + 2):
        for month in range(1, 13):
            for day in (1, 29):
                if day <= julian.month_length(year, month):
                    yield julian.to_gregorian(year, month, day), ("J", month, day)


def hebrew_lines(first, last):
    # Ours: 12 is Adar I of a leap year, 13 Adar or Adar II; the library's 12
    # is Adar or Adar I and 13 Adar II.
    for year in range(first + 3760 - 2, last + 3760 + 2):
        leap = hebrew.leap(year)
        for month in (7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5, 6):
            if month == 13 and not leap:
                continue
            ours = month if leap or month != 12 else 13
            for day in (1, 30):
                if day <= hebrew.month_days(year, month):
                    yield hebrew.to_gregorian(year, month, day), ("H", ours, day)


def islamic_lines(first, last):
    for year in range(int((first - 622) * 1.0307) - 2, int((last - 622) * 1.0307) + 3):
        for month in range(1, 13):
            for day in (1, 30):
                if day <= islamic.month_length(year, month):
                    yield islamic.to_gregorian(year, month, day), ("I", month, day)


def easter_lines(first, last):
    for year in range(first, last + 1):
        date = easter(year, EASTER_ORTHODOX)
        yield (date.year, date.month, date.day), ("O", 0, 0)


def by_year(lines, first, last):
    """The lines of each Gregorian year, in the order the table prints them."""
    kept = ((date, key) for date, key in lines if first <= date[0] <= last)
    for year, group in itertools.groupby(kept, key=lambda line: line[0][0]):
        yield year, sorted(group, key=lambda line: (line[0], line[1][2]))


def reference(first, last, easter_last):
    streams = [by_year(julian_lines(first, last), first, last),
               by_year(hebrew_lines(first, last), first, last),
               by_year(islamic_lines(first, last), first, last),
               by_year(easter_lines(first, min(last, easter_last)), first, last)]
    pending = [next(stream, None) for stream in streams]
    for year in range(first, last + 1):
        for k, stream in enumerate(streams):
            while pending[k] is not None and pending[k][0] < year:
                pending[k] = next(stream, None)
            if pending[k] is not None and pending[k][0] == year:
                for (y, m, d), (letter, month, day) in pending[k][1]:
                    yield f"{letter} {month} {day} {y}-{m:02d}-{d:02d}"
                pending[k] = next(stream, None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True)
    parser.add_argument("--first", type=int, default=1583)
    parser.add_argument("--last", type=int, default=65535)
    parser.add_argument("--easter-last", type=int, default=4099)  # dateutil's own limit
    args = parser.parse_args()
    table = subprocess.Popen([args.table, str(args.first), str(args.last), str(args.easter_last)],
                             stdout=subprocess.PIPE, text=True)
    counts = {}
    differences = 0
    ours = (line.rstrip("\n") for line in table.stdout)
    for mine, theirs in itertools.zip_longest(ours, reference(args.first, args.last,
                                                              args.easter_last)):
        if mine != theirs:
            differences += 1
            if differences <= 20:
                print(f"ours {mine!r}, reference {theirs!r}")
            continue
        counts[mine[0]] = counts.get(mine[0], 0) + 1
    status = table.wait()
    if status != 0:
        print(f"table program failed with status {status}")
        return 1
    names = {"J": "Julian", "H": "Hebrew", "I": "Islamic", "O": "Orthodox Easter"}
    for letter, name in names.items():
        print(f"{name}: {counts.get(letter, 0)} dates agree")
    print(f"{differences} differences, years {args.first}..{args.last}")
    return 1 if differences or not counts else 0


if __name__ == "__main__":
    sys.exit(main())
