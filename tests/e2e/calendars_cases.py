"""The cases of the other calendars, [Anniversary Dates] and years in several
periods (calendars-*, dates-*, periods-*): a table for generate_cases.py,
which writes them from the model. Each data file is spelled from its rows."""
from model import Case, options


def data_file(case):
    lines = ["[Anniversaries]"] + ["%s=%s ;%s" % row for row in case["entries"]]
    for section, key in (("Anniversary Years", "years_section"), ("Anniversary Moves", "moves"),
                         ("Anniversary Dates", "dates")):
        if case.get(key):
            lines += ["", "[%s]" % section] + ["%s=%s" % kv for kv in case[key]]
    if case.get("frames"):
        lines += ["", "[Headers and Footers]"] + ["%s=%s" % kv for kv in case["frames"].items()]
    return "\n".join(lines) + "\n"


LINE = "%cy%/%ct% %w% %dl%.%mm%.%yl% %t%\\n"
YEARLY = {"H2": "%yl%\\n", "F2": "(%cy% in %yl%)\\n"}
KOREA = "%w% %ds% %ml%: %t%\\n"

# The example of README.md and the manual page.
EXAMPLE = """[Anniversaries]
Pascha=O: 0 ;%dl%.%mm%.%yl% %t%\\n
Julian Christmas=J: 25 : Dec ;%dl%.%mm%.%yl% %t%\\n
Ruth's Hebrew birthday=H: 3 : 8 ;%dl%.%mm%.%yl% %t% (%yn%)\\n
Purim=H: 14 : 13 ;%dl%.%mm%.%yl% %t%\\n
Eid al-Fitr=I: 1 : 10 ;%dl%.%mm%.%yl% %t% (tabular)\\n
Early May bank holiday=V: 1 : Mon : May ;%dl%.%mm%.%yl% %t%\\n

[Anniversary Years]
Ruth's Hebrew birthday=1990

[Anniversary Dates]
Early May bank holiday=2020-05-08

[Headers and Footers]
H2=%yl%\\n
"""

ROWS = [
    ("example-other-calendars", {"data": EXAMPLE, "years": (2019, 3)}),
    # Two dates of one entry in a year, and years with one or none.
    ("calendars-two-in-a-year", {
        "entries": [("Eid al-Fitr", "I: 1 : 10", LINE), ("Tenth of Tevet", "H: 10 : 10", LINE),
                    ("Julian New Year", "J: 1 : Jan", LINE)],
        "frames": YEARLY, "years": (2032, 3)}),
    # Days some months lack in some years: 30 Heshvan and 30 Kislev, 30 of a
    # 29-day Islamic month, the Julian 29 February.
    ("calendars-missing-days", {
        "entries": [("Heshvan 30", "H: 30 : 8", LINE), ("Kislev 30", "H: 30 : 9", LINE),
                    ("Safar 30", "I: 30 : 2", LINE), ("Dhu al-Hijjah 30", "I: 30 : 12", LINE),
                    ("Julian leap day", "J: 29 : Feb", LINE)],
        "frames": YEARLY, "years": (2019, 3)}),
    ("calendars-julian-leap-day-1900", {
        "entries": [("Julian leap day", "J: 29 : Feb", LINE)],
        "frames": YEARLY, "years": (1899, 3)}),
    # Adar I only in leap years; month 13 is Adar in a common year, Adar II in a leap one.
    ("calendars-adar", {
        "entries": [("Purim Katan", "H: 14 : 12", LINE), ("Purim", "H: 14 : 13", LINE),
                    ("Adar 30", "H: 30 : 13", LINE), ("Adar I 30", "H: 30 : 12", LINE)],
        "frames": YEARLY, "years": (2023, 3)}),
    ("calendars-orthodox-easter", {
        "entries": [("Orthodox Good Friday", "O: -2", LINE), ("Pascha", "O: 0", LINE),
                    ("Pentecost", "O: 49", LINE), ("Far after", "O: 300", LINE),
                    ("Far before", "O: -300", LINE), ("Julian Christmas", "J: 25 : Dec", LINE)],
        "frames": YEARLY, "years": (2023, 3)}),
    # The calendar's ends: nothing before 1583 or after 65535 is written, and
    # nothing fails.
    ("calendars-first-years", {
        "entries": [("Before", "O: -99", LINE), ("Too early", "O: -100", LINE),
                    ("Julian New Year", "J: 1 : Jan", LINE)],
        "frames": YEARLY, "years": (1583, 2)}),
    ("calendars-last-years", {
        "entries": [("Pascha", "O: 0", LINE), ("Julian New Year", "J: 1 : Jan", LINE),
                    ("Julian Christmas", "J: 25 : Dec", LINE), ("Rosh Hashana", "H: 1 : 7", LINE),
                    ("Ramadan", "I: 1 : 9", LINE)],
        "frames": YEARLY, "years": (65534, 2)}),
    ("calendars-julian-twice", {
        "entries": [("Julian New Year", "J: 1 : Jan", LINE)],
        "frames": YEARLY, "years": (48903, 3)}),
    # Moves apply to each date on its own; one moves across the year's end.
    ("calendars-moves", {
        "entries": [("Eid al-Fitr", "I: 1 : 10", LINE), ("Julian Christmas", "J: 25 : Dec", LINE),
                    ("Pascha", "O: 0", LINE)],
        "moves": [("Eid al-Fitr", "Fri+3 only"), ("Julian Christmas", "Sun-8"),
                  ("Pascha", "Sun+1")],
        "frames": YEARLY, "verbose": True, "years": (2023, 2)}),
    ("calendars-moves-two-in-a-year", {
        "entries": [("Eid al-Fitr", "I: 1 : 10", LINE)],
        "moves": [("Eid al-Fitr", "Mon+2 Fri+3")],
        "frames": YEARLY, "years": (2032, 3)}),
    # Years count for the year of a date before its move; %yn% counts years.
    ("calendars-years", {
        "entries": [("Purim", "H: 14 : 13", "%t% %yn%\\n"), ("Eid", "I: 1 : 10", "%t% %yn%\\n")],
        "years_section": [("Purim", "2024..2025"), ("Eid", "2033")],
        "frames": YEARLY, "years": (2023, 12)}),
    ("calendars-verbose", {
        "entries": [("Eid al-Fitr", "I: 1 : 10", LINE), ("Heshvan 30", "H: 30 : 8", LINE),
                    ("Pascha", "O: 0", LINE), ("Julian Christmas", "J: 25 : Dec", LINE),
                    ("Dated", "D", LINE), ("Also dated", "D:", LINE)],
        "frames": YEARLY, "verbose": True, "years": (2033, 1)}),
    # The Chinese calendar: a day of the 12th month in January and December,
    # New Year's Eve on the 29th or the 30th, a leap month some years lack,
    # a 30th some months lack, and the solar terms.
    ("calendars-chinese", {
        "entries": [("Spring Festival", "C: 1 : 1", LINE), ("New Year's Eve", "C: L : 12", LINE),
                    ("Laba", "C: 8 : 12", LINE), ("Leap sixth 15", "C: 15 : 6+", LINE),
                    ("Eighth 30", "C: 30 : 8", LINE), ("Mid-Autumn", "C: 15 : 8", LINE),
                    ("Qingming", "T: 5", LINE), ("Winter solstice", "T: 22", LINE),
                    ("Minor Cold", "T: 23", LINE)],
        "frames": YEARLY, "years": (2024, 3)}),
    # The years the calendar covers end with 2100: nothing after, and nothing
    # fails; moves and a date moved out of 2100 into 2101.
    ("calendars-chinese-last-years", {
        "entries": [("Spring Festival", "C: 1 : 1", LINE), ("New Year's Eve", "C: L : 12", LINE),
                    ("Winter solstice", "T: 22", LINE), ("Late", "C: 20 : 11", LINE)],
        "moves": [("Late", "Fri+7 Sat+7 Sun+7 Mon+7 Tue+7 Wen+7 Thu+7")],
        "frames": YEARLY, "verbose": True, "years": (2099, 3)}),
    ("calendars-chinese-first-years", {
        "entries": [("Laba", "C: 8 : 12", LINE), ("Minor Cold", "T: 23", LINE)],
        "frames": YEARLY, "verbose": True, "years": (1900, 2)}),
    # Korea's substitute holidays: for the three days of Chuseok when one is
    # a Sunday, past the other two (2014), and for Children's Day on a
    # weekend; the one for Children's Day and Buddha's Birthday on one day
    # (2025) as a date of that year.
    ("calendars-chinese-korea", {
        "entries": [("Buddha's Birthday", "C: 8 : 4", KOREA), ("Children's Day", "F: 5 : May", KOREA),
                    ("Chuseok eve", "C: 14 : 8", KOREA), ("Chuseok", "C: 15 : 8", KOREA),
                    ("Chuseok day after", "C: 16 : 8", KOREA),
                    ("Children's Day substitute", "F: 5 : May", KOREA),
                    ("Chuseok substitute", "C: 14 : 8", KOREA),
                    ("Chuseok substitute 2", "C: 15 : 8", KOREA),
                    ("Chuseok substitute 3", "C: 16 : 8", KOREA),
                    ("Substitute holiday", "D", KOREA)],
        "moves": [("Children's Day substitute", "Sat+2 Sun+1 only skip"),
                  ("Chuseok substitute", "Sun+1 only skip"),
                  ("Chuseok substitute 2", "Sun+1 only skip"),
                  ("Chuseok substitute 3", "Sun+1 only skip")],
        "dates": [("Substitute holiday", "2025-05-06")],
        "frames": {"H2": "%yl%\\n"}, "years": (2014, 12)}),
    # [Anniversary Dates]: a moved holiday, a dropped one, an extra one, and
    # the rule again in the years the list does not name.
    ("dates-replace-a-year", {
        "entries": [("Early May bank holiday", "V: 1 : Mon : May", "%t% %yn% (%w%)\\n"),
                    ("Christmas", "F: 25 : Dec", LINE), ("Coronation", "D", LINE)],
        "years_section": [("Early May bank holiday", "1978")],
        "moves": [("Christmas", "Sat+2 Sun+2")],
        "dates": [("Early May bank holiday", "2020-05-08"),
                  ("Christmas", "-2021, 2022-12-25 2022-12-27"), ("Coronation", "2023-05-08")],
        "frames": YEARLY, "years": (2019, 5)}),
    ("dates-verbose", {
        "entries": [("New Year", "F: 1 : Jan", LINE), ("Eve", "F: 31 : Dec", LINE),
                    ("Eid", "I: 1 : 10", LINE)],
        "moves": [("New Year", "Sun-1"), ("Eve", "Sat+1")],
        "dates": [("New Year", "2017-01-02"), ("Eve", "2016-12-30"), ("Eid", "-2033")],
        "frames": YEARLY, "verbose": True, "years": (2016, 2)}),
    ("periods-several", {
        "entries": [("Fair", "F: 1 : Jun", "%t% %yn%\\n"), ("Show", "F: 2 : Jun", "%t% %yn%\\n")],
        "years_section": [("Fair", "2000..2002, 2005 2007..2008, 2010"),
                          ("Show", "..2001 2004")],
        "frames": YEARLY, "verbose": True, "years": (2000, 12)}),
] + [
    # Each fault of the sections, with its message and exit status (the
    # entries' own faults are cases written by hand: the model reads valid
    # entries only).
    ("calendars-error-" + name, {
        "data": "[Anniversaries]\nHoliday=F: 4 : Jul ;%t%\\n\n" + line + "\n",
        "years": (2026, 1)})
    for name, line in [
        ("periods-order", "[Anniversary Years]\nHoliday=1990..2000, 2000..2010"),
        ("periods-touching", "[Anniversary Years]\nHoliday=1990..2000 2001"),
        ("periods-form", "[Anniversary Years]\nHoliday=1990 .., 2000"),
        ("dates-unknown", "[Anniversary Dates]\nHolidays=2026-07-03"),
        ("dates-invalid", "[Anniversary Dates]\nHoliday=2026-07-03 2026-7-4"),
        ("dates-no-date", "[Anniversary Dates]\nHoliday=2026-02-29"),
        ("dates-range", "[Anniversary Dates]\nHoliday=1582-07-04"),
        ("dates-outside-years",
         "[Anniversary Years]\nHoliday=2027\n[Anniversary Dates]\nHoliday=2026-07-03"),
        ("dates-twice", "[Anniversary Dates]\nHoliday=2026-07-03, 2026-07-03"),
        ("dates-year-twice", "[Anniversary Dates]\nHoliday=-2026 2026-07-03"),
        ("dates-third", "[Anniversary Dates]\nHoliday=2026-07-03 2026-07-04 2026-07-05"),
        ("dates-other-word", "[Anniversary Dates]\nHoliday=2026-07-03 also"),
        ("dates-empty", "[Anniversary Dates]\nHoliday="),
    ]
]


def cases():
    for name, row in ROWS:
        args = (["/v"] if row.get("verbose") else []) + options(*row["years"])
        yield Case(name, args, data=row.get("data") or data_file(row))
