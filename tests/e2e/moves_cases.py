"""The cases of [Anniversary Moves] (moves-*): a table for generate_cases.py,
which writes them from the model. Each data file is spelled from its rows."""
from model import Case, options


def data_file(case):
    lines = ["[Anniversaries]"] + ["%s=%s ;%s" % row for row in case["entries"]]
    if case.get("moves"):
        lines += ["", "[Anniversary Moves]"] + ["%s=%s" % kv for kv in case["moves"]]
    if case.get("names"):
        lines += ["", "[Months and Weekdays]"] + ["%s=%s" % kv for kv in case["names"].items()]
    if case.get("frames"):
        lines += ["", "[Headers and Footers]"] + ["%s=%s" % kv for kv in case["frames"].items()]
    return "\n".join(lines) + "\n"


LINE = "%w% %ds% %ml% %yl%: %t%\\n"
COUNTED = "%cy%/%ct% %w% %dl%.%mm%.%yl% %t%\\n"
YEARLY = {"H2": "%yl%\\n", "F2": "(%cy% in %yl%)\\n", "F1": "%ct% in all\\n"}


INDEPENDENCE_DAY = [("Independence Day", "F: 4 : Jul", LINE),
                    ("Independence Day (observed)", "F: 4 : Jul", LINE)]
EARLY_MAY = [("Constitution Day", "F: 3 : May", LINE), ("Greenery Day", "F: 4 : May", LINE),
             ("Children's Day", "F: 5 : May", LINE)]
GOLDEN_WEEK = EARLY_MAY + [(name + " substitute", rule, text) for name, rule, text in EARLY_MAY]
YEAR_END = [("New Year", "F: 1 : Jan", COUNTED), ("Christmas Day", "F: 25 : Dec", COUNTED),
            ("Boxing Day", "F: 26 : Dec", COUNTED), ("New Year's Eve", "F: 31 : Dec", COUNTED)]
YEAR_END_MOVES = [("New Year", "Sat-1 Sun+1"), ("Christmas Day", "Sat+2 Sun+2"),
                  ("Boxing Day", "Sat+2 Sun+2"), ("New Year's Eve", "Sat+2 Sun+1")]

ROWS = [
    ("moves-independence-day", {
        "entries": INDEPENDENCE_DAY,
        "moves": [("Independence Day (observed)", "Sat-1 Sun+1 only")],
        "frames": {"H2": "%yl%\\n", "F2": "\\n"},
        "years": (2026, 3)}),
    # Forward and back, by a day or many, on every kind; every date placeholder
    # shows the moved date.
    ("moves-each-direction", {
        "entries": [
            ("Fixed", "F: 15 : Mar", "%ds%/%dl% %ms%/%mm%/%ml% %ys%/%yl% %w%: %t%\\n"),
            ("Nth weekday", "V: 2 : Sun : May", COUNTED),
            ("Easter Monday", "E: 1", COUNTED),
            ("Far", "F: 20 : Jun", COUNTED)],
        "moves": [("Fixed", "Mon+3 Tue-1 Wen+30 Thu-31 Fri+1 Sat+2 Sun-2"),
                  ("Nth weekday", "Sun-7"),
                  ("Easter Monday", "Mon+1"),
                  ("Far", "Thu+100 Fri-150, Sat+200")],
        "names": {"Mar": "March", "Apr": "April", "Feb": "February", "Jan": "January",
                  "May": "May", "Sun": "Sunday", "Mon": "Monday"},
        "frames": YEARLY,
        "years": (1999, 8)}),
    # Lines moved over the year's end, both ways, belong to the year they
    # show: its header, footer and counters.
    ("moves-across-the-year-end", {
        "entries": YEAR_END, "moves": YEAR_END_MOVES, "frames": YEARLY, "years": (2020, 4)}),
] + [
    # A range of one year: a line moved in from a year outside it is listed,
    # one moved out of it is not.
    ("moves-one-year-%d" % year, {
        "entries": YEAR_END, "moves": YEAR_END_MOVES, "frames": YEARLY, "years": (year, 1)})
    for year in (2021, 2022)
] + [
    # Two entries of a day and one moved onto it keep the order of the file.
    ("moves-keep-the-file-order", {
        "entries": [("Second Day", "F: 26 : Dec", COUNTED), ("Christmas", "F: 25 : Dec", COUNTED),
                    ("Christmas Eve", "F: 24 : Dec", COUNTED)],
        "moves": [("Second Day", "Tue-1"), ("Christmas Eve", "Sun+1")],
        "frames": YEARLY, "years": (2022, 2)}),
    # Two dates of one entry that meet on a day give one line.
    ("moves-once-a-day", {
        "entries": [("New Year", "F: 1 : Jan", COUNTED), ("Other", "F: 1 : Jan", COUNTED)],
        "moves": [("New Year", "Fri+365")],
        "frames": YEARLY, "years": (2020, 3)}),
    # The calendar's ends: a year's own date moved out of it fails that year;
    # a neighbour's that cannot be is left to the neighbour.
    ("moves-before-the-first-day", {
        "entries": [("Start", "F: 1 : Jan", COUNTED)], "moves": [("Start", "Sat-1")],
        "frames": YEARLY, "years": (1583, 2)}),
    ("moves-into-the-first-year", {
        "entries": [("Start", "F: 1 : Jan", COUNTED)], "moves": [("Start", "Sun-1")],
        "frames": YEARLY, "years": (1583, 2)}),
    ("moves-after-the-last-day", {
        "entries": [("End", "F: 31 : Dec", COUNTED)], "moves": [("End", "Tue+1")],
        "frames": YEARLY, "years": (65534, 2)}),
    # The same with traces: the entry and the year whose date fails come
    # right before the error.
    ("moves-after-the-last-day-verbose", {
        "entries": [("Before", "F: 30 : Dec", COUNTED), ("End", "F: 31 : Dec", COUNTED)],
        "moves": [("End", "Tue+1")], "frames": YEARLY, "verbose": True, "years": (65534, 2)}),
    ("moves-into-the-last-year", {
        "entries": [("End", "F: 31 : Dec", COUNTED)], "moves": [("End", "Mon+1")],
        "frames": YEARLY, "years": (65535, 1)}),
    # Names, words and separators in any letter case and spacing.
    ("moves-letter-case-and-separators", {
        "entries": INDEPENDENCE_DAY,
        "moves": [("  independence DAY (OBSERVED)  ", "sAT-1 ,SUN+1,, ONLY")],
        "frames": {"H2": "%yl%\\n", "F2": "\\n"},
        "years": (2026, 2)}),
    # Wednesday written "Wed" in a move, as it is nowhere else; the trace
    # shows the program's own "Wen".
    ("moves-wed-for-wednesday", {
        "entries": [("Independence Day", "F: 4 : Jul", LINE)],
        "moves": [("Independence Day", "WED+2 Sat-1")],
        "frames": {"H2": "%yl%\\n"},
        "verbose": True,
        "years": (2027, 3)}),
    # Every trace: the moves, a move inside the year, out of it, into it from
    # one and from two year ends away, an "only" date that stays.
    ("moves-verbose", {
        "entries": INDEPENDENCE_DAY + [
            ("New Year", "F: 1 : Jan", LINE),
            ("Year ahead", "F: 31 : Dec", LINE),
            ("Leap Day", "F: 29 : Feb", LINE)],
        "moves": [("Independence Day (observed)", "Sat-1 Sun+1 only"),
                  ("New Year", "Sat-1 Sun+1"), ("Year ahead", "Fri+366"),
                  ("Leap Day", "Tue+1 only")],
        "frames": {"H2": "%yl%\\n"},
        "verbose": True,
        "years": (2021, 3)}),
] + [
    # "skip": Japan's substitute holiday, the next day that is no holiday,
    # past Greenery Day and Children's Day in 2026, past Children's Day in 2025.
    ("moves-skip-golden-week", {
        "entries": GOLDEN_WEEK,
        "moves": [(name + " substitute", "Sun+1 only skip") for name, _, _ in EARLY_MAY],
        "frames": {"H2": "%yl%\\n", "F2": "\\n"},
        "years": (2025, 3)}),
    # Two "skip" entries meeting, backward moves, a weekday the entry moves
    # from, steps over the year's end into the year the move brought the
    # date into, and steps that would leave it; every trace.
    ("moves-skip-verbose", {
        "entries": [("Eve", "F: 3 : Jul", LINE), ("Day", "F: 4 : Jul", LINE),
                    ("Day observed", "F: 4 : Jul", LINE), ("Sat holiday", "F: 2 : May", LINE),
                    ("Sun holiday", "F: 3 : May", LINE), ("Sat substitute", "F: 2 : May", LINE),
                    ("Sun substitute", "F: 3 : May", LINE), ("New Year", "F: 1 : Jan", LINE),
                    ("Year end", "F: 31 : Dec", LINE), ("Second last", "F: 30 : Dec", LINE)],
        "moves": [("Day observed", "Sat-1 Sun+1 only skip"), ("Sat substitute", "Sat+2 only skip"),
                  ("Sun substitute", "Sun+1 Sat+1 only skip"), ("Year end", "Sun+1 skip"),
                  ("Second last", "Sun+1 only skip")],
        "frames": {"H2": "%yl%\\n"},
        "verbose": True,
        "years": (2026, 4)}),
] + [
    # Each fault of a value, as the first from the left.
    ("moves-error-" + name, {
        "data": "[Anniversaries]\nIndependence Day=F: 4 : Jul ;%t%\\n\n"
                "[Anniversary Moves]\n" + line + "\n",
        "years": (2026, 1)})
    for name, line in [
        ("unknown-name", "Independence Days=Sat-1"),
        ("unknown-weekday", "Independence Day=Sat-1 Thr+1"),
        ("wed-and-wen-twice", "Independence Day=Wed+1 Sat-1 wen+2"),
        ("weekday-twice", "Independence Day=Sat-1, sat+2"),
        ("no-days", "Independence Day=Sat+0"),
        ("too-many-days", "Independence Day=Sun-367"),
        ("not-a-number", "Independence Day=Sun+1d"),
        ("no-sign", "Independence Day=Sun 1"),
        ("other-word", "Independence Day=Sat-1 Sun+1 also"),
        ("only-not-last", "Independence Day=Sat-1 only Sun+1"),
        ("skip-not-last", "Independence Day=Sat-1 skip only"),
        ("empty", "Independence Day="),
    ]
]


def cases():
    for name, row in ROWS:
        args = (["/v"] if row.get("verbose") else []) + options(*row["years"])
        yield Case(name, args, data=row.get("data") or data_file(row))
