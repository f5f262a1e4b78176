"""The cases of [Anniversary Years], and the report of the family example:
a table for generate_cases.py, which writes them from the model."""
from model import CASE_TEXT, Case, options, run


FRAMES = """[Headers and Footers]
H1=Listing\\n
H2=\\n== %yl% ==\\n
F2=(%cy% in %yl%)\\n
F1=\\n%ct% in all\\n
"""

ROWS = [  # name, what it shows, first year, year count, verbose, data file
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


def cases():
    for name, _about, start, count, verbose, data in ROWS:
        yield Case(name, options(start, count) + (["/v"] if verbose else []), data=data)
        # The premise of the eastern case: without its years the run fails.
        if name == "years-eastern-before-first" and run(
                data.split("[Anniversary Years]")[0].encode(CASE_TEXT), options(start, count))[0] != 4:
            raise SystemExit(name + ": the run without years does not fail")
    yield Case("example-family", options(2027, 2), data_from="examples/family.ini")
