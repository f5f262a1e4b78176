"""What the checks of the shipped data files share: the command line they are
given, running the program, reading the text format's lines, and skipping a
check whose reference program is missing."""

import argparse
import datetime
import os
import pathlib
import re
import subprocess
import sys

# The years every format is compared over: leap years, Easter from March 27
# to April 21, four-digit years only (iCalendar wants them).
FIRST_YEAR = 2020
YEAR_COUNT = 21


def arguments(description, extra=()):
    """The options every check takes; --formats is "name=suffix,..." as the
    build names each country's file in each format."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--tamlo", required=True, type=pathlib.Path)
    parser.add_argument("--countries", required=True, type=pathlib.Path,
                        help="the folder of the countries' holiday files")
    parser.add_argument("--made", required=True, type=pathlib.Path,
                        help="the folder of the files the build made from them")
    parser.add_argument("--formats", required=True,
                        help="format=suffix pairs, separated by commas")
    parser.add_argument("--fragments", required=True, type=pathlib.Path,
                        help="the folder of the formats' fragments")
    for name, help_text in extra:
        parser.add_argument(name, required=True, help=help_text)
    args = parser.parse_args()
    # The program runs in a scratch folder: absolute names throughout.
    for name in ("tamlo", "countries", "made", "fragments"):
        setattr(args, name, getattr(args, name).resolve())
    args.formats = dict(pair.split("=", 1) for pair in args.formats.split(","))
    return args


def countries(args):
    """The country names, from the holiday files; none at all is a failure,
    not an empty pass."""
    names = sorted(path.stem for path in args.countries.glob("*.ini"))
    if not names:
        fail(f"no holiday file in {args.countries}")
    return names


def made_file(args, country, fmt):
    return args.made / f"{country}{args.formats[fmt]}.ini"


def run(tamlo, data_file, options, work):
    """The report of one successful run (status 0, nothing on the console)."""
    report = pathlib.Path(work) / "report.out"
    if report.exists():
        report.unlink()
    done = subprocess.run([str(tamlo), f"/f{data_file}", *options, f"/o{report}"],
                          capture_output=True, cwd=work)
    if done.returncode != 0 or done.stdout or done.stderr:
        fail(f"{data_file.name} {' '.join(options)}: exit status {done.returncode}, "
             f"console {done.stdout[:300]!r} {done.stderr[:300]!r}")
    return report.read_bytes()


def year_range(first=FIRST_YEAR, count=YEAR_COUNT):
    return [f"/s{first}", f"/c{count}"]


# formats/text.ini: "dd.mm.yyyy  weekday  title" per date, "(n dates in yyyy)"
# after each year, "n dates in all" at the end.
TEXT_LINE = re.compile(rb"(\d\d)\.(\d\d)\.(\d{4,5})  (.+?)  (.*)")
TEXT_YEAR_COUNT = re.compile(rb"\((\d+) dates in \d+\)")
TEXT_TOTAL = re.compile(rb"(\d+) dates in all")


def text_dates(report, name):
    """(date, weekday, title) of every line of a report in the text format,
    weekday and title as bytes. The footers' counts must add up to the lines
    read, so that no line of another shape slips through."""
    if not report.endswith(b"\r\n"):
        fail(f"{name}: the report does not end with a line break")
    dates, per_year, total = [], 0, None
    for line in report[:-2].split(b"\r\n"):
        if match := TEXT_LINE.fullmatch(line):
            day, month, year, weekday, title = match.groups()
            dates.append((datetime.date(int(year), int(month), int(day)), weekday, title))
        elif match := TEXT_YEAR_COUNT.fullmatch(line):
            per_year += int(match[1])
        elif match := TEXT_TOTAL.fullmatch(line):
            total = int(match[1])
    if not dates or per_year != len(dates) or total != len(dates):
        fail(f"{name}: {len(dates)} date lines read, the footers count {per_year} and {total}")
    return dates


def first_difference(got, want):
    for i, (g, w) in enumerate(zip(got, want)):
        if g != w:
            return f"item {i}: {g!r}, expected {w!r}"
    return f"{len(got)} items, expected {len(want)}"


def reference_missing(what):
    """A reference program is missing: skip, or fail where the references are
    required (TAMLO_REQUIRE_REFERENCES=1, as .ci/run sets it)."""
    if os.environ.get("TAMLO_REQUIRE_REFERENCES") == "1":
        fail(f"{what} is missing, and TAMLO_REQUIRE_REFERENCES=1 requires it")
    print(f"skipped: {what} is missing (on Debian: apt-get install {what})")
    sys.exit(77)


def fail(message):
    print(f"FAILED: {message}")
    sys.exit(1)
