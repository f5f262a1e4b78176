#!/usr/bin/python3
"""Writes the end-to-end cases of [Anniversary Years] and the report of the
family example, from an oracle of its own: a small INI reader, the dates from
Python's datetime and dateutil's Easter, and the placeholder passes over
Python strings. Nothing here runs tamlo.

Usage: /usr/bin/python3 tests/e2e/years_cases.py   (then review git diff)
Needs python3-dateutil (Debian), which /usr/bin/python3 has."""
import datetime
import os
import sys

try:
    from dateutil.easter import easter
except ImportError:
    sys.exit("years_cases.py needs dateutil: run it with /usr/bin/python3 (python3-dateutil)")

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", ".."))
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
WEEKDAYS = ["Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"]  # 0 = Sunday
LIMIT = 259
BLANKS = " \t"


class Failed(Exception):
    """A stage failed: its exit status and message."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status
        self.message = message


# --- The data file, read by the rules the README gives -------------------------

class Ini:
    def __init__(self, text):
        self.sections = {}  # lower-case name -> [(key, value or None)], first section only
        seen = set()
        current = None
        for line in text.replace("\r\n", "\n").replace("\r", "\n").split("\n"):
            stripped = line.strip(BLANKS)
            if stripped.startswith(";") or stripped == "":
                continue
            if stripped.startswith("[") and "]" in stripped:
                name = stripped[1:stripped.index("]")].strip(BLANKS).lower()
                current = None if name in seen else self.sections.setdefault(name, [])
                seen.add(name)
                continue
            if current is None:
                continue
            if "=" in stripped:
                key, value = stripped.split("=", 1)
                value = value.strip(BLANKS)
                if len(value) >= 2 and value[0] == value[-1] and value[0] in "\"'":
                    value = value[1:-1]
                current.append((key.strip(BLANKS), value))
            else:
                current.append((stripped, None))

    def keys(self, section):
        """The listed keys, up to an empty key; lines without '=' are not listed."""
        out = []
        for key, value in self.sections.get(section.lower(), []):
            if key == "":
                break
            if value is not None:
                out.append(key)
        return out

    def value(self, section, key, default):
        for name, value in self.sections.get(section.lower(), []):
            if name.lower() == key.lower():
                return value if value is not None else default
        return default


# --- Numbers and dates -------------------------------------------------------

def integer(text, low, high):
    """Blanks, an optional sign, digits, blanks; None when not that or out of range."""
    text = text.strip(BLANKS)
    digits = text[1:] if text[:1] in "+-" else text
    if digits == "" or not all("0" <= c <= "9" for c in digits):
        return None
    number = int(text)
    return number if low <= number <= high else None


def weekday(day):
    return (day.weekday() + 1) % 7


def format_date(day):
    return "%s %d %s %d" % (WEEKDAYS[weekday(day)], day.day, MONTHS[day.month - 1], day.year)


def nth_weekday(year, month, ordinal, wanted):
    days = [datetime.date(year, month, d) for d in range(1, 32)
            if d <= [31, 29 if year % 4 == 0 and (year % 100 != 0 or year % 400 == 0) else 28,
                     31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1]]
    matching = [d for d in days if weekday(d) == wanted]
    return matching[-1] if ordinal == "L" else matching[int(ordinal) - 1]


def entry_date(entry, year):
    """A date, or (year, month, day) for a day the month lacks."""
    if entry["kind"] == "F":
        try:
            return datetime.date(year, entry["month"], entry["day"])
        except ValueError:
            return (year, entry["month"], entry["day"])
    if entry["kind"] == "V":
        return nth_weekday(year, entry["month"], entry["ordinal"], entry["weekday"])
    day = easter(year) + datetime.timedelta(days=entry["offset"])
    if day < datetime.date(1583, 1, 1):
        raise Failed(4, "Date calculation failed")
    return day


# --- Templates ---------------------------------------------------------------

def replace_all(text, pattern, replacement):
    result, rest = "", text
    while pattern in rest:
        at = rest.index(pattern)
        if len(result) + at + len(replacement) > LIMIT:
            return text
        result += rest[:at] + replacement
        rest = rest[at + len(pattern):]
    return (result + rest)[:LIMIT]


def fill(text, tables, day, counts, title, first_year):
    variables = tables["variables"]
    for p in range(len(variables)):
        for name, value in reversed(variables[:len(variables) - p]):
            text = replace_all(text, "%" + name + "%", value)
    steps = [("%ct%", str(counts[0])), ("%cy%", str(counts[1])),
             ("%ys%", "%02d" % (day.year % 100)), ("%yl%", str(day.year))]
    if first_year:
        steps.append(("%yn%", str(day.year - first_year)))
    steps += [("%ms%", str(day.month)), ("%mm%", "%02d" % day.month),
              ("%ml%", tables["months"][day.month - 1]), ("%ds%", str(day.day)),
              ("%dl%", "%02d" % day.day), ("%w%", tables["weekdays"][weekday(day)]),
              ("%t%", title), ("\\\\", "\\"), ("\\n", "\r\n"), ("\\t", "\t"), ("\\f", "\t")]
    for pattern, replacement in steps:
        text = replace_all(text, pattern, replacement)
    return text


# --- A whole run -------------------------------------------------------------

def parse_entry(name, value):
    kind, rest = value.split(":", 1)
    kind = kind.strip(BLANKS)
    entry = {"name": name, "kind": kind, "first": 0, "last": 0}
    if kind == "E":
        offset, entry["text"] = rest.split(";", 1)
        entry["offset"] = integer(offset, -2 ** 31, 2 ** 31 - 1)
        trace = "Entry %%d is eastern (Offset = %d): %s" % (entry["offset"], name)
    elif kind == "F":
        day, rest = rest.split(":", 1)
        month, entry["text"] = rest.split(";", 1)
        entry["day"] = integer(day, 1, 31)
        entry["month"] = [m.lower() for m in MONTHS].index(month.strip(BLANKS).lower()) + 1
        trace = "Entry %%d is fixed (Date = %d %s): %s" % (entry["day"], MONTHS[entry["month"] - 1], name)
    else:
        ordinal, weekday_text, rest = rest.split(":", 2)
        month, entry["text"] = rest.split(";", 1)
        entry["ordinal"] = ordinal.strip(BLANKS)
        entry["weekday"] = [w.lower() for w in WEEKDAYS].index(weekday_text.strip(BLANKS).lower())
        entry["month"] = [m.lower() for m in MONTHS].index(month.strip(BLANKS).lower()) + 1
        trace = "Entry %%d is variable (%s. %s %s): %s" % (
            entry["ordinal"], WEEKDAYS[entry["weekday"]], MONTHS[entry["month"] - 1], name)
    if None in (entry.get("offset", 0), entry.get("day", 1)):
        raise ValueError("the oracle reads valid entries only: " + value)
    return entry, trace


def parse_years(value):
    """(first, last) with 0 for an end not given, or None."""
    if ".." not in value:
        first = integer(value, 1583, 65535)
        return None if first is None else (first, 0)
    before, after = value.split("..", 1)
    first = 0 if before.strip(BLANKS) == "" else integer(before, 1583, 65535)
    last = integer(after, 1583, 65535)
    return None if first is None or last is None else (first, last)


def read_years(ini, entries, trace):
    for key in ini.keys("Anniversary Years"):
        named = [e for e in entries if e["name"].lower() == key.lower()]
        if not named:
            raise Failed(3, "Years for unknown anniversary '%s'" % key)
        if named[0]["first"] or named[0]["last"]:
            continue  # a repeated key: its first occurrence counts
        value = ini.value("Anniversary Years", key, "")
        years = parse_years(value)
        if years is None:
            raise Failed(3, "Invalid years for anniversary '%s': '%s'" % (key, value))
        if years[0] and years[1] and years[0] > years[1]:
            raise Failed(3, "Years out of order for anniversary '%s': '%s'" % (key, value))
        for entry in named:
            entry["first"], entry["last"] = years
            index = entries.index(entry)
            if not years[1]:
                trace("Entry %d is listed from %d: %s" % (index, years[0], entry["name"]))
            elif not years[0]:
                trace("Entry %d is listed up to %d: %s" % (index, years[1], entry["name"]))
            else:
                trace("Entry %d is listed from %d to %d: %s" % (index, years[0], years[1],
                                                              entry["name"]))


def run(ini_text, start, count, verbose):
    """The exit status, the console bytes and the report bytes of a run."""
    console, report = [], []

    def trace(text):
        if verbose:
            console.append("VERBOSE: %s\r\n" % text)

    ini = Ini(ini_text)
    trace("Tamlo Version 1.0.0")
    trace("Verbose in ON")
    trace("Data File: @WORK@/data.ini")
    trace("Output File: @WORK@/report.txt")
    trace("Starting Year: %d" % start)
    trace("Ending Year: %d" % (start + count - 1))
    trace("Year Count: %d" % count)
    tables = {"months": [], "weekdays": [], "variables": []}
    for m in MONTHS:
        tables["months"].append(ini.value("Months and Weekdays", m, m)[:39])
        trace("Monthname for %s: %s" % (m, tables["months"][-1]))
    for w in WEEKDAYS:
        tables["weekdays"].append(ini.value("Months and Weekdays", w, w)[:39])
        trace("Weekdayname for %s: %s" % (w, tables["weekdays"][-1]))
    frames = {k: ini.value("Headers and Footers", k, "") for k in ("H1", "H2", "F1", "F2")}
    for label, key in (("Header 1", "H1"), ("Header 2", "H2"), ("Footer 1", "F1"),
                       ("Footer 2", "F2")):
        trace("%s: %s" % (label, frames[key]))
    for key in ini.keys("Variables"):
        tables["variables"].append((key, ini.value("Variables", key, "")))
        trace("Variable entry %d: '%s' = %s" % (len(tables["variables"]) - 1, key,
                                               tables["variables"][-1][1]))
    trace("Variable entry count: %d" % len(tables["variables"]))
    counts = [0, 0]

    def write(key, day):
        if frames[key]:
            report.append(fill(frames[key], tables, day, counts, "", 0))

    try:
        entries = []
        for key in ini.keys("Anniversaries"):
            entry, entry_trace = parse_entry(key, ini.value("Anniversaries", key, ""))
            entries.append(entry)
            trace(entry_trace % (len(entries) - 1))
        trace("Anniversary entry count: %d" % len(entries))
        read_years(ini, entries, trace)
        last = datetime.date(start, 1, 1)
        write("H1", last)
        for year in range(start, start + count):
            dates = []
            for entry in entries:
                if (entry["first"] and year < entry["first"]) or (entry["last"] and year > entry["last"]):
                    trace("Outside years for %s: %d - skipped" % (entry["name"], year))
                    dates.append(None)
                    continue
                day = entry_date(entry, year)
                dates.append(day)
                if isinstance(day, tuple):
                    trace("Invalid date for %s: %d %s %d - skipped" % (
                        entry["name"], day[2], MONTHS[day[1] - 1], day[0]))
                elif day.year != year:
                    trace("Invalid date for %s: %d %s.%d - skipped" % (
                        entry["name"], day.day, MONTHS[day.month - 1], day.year))
                else:
                    trace("Date for %s: %s" % (entry["name"], format_date(day)))
            counts[1] = 0
            day = datetime.date(year, 1, 1)
            write("H2", day)
            while day.year == year:
                for index, entry in enumerate(entries):
                    if dates[index] == day:
                        counts[0] += 1
                        counts[1] += 1
                        trace("Date found for %s: Index = %d; Title = %s" % (
                            format_date(day), index, entry["name"]))
                        report.append(fill(entry["text"], tables, day, counts, entry["name"],
                                           entry["first"]))
                last = day
                day += datetime.timedelta(days=1)
            write("F2", last)
        write("F1", last)
        status = 0
    except Failed as failure:
        console.append("\r\nERROR: %s\r\n" % failure.message)
        status = failure.status
    return status, "".join(console), "".join(report)


# --- The cases ---------------------------------------------------------------

FRAMES = """[Headers and Footers]
H1=Listing\\n
H2=\\n== %yl% ==\\n
F2=(%cy% in %yl%)\\n
F1=\\n%ct% in all\\n
"""

CASES = [
    ("years-first-only", "A birthday listed from its year on, with the years since", 1983, 5, False,
     """[Anniversaries]
Rose=F: 14 : Feb ;%yl% %t%: %yn% years\\n
New Year=F: 1 : Jan ;%yl% %t%\\n
[Anniversary Years]
Rose=1985
""" + FRAMES),
    ("years-first-last", "Listed from the first to the last year, both included", 2023, 6, False,
     """[Anniversaries]
Festival=V: 1 : Sat : Jul ;%dl%.%mm%.%yl% %t% no. %yn%\\n
[Anniversary Years]
Festival=2024..2026
""" + FRAMES),
    ("years-up-to-last", "Listed up to the last year; without a first year %yn% stays", 2024, 4,
     False, """[Anniversaries]
Old office=F: 30 : Jun ;%dl%.%mm%.%yl% %t% %yn%\\n
[Anniversary Years]
Old office=..2025
""" + FRAMES),
    ("years-one-off", "First year equal to the last: a day of one year", 2025, 3, False,
     """[Anniversaries]
Opening=F: 12 : Sep ;%dl%.%mm%.%yl% %t% (%yn%)\\n
Every year=F: 12 : Sep ;%dl%.%mm%.%yl% %t%\\n
[Anniversary Years]
Opening=2026..2026
""" + FRAMES),
    ("years-outside-range", "Years wholly before, after or around the range", 2000, 3, False,
     """[Anniversaries]
Before=F: 1 : Mar ;%yl% %t%\\n
After=F: 2 : Mar ;%yl% %t%\\n
Around=F: 3 : Mar ;%yl% %t% %yn%\\n
Starts after=F: 4 : Mar ;%yl% %t%\\n
[Anniversary Years]
Before=1583..1999
After=2003
Around=1990..2100
Starts after=2002..65535
""" + FRAMES),
    ("years-eastern-before-first",
     "An eastern entry that cannot be dated before its first year does not fail the run",
     1583, 3, True,
     """[Anniversaries]
Early=E: -100 ;%t% %yl% %dl%.%mm%. (%yn%)\\n
New Year=F: 1 : Jan ;%t% %yl%\\n
[Anniversary Years]
Early=1584
[Headers and Footers]
H2=== %yl% ==\\n
"""),
    ("years-counters", "The counters pass over an entry in the years it is not listed", 2000, 3,
     False, """[Anniversaries]
First=F: 1 : Jan ;%t% %yl% cy=%cy% ct=%ct%\\n
Middle=F: 1 : Jan ;%t% %yl% cy=%cy% ct=%ct%\\n
Last=F: 31 : Dec ;%t% %yl% cy=%cy% ct=%ct%\\n
[Anniversary Years]
Middle=2001..2001
[Headers and Footers]
H2=H2 %yl% cy=%cy% ct=%ct%\\n
F2=F2 %yl% cy=%cy% ct=%ct%\\n
F1=F1 %yl% cy=%cy% ct=%ct%\\n
"""),
    ("years-since-placeholder",
     "%yn% in entries with and without a first year and in the headers and footers", 2026, 2,
     False, """[Anniversaries]
Wedding=F: 12 : Jun ;%t%: %yn% years in %yl%, again %yn%\\n
Open end=F: 13 : Jun ;%t%: %yn%\\n
No years=F: 14 : Jun ;%t%: %yn%\\n
[Anniversary Years]
Wedding=2015
Open end=..2030
[Headers and Footers]
H1=H1 %yn%\\n
H2=H2 %yl% %yn%\\n
F2=F2 %yn%\\n
F1=F1 %yn%\\n
"""),
    ("years-variable-yn", "A variable named yn takes the place of the built-in", 2026, 1, False,
     """[Anniversaries]
Wedding=F: 12 : Jun ;%t%: %yn% %Age%\\n
[Anniversary Years]
Wedding=2015
[Variables]
Age=(%yn% years)
yn=many
"""),
    ("years-leap-birthday",
     "A birthday on 29 February: listed in leap years only, the years counted from its first",
     1896, 13, False, """[Anniversaries]
Leap=F: 29 : Feb ;%dl%.%mm%.%yl% %t% %yn%\\n
[Anniversary Years]
Leap=1896
""" + FRAMES),
    ("years-case-and-blanks", "Keys in any letter case, blanks around the years and the dots",
     2019, 4, False, """[Anniversaries]
Anna=F: 3 : Mar ;%yl% %t% %yn%\\n
Ben and Cleo=F: 4 : Mar ;%yl% %t% %yn%\\n
Dora=F: 5 : Mar ;%yl% %t% %yn%\\n
[ANNIVERSARY years]
  aNNA\t= \t2020\t
BEN AND CLEO =  2019 \t..\t 2021
dora = "  ..  2020  "
"""),
    ("years-repeated-key", "Of a key given twice the first counts", 2019, 3, False,
     """[Anniversaries]
Anna=F: 3 : Mar ;%yl% %t% %yn%\\n
[Anniversary Years]
Anna=2020
ANNA=1583..1584
"""),
    ("years-error-form", "A value of none of the three forms", 2027, 1, False,
     """[Anniversaries]
Anna=F: 3 : Mar ;%t%\\n
Ben=F: 4 : Mar ;%t%\\n
[Anniversary Years]
Anna=1985
Ben=1985..
""" + FRAMES),
    ("years-error-range", "A year before 1583", 2027, 1, False,
     """[Anniversaries]
Anna=F: 3 : Mar ;%t%\\n
[Anniversary Years]
Anna= 1582 .. 2000
""" + FRAMES),
    ("years-error-empty", "An empty value", 2027, 1, False,
     """[Anniversaries]
Anna=F: 3 : Mar ;%t%\\n
[Anniversary Years]
Anna=
""" + FRAMES),
    ("years-error-order", "The first year after the last", 2027, 1, False,
     """[Anniversaries]
Anna=F: 3 : Mar ;%t%\\n
[Anniversary Years]
Anna=2030..2020
""" + FRAMES),
    ("years-error-unknown", "A key that names no entry, looked at before its value", 2027, 1, False,
     """[Anniversaries]
Anna=F: 3 : Mar ;%t%\\n
[Anniversary Years]
Anna=2020
Anne=nonsense
""" + FRAMES),
]


def write_case(name, ini_text, start, count, verbose, data_from=None):
    folder = os.path.join(HERE, "cases", name)
    os.makedirs(folder, exist_ok=True)
    status, console, report = run(ini_text, start, count, verbose)
    args = ["/fdata.ini", "/s%d" % start, "/c%d" % count, "/oreport.txt"] + (["/v"] if verbose else [])
    files = {"args.txt": "".join(a + "\n" for a in args), "status.expected": "%d\n" % status,
             "console.expected": console, "report.expected": report}
    if data_from is None:
        files["data.ini"] = ini_text
    for file_name, text in files.items():
        with open(os.path.join(folder, file_name), "wb") as out:
            out.write(text.encode("utf-8"))
    return status


def main():
    for name, _about, start, count, verbose, ini_text in CASES:
        status = write_case(name, ini_text, start, count, verbose)
        print("%-28s exit status %d" % (name, status))
        # The premise of the eastern case: without its years the run fails.
        if name == "years-eastern-before-first":
            assert run(ini_text.split("[Anniversary Years]")[0], start, count, False)[0] == 4
    with open(os.path.join(TOP, "examples", "family.ini"), encoding="utf-8") as shipped:
        family = shipped.read()
    print("%-28s exit status %d" % ("example-family",
                                    write_case("example-family", family, 2027, 2, False,
                                               data_from="examples/family.ini")))


if __name__ == "__main__":
    main()
