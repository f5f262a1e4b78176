#!/usr/bin/env python3
"""Writes the data files of the benchmark workloads.

    generate.py realistic|wide|offsets|moves|calendars|chinese FILE

Each workload is fixed (no randomness), so every run measures the same work.
"""
import sys

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
WEEKDAYS = ["Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"]
MONTH_NAMES = ["January", "February", "March", "April", "May", "June", "July", "August",
               "September", "October", "November", "December"]
WEEKDAY_NAMES = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]


def names_section():
    lines = ["[Months and Weekdays]"]
    lines += [f"{key}={name}" for key, name in zip(MONTHS, MONTH_NAMES)]
    lines += [f"{key}={name}" for key, name in zip(WEEKDAYS, WEEKDAY_NAMES)]
    return lines


def realistic():
    line = "%dl%.%mm%.%yl% %w% %t%"
    entries = [
        ("New Year", "F: 1 : Jan", line + "\\n"),
        ("Epiphany", "F: 6 : Jan", line + "\\n"),
        ("Valentine", "F: 14 : Feb", line + " %Heart%\\n"),
        ("Leap Day", "F: 29 : Feb", line + " (leap year)\\n"),
        ("Labour Day", "F: 1 : May", line + "\\n"),
        ("Midsummer", "F: 24 : Jun", "%ds%. %ml% %yl%: %t%\\n"),
        ("Assumption", "F: 15 : Aug", line + "\\n"),
        ("Unity Day", "F: 3 : Oct", line + "\\n"),
        ("Halloween", "F: 31 : Oct", line + "\\n"),
        ("All Saints", "F: 1 : Nov", line + "\\n"),
        ("Christmas Eve", "F: 24 : Dec", line + " %Family%\\n"),
        ("Christmas Day", "F: 25 : Dec", line + " %Family%\\n"),
        ("Boxing Day", "F: 26 : Dec", line + "\\n"),
        ("New Year's Eve", "F: 31 : Dec", line + " (%cy% dates this year)\\n"),
        ("Birthday Anna", "F: 3 : Mar", line + " %Gift% %Call%\\n"),
        ("Birthday Ben", "F: 17 : Jul", line + " %Gift%\\n"),
        ("Birthday Clara", "F: 9 : Sep", line + " %Gift% %Call%\\n"),
        ("Birthday Dan", "F: 28 : Nov", line + " %Gift%\\n"),
        ("Wedding Day", "F: 12 : Jun", "%dl%.%mm%.%ys%\\t%t% %Family%\\n"),
        ("Winter Break", "V: 3 : Mon : Jan", line + "\\n"),
        ("Presidents Day", "V: 3 : Mon : Feb", line + "\\n"),
        ("Mother's Day", "V: 2 : Sun : May", line + " %Call%\\n"),
        ("Memorial Day", "V: L : Mon : May", line + "\\n"),
        ("Father's Day", "V: 3 : Sun : Jun", line + " %Call%\\n"),
        ("Labor Day", "V: 1 : Mon : Sep", line + "\\n"),
        ("Harvest Sunday", "V: 1 : Sun : Oct", line + "\\n"),
        ("Thanksgiving", "V: 4 : Thu : Nov", line + " %Family%\\n"),
        ("Last Friday", "V: L : Fri : Nov", line + "\\n"),
        ("Carnival", "E: -47 ;", None),
        ("Ash Wednesday", "E: -46 ;", None),
        ("Palm Sunday", "E: -7 ;", None),
        ("Maundy Thursday", "E: -3 ;", None),
        ("Good Friday", "E: -2 ;", None),
        ("Easter Sunday", "E: 0 ;", None),
        ("Easter Monday", "E: 1 ;", None),
        ("Ascension Day", "E: 39 ;", None),
        ("Pentecost", "E: 49 ;", None),
        ("Whit Monday", "E: 50 ;", None),
        ("Trinity Sunday", "E: 56 ;", None),
        ("Corpus Christi", "E: 60 ;", None),
    ]
    lines = ["; realistic: holidays and birthdays over the whole range", "[Anniversaries]"]
    for name, rule, text in entries:
        if text is None:
            lines.append(f"{name}={rule}{line} (Easter %ml%)\\n")
        else:
            lines.append(f"{name}={rule} ;{text}")
    lines += names_section()
    lines += ["[Headers and Footers]",
              "H1=Holidays and family dates\\n==========================\\n",
              "H2=\\n%yl%\\n----\\n",
              "F2=(%cy% dates in %yl%)\\n",
              "F1=\\n%ct% dates in all\\n",
              "[Variables]",
              "Family=- with the family",
              "Call=- call %Family%",
              "Gift=- buy a gift",
              "Heart=<3",
              "Note=(%yl%)"]
    return lines


def wide():
    lines = ["; wide: every slot of both tables filled", "[Anniversaries]"]
    for i in range(999):
        a, b, c = i % 99, (i * 7 + 3) % 99, (i * 13 + 5) % 99
        text = f"%dl%.%mm%.%yl% %w% %t% %v{a:02d}% %v{b:02d}% %v{c:02d}%\\n"
        kind = i % 3
        if kind == 0:
            rule = f"F: {1 + i % 28} : {MONTHS[i % 12]}"
        elif kind == 1:
            rule = f"V: {'1234L'[i % 5]} : {WEEKDAYS[i % 7]} : {MONTHS[(i // 3) % 12]}"
        else:
            rule = f"E: {(i % 300) - 60}"
        lines.append(f"Entry {i:03d}={rule} ;{text}")
    lines += names_section()
    lines += ["[Headers and Footers]", "H1=Wide\\n", "H2=%yl%\\n", "F2=%cy%\\n", "F1=%ct%\\n",
              "[Variables]"]
    for v in range(99):
        lines.append(f"v{v:02d}=value {v} of the variable table")
    return lines


def offsets():
    lines = ["; offsets: eastern entries millions of days away, never written", "[Anniversaries]"]
    for i in range(999):
        magnitude = 1_000_000 + (i * 3_331) % 3_000_000
        offset = magnitude if i % 2 == 0 else -magnitude
        lines.append(f"Far {i:03d}=E: {offset} ;%dl%.%mm%.%yl% %t%\\n")
    lines += names_section()
    lines += ["[Headers and Footers]", "H1=", "H2=%yl%\\n", "F2=", "F1=", "[Variables]"]
    return lines


def moves():
    """The realistic workload with its fixed holidays kept off the weekend:
    moved themselves, or with an observed day beside them."""
    lines = realistic()
    lines[0] = "; moves: the realistic workload with observed and substitute days"
    line = "%dl%.%mm%.%yl% %w% %t%\\n"
    observed = ["New Year", "Labour Day", "Unity Day", "Christmas Day", "Boxing Day"]
    moved = ["Epiphany", "Assumption", "All Saints", "Midsummer", "Birthday Anna"]
    rules = {entry.split("=")[0]: entry.split("=")[1].split(";")[0]
             for entry in lines if "=F:" in entry}
    at = lines.index("[Months and Weekdays]")
    lines[at:at] = [f"{name} (observed)={rules[name]};{line}" for name in observed]
    lines += ["[Anniversary Moves]"]
    lines += [f"{name} (observed)=Sat-1 Sun+1 only" for name in observed]
    lines += [f"{name}=Sat+2, Sun+1" for name in moved]
    lines += ["Halloween=Mon-3 Tue-4 Wen+3 Thu+2 Fri+1"]
    return lines


def calendars():
    """The realistic workload's size and templates over the other calendars:
    Orthodox Easter, Julian, Hebrew and Islamic dates, a few fixed ones, and
    dates given for some years."""
    line = "%dl%.%mm%.%yl% %w% %t%"
    rules = [
        ("Julian Christmas", "J: 25 : Dec"), ("Julian New Year", "J: 1 : Jan"),
        ("Theophany", "J: 6 : Jan"), ("Annunciation", "J: 25 : Mar"),
        ("Saint George", "J: 23 : Apr"), ("Transfiguration", "J: 6 : Aug"),
        ("Dormition", "J: 15 : Aug"), ("Leap Day", "J: 29 : Feb"),
        ("Rosh Hashana", "H: 1 : 7"), ("Yom Kippur", "H: 10 : 7"), ("Sukkot", "H: 15 : 7"),
        ("Hanukkah", "H: 25 : 9"), ("Purim Katan", "H: 14 : 12"), ("Purim", "H: 14 : 13"),
        ("Passover", "H: 15 : 1"), ("Shavuot", "H: 6 : 3"), ("Tisha B'Av", "H: 9 : 5"),
        ("Heshvan 30", "H: 30 : 8"),
        ("Islamic New Year", "I: 1 : 1"), ("Ashura", "I: 10 : 1"), ("Mawlid", "I: 12 : 3"),
        ("Isra and Mi'raj", "I: 27 : 7"), ("Ramadan", "I: 1 : 9"), ("Eid al-Fitr", "I: 1 : 10"),
        ("Day of Arafah", "I: 9 : 12"), ("Eid al-Adha", "I: 10 : 12"),
        ("Clean Monday", "O: -48"), ("Lazarus Saturday", "O: -8"), ("Palm Sunday", "O: -7"),
        ("Good Friday", "O: -2"), ("Pascha", "O: 0"), ("Bright Monday", "O: 1"),
        ("Ascension", "O: 39"), ("Pentecost", "O: 49"),
        ("New Year", "F: 1 : Jan"), ("Birthday Anna", "F: 3 : Mar"),
        ("Birthday Ben", "F: 17 : Jul"), ("Christmas Day", "F: 25 : Dec"),
        ("Jubilee", "D"), ("Coronation", "D"),
    ]
    lines = ["; calendars: the other calendars over the whole range", "[Anniversaries]"]
    lines += [f"{name}={rule} ;{line}\\n" for name, rule in rules]
    lines += names_section()
    lines += ["[Headers and Footers]",
              "H1=Holidays of other calendars\\n=============================\\n",
              "H2=\\n%yl%\\n----\\n", "F2=(%cy% dates in %yl%)\\n",
              "F1=\\n%ct% dates in all\\n",
              "[Anniversary Years]", "Jubilee=2002 2012 2022", "Coronation=1953 2023",
              "[Anniversary Dates]", "Jubilee=2002-06-03 2012-06-05 2022-06-03",
              "Coronation=1953-06-02 2023-05-08", "Pascha=-2024, 2025-04-20",
              "Eid al-Fitr=2030-02-04 2030-02-05"]
    return lines


def chinese():
    """The Chinese calendar and the solar terms over the years they cover:
    its festivals, a leap month's day, the last day of the 12th month (twice
    in some years), all 24 terms, and substitutes that skip other holidays."""
    line = "%dl%.%mm%.%yl% %w% %t%\\n"
    rules = [
        ("Spring Festival", "C: 1 : 1"), ("Second day", "C: 2 : 1"), ("Third day", "C: 3 : 1"),
        ("Lantern Festival", "C: 15 : 1"), ("Dragon Boat", "C: 5 : 5"), ("Qixi", "C: 7 : 7"),
        ("Ghost Festival", "C: 15 : 7"), ("Mid-Autumn", "C: 15 : 8"), ("Double Ninth", "C: 9 : 9"),
        ("Laba", "C: 8 : 12"), ("Kitchen God", "C: 23 : 12"), ("New Year's Eve", "C: L : 12"),
        ("Leap sixth 15", "C: 15 : 6+"), ("Buddha's Birthday", "C: 8 : 4"),
        ("Grandma's lunar birthday", "C: 30 : 3"),
    ] + [(f"Term {n}", f"T: {n}") for n in range(1, 25)] + [
        ("Spring Festival substitute", "C: 1 : 1"), ("Mid-Autumn substitute", "C: 15 : 8"),
        ("Qingming substitute", "T: 5"), ("New Year", "F: 1 : Jan"),
        ("Labour Day", "F: 1 : May"), ("National Day", "F: 1 : Oct"),
    ]
    lines = ["; chinese: the Chinese calendar and the solar terms, 1901..2100", "[Anniversaries]"]
    lines += [f"{name}={rule} ;{line}" for name, rule in rules]
    lines += names_section()
    lines += ["[Headers and Footers]", "H2=\\n%yl%\\n----\\n", "F2=(%cy% dates in %yl%)\\n",
              "[Anniversary Moves]",
              "Spring Festival substitute=Sat+2 Sun+1 only skip",
              "Mid-Autumn substitute=Sat+2 Sun+1 only skip",
              "Qingming substitute=Sat+2 Sun+1 only skip"]
    return lines


def main():
    kinds = ("realistic", "wide", "offsets", "moves", "calendars", "chinese")
    if len(sys.argv) != 3 or sys.argv[1] not in kinds:
        sys.exit(__doc__)
    lines = {"realistic": realistic, "wide": wide, "offsets": offsets,
             "moves": moves, "calendars": calendars, "chinese": chinese}[sys.argv[1]]()
    with open(sys.argv[2], "w", newline="\r\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
