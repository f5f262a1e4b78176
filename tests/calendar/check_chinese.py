#!/usr/bin/env python3
"""Checks the Chinese calendar and the solar terms against three references.

The table program prints, for every Gregorian year 1901..2100, the days on
which each Chinese month begins ("C 6+ 1 2025-07-25") and ends ("C 6+ L
2025-08-22") and each solar term begins ("T 5 2025-04-04"). The same lines
are made from Debian's python3-lunardate (its months, which end with the
Chinese year 2099), from the npm package lunar-javascript (months and terms;
installed pinned, with npm ci, into the work folder) and from gcal (terms).
Each reference must give exactly our lines but for the differences listed in
KNOWN, each with the reason ours is the published day; a listed difference
that no longer shows fails too. The exit status is 1 on a difference, 77 when
a reference is missing (1 then as well when TAMLO_REQUIRE_REFERENCES=1).

Usage: check_chinese.py --table PROGRAM --work DIR
"""
import argparse
import datetime
import os
import pathlib
import re
import shutil
import subprocess
import sys

SKIP = 77
REQUIRE = "TAMLO_REQUIRE_REFERENCES"
FIRST, LAST = 1901, 2100
HERE = pathlib.Path(__file__).resolve().parent

# (reference, our lines, its lines): where a reference gives another day.
KNOWN = [
    # lunardate's table has four months a day off. The new moons of 25 Nov
    # 1954 (20:30 UTC+8) and 2 Dec 1956 (16:12) are hours from midnight, those
    # of 23 Jul 1933 (00:03) and 3 Sep 1978 (00:09) minutes after it;
    # lunar-javascript gives ours.
    ("lunardate", ["C 5+ L 1933-07-22", "C 6 1 1933-07-23"],
     ["C 5+ L 1933-07-21", "C 6 1 1933-07-22"]),
    ("lunardate", ["C 10 L 1954-11-24", "C 11 1 1954-11-25"],
     ["C 10 L 1954-11-25", "C 11 1 1954-11-26"]),
    ("lunardate", ["C 10 L 1956-12-01", "C 11 1 1956-12-02"],
     ["C 10 L 1956-12-02", "C 11 1 1956-12-03"]),
    ("lunardate", ["C 7 L 1978-09-02", "C 8 1 1978-09-03"],
     ["C 7 L 1978-09-01", "C 8 1 1978-09-02"]),
    # The new moon of 28 Sep 2057 falls seconds before midnight; the Hong Kong
    # Observatory's table and lunardate begin the 9th month that day.
    ("lunar-javascript", ["C 8 L 2057-09-27", "C 9 1 2057-09-28"],
     ["C 8 L 2057-09-28", "C 9 1 2057-09-29"]),
    # gcal's times of the terms are minutes off (its vernal equinox of 2023
    # eight minutes before the one it prints as the equinox), which moves
    # these terms near midnight to another day; lunar-javascript gives ours.
    ("gcal", ["T 17 1912-10-09"], ["T 17 1912-10-08"]),
    ("gcal", ["T 21 1917-12-08"], ["T 21 1917-12-07"]),
    ("gcal", ["T 2 1923-02-19"], ["T 2 1923-02-20"]),
    ("gcal", ["T 6 1950-04-20"], ["T 6 1950-04-21"]),
    # Three seconds before midnight by today's reckoning; the almanac of 1951
    # and lunar-javascript put the winter solstice on the 23rd.
    ("gcal", ["T 22 1951-12-23"], ["T 22 1951-12-22"]),
    ("gcal", ["T 8 2008-05-21"], ["T 8 2008-05-20"]),
    ("gcal", ["T 20 2011-11-23"], ["T 20 2011-11-22"]),
    ("gcal", ["T 3 2014-03-06"], ["T 3 2014-03-05"]),
    ("gcal", ["T 11 2016-07-07"], ["T 11 2016-07-06"]),
    ("gcal", ["T 17 2040-10-08"], ["T 17 2040-10-07"]),
    ("gcal", ["T 11 2045-07-07"], ["T 11 2045-07-06"]),
    ("gcal", ["T 3 2047-03-06"], ["T 3 2047-03-05"]),
    ("gcal", ["T 4 2051-03-20"], ["T 4 2051-03-21"]),
    ("gcal", ["T 13 2064-08-07"], ["T 13 2064-08-06"]),
    ("gcal", ["T 24 2082-01-20"], ["T 24 2082-01-19"]),
    ("gcal", ["T 9 2084-06-05"], ["T 9 2084-06-04"]),
    ("gcal", ["T 7 2097-05-05"], ["T 7 2097-05-04"]),
]


def lunardate_lines():
    """The months of the Chinese years 1900..2099, the library's own."""
    from lunardate import LunarDate
    lines = []
    for year in range(FIRST - 1, 2100):
        day = LunarDate(year, 1, 1).toSolarDate()
        while True:
            chinese = LunarDate.fromSolarDate(day.year, day.month, day.day)
            # Past its last day the library answers the first of its last
            # year: only a date that leads back is one of its own.
            if chinese.year != year or chinese.toSolarDate() != day:
                break
            name = f"{chinese.month}{'+' if chinese.isLeapMonth else ''}"
            length = 30
            try:
                LunarDate(year, chinese.month, 30, chinese.isLeapMonth).toSolarDate()
            except ValueError:
                length = 29
            end = day + datetime.timedelta(days=length - 1)
            lines += [f"C {name} 1 {day.isoformat()}", f"C {name} L {end.isoformat()}"]
            day = end + datetime.timedelta(days=1)
    return lines


def lunar_javascript_lines(work):
    """Months and terms from lunar-javascript, installed as the lock file says."""
    if shutil.which("node") is None or shutil.which("npm") is None:
        raise FileNotFoundError("node or npm")
    work.mkdir(parents=True, exist_ok=True)
    for name in ("package.json", "package-lock.json", "lunar_days.js"):
        shutil.copyfile(HERE / "chinese_reference" / name, work / name)
    installed = work / "node_modules" / ".package-lock.json"
    if not installed.exists() or installed.stat().st_mtime < (work / "package-lock.json").stat().st_mtime:
        subprocess.run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund"], cwd=work,
                       check=True, stdout=subprocess.DEVNULL)
    out = subprocess.run(["node", "lunar_days.js", str(FIRST), str(LAST)], cwd=work, check=True,
                         capture_output=True, text=True).stdout
    return out.split("\n")


def gcal_lines():
    """The terms as gcal's zodiacal markers, in the time of UTC+8."""
    if shutil.which("gcal") is None:
        raise FileNotFoundError("gcal")
    months = {m: k for k, m in enumerate("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split(), 1)}
    # In today's year gcal adds the days from today: "5 Jan 2026 = -355 days".
    marker = re.compile(r"(?:JieQi|ZhongQi)-\d\d\S*\[(\d+)\].*-\s+\w+,\s+(\d+) (\w{3}) (\d{4})\b")
    lines = []
    for year in range(FIRST, LAST + 1):
        out = subprocess.run(["gcal", "-u", "-n", "--time-offset=+08:00", "--zodiacal-marker-holidays",
                              str(year)], capture_output=True, text=True, check=True,
                             env={"LANG": "C.UTF-8", "PATH": os.environ.get("PATH", "")}).stdout
        for match in map(marker.search, out.splitlines()):
            if match is None:
                continue
            term = (int(match.group(1)) - 315) % 360 // 15 + 1  # 315 degrees: Start of Spring
            day = datetime.date(int(match.group(4)), months[match.group(3)], int(match.group(2)))
            lines.append(f"T {term} {day.isoformat()}")
    return lines


def compare(name, ours, theirs):
    """Differences not listed, and listed ones that did not show."""
    ours, theirs = set(ours), set(theirs)
    expected_ours = {line for ref, mine, _ in KNOWN if ref == name for line in mine}
    expected_theirs = {line for ref, _, its in KNOWN if ref == name for line in its}
    problems = []
    for line in sorted(ours - theirs - expected_ours, key=lambda l: l.split()[-1]):
        problems.append(f"{name}: ours only: {line}")
    for line in sorted(theirs - ours - expected_theirs, key=lambda l: l.split()[-1]):
        problems.append(f"{name}: theirs only: {line}")
    for line in sorted((expected_ours - (ours - theirs)) | (expected_theirs - (theirs - ours))):
        problems.append(f"{name}: a listed difference no longer shows: {line}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True)
    parser.add_argument("--work", required=True, type=pathlib.Path)
    args = parser.parse_args()
    ours = subprocess.run([args.table, str(FIRST), str(LAST)], check=True, capture_output=True,
                          text=True).stdout.split("\n")
    ours = [line for line in ours if line]
    months = [line for line in ours if line.startswith("C ")]
    terms = [line for line in ours if line.startswith("T ")]
    # lunardate ends with the Chinese year 2099, on 8 February 2100.
    before_2100 = [line for line in months if line.split()[-1] < "2100-02-09"]
    sources = [
        ("lunardate", lunardate_lines, before_2100, "C"),
        ("lunar-javascript", lambda: lunar_javascript_lines(args.work), ours, "CT"),
        ("gcal", gcal_lines, terms, "T"),
    ]
    problems, missing = [], []
    for name, source, mine, kinds in sources:
        try:
            theirs = [line for line in source() if line and line[0] in kinds]
        except (ImportError, FileNotFoundError, subprocess.CalledProcessError) as error:
            missing.append(f"{name}: {error}")
            continue
        if name == "lunardate":
            theirs = [line for line in theirs if "1901-01-01" <= line.split()[-1] <= "2100-12-31"]
        found = compare(name, mine, theirs)
        problems += found
        print(f"{name}: {len(mine)} of our lines compared, {len(found)} unexplained differences")
    for line in problems[:50]:
        print(line)
    for line in missing:
        print(f"reference missing: {line}")
    if problems:
        return 1
    if missing:
        return 1 if os.environ.get(REQUIRE) == "1" else SKIP
    return 0


if __name__ == "__main__":
    sys.exit(main())
