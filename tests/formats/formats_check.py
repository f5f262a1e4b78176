#!/usr/bin/env python3
"""Reads the holidays of every country in the iCalendar, CSV and JSON Lines
formats back with the programs people use them with, and holds every date
against the text format's lines of the same country and years.

  formats_check.py CHECK --tamlo PROGRAM --countries DIR --made DIR
                   --formats text=,icalendar=-ics,csv=-csv,jsonl=-jsonl
                   --fragments DIR

CHECK is one of
  icalendar     every country's calendar parses with python3-icalendar, as
                RFC 5545 lays it out, one free all-day event per text line,
                same dates and titles, UIDs unique and the same in another
                range
  csv           every country's CSV reads back with the csv module, one
                record per text line, field for field
  jsonl         every country's JSON Lines read back with the json module,
                one object per text line, member for member
  titles        titles that hold what each format must escape (, ; " \ and
                a backslash before n), UTF-8 letters and 39 bytes, read back
                by python3-icalendar, csv and json: each equals its key
  khal          one country's calendar and the calendar of those titles
                imported into a scratch calendar of khal, which then lists
                the same dates and titles
  longest-line  the longest line each format can make (a title of 39 bytes,
                names of 39 bytes, a five-digit year) comes out whole

A missing reference program skips the check (exit status 77), or fails it
with TAMLO_REQUIRE_REFERENCES=1.
"""

import csv
import datetime
import io
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

import shipped
from shipped import fail


def text_of(args, country, work, options=None):
    data = shipped.made_file(args, country, "text")
    return shipped.text_dates(shipped.run(args.tamlo, data, options or shipped.year_range(), work),
                              data.name)


def check_icalendar_layout(data, name):
    """What a lenient parser lets pass: CR LF after every line and nowhere
    else, no line longer than 75 octets (else it must be folded), UTF-8."""
    if not data.endswith(b"\r\n"):
        fail(f"{name}: the calendar does not end with CR LF")
    for number, line in enumerate(data[:-2].split(b"\r\n"), 1):
        if b"\r" in line or b"\n" in line:
            fail(f"{name}: line {number} holds a bare CR or LF: {line!r}")
        if len(line) > 75:
            fail(f"{name}: line {number} has {len(line)} octets, more than 75 unfolded: {line!r}")
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as error:
        fail(f"{name}: not UTF-8: {error}")


def parse_calendar(icalendar, data, name):
    """The events of a calendar as (date, summary, uid), after checking what
    RFC 5545 requires of the calendar and of each event."""
    calendar = icalendar.Calendar.from_ical(data)
    if calendar.name != "VCALENDAR" or str(calendar.get("VERSION")) != "2.0" \
            or not str(calendar.get("PRODID", "")):
        fail(f"{name}: no VCALENDAR with VERSION 2.0 and a PRODID")
    for component in calendar.walk():
        if component.errors:
            fail(f"{name}: {component.name}: {component.errors}")
    if any(component.name != "VEVENT" for component in calendar.subcomponents):
        fail(f"{name}: a component other than VEVENT")
    events = []
    for event in calendar.subcomponents:
        missing = [key for key in ("UID", "DTSTAMP", "DTSTART", "SUMMARY", "CATEGORIES")
                   if key not in event]
        if missing:
            fail(f"{name}: an event without {', '.join(missing)}: {event.to_ical()!r}")
        start = event.decoded("DTSTART")
        # An all-day event: a date, not a time of day.
        if type(start) is not datetime.date or event["DTSTART"].params.get("VALUE") != "DATE":
            fail(f"{name}: DTSTART is not a date: {event.to_ical()!r}")
        # A holiday does not make one busy.
        if str(event.get("TRANSP")) != "TRANSPARENT":
            fail(f"{name}: an event that is not TRANSP:TRANSPARENT: {event.to_ical()!r}")
        events.append((start, str(event["SUMMARY"]), str(event["UID"])))
    return events


def check_icalendar(args, work):
    try:
        import icalendar
    except ImportError:
        shipped.reference_missing("python3-icalendar")
    for country in shipped.countries(args):
        data_file = shipped.made_file(args, country, "icalendar")
        want = [(date, title.decode("utf-8")) for date, _, title in text_of(args, country, work)]
        data = shipped.run(args.tamlo, data_file, shipped.year_range(), work)
        check_icalendar_layout(data, data_file.name)
        events = parse_calendar(icalendar, data, data_file.name)
        got = [(date, summary) for date, summary, _ in events]
        if got != want:
            fail(f"{data_file.name}: the events differ from the text format's lines: "
                 f"{shipped.first_difference(got, want)}")
        if len({uid for _, _, uid in events}) != len(events):
            fail(f"{data_file.name}: two events share a UID")
        uids = {(date, summary): uid for date, summary, uid in events}
        # A calendar of other years gives the same event the same UID, so
        # that importing it again updates instead of doubling.
        middle = shipped.FIRST_YEAR + shipped.YEAR_COUNT // 2
        again = shipped.run(args.tamlo, data_file, [f"/s{middle}", "/c1"], work)
        for date, summary, uid in parse_calendar(icalendar, again, data_file.name):
            if uids.get((date, summary)) != uid:
                fail(f"{data_file.name}: {date} {summary}: UID {uid!r} in a run of {middle} alone, "
                     f"{uids.get((date, summary))!r} in the longer one")
        print(f"ok: {data_file.name}: {len(events)} events")


def check_csv(args, work):
    for country in shipped.countries(args):
        data_file = shipped.made_file(args, country, "csv")
        data = shipped.run(args.tamlo, data_file, shipped.year_range(), work)
        if not data.endswith(b"\r\n") or b"\n" in data.replace(b"\r\n", b""):
            fail(f"{data_file.name}: a record does not end with CR LF")
        rows = list(csv.reader(io.StringIO(data.decode("utf-8", "surrogateescape"), newline="")))
        text = lambda b: b.decode("utf-8", "surrogateescape")
        want = [["Date", "Weekday", "Title"]] + [
            [date.isoformat(), text(weekday), text(title)]
            for date, weekday, title in text_of(args, country, work)]
        if rows != want:
            fail(f"{data_file.name}: the records differ from the text format's lines: "
                 f"{shipped.first_difference(rows, want)}")
        print(f"ok: {data_file.name}: {len(rows) - 1} records")


def check_jsonl(args, work):
    for country in shipped.countries(args):
        data_file = shipped.made_file(args, country, "jsonl")
        data = shipped.run(args.tamlo, data_file, shipped.year_range(), work)
        if not data.endswith(b"\r\n") or b"\n" in data.replace(b"\r\n", b""):
            fail(f"{data_file.name}: a line does not end with CR LF")
        got = [json.loads(line) for line in data.decode("utf-8").split("\r\n")[:-1]]
        want = [{"date": date.isoformat(), "weekday": weekday.decode("utf-8"),
                 "title": title.decode("utf-8")}
                for date, weekday, title in text_of(args, country, work)]
        if got != want:
            fail(f"{data_file.name}: the objects differ from the text format's lines: "
                 f"{shipped.first_difference(got, want)}")
        print(f"ok: {data_file.name}: {len(got)} objects")


# Titles that hold what some format must escape, each on a day of its own in
# 2027. The last three have 39 bytes, the most a title can have.
HARD_TITLES = [
    "Tom, Anna; and Max",
    'Say "cheese"',
    "back\\slash \\n not a break",
    '"quoted", at once',
    "Ä,Ö;Ü\"ß\\ €",
    "%ti% %tc% %tj% stay",
    'Łukasz, "Łuk"; née Ż. \\ end, at 8pm',
    'Émile, Zoë; "Chloé" \\ Noël, x y z!!',
    # Thirteen of iCalendar's escapes: the most an event's two titles leave
    # room for in any year.
    "ab,cd;ef\\gh,ij;kl\\mn,op;qr\\st,uv;wx\\yz,",
]


def hard_titles_file(work, fmt, fragments, titles):
    for title in HARD_TITLES[-3:]:
        assert len(title.encode("utf-8")) == 39, title
    entries = "".join(f"{title}=F: {day} : Jan ;%Line%\n" for day, title in enumerate(titles, 1))
    data_file = pathlib.Path(work) / f"titles-{fmt}.ini"
    data_file.write_bytes(f"[Anniversaries]\n{entries}\n".encode("utf-8")
                          + (fragments / f"{fmt}.ini").read_bytes())
    return data_file


def chained_unescape(icalendar):
    """True for a python3-icalendar that unescapes text in a chain of
    replacements, \\n before \\\\ (as 4.0 does): an escaped backslash before
    n, N, a comma or a semicolon then reads back as something else. khal
    reads with the same library."""
    return icalendar.parser.unescape_char("\\\\n") != "\\n"


def unescape_text(value):
    """RFC 5545 text read in one pass: each escape stands for one character."""
    escapes = {"\\": "\\", ";": ";", ",": ",", "n": "\n", "N": "\n"}
    return re.sub(r"\\([\\;,nN])", lambda match: escapes[match[1]], value)


def defect_hits(title):
    return re.search(r"\\[nN,;]", title) is not None


def check_titles(args, work):
    try:
        import icalendar
    except ImportError:
        shipped.reference_missing("python3-icalendar")
    options = ["/s2027"]
    want = [(datetime.date(2027, 1, day), title) for day, title in enumerate(HARD_TITLES, 1)]

    data_file = hard_titles_file(work, "icalendar", args.fragments, HARD_TITLES)
    data = shipped.run(args.tamlo, data_file, options, work)
    check_icalendar_layout(data, data_file.name)
    events = parse_calendar(icalendar, data, data_file.name)
    got = [(date, summary) for date, summary, _ in events]
    uids = [uid for _, _, uid in events]
    if chained_unescape(icalendar):
        # Where that reader's defect would show, the line itself is read.
        summaries = [unescape_text(line[len("SUMMARY:"):]) for line in
                     data.decode("utf-8").split("\r\n") if line.startswith("SUMMARY:")]
        for i, (date, title) in enumerate(want):
            if defect_hits(title) and len(got) == len(want) and got[i][0] == date \
                    and summaries[i] == title:
                print(f"note: {title!r} read from its line: this python3-icalendar unescapes "
                      "a backslash before n as a line break")
                got[i] = want[i]
                uids[i] = f"2027{date:%m%d}-{title}@tamlo"
    if got != want or uids != [f"2027{date:%m%d}-{title}@tamlo" for date, title in want]:
        fail(f"{data_file.name}: {shipped.first_difference(got, want)}; UIDs {uids!r}")

    data_file = hard_titles_file(work, "csv", args.fragments, HARD_TITLES)
    rows = list(csv.reader(io.StringIO(shipped.run(args.tamlo, data_file, options, work)
                                       .decode("utf-8"), newline="")))
    got = [(datetime.date.fromisoformat(row[0]), row[2]) for row in rows[1:]]
    if got != want or any(len(row) != 3 for row in rows):
        fail(f"{data_file.name}: {shipped.first_difference(got, want)}: {rows!r}")

    data_file = hard_titles_file(work, "jsonl", args.fragments, HARD_TITLES)
    lines = shipped.run(args.tamlo, data_file, options, work).decode("utf-8").split("\r\n")
    objects = [json.loads(line) for line in lines[:-1]]
    got = [(datetime.date.fromisoformat(item["date"]), item["title"]) for item in objects]
    if got != want or lines[-1] != "":
        fail(f"{data_file.name}: {shipped.first_difference(got, want)}: {lines!r}")
    print(f"ok: {len(HARD_TITLES)} titles read back as written from iCalendar, CSV and JSON Lines")


def check_khal(args, work):
    khal = shutil.which("khal")
    if khal is None:
        shipped.reference_missing("khal")
    country = shipped.countries(args)[0]
    data_file = shipped.made_file(args, country, "icalendar")
    first, count = 2026, 3
    calendar_file = pathlib.Path(work) / f"{country}.ics"
    calendar_file.write_bytes(shipped.run(args.tamlo, data_file, [f"/s{first}", f"/c{count}"], work))
    home = pathlib.Path(work) / "home"
    (home / "calendar").mkdir(parents=True)
    config = home / "khal.conf"
    config.write_text(f"""[calendars]
[[holidays]]
path = {home / "calendar"}
type = calendar
[locale]
local_timezone = UTC
default_timezone = UTC
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
[sqlite]
path = {home / "khal.db"}
""")
    environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home),
                       XDG_DATA_HOME=str(home), XDG_CACHE_HOME=str(home), TZ="UTC")

    def khal_run(*words):
        done = subprocess.run([khal, "-c", str(config), *words], capture_output=True,
                              env=environment, cwd=work)
        if done.returncode != 0:
            fail(f"khal {' '.join(words)}: exit status {done.returncode}: {done.stderr[-500:]!r}")
        return done.stdout.decode("utf-8")

    # khal reads with python3-icalendar: where that has the defect, the
    # titles it would spoil are left out (the titles check reads them).
    try:
        import icalendar
        defect = chained_unescape(icalendar)
    except ImportError:
        defect = True
    titles = [title for title in HARD_TITLES if not (defect and defect_hits(title))]
    birthdays_file = pathlib.Path(work) / "birthdays.ics"
    birthdays_file.write_bytes(shipped.run(
        args.tamlo, args.fragments.parent / "examples" / "birthdays-ics.ini",
        [f"/s{first}", f"/c{count}"], work))
    titles_file = pathlib.Path(work) / "titles.ics"
    titles_file.write_bytes(shipped.run(
        args.tamlo, hard_titles_file(work, "icalendar", args.fragments, titles), [f"/s{first}"],
        work))
    for imported in (calendar_file, titles_file, birthdays_file):
        khal_run("import", "--batch", "-a", "holidays", str(imported))
    listed = khal_run("list", "--format", "{start-date}|{end-date}|{title}", "--day-format", "",
                      f"{first}-01-01", f"{first + count - 1}-12-31")
    got = sorted(line for line in listed.splitlines() if line)
    want = sorted([f"{date.isoformat()}|{date.isoformat()}|{title.decode('utf-8')}"
                   for date, _, title in text_of(args, country, work, [f"/s{first}", f"/c{count}"])]
                  + [f"{first}-01-{day:02d}|{first}-01-{day:02d}|{title}"
                     for day, title in enumerate(titles, 1)]
                  + [f"{date}|{date}|{title}" for date, title in birthdays(args, first, count)])
    if got != want:
        fail(f"{calendar_file.name} and {titles_file.name} in khal: "
             f"{shipped.first_difference(got, want)}")
    print(f"ok: khal lists the {len(got)} events of {calendar_file.name}, {titles_file.name} "
          f"and {birthdays_file.name}, each on its one day")


def birthdays(args, first, count):
    """(ISO date, "Name turns N") of the birthday example, from its own
    sections: the fixed day of each entry in every year that has it."""
    import configparser
    example = configparser.RawConfigParser(delimiters=("=",), comment_prefixes=(";",))
    example.optionxform = str
    example.read(args.fragments.parent / "examples" / "birthdays-ics.ini", encoding="utf-8")
    months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    listed = []
    for name, rule in example["Anniversaries"].items():
        _, day, month = (part.strip() for part in rule.split(";")[0].split(":"))
        born = int(example["Anniversary Years"][name])
        for year in range(first, first + count):
            try:
                date = datetime.date(year, months.index(month) + 1, int(day))
            except ValueError:
                continue  # February 29 of a common year
            listed.append((date.isoformat(), f"{name} turns {year - born}"))
    if not listed:
        fail("the birthday example lists nothing")
    return listed


def check_longest_line(args, work):
    """Every format on the longest fill there can be: a title of 39 bytes
    (UTF-8 letters, so that octets and characters differ, or the most
    characters that iCalendar escapes which an event leaves room for),
    weekday names of 39 bytes and a five-digit year. A line the program had
    to cut, or a placeholder it had to leave, would show here."""
    weekdays = ["Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"]
    names = {day: (day + "-" * 39)[:39] for day in weekdays}
    for title in ("Ä" * 19 + "x", HARD_TITLES[-1]):
        data = ("[Anniversaries]\n" f"{title}=F: 31 : Dec ;%Line%\n\n[Months and Weekdays]\n"
                + "".join(f"{day}={name}\n" for day, name in names.items()) + "\n").encode("utf-8")
        for fmt in args.formats:
            check_longest_fill(args, work, fmt, data, title, names)


def check_longest_fill(args, work, fmt, data, title, names):
    data_file = pathlib.Path(work) / f"longest-{fmt}.ini"
    data_file.write_bytes(data + (args.fragments / f"{fmt}.ini").read_bytes())
    report = shipped.run(args.tamlo, data_file, ["/s65535"], work)
    text = report.decode("utf-8")
    lines = text.split("\r\n")
    if "%" in text:
        fail(f"{fmt}: a placeholder was left unfilled: {report!r}")
    if fmt == "icalendar":
        check_icalendar_layout(report, data_file.name)
        escaped = title.replace("\\", "\\\\").replace(";", "\\;").replace(",", "\\,")
        whole = lines[-2:] == ["END:VCALENDAR", ""] and all(
            line in lines for line in ("BEGIN:VEVENT", "DTSTART;VALUE=DATE:655351231",
                                       f"SUMMARY:{escaped}", "END:VEVENT")) and any(
            line.startswith("UID:") and escaped in line for line in lines)
    elif fmt == "csv":
        rows = list(csv.reader(io.StringIO(text, newline="")))
        whole = len(rows) == 2 and rows[1][0] == "65535-12-31" and rows[1][1] in names.values() \
            and rows[1][2] == title
    elif fmt == "jsonl":
        item = json.loads(lines[0])
        whole = len(lines) == 2 and item["date"] == "65535-12-31" \
            and item["weekday"] in names.values() and item["title"] == title
    else:
        whole = any(f"31.12.65535  {name}  {title}" in lines for name in names.values())
    if not whole:
        fail(f"{fmt}: the longest line was cut: {report!r}")
    longest = max(len(line.encode("utf-8")) for line in lines)
    print(f"ok: {fmt}: the longest line of {title!r} comes out whole, its longest row "
          f"{longest} octets")


CHECKS = {"icalendar": check_icalendar, "csv": check_csv, "jsonl": check_jsonl,
          "titles": check_titles, "khal": check_khal, "longest-line": check_longest_line}

if __name__ == "__main__":
    check = sys.argv.pop(1) if len(sys.argv) > 1 and sys.argv[1] in CHECKS else None
    args = shipped.arguments(__doc__.split("\n\n")[0])
    if check is None:
        fail(f"the first argument names the check: {', '.join(CHECKS)}")
    with tempfile.TemporaryDirectory() as work:
        CHECKS[check](args, work)
