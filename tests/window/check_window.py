#!/usr/bin/env python3
"""The coming days (/n and /t) held against the whole years they lie in and
against calendar(1), Debian's `calendar`.

  check_window.py CHECK --tamlo PROGRAM

CHECK is one of
  full-report  for seeded random data files and windows, the lines of
               /t<day> /n<days> are exactly the lines of the whole years'
               report dated from that day on for that many days, in the same
               order and with the same %dn%; each year of the window has its
               header and footer, and the counters count the lines written
  calendar     fixed and n-th weekday entries written both in a data file
               and in calendar(1)'s syntax: for random days and windows,
               `calendar -t DAY -A DAYS-1` lists what /t and /n list, across
               a New Year too

A missing calendar(1) skips the check (exit status 77), or fails it with
TAMLO_REQUIRE_REFERENCES=1.
"""

import argparse
import datetime
import os
import pathlib
import random
import re
import shutil
import subprocess
import sys
import tempfile

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
WEEKDAYS = ["Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"]
CALENDAR_WEEKDAYS = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
COMMON_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

LINE = "[%yl%-%mm%-%dl%] %t% %dn% %cy%/%ct%\\n"
ENTRY_LINE = re.compile(r"\[(\d{4})-(\d\d)-(\d\d)\] (.+) (-?\d+) (\d+)/(\d+)")
HEADER = re.compile(r"== (\d+)")
FOOTER = re.compile(r"-- (\d+) in (\d+)")


def fail(message):
    print(f"FAILED: {message}")
    sys.exit(1)


def run(tamlo, data_file, options, work):
    done = subprocess.run([str(tamlo), f"/f{data_file}", *options], capture_output=True, cwd=work)
    if done.returncode != 0 or done.stderr:
        fail(f"{' '.join(options)}: exit status {done.returncode}, {done.stdout[-300:]!r} "
             f"{done.stderr[-300:]!r}")
    return done.stdout.decode("utf-8").split("\r\n")[:-1]


def random_entries(dice, count):
    """Fixed, n-th weekday and Easter entries, a move now and then."""
    entries, moves = [], []
    for i in range(count):
        kind = dice.randrange(3)
        if kind == 0:
            month = dice.randrange(12)
            rule = f"F: {dice.randint(1, 31)} : {MONTHS[month]}"
        elif kind == 1:
            rule = (f"V: {dice.choice('1234L')} : {dice.choice(WEEKDAYS)} : "
                    f"{dice.choice(MONTHS)}")
        else:
            rule = f"E: {dice.randint(-60, 60)}"
        name = f"E{i}"
        entries.append(f"{name}={rule} ;{LINE}")
        if dice.randrange(4) == 0:
            moves.append(f"{name}=Sat+2 Sun+1")
    return entries, moves


def data_file(path, entries, moves):
    text = "[Anniversaries]\n" + "\n".join(entries) + "\n"
    if moves:
        text += "[Anniversary Moves]\n" + "\n".join(moves) + "\n"
    text += "[Headers and Footers]\nH2=== %yl%\\n\nF2=-- %cy% in %yl%\\n\n"
    path.write_text(text)


def parse(lines):
    """(date, title, days) of the entry lines, and (kind, year, count) of the
    headers and footers, each in order; the counters are checked here."""
    entries, frames, total, in_year = [], [], 0, 0
    for line in lines:
        if match := ENTRY_LINE.fullmatch(line):
            year, month, day, title, days, cy, ct = match.groups()
            total += 1
            in_year += 1
            if (int(cy), int(ct)) != (in_year, total):
                fail(f"counters {cy}/{ct} on line {line!r}, expected {in_year}/{total}")
            entries.append((datetime.date(int(year), int(month), int(day)), title, int(days)))
        elif match := HEADER.fullmatch(line):
            frames.append(("H2", int(match[1]), None))
            in_year = 0
        elif match := FOOTER.fullmatch(line):
            if int(match[1]) != in_year:
                fail(f"footer {line!r} after {in_year} lines of its year")
            frames.append(("F2", int(match[2]), int(match[1])))
        else:
            fail(f"a line of no known shape: {line!r}")
    return entries, frames


def check_full_report(args, work):
    dice = random.Random(20270101)
    rounds = 0
    for rounds in range(1, 121):
        today = datetime.date(dice.randint(1600, 9000), 1, 1) + \
            datetime.timedelta(days=dice.randrange(366))
        if dice.randrange(4) == 0:
            today = today.replace(month=12, day=dice.randint(1, 31))  # over a New Year
        days = dice.choice([1, 2, 7, 14, 31, dice.randint(1, 366), 365, 366])
        last = today + datetime.timedelta(days=days - 1)
        path = pathlib.Path(work) / f"window-{rounds}.ini"
        data_file(path, *random_entries(dice, dice.randint(1, 30)))
        stamp = f"/t{today.isoformat()}"
        window = run(args.tamlo, path, [stamp, f"/n{days}"], work)
        whole = run(args.tamlo, path, [stamp, f"/s{today.year}",
                                       f"/c{last.year - today.year + 1}"], work)
        got, frames = parse(window)
        whole_entries, _ = parse(whole)
        want = [line for line in whole_entries if today <= line[0] <= last]
        if got != want:
            fail(f"{stamp} /n{days} {path.name}: {first_difference(got, want)}")
        for date, _, count in got:
            if count != (date - today).days:
                fail(f"{stamp}: %dn% of {date} is {count}")
        years = list(range(today.year, last.year + 1))
        want_frames = [frame for year in years for frame in
                       (("H2", year, None), ("F2", year, sum(d.year == year for d, _, _ in got)))]
        if frames != want_frames:
            fail(f"{stamp} /n{days}: headers and footers {frames}, expected {want_frames}")
    print(f"ok: {rounds} windows list the lines of the whole years dated within them")


def check_calendar(args, work):
    calendar = shutil.which("calendar")
    if calendar is None:
        if os.environ.get("TAMLO_REQUIRE_REFERENCES") == "1":
            fail("calendar(1) is missing, and TAMLO_REQUIRE_REFERENCES=1 requires it")
        print("skipped: calendar(1) is missing (on Debian: apt-get install calendar)")
        sys.exit(77)
    dice = random.Random(1231)
    compared = 0
    for round_ in range(60):
        entries, lines = [], []
        for i in range(dice.randint(10, 40)):
            month = dice.randrange(12)
            if dice.randrange(2):
                # Days every year has: calendar(1) shows February 29 on
                # March 1 of a common year, where Tamlo leaves it out.
                day = dice.randint(1, COMMON_DAYS[month])
                entries.append(f"T{i}=F: {day} : {MONTHS[month]} ;%mm%-%dl% %t%\\n")
                lines.append(f"{MONTHS[month]} {day}\tT{i}")
            else:
                ordinal = dice.choice("1234L")
                weekday = dice.randrange(7)
                entries.append(f"T{i}=V: {ordinal} : {WEEKDAYS[weekday]} : {MONTHS[month]} ;"
                               f"%mm%-%dl% %t%\\n")
                nth = "-1" if ordinal == "L" else "+" + ordinal
                lines.append(f"{MONTHS[month]} {CALENDAR_WEEKDAYS[weekday]}{nth}\tT{i}")
        path = pathlib.Path(work) / f"calendar-{round_}.ini"
        path.write_text("[Anniversaries]\n" + "\n".join(entries) + "\n")
        reference = pathlib.Path(work) / f"calendar-{round_}.txt"
        reference.write_text("\n".join(lines) + "\n")
        today = datetime.date(dice.randint(1990, 2060), 1, 1) + \
            datetime.timedelta(days=dice.randrange(366))
        if round_ % 4 == 0:
            today = today.replace(month=12, day=dice.randint(20, 31))  # over a New Year
        days = dice.choice([1, 7, 14, 30, dice.randint(1, 300)])
        got = sorted(run(args.tamlo, path, [f"/t{today.isoformat()}", f"/n{days}"], work))
        done = subprocess.run([calendar, "-f", str(reference), "-t", today.strftime("%Y%m%d"),
                               "-A", str(days - 1)], capture_output=True, cwd=work,
                              env=dict(os.environ, LC_ALL="C", TZ="UTC"))
        if done.returncode != 0:
            fail(f"calendar: exit status {done.returncode}: {done.stderr[-300:]!r}")
        want = []
        for line in done.stdout.decode("utf-8").splitlines():
            # "Mmm dd" (a star after an n-th weekday's date), a tab, the title.
            match = re.fullmatch(r"(\w{3}) (\d\d)\*?\s*\t(.*)", line)
            if not match:
                fail(f"calendar printed a line of no known shape: {line!r}")
            want.append(f"{MONTHS.index(match[1]) + 1:02d}-{match[2]} {match[3]}")
        if got != sorted(want):
            fail(f"/t{today.isoformat()} /n{days} {path.name}: {first_difference(got, sorted(want))}")
        compared += len(got)
    print(f"ok: 60 windows list what calendar(1) lists, {compared} dates in all")


def first_difference(got, want):
    for i, (g, w) in enumerate(zip(got, want)):
        if g != w:
            return f"item {i}: {g!r}, expected {w!r}"
    return f"{len(got)} items, expected {len(want)}"


CHECKS = {"full-report": check_full_report, "calendar": check_calendar}

if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("check", choices=CHECKS)
    parser.add_argument("--tamlo", required=True, type=pathlib.Path)
    arguments = parser.parse_args()
    arguments.tamlo = arguments.tamlo.resolve()
    with tempfile.TemporaryDirectory() as scratch:
        CHECKS[arguments.check](arguments, scratch)
