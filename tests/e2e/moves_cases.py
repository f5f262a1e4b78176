#!/usr/bin/env python3
"""Writes the end-to-end cases of "Anniversary Moves" (tests/e2e/cases/moves-*).

The expected reports and traces come from a model of the program written
here, on Python's own calendar: the dates of the entries, the moves, the
years the moved lines belong to and the placeholders the cases use. The
program itself is never run. Usage: moves_cases.py (rewrites every case).
"""
import datetime
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "cases")

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
WEEKDAYS = ["Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"]
FIRST, LAST = 1583, 65535
PRODUCT_LINE = "Tamlo Version 1.0.0"

# --- Dates beyond datetime's year 9999: the calendar repeats every 400 years,
# in days and in weekdays (146097 days, a whole number of weeks).
CYCLE = 146097
BASE = datetime.date(1600, 1, 1).toordinal()


def serial(y, m, d):
    k = max(0, (y - 1600) // 400)
    return datetime.date(y - 400 * k, m, d).toordinal() + k * CYCLE


def from_serial(s):
    k = max(0, (s - BASE) // CYCLE)
    day = datetime.date.fromordinal(s - k * CYCLE)
    return (day.year + 400 * k, day.month, day.day)


def valid(date):
    y, m, d = date
    if not FIRST <= y <= LAST or not 1 <= m <= 12 or d < 1:
        return False
    k = max(0, (y - 1600) // 400)
    try:
        datetime.date(y - 400 * k, m, d)
    except ValueError:
        return False
    return True


def weekday(date):  # 0 = Sunday
    y, m, d = date
    k = max(0, (y - 1600) // 400)
    return datetime.date(y - 400 * k, m, d).isoweekday() % 7


def add_days(date, days):
    """None when the result leaves 1583-01-01..65535-12-31."""
    s = serial(*date) + days
    if not serial(FIRST, 1, 1) <= s <= serial(LAST, 12, 31):
        return None
    return from_serial(s)


def days_in_month(y, m):
    return (datetime.date(y % 400 + 2000 + (m == 12), m % 12 + 1, 1) -
            datetime.date(y % 400 + 2000, m, 1)).days


def easter(y):
    """The anonymous Gregorian computation (Meeus, Jones, Butcher)."""
    a, b, c = y % 19, y // 100, y % 100
    d, e = b // 4, b % 4
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = c // 4, c % 4
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    month = (h + l - 7 * m + 114) // 31
    day = (h + l - 7 * m + 114) % 31 + 1
    return (y, month, day)


def format_date(date):
    return "%s %d %s %d" % (WEEKDAYS[weekday(date)], date[2], MONTHS[date[1] - 1], date[0])


class Fail(Exception):
    """A date of the year being computed cannot be computed."""


class Entry:
    def __init__(self, name, rule, text):
        self.name, self.text = name, text
        fields = [f.strip() for f in rule.split(":")]
        self.kind = fields[0]
        if self.kind == "E":
            self.offset = int(fields[1])
        elif self.kind == "F":
            self.day, self.month = int(fields[1]), MONTHS.index(fields[2].capitalize()) + 1
        else:
            self.ordinal = fields[1]
            self.wkd = WEEKDAYS.index(fields[2].capitalize())
            self.month = MONTHS.index(fields[3].capitalize()) + 1
        self.moves, self.only = {}, False

    def value(self):
        if self.kind == "E":
            return "E: %d" % self.offset
        if self.kind == "F":
            return "F: %d : %s" % (self.day, MONTHS[self.month - 1])
        return "V: %s : %s : %s" % (self.ordinal, WEEKDAYS[self.wkd], MONTHS[self.month - 1])

    def unmoved(self, year):
        """The date of the year before any move (maybe of another year, maybe
        not a date at all); Fail when it cannot be computed."""
        if self.kind == "E":
            date = add_days(easter(year), self.offset)
            if date is None:
                raise Fail()
            return date
        if self.kind == "F":
            return (year, self.month, self.day)
        length = days_in_month(year, self.month)
        days = [d for d in range(1, length + 1) if weekday((year, self.month, d)) == self.wkd]
        if self.ordinal != "L":
            return (year, self.month, days[int(self.ordinal) - 1])
        if year == LAST and self.month == 12 and self.wkd >= 3:
            raise Fail()  # the fifth week to step back from lies beyond the calendar
        return (year, self.month, days[-1])

    def dated(self, year):
        """(unmoved, date after the move): the move applies to a date of its
        own year on a moved weekday; "only" drops one that does not move."""
        date = self.unmoved(year)
        if not self.moves or not valid(date) or date[0] != year:
            return date, date
        days = self.moves.get(weekday(date))
        if days is None:
            return date, (None if self.only else date)
        moved = add_days(date, days)
        if moved is None:
            raise Fail()
        return date, moved


def trace_move_text(entry):
    text = " ".join("%s%+d" % (WEEKDAYS[w], entry.moves[w]) for w in sorted(entry.moves))
    return text + (" only" if entry.only else "")


def own_traces(entry, year, unmoved, date):
    def date_line(d):
        if d is None:
            return []
        if valid(d) and d[0] == year:
            return ["Date for %s: %s" % (entry.name, format_date(d))]
        mark = "." if valid(d) else " "
        return ["Invalid date for %s: %d %s%s%d - skipped" % (
            entry.name, d[2], MONTHS[d[1] - 1] if 1 <= d[1] <= 12 else "", mark, d[0])]
    if not entry.moves:
        return date_line(date)
    if date is None:
        return ["Date for %s not moved: %s - skipped" % (entry.name, format_date(unmoved))]
    lines = []
    if date != unmoved:
        lines.append("Moved date for %s: %s (from %s)" % (entry.name, format_date(date),
                                                         format_date(unmoved)))
    return lines + date_line(date)


def fill(text, date, cy, ct, title, names):
    months, weekdays = names
    values = {}
    if date is not None:
        y, m, d = date
        values = {"%ys%": "%02d" % (y % 100), "%yl%": str(y), "%ms%": str(m),
                  "%mm%": "%02d" % m, "%ml%": months[m - 1], "%ds%": str(d),
                  "%dl%": "%02d" % d, "%w%": weekdays[weekday(date)]}
    values.update({"%ct%": str(ct), "%cy%": str(cy), "%t%": title})
    for key in ["%ct%", "%cy%", "%ys%", "%yl%", "%ms%", "%mm%", "%ml%", "%ds%", "%dl%", "%w%",
                "%t%"]:
        if key in values:
            text = text.replace(key, values[key])
    return text.replace("\\n", "\r\n")


def run(case):
    """The status, console and report of a run of the case's data file."""
    entries, frames, names = case["entries"], case.get("frames", {}), case.get("names", {})
    months = [names.get(m, m) for m in MONTHS]
    weekdays = [names.get(w, w) for w in WEEKDAYS]
    start, count = case["years"]
    verbose = case.get("verbose", False)
    console, report = [], []
    def trace(line):
        if verbose:
            console.append("VERBOSE: " + line)
    ct = cy = 0
    current = (start, 1, 1)

    def frame(key):
        if frames.get(key):
            report.append(fill(frames[key], current, cy, ct, "", (months, weekdays)))

    trace(PRODUCT_LINE)
    trace("Verbose in ON")
    trace("Data File: @WORK@/data.ini")
    trace("Output File: @WORK@/report.txt")
    trace("Starting Year: %d" % start)
    trace("Ending Year: %d" % (start + count - 1))
    trace("Year Count: %d" % count)
    for m, name in zip(MONTHS, months):
        trace("Monthname for %s: %s" % (m, name))
    for w, name in zip(WEEKDAYS, weekdays):
        trace("Weekdayname for %s: %s" % (w, name))
    for key, label in (("H1", "Header 1"), ("H2", "Header 2"), ("F1", "Footer 1"),
                       ("F2", "Footer 2")):
        trace("%s: %s" % (label, frames.get(key, "")))
    trace("Variable entry count: 0")
    for i, e in enumerate(entries):
        if e.kind == "E":
            trace("Entry %d is eastern (Offset = %d): %s" % (i, e.offset, e.name))
        elif e.kind == "F":
            trace("Entry %d is fixed (Date = %d %s): %s" % (i, e.day, MONTHS[e.month - 1], e.name))
        else:
            trace("Entry %d is variable (%s. %s %s): %s" % (
                i, e.ordinal, WEEKDAYS[e.wkd], MONTHS[e.month - 1], e.name))
    trace("Anniversary entry count: %d" % len(entries))
    for i, e in enumerate(entries):
        if e.moves:
            trace("Entry %d moves (%s): %s" % (i, trace_move_text(e), e.name))
    frame("H1")
    for year in range(start, start + count):
        days = {}  # serial -> entry indexes, in table order, each once
        for i, e in enumerate(entries):
            try:
                unmoved, date = e.dated(year)
            except Fail:
                console.append("")
                console.append("ERROR: Date calculation failed")
                return 4, console, report
            for line in own_traces(e, year, unmoved, date):
                trace(line)
            landed = [date]
            for source in range(year - 3, year + 4):
                if source == year or not FIRST <= source <= LAST or not e.moves:
                    continue
                try:
                    src_unmoved, src_date = e.dated(source)
                except Fail:
                    continue  # that year's own failure
                if src_date is not None and src_date != src_unmoved and src_date[0] == year:
                    trace("Moved date for %s: %s (from %s)" % (
                        e.name, format_date(src_date), format_date(src_unmoved)))
                    landed.append(src_date)
            for d in landed:
                if d is not None and valid(d) and d[0] == year:
                    on_day = days.setdefault(serial(*d), [])
                    if i not in on_day:
                        on_day.append(i)
        cy = 0
        current = (year, 1, 1)
        frame("H2")
        for s in sorted(days):
            current = from_serial(s)
            for i in days[s]:
                trace("Date found for %s: Index = %d; Title = %s" % (
                    format_date(current), i, entries[i].name))
                cy += 1
                ct += 1
                report.append(fill(entries[i].text, current, cy, ct, entries[i].name,
                                   (months, weekdays)))
        current = (year, 12, 31)
        frame("F2")
    frame("F1")
    return 0, console, report


def data_file(case):
    if "data" in case:
        return case["data"]
    lines = ["[Anniversaries]"]
    lines += ["%s=%s ;%s" % (e.name, e.value(), e.text) for e in case["entries"]]
    if case.get("moves"):
        lines += ["", "[Anniversary Moves]"] + ["%s=%s" % kv for kv in case["moves"]]
    if case.get("names"):
        lines += ["", "[Months and Weekdays]"] + ["%s=%s" % kv for kv in case["names"].items()]
    if case.get("frames"):
        lines += ["", "[Headers and Footers]"] + ["%s=%s" % kv for kv in case["frames"].items()]
    return "\n".join(lines) + "\n"


def parse_moves(text):
    """The model's reading of a valid value: the moves by weekday, and only."""
    words = text.replace(",", " ").split()
    only = bool(words) and words[-1].lower() == "only"
    moves = {}
    for word in words[:-1] if only else words:
        sign = max(word.find("+"), word.find("-"))
        moves[[w.lower() for w in WEEKDAYS].index(word[:sign].lower())] = int(word[sign:])
    return moves, only


def write_case(name, case):
    folder = os.path.join(CASES, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    data = data_file(case)
    start, count = case["years"]
    args = ["/fdata.ini", "/s%d" % start, "/c%d" % count, "/oreport.txt"]
    if case.get("verbose"):
        args.insert(0, "/v")
    if "error" in case:
        status, console, report = 3, ["", "ERROR: " + case["error"]], []
    else:
        by_name = {e.name.lower(): e for e in case["entries"]}
        for key, value in case.get("moves", []):
            by_name[key.strip().lower()].moves, by_name[key.strip().lower()].only = \
                parse_moves(value)
        status, console, report = run(case)
    files = {"data.ini": data, "args.txt": "".join(a + "\n" for a in args),
             "status.expected": "%d\n" % status,
             "console.expected": "".join(line + "\r\n" for line in console),
             "report.expected": "".join(report)}
    for file_name, text in files.items():
        with open(os.path.join(folder, file_name), "wb") as out:
            out.write(text.encode("latin-1"))


LINE = "%w% %ds% %ml% %yl%: %t%\\n"
COUNTED = "%cy%/%ct% %w% %dl%.%mm%.%yl% %t%\\n"
YEARLY = {"H2": "%yl%\\n", "F2": "(%cy% in %yl%)\\n", "F1": "%ct% in all\\n"}


def entries(*rows):
    return [Entry(name, rule, text) for name, rule, text in rows]


def independence_day():
    return entries(("Independence Day", "F: 4 : Jul", LINE),
                   ("Independence Day (observed)", "F: 4 : Jul", LINE))


def cases():
    yield "moves-independence-day", {
        "entries": independence_day(),
        "moves": [("Independence Day (observed)", "Sat-1 Sun+1 only")],
        "frames": {"H2": "%yl%\\n", "F2": "\\n"},
        "years": (2026, 3)}
    # Forward and back, by a day or many, on every kind; every date placeholder
    # shows the moved date.
    yield "moves-each-direction", {
        "entries": entries(
            ("Fixed", "F: 15 : Mar", "%ds%/%dl% %ms%/%mm%/%ml% %ys%/%yl% %w%: %t%\\n"),
            ("Nth weekday", "V: 2 : Sun : May", COUNTED),
            ("Easter Monday", "E: 1", COUNTED),
            ("Far", "F: 20 : Jun", COUNTED)),
        "moves": [("Fixed", "Mon+3 Tue-1 Wen+30 Thu-31 Fri+1 Sat+2 Sun-2"),
                  ("Nth weekday", "Sun-7"),
                  ("Easter Monday", "Mon+1"),
                  ("Far", "Thu+100 Fri-150, Sat+200")],
        "names": {"Mar": "March", "Apr": "April", "Feb": "February", "Jan": "January",
                  "May": "May", "Sun": "Sunday", "Mon": "Monday"},
        "frames": YEARLY,
        "years": (1999, 8)}
    # Lines moved over the year's end, both ways, belong to the year they
    # show: its header, footer and counters.
    year_end = entries(("New Year", "F: 1 : Jan", COUNTED),
                       ("Christmas Day", "F: 25 : Dec", COUNTED),
                       ("Boxing Day", "F: 26 : Dec", COUNTED),
                       ("New Year's Eve", "F: 31 : Dec", COUNTED))
    year_end_moves = [("New Year", "Sat-1 Sun+1"), ("Christmas Day", "Sat+2 Sun+2"),
                      ("Boxing Day", "Sat+2 Sun+2"), ("New Year's Eve", "Sat+2 Sun+1")]
    yield "moves-across-the-year-end", {
        "entries": year_end, "moves": year_end_moves, "frames": YEARLY, "years": (2020, 4)}
    # A range of one year: a line moved in from a year outside it is listed,
    # one moved out of it is not.
    for year in (2021, 2022):
        yield "moves-one-year-%d" % year, {
            "entries": year_end, "moves": year_end_moves, "frames": YEARLY, "years": (year, 1)}
    # Two entries of a day and one moved onto it keep the order of the file.
    yield "moves-keep-the-file-order", {
        "entries": entries(("Second Day", "F: 26 : Dec", COUNTED),
                           ("Christmas", "F: 25 : Dec", COUNTED),
                           ("Christmas Eve", "F: 24 : Dec", COUNTED)),
        "moves": [("Second Day", "Tue-1"), ("Christmas Eve", "Sun+1")],
        "frames": YEARLY, "years": (2022, 2)}
    # Two dates of one entry that meet on a day give one line.
    yield "moves-once-a-day", {
        "entries": entries(("New Year", "F: 1 : Jan", COUNTED),
                           ("Other", "F: 1 : Jan", COUNTED)),
        "moves": [("New Year", "Fri+365")],
        "frames": YEARLY, "years": (2020, 3)}
    # The calendar's ends: a year's own date moved out of it fails that year;
    # a neighbour's that cannot be is left to the neighbour.
    yield "moves-before-the-first-day", {
        "entries": entries(("Start", "F: 1 : Jan", COUNTED)), "moves": [("Start", "Sat-1")],
        "frames": YEARLY, "years": (1583, 2)}
    yield "moves-into-the-first-year", {
        "entries": entries(("Start", "F: 1 : Jan", COUNTED)), "moves": [("Start", "Sun-1")],
        "frames": YEARLY, "years": (1583, 2)}
    yield "moves-after-the-last-day", {
        "entries": entries(("End", "F: 31 : Dec", COUNTED)), "moves": [("End", "Tue+1")],
        "frames": YEARLY, "years": (65534, 2)}
    yield "moves-into-the-last-year", {
        "entries": entries(("End", "F: 31 : Dec", COUNTED)), "moves": [("End", "Mon+1")],
        "frames": YEARLY, "years": (65535, 1)}
    # Names, words and separators in any letter case and spacing.
    yield "moves-letter-case-and-separators", {
        "entries": independence_day(),
        "moves": [("  independence DAY (OBSERVED)  ", "sAT-1 ,SUN+1,, ONLY")],
        "frames": {"H2": "%yl%\\n", "F2": "\\n"},
        "years": (2026, 2)}
    # Every trace: the moves, a move inside the year, out of it, into it from
    # one and from two year ends away, an "only" date that stays.
    yield "moves-verbose", {
        "entries": independence_day() + entries(
            ("New Year", "F: 1 : Jan", LINE),
            ("Year ahead", "F: 31 : Dec", LINE),
            ("Leap Day", "F: 29 : Feb", LINE)),
        "moves": [("Independence Day (observed)", "Sat-1 Sun+1 only"),
                  ("New Year", "Sat-1 Sun+1"), ("Year ahead", "Fri+366"),
                  ("Leap Day", "Tue+1 only")],
        "frames": {"H2": "%yl%\\n"},
        "verbose": True,
        "years": (2021, 3)}
    errors = [
        ("unknown-name", "Independence Days=Sat-1", "Moves for unknown anniversary 'Independence Days'"),
        ("unknown-weekday", "Independence Day=Sat-1 Wed+1",
         "Invalid move for anniversary 'Independence Day': 'Wed+1'"),
        ("weekday-twice", "Independence Day=Sat-1, sat+2",
         "Weekday moved twice for anniversary 'Independence Day': 'sat+2'"),
        ("no-days", "Independence Day=Sat+0", "Invalid move for anniversary 'Independence Day': 'Sat+0'"),
        ("too-many-days", "Independence Day=Sun-367",
         "Invalid move for anniversary 'Independence Day': 'Sun-367'"),
        ("not-a-number", "Independence Day=Sun+1d",
         "Invalid move for anniversary 'Independence Day': 'Sun+1d'"),
        ("no-sign", "Independence Day=Sun 1", "Invalid move for anniversary 'Independence Day': 'Sun'"),
        ("other-word", "Independence Day=Sat-1 Sun+1 also",
         "Invalid move for anniversary 'Independence Day': 'also'"),
        ("only-not-last", "Independence Day=Sat-1 only Sun+1",
         "Invalid move for anniversary 'Independence Day': 'only'"),
        ("empty", "Independence Day=", "Invalid move for anniversary 'Independence Day': ''"),
    ]
    for name, line, error in errors:
        yield "moves-error-" + name, {
            "data": "[Anniversaries]\nIndependence Day=F: 4 : Jul ;%t%\\n\n"
                    "[Anniversary Moves]\n" + line + "\n",
            "error": error, "years": (2026, 1)}


if __name__ == "__main__":
    for old in os.listdir(CASES):
        if old.startswith("moves-"):
            shutil.rmtree(os.path.join(CASES, old))
    for case_name, case in cases():
        write_case(case_name, case)
