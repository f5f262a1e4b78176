"""The name table between the holiday files and workalendar, and the rules
of comparison.

Each country names its workalendar calendar, the years checked and, for every
entry title of its file, how the dates are known in each year:

- a plain label: the reference's holiday of that label, in every year;
- Ref(label, hand, hand_years, why): the reference where it is right, and the
  hand-computed rule in hand_years (where the reference is wrong) and outside
  the years the reference can compute at all;
- Hand(rule, why): the reference lacks the holiday; the rule alone.

left_out names every holiday of the reference that the file does not list,
with the reason; wrong_in_file names the years in which the file is known to
be wrong for a title (a one-year move by decree, say), which are not compared;
reference_wrong names years in which the reference is wrong for a title whose
label other titles share, so that no hand rule can stand in, and which are not
compared either;
same_labels merges a second label the reference gives a holiday into its own.

The second reference, date-holidays, is compared by dates alone: second
names its code and the exceptions, Lacks for the file's dates that it does not
have (with the source of the date where workalendar lacks it too) and LeftOut
for its dates that the file does not list (with the words of the file's head
that name the holiday where workalendar has it too).
"""
import calendar as month_tables
import importlib
import re
from dataclasses import dataclass, field
from datetime import date, timedelta

from dateutil.easter import easter as easter_sunday

WEEKDAYS = {"Mon": 0, "Tue": 1, "Wed": 2, "Thu": 3, "Fri": 4, "Sat": 5, "Sun": 6}


@dataclass(frozen=True)
class Years:
    first: int = 1583
    last: int = 65535

    def __contains__(self, year):
        return self.first <= year <= self.last


def years(first=None, last=None):
    return Years(first or 1583, last or 65535)


def only(*listed):
    return _Only(frozenset(listed))


@dataclass(frozen=True)
class _Only:
    listed: frozenset

    def __contains__(self, year):
        return year in self.listed


@dataclass(frozen=True)
class _OnWeekdays:
    month: int
    day: int
    weekdays: frozenset

    def __contains__(self, year):
        return date(year, self.month, self.day).weekday() in self.weekdays


def weekend_of(month, day):
    """The years in which that day falls on a Saturday or Sunday."""
    return weekday_of(month, day, "Sat", "Sun")


def weekday_of(month, day, *names):
    """The years in which that day falls on one of the weekdays named."""
    return _OnWeekdays(month, day, frozenset(WEEKDAYS[name] for name in names))


class Rule:
    """Hand-computed dates: a function of the year, limited to some years."""

    def __init__(self, compute, first=None, last=None):
        self.compute = compute
        self.span = years(first, last)

    def dates(self, year):
        return set(self.compute(year)) if year in self.span else set()

    def __or__(self, other):
        return Rule(lambda year: self.dates(year) | other.dates(year))


def fixed(month, day, first=None, last=None):
    return Rule(lambda year: {date(year, month, day)}, first, last)


def nth(ordinal, weekday, month, first=None, last=None):
    """The first to fourth ("1".."4") or the last ("L") weekday of a month."""
    def compute(year):
        days = [week[WEEKDAYS[weekday]] for week in
                month_tables.Calendar().monthdatescalendar(year, month)]
        days = [d for d in days if d.month == month]
        return {days[-1] if ordinal == "L" else days[int(ordinal) - 1]}
    return Rule(compute, first, last)


def easter(offset, first=None, last=None):
    return Rule(lambda year: {easter_sunday(year) + timedelta(days=offset)}, first, last)


def on(*iso_dates):
    """Single days, such as holidays of one year."""
    listed = [date.fromisoformat(text) for text in iso_dates]
    return Rule(lambda year: {d for d in listed if d.year == year})


NEVER = Rule(lambda year: set())


def moved(rule, only=False, **days):
    """The dates of rule, each moved by the days given for its weekday
    (Sat=-1, Sun=1); with only, a date on a weekday without a move is dropped.
    A date moved over the year's end belongs to the year it lands in, and the
    years of rule are those of the dates before the move."""
    shifts = {WEEKDAYS[name]: count for name, count in days.items()}

    def compute(year):
        found = set()
        for origin in (year - 1, year, year + 1):
            for day in rule.dates(origin):
                shift = shifts.get(day.weekday(), None if only else 0)
                if shift is not None and (day + timedelta(days=shift)).year == year:
                    found.add(day + timedelta(days=shift))
        return found
    return Rule(compute)


def friday_or_monday(rule):
    """The day off for a holiday on a weekend: the Friday before a Saturday,
    the Monday after a Sunday."""
    return moved(rule, only=True, Sat=-1, Sun=1)


def next_monday(rule):
    """The Monday after a holiday on a Saturday or Sunday."""
    return moved(rule, only=True, Sat=2, Sun=1)


def substitutes(*rules):
    """The substitute days of holidays that fall on a weekend: for each in the
    order given, the next weekday that is none of these holidays and no earlier
    one's substitute. One rule per holiday, as the law counts them, with no
    weekday moves of the file's own."""
    def plan(year):
        days = [sorted(rule.dates(year)) for rule in rules]
        taken = set().union(*days)
        found = []
        for dates in days:
            mine = set()
            for day in dates:
                if day.weekday() < 5:
                    continue
                day += timedelta(days=1)
                while day.weekday() >= 5 or day in taken:
                    day += timedelta(days=1)
                taken.add(day)
                mine.add(day)
            found.append(mine)
        return found
    return [Rule(lambda year, index=index: plan(year)[index]) for index in range(len(rules))]


def japanese_substitute(rule, holidays, first):
    """Japan's substitute holiday for the holidays of rule on a Sunday, by the
    law from the year first on: until 2006 the Monday after, unless that is a
    holiday itself; from 2007 the next day that is none of the holidays."""
    def compute(year):
        taken = set().union(*(other.dates(year) for other in holidays))
        found = set()
        for day in rule.dates(year):
            if day.weekday() != WEEKDAYS["Sun"]:
                continue
            day += timedelta(days=1)
            while year >= 2007 and day in taken:
                day += timedelta(days=1)
            if day not in taken:
                found.add(day)
        return found
    return Rule(compute, first)


def first_monday_unless_friday(month, first=None, last=None):
    """The first Monday of a month, or its first day when that is a Friday."""
    def compute(year):
        start = date(year, month, 1)
        if start.weekday() == WEEKDAYS["Fri"]:
            return {start}
        return nth("1", "Mon", month).dates(year)
    return Rule(compute, first, last)


@dataclass
class Ref:
    label: str
    hand: Rule = None
    hand_years: object = None
    why: str = ""
    # The reference's days of the label are the whole break that the year's
    # arrangement gives off; the file's days must lie within it.
    within: str = ""


@dataclass
class Hand:
    rule: Rule
    why: str


@dataclass
class LeftOut:
    why: str
    label: str = None
    pattern: str = None
    # Of the second reference: the years it holds for, and the words of the
    # file's head that name the holiday.
    in_years: object = None
    head: str = None

    def covers(self, label, year=None):
        if year is not None and self.in_years is not None and year not in self.in_years:
            return False
        if self.label is not None:
            return label == self.label
        return re.fullmatch(self.pattern, label) is not None


@dataclass
class Lacks:
    """Dates of the file's title (a pattern) that date-holidays lacks, in
    in_years or all; source names the law or gazette where workalendar lacks
    them too."""
    title: str
    why: str
    in_years: object = None
    source: str = ""
    # The weekdays ("Sun") of the dates it lacks, where only some are.
    on: tuple = None

    def covers(self, title, year, day=None):
        if self.on is not None and (day is None or
                                    day.weekday() not in {WEEKDAYS[name] for name in self.on}):
            return False
        return (self.in_years is None or year in self.in_years) and \
            re.fullmatch(self.title, title) is not None


@dataclass
class Second:
    code: str
    lacks: list = field(default_factory=list)
    left_out: list = field(default_factory=list)


@dataclass
class Country:
    calendar: str
    first: int
    last: int
    holidays: dict
    left_out: list = field(default_factory=list)
    wrong_in_file: dict = field(default_factory=dict)
    # Years the reference is wrong for a title of a shared label: {title: (years, why)}.
    reference_wrong: dict = field(default_factory=dict)
    # Labels the reference gives one holiday besides its own: {label: (own label, why)}.
    same_labels: dict = field(default_factory=dict)
    # The years the reference can compute; outside them every title needs a rule.
    reference_years: Years = None
    second: Second = None

    def can_refer(self, year):
        return self.reference_years is None or year in self.reference_years


def source_of(entry):
    return Ref(entry) if isinstance(entry, str) else entry


def calendar_of(country):
    module, _, name = country.calendar.rpartition(".")
    return getattr(importlib.import_module("workalendar." + module), name)()


def reference_days(country, calendar, year):
    """The reference's (date, label) pairs of dates in the year, as the file's
    lines are compared: an observed 31 December that the reference gives
    with the next year as well (United States, Mexico) counts in its own."""
    if not country.can_refer(year):
        return []
    return [(day, country.same_labels.get(label, (label,))[0])
            for day, label in calendar.holidays(year) if day.year == year]


def table_problems(country):
    """Faults of the table itself, so that no comparison rests on one."""
    problems = []
    labels = {}
    for title, entry in country.holidays.items():
        source = source_of(entry)
        if isinstance(source, Ref):
            labels.setdefault(source.label, []).append(title)
            if (source.hand is not None or source.hand_years is not None) and not source.why:
                problems.append(f"table: '{title}' has hand-computed dates without a reason")
            if source.hand_years is not None and source.hand is None:
                problems.append(f"table: '{title}' has hand years without a rule")
            if country.reference_years is not None and source.hand is None:
                problems.append(f"table: '{title}' needs a rule outside the reference's years")
        elif not source.why:
            problems.append(f"table: '{title}' is checked by hand without a reason")
    for label, titles in labels.items():
        if len(titles) > 1:
            for title in titles:
                source = source_of(country.holidays[title])
                if source.hand_years is not None or title in country.wrong_in_file:
                    problems.append(f"table: '{title}' shares the label '{label}' and "
                                    f"cannot have years of its own")
    for title, (_, why) in country.wrong_in_file.items():
        if title not in country.holidays or not why:
            problems.append(f"table: wrong_in_file '{title}' needs a listed title and a reason")
    for title, (_, why) in country.reference_wrong.items():
        if title not in country.holidays or not why:
            problems.append(f"table: reference_wrong '{title}' needs a listed title and a reason")
    for label, (_, why) in country.same_labels.items():
        if not why:
            problems.append(f"table: the label '{label}' is merged without a reason")
    for left in country.left_out:
        if not left.why:
            problems.append(f"table: left out '{left.label or left.pattern}' without a reason")
    return problems


def compare_year(country, year, listed, reference):
    """The differences of one year: listed is {title: dates}, reference the
    reference's (date, label) pairs."""
    problems = []
    by_label = {}
    for day, label in reference:
        by_label.setdefault(label, set()).add(day)
    referred = {}   # label: titles compared with it this year
    settled = set()  # labels the reference has wrong this year, or that are not compared
    for title, entry in country.holidays.items():
        source = source_of(entry)
        have = listed.get(title, set())
        wrong = country.wrong_in_file.get(title) or country.reference_wrong.get(title)
        label = source.label if isinstance(source, Ref) else None
        if wrong is not None and year in wrong[0]:
            if label:
                settled.add(label)
            continue
        if label and country.can_refer(year) and \
                (source.hand_years is None or year not in source.hand_years):
            referred.setdefault(label, []).append(title)
            continue
        if label:
            settled.add(label)
        rule = source.rule if isinstance(source, Hand) else source.hand
        want = rule.dates(year)
        if have != want:
            problems.append(f"'{title}': the file has {show(have)}, "
                            f"the hand-computed rule {show(want)}")
    for label, titles in referred.items():
        want = by_label.get(label, set())
        have = set().union(*(listed.get(title, set()) for title in titles))
        if all(source_of(country.holidays[title]).within for title in titles):
            if not have <= want or bool(have) != bool(want):
                names = " + ".join(f"'{title}'" for title in titles)
                problems.append(f"{names}: the file has {show(have)}, not within the "
                                f"reference's '{label}' {show(want)}")
            continue
        if have != want:
            names = " + ".join(f"'{title}'" for title in titles)
            problems.append(f"{names}: the file has {show(have)}, "
                            f"the reference's '{label}' {show(want)}")
    for title in listed:
        if title not in country.holidays:
            problems.append(f"'{title}' is listed but not in the reference table")
    for label, days in sorted(by_label.items(), key=lambda item: min(item[1])):
        if label in referred or label in settled:
            continue
        if any(left.covers(label) for left in country.left_out):
            continue
        problems.append(f"the reference has '{label}' on {show(days)}, which the file "
                        f"neither lists nor leaves out")
    return problems


def compare_second(country, year, listed, second, first, head, used):
    """The differences of one year with date-holidays, date by date: listed
    is {title: dates}, second its (date, name) pairs, first workalendar's;
    head is the file's comment block, used collects the exceptions that
    excused a difference."""
    problems = []
    file_days, second_days = {}, {}
    for title, days in listed.items():
        wrong = country.wrong_in_file.get(title)
        if wrong is not None and year in wrong[0]:
            continue  # known wrong that year, as in the first comparison
        for day in days:
            file_days.setdefault(day, set()).add(title)
    for day, name in second:
        second_days.setdefault(day, set()).add(name)
    first_days = {day for day, _ in first}
    exceptions = country.second
    for day in sorted(set(file_days) - set(second_days)):
        for title in sorted(file_days[day]):
            excuse = next((lack for lack in exceptions.lacks if lack.covers(title, year, day)), None)
            if excuse is None:
                problems.append(f"'{title}' on {day}: date-holidays has no holiday that day")
                continue
            used.add(id(excuse))
            if day not in first_days and not excuse.source:
                problems.append(f"'{title}' on {day} is in neither reference; the table "
                                f"needs its source")
    for day in sorted(set(second_days) - set(file_days)):
        for name in sorted(second_days[day]):
            excuse = next((left for left in exceptions.left_out if left.covers(name, year)), None)
            if excuse is None:
                problems.append(f"date-holidays has '{name}' on {day}, which the file "
                                f"neither lists nor leaves out")
                continue
            used.add(id(excuse))
            if day in first_days and (not excuse.head or excuse.head not in head):
                problems.append(f"'{name}' on {day} is in both references; the file's head "
                                f"must name it ({excuse.head!r} is not there)")
    return problems


def second_table_problems(country):
    problems = []
    for lack in country.second.lacks:
        if not lack.why:
            problems.append(f"table: date-holidays lacks '{lack.title}' without a reason")
    for left in country.second.left_out:
        if not left.why:
            problems.append(f"table: date-holidays' '{left.label or left.pattern}' is left "
                            f"out without a reason")
    return problems


def show(days):
    return ", ".join(sorted(d.isoformat() for d in days)) or "none"


# Japan's national holidays, as the substitute days count them (the equinox
# days, which the file leaves out, never stand after a holiday on a Sunday),
# and the days whose holidays the file gives a substitute twin: month, day,
# the years, and the reference's label where it has one.
JAPAN_HOLIDAYS = [
    fixed(1, 1), fixed(1, 15, last=1999), nth("2", "Mon", 1, 2000), fixed(2, 11, 1967),
    fixed(2, 23, 2020), fixed(4, 29), fixed(5, 3), fixed(5, 4, 2007), fixed(5, 5),
    fixed(7, 20, 1996, 2002), nth("3", "Mon", 7, 2003), fixed(8, 11, 2016),
    fixed(9, 15, 1966, 2002), nth("3", "Mon", 9, 2003), fixed(10, 10, 1966, 1999),
    nth("2", "Mon", 10, 2000), fixed(11, 3), fixed(11, 23), fixed(12, 23, 1989, 2018),
    on("1959-04-10", "1989-02-24", "1990-11-12", "1993-06-09", "2019-05-01", "2019-10-22")]
JAPAN_SUBSTITUTE_DAYS = [
    (1, 1, 1974, None, None), (1, 15, 1974, 1999, None), (2, 11, 1974, None, None),
    (2, 23, 2020, None, "The Emperor's Birthday Observed"), (4, 29, 1973, None, None),
    (5, 3, 1973, None, "Constitution Memorial Day Observed"), (5, 4, 2007, None, None),
    (5, 5, 1973, None, "Children's Day Observed"), (7, 20, 1996, 2002, None),
    (8, 11, 2016, None, "Mountain Day Observed"), (9, 15, 1973, 2002, None),
    (10, 10, 1973, 1999, None), (11, 3, 1973, None, "Culture Day Observed"),
    (11, 23, 1973, None, None), (12, 23, 1989, 2018, None)]
JAPAN_SUBSTITUTES = ("the reference gives substitute days only in 2019 to 2021; the law of "
                     "12 April 1973 by hand (the Monday until 2006, then the next day that is "
                     "no holiday), apart from the file's moves")


def japan_citizens_holidays(year):
    """Days between two holidays that are neither holidays nor Sundays, from
    1986; the equinox days from the reference's tables, and only up to 2027,
    the last year whose equinox is fixed. A Monday after a holiday on a
    Sunday is its substitute day."""
    from workalendar.precomputed_astronomy import calculate_equinoxes
    holidays = set().union(*(rule.dates(year) for rule in JAPAN_HOLIDAYS))
    if year >= 1991:
        holidays |= set(calculate_equinoxes(year, "Asia/Tokyo"))
    one = timedelta(days=1)
    found = set()
    for day in sorted(holidays):
        between = day + one
        if between - one in holidays and between + one in holidays and \
                between not in holidays and between.weekday() != WEEKDAYS["Sun"] and \
                not (between.weekday() == WEEKDAYS["Mon"] and day.weekday() == WEEKDAYS["Sun"]):
            found.add(between)
    return found


JAPAN_CITIZENS = Rule(japan_citizens_holidays, 1986, 2027)
NOT_2019_TO_2021 = only(*(year for year in range(1583, 2101) if year not in (2019, 2020, 2021)))

# Reasons that recur.
BEYOND_TABLES = "outside the years of the reference's astronomical tables (1991-2051)"
VETERANS = "the reference names 11 November Veterans Day throughout"
Y2K = ("the reference names the three millennium holidays and 3 January 2000 (the Monday "
       "for the Sunday 2 January) alike")
ISLAMIC = "on a day of the Islamic calendar, which F, V and E cannot express"
NOT_A_HOLIDAY = "a customary day off, not a public holiday by law"
EARLY_OBSERVED = ("the reference observes holidays on a weekend before 1960; the file does "
                  "from 1960, the first year of the Saturday rule (law of 1959) beside the "
                  "Sunday one")
CHRISTMAS_ON_SUNDAY = ("for Christmas Day on a Sunday the reference names Monday 26 December, "
                       "Boxing Day itself, Christmas Day's substitute and Tuesday 27 Boxing "
                       "Day's; Tuesday 27 is Christmas Day's")

# The substitute days for Christmas Day and Boxing Day on a weekend, by the
# rule of England and Wales, Australia and New Zealand.
CHRISTMAS_SUBSTITUTE, BOXING_SUBSTITUTE = substitutes(fixed(12, 25), fixed(12, 26))

# Ley 27.399, Art. 6: a movable holiday on a Tuesday or Wednesday is held on the
# Monday before, on a Thursday or Friday on the Monday after.
AR_MOVABLE = dict(Tue=-1, Wed=-2, Thu=4, Fri=3)
PA_SUNDAY = "the reference lacks the Monday of Art. 47 for a holiday on a Sunday"
AR_OLD_RULE = "the reference moves it by the rule before Ley 27.399 in these years"


# South Korea's substitute holidays (대체공휴일), by the law, from the
# reference's own holidays of the year: the first day after the holiday
# (after the three days of Seollal or Chuseok) that is no holiday, no Saturday
# and no earlier substitute; one for each day of Seollal or Chuseok on a Sunday
# or on another holiday, and one for each holiday of the weekend rule (from
# the years below) on a Saturday, a Sunday or another holiday, one a day.
KOREAN_PERIODS = ("Korean New Year's Day", "Midautumn Festival")
KOREAN_WEEKEND_RULE = {"Children's Day": 2014, "Liberation Day": 2021,
                       "National Foundation Day": 2021, "Hangul Day": 2021,
                       "Independence Day": 2022, "Buddha's Birthday": 2023,
                       "Christmas Day": 2023}


def korean_substitutes(year):
    """(why, label, day of the holiday, substitute): why is "weekend" or
    "overlap" (another holiday that is no Sunday)."""
    if year < 2014:
        return []
    from workalendar.asia import SouthKorea
    holidays = SouthKorea().holidays(year)
    labels = {}
    for day, label in holidays:
        labels.setdefault(day, []).append(label)
    due = []
    for day, label in sorted(holidays):
        other = len(labels[day]) > 1
        if label in KOREAN_PERIODS:
            last = max(d for d, name in holidays if name == label)
            if day.weekday() == WEEKDAYS["Sun"] or other:
                due.append((day, last, "weekend" if day.weekday() == WEEKDAYS["Sun"] else
                            "overlap", label))
        elif year >= KOREAN_WEEKEND_RULE.get(label, 9999):
            if day.weekday() >= WEEKDAYS["Sat"]:
                due.append((day, day, "weekend", label))
            elif other and not any(d == day for d, _, _, _ in due):
                due.append((day, day, "overlap", label))
    taken = set(labels)
    found = []
    for day, last, why, label in sorted(due):
        substitute = last + timedelta(days=1)
        while substitute in taken or substitute.weekday() >= WEEKDAYS["Sat"]:
            substitute += timedelta(days=1)
        taken.add(substitute)
        found.append((why, label, day, substitute))
    return found


def korean_substitute(label, nth=None):
    """The weekend substitute of the holiday of label; of the nth day of a
    period (0 the eve) when one is given."""
    def compute(year):
        found = set()
        for why, name, day, substitute in korean_substitutes(year):
            if why != "weekend" or name != label:
                continue
            if nth is not None:
                days = sorted(d for d, n in korean_period_days(year) if n == label)
                if days.index(day) != nth:
                    continue
            found.add(substitute)
        return found
    return Rule(compute)


def korean_period_days(year):
    from workalendar.asia import SouthKorea
    return [(d, n) for d, n in SouthKorea().holidays(year) if n in KOREAN_PERIODS]


KOREAN_TIME = ("the reference reckons the months in China's time (UTC+8); Korea's (UTC+9) "
               "begins one a day later when the new moon falls between 15:00 and 16:00 UTC "
               "(Seollal 2027 and 2028, Buddha's Birthday 2023, Chuseok 2040), and the file "
               "gives those days as dates")
KOREAN_OVERLAPS = Rule(lambda year: {s for why, _, _, s in korean_substitutes(year)
                                     if why == "overlap"})
KOREAN_SUBSTITUTE = ("the reference lacks the substitute holidays; the law by hand from the "
                     "reference's own holidays, apart from the file's moves")


# China. The reference knows 2018 to 2023 only, and gives each holiday's
# whole break of the year's arrangement.
CN_BEYOND = "outside the years the reference knows (2018-2023)"
CN_WITHIN = ("the reference lists the days off of the year's arrangement, the file the "
             "holidays of the law; those lie within them")


def cn_lunar(year, day, month=1):
    from workalendar.core import ChineseNewYearCalendar
    return ChineseNewYearCalendar.lunar(year, month, day)


def cn_qingming(year):
    from workalendar.astronomy import solar_term
    # Hong Kong's table: the same time (UTC+8), and more years precomputed.
    return solar_term(year, 15, "Asia/Hong_Kong")


# Hong Kong. Every Sunday is a general holiday; a holiday on one gives the
# next day that is no holiday, and the three days of the Lunar New Year the
# fourth when one of them is a Sunday.
class _Where:
    """The years for which test(year) holds."""

    def __init__(self, test):
        self.test = test

    def __contains__(self, year):
        return self.test(year)


def hk_new_year(year):
    from workalendar.core import ChineseNewYearCalendar
    return ChineseNewYearCalendar.lunar(year, 1, 1)


# The reference's tables put the solar term of Ching Ming a day late in these
# years; date-holidays and the Chinese calendar of the file (T: 5) give 4 April.
HK_CHING_MING_LATE = only(2037, 2042, 2048)
HK_CHING_MING_WHY = ("the reference's precomputed terms give 5 April; date-holidays and the "
                     "file's solar term give 4 April")


def hk_ching_ming(year):
    if year in HK_CHING_MING_LATE:
        return date(year, 4, 4)
    from workalendar.astronomy import solar_term
    return solar_term(year, 15, "Asia/Hong_Kong")


def hk_fourth_day(year):
    first = hk_new_year(year)
    return {first + timedelta(days=3)} if first.weekday() >= WEEKDAYS["Fri"] else set()


def hk_ching_ming_substitute(year):
    """Ching Ming on a Sunday: the next day, or the Tuesday when the Sunday is
    Easter Sunday and the Monday Easter Monday."""
    day = hk_ching_ming(year)
    if day.weekday() != WEEKDAYS["Sun"]:
        return set()
    return {day + timedelta(days=2 if day == easter_sunday(year) else 1)}


HK_FOURTH_DAY_ALONE = _Where(lambda year: hk_new_year(year).weekday() == WEEKDAYS["Fri"])
HK_CHING_MING_ON_EASTER = _Where(lambda year: hk_ching_ming(year) == easter_sunday(year))
HK_OWN_LABELS = ("Chinese Lunar New Year's Day", "Second day of Chinese Lunar New Year",
                 "Third day of Chinese Lunar New Year", "Good Friday", "Easter Saturday",
                 "Easter Monday", "Labour Day", "Buddha's Birthday", "Tuen Ng Festival",
                 "SAR Establishment Day", "Day After Mid-Autumn Festival", "National Day",
                 "Chung Yeung Festival", "Christmas Day", "New year")


def hk_overlaps(year):
    """The day after two holidays on one day that is no Sunday: the next day
    that is neither a holiday nor a Sunday (6 April 2010, Ching Ming on Easter
    Monday; 2 October 2012, the day following the Mid-Autumn Festival on
    National Day)."""
    from workalendar.asia import HongKong
    holidays = HongKong().holidays(year)
    own = [day for day, label in holidays if label in HK_OWN_LABELS]
    own.append(hk_ching_ming(year))
    own.append(date(year, 12, 27) if date(year, 12, 26).weekday() == WEEKDAYS["Sun"]
               else date(year, 12, 26))
    taken = {day for day, label in holidays if label != "Ching Ming Festival"} | set(own)
    found = set()
    for day in sorted(set(own)):
        if own.count(day) < 2 or day.weekday() == WEEKDAYS["Sun"]:
            continue
        substitute = day + timedelta(days=1)
        while substitute in taken or substitute.weekday() == WEEKDAYS["Sun"]:
            substitute += timedelta(days=1)
        taken.add(substitute)
        found.add(substitute)
    return found


COUNTRIES = {
    "de": Country(
        "europe.Germany", 1950, 2100,
        {
            "Neujahr (New Year's Day)": "New year",
            "Karfreitag (Good Friday)": "Good Friday",
            "Ostermontag (Easter Monday)": "Easter Monday",
            "Tag der Arbeit (Labour Day)": "Labour Day",
            "Christi Himmelfahrt (Ascension Day)": "Ascension Thursday",
            "Pfingstmontag (Whit Monday)": "Whit Monday",
            "17. Juni (Day of German Unity)": Hand(
                fixed(6, 17, 1954, 1990),
                "the reference lacks the national day of 1954-1990"),
            "Tag der Deutschen Einheit": Ref(
                "Day of German Unity", fixed(10, 3, 1990), years(last=1989),
                "the reference has 3 October before 1990, when it became the national day"),
            "Reformationstag (Reformation Day)": "Reformation Day",
            "Erster Weihnachtstag (Christmas Day)": "Christmas Day",
            "Zweiter Weihnachtstag (Boxing Day)": "Second Christmas Day",
        }),
    "at": Country(
        "europe.Austria", 1950, 2100,
        {
            "Neujahr (New Year's Day)": "New year",
            "Heilige Drei Könige (Epiphany)": "Epiphany",
            "Ostermontag (Easter Monday)": "Easter Monday",
            "Staatsfeiertag (Labour Day)": "State Holiday",
            "Christi Himmelfahrt (Ascension Day)": "Ascension Thursday",
            "Pfingstmontag (Whit Monday)": "Whit Monday",
            "Fronleichnam (Corpus Christi)": "Corpus Christi",
            "Mariä Himmelfahrt (Assumption Day)": "Assumption of Mary to Heaven",
            "Nationalfeiertag (National Day)": Ref(
                "National Holiday", fixed(10, 26, 1967), years(last=1966),
                "the reference has 26 October before 1967, the first year off work"),
            "Allerheiligen (All Saints' Day)": "All Saints Day",
            "Mariä Empfängnis": Ref(
                "Immaculate Conception", fixed(12, 8, 1955), years(last=1954),
                "the reference has 8 December before it was restored in 1955"),
            "Christtag (Christmas Day)": "Christmas Day",
            "Stefanitag (St Stephen's Day)": "St. Stephen's Day",
        }),
    "ch": Country(
        "europe.Switzerland", 1950, 2100,
        {
            "Neujahrstag (New Year's Day)": "New year",
            "Karfreitag (Good Friday)": "Good Friday",
            "Ostermontag (Easter Monday)": "Easter Monday",
            "Auffahrt (Ascension Day)": "Ascension Thursday",
            "Pfingstmontag (Whit Monday)": "Whit Monday",
            "Bundesfeiertag (Swiss National Day)": Ref(
                "National Holiday", fixed(8, 1, 1994), years(last=1993),
                "the reference has 1 August before 1994, when it became a federal holiday"),
            "Weihnachtstag (Christmas Day)": "Christmas Day",
            "Stephanstag (St Stephen's Day)": "Boxing Day",
        },
        [LeftOut("a Sunday; no canton lists it as a holiday of its own", "Easter Sunday"),
         LeftOut("a Sunday; no canton lists it as a holiday of its own", "Whit Sunday")]),
    "fr": Country(
        "europe.France", 1950, 2100,
        {
            "Jour de l'an (New Year's Day)": "New year",
            "Lundi de Pâques (Easter Monday)": "Easter Monday",
            "Fête du Travail (Labour Day)": "Labour Day",
            "Victoire 1945 (1953-1958)": Hand(
                fixed(5, 8, 1953, 1958),
                "the reference has 8 May in every year; it was a holiday in 1953-1958"),
            "Victoire 1945 (Victory in Europe Day)": Ref(
                "Victory in Europe Day", fixed(5, 8, 1982), years(last=1981),
                "the reference has 8 May before 1982 (a holiday again by the law of 1981)"),
            "Ascension (Ascension Day)": "Ascension Thursday",
            "Lundi de Pentecôte (Whit Monday)": "Whit Monday",
            "Fête nationale (Bastille Day)": "Bastille Day",
            "Assomption (Assumption Day)": "Assumption of Mary to Heaven",
            "Toussaint (All Saints' Day)": "All Saints Day",
            "Armistice 1918 (Armistice Day)": "Armistice Day",
            "Noël (Christmas Day)": "Christmas Day",
        }),
    "be": Country(
        "europe.Belgium", 1950, 2100,
        {
            "Nieuwjaar (New Year's Day)": "New year",
            "Paasmaandag (Easter Monday)": "Easter Monday",
            "Dag van de Arbeid (Labour Day)": "Labour Day",
            "Onze-Lieve-Heer-Hemelvaart": "Ascension Thursday",
            "Pinkstermaandag (Whit Monday)": "Whit Monday",
            "Nationale feestdag (National Day)": "National Day",
            "Onze-Lieve-Vrouw-Hemelvaart": "Assumption of Mary to Heaven",
            "Allerheiligen (All Saints' Day)": "All Saints Day",
            "Wapenstilstand (Armistice Day)": "Armistice of 1918",
            "Kerstmis (Christmas Day)": "Christmas Day",
        }),
    "nl": Country(
        "europe.Netherlands", 1990, 2100,
        {
            "Nieuwjaarsdag (New Year's Day)": "New year",
            "Goede Vrijdag (Good Friday)": "Good Friday",
            "Eerste Paasdag (Easter Sunday)": "Easter Sunday",
            "Tweede Paasdag (Easter Monday)": "Easter Monday",
            "Koninginnedag (Queen's Day)": "Queen's day",
            "Koningsdag (King's Day)": "King's day",
            "Bevrijdingsdag (Liberation Day)": "Liberation Day",
            "Hemelvaartsdag (Ascension Day)": "Ascension Thursday",
            "Eerste Pinksterdag (Whit Sunday)": "Whit Sunday",
            "Tweede Pinksterdag (Whit Monday)": "Whit Monday",
            "Eerste Kerstdag (Christmas Day)": "Christmas Day",
            "Tweede Kerstdag (Boxing Day)": "Boxing Day",
        }),
    "lu": Country(
        "europe.Luxembourg", 1962, 2100,
        {
            "Jour de l'an (New Year's Day)": "New year",
            "Lundi de Pâques (Easter Monday)": "Easter Monday",
            "Fête du Travail (Labour Day)": "Labour Day",
            "Journée de l'Europe (Europe Day)": "Europe Day",
            "Ascension (Ascension Day)": "Ascension Thursday",
            "Lundi de Pentecôte (Whit Monday)": "Whit Monday",
            "Fête nationale (National Day)": "Luxembourg National Holiday",
            "Assomption (Assumption Day)": "Assumption of Mary to Heaven",
            "Toussaint (All Saints' Day)": "All Saints Day",
            "Noël (Christmas Day)": "Christmas Day",
            "Deuxième jour de Noël (Boxing Day)": "Boxing Day",
        }),
    "pt": Country(
        "europe.Portugal", 1977, 2100,
        {
            "Ano Novo (New Year's Day)": "New year",
            "Sexta-feira Santa (Good Friday)": "Good Friday",
            "Páscoa (Easter Sunday)": "Easter Sunday",
            "Dia da Liberdade (Freedom Day)": "Dia da Liberdade",
            "Dia do Trabalhador (Labour Day)": "Dia do Trabalhador",
            "Corpo de Deus (until 2012)": "Corpus Christi",
            "Corpo de Deus (Corpus Christi)": "Corpus Christi",
            "Dia de Portugal (Portugal Day)": "Dia de Portugal",
            "Assunção de Nossa Senhora": "Assunção de Nossa Senhora",
            "5 de Outubro (until 2012)": "Implantação da República",
            "Implantação da República": "Implantação da República",
            "Todos os Santos (until 2012)": "Todos os santos",
            "Todos os Santos (All Saints' Day)": "Todos os santos",
            "1 de Dezembro (until 2012)": "Restauração da Independência",
            "Restauração da Independência": "Restauração da Independência",
            "Imaculada Conceição": "Imaculada Conceição",
            "Natal (Christmas Day)": "Christmas Day",
        }),
    "pl": Country(
        "europe.Poland", 1990, 2100,
        {
            "Nowy Rok (New Year's Day)": "New year",
            "Trzech Króli (Epiphany)": Ref(
                "Trzech Kroli", fixed(1, 6, 2011), years(last=2010),
                "the reference has Epiphany before 2011, when it became a holiday again"),
            "Wielkanoc (Easter Sunday)": "Easter Sunday",
            "Poniedziałek Wielkanocny": "Easter Monday",
            "Święto Pracy (Labour Day)": "Labour Day",
            "Święto Konstytucji 3 Maja": "Constitution Day",
            "Zielone Świątki (Whit Sunday)": "Pentecost Sunday",
            "Boże Ciało (Corpus Christi)": "Corpus Christi",
            "Wniebowzięcie NMP (Assumption Day)": "Assumption of Mary to Heaven",
            "Wszystkich Świętych (All Saints' Day)": "All Saints Day",
            "Narodowe Święto Niepodległości": "Independence Day",
            "Wigilia Bożego Narodzenia": Hand(
                fixed(12, 24, 2025), "the reference lacks Christmas Eve, a holiday since 2025"),
            "Boże Narodzenie (Christmas Day)": "Christmas Day",
            "Drugi dzień Bożego Narodzenia": "Boxing Day",
            "100-lecie odzyskania niepodległości": Hand(
                on("2018-11-12"), "the reference lacks the one-off holiday of 2018"),
        }),
    "cz": Country(
        "europe.CzechRepublic", 2000, 2100,
        {
            "Nový rok (New Year's Day)": "New year",
            "Velký pátek (Good Friday)": "Good Friday",
            "Velikonoční pondělí (Easter Monday)": "Easter Monday",
            "Svátek práce (Labour Day)": "Labour Day",
            "Den vítězství (Victory Day)": "Liberation Day",
            "Cyril a Metoděj": "Saints Cyril and Methodius Day",
            "Den upálení mistra Jana Husa": "Jan Hus Day",
            "Den české státnosti (Statehood Day)": "St. Wenceslas Day (Czech Statehood Day)",
            "Den vzniku Československa": "Independent Czechoslovak State Day",
            "Den boje za svobodu a demokracii": "Struggle for Freedom and Democracy Day",
            "Štědrý den (Christmas Eve)": "Christmas Eve",
            "1. svátek vánoční (Christmas Day)": "Christmas Day",
            "2. svátek vánoční (Boxing Day)": "St. Stephen's Day (The Second Christmas Day)",
        },
        [LeftOut("the same day as New Year's Day, which the file lists once",
                 "Restoration Day of the Independent Czech State")]),
    "hu": Country(
        "europe.Hungary", 1993, 2100,
        {
            "Újév (New Year's Day)": "New year",
            "1848-as forradalom (Revolution of 1848)": "National Day",
            "Nagypéntek (Good Friday)": "Good Friday",
            "Húsvétvasárnap (Easter Sunday)": "Easter Sunday",
            "Húsvéthétfő (Easter Monday)": "Easter Monday",
            "A munka ünnepe (Labour Day)": "Labour Day",
            "Pünkösdvasárnap (Whit Sunday)": "Pentecost Sunday",
            "Pünkösdhétfő (Whit Monday)": "Pentecost Monday",
            "Államalapítás (State Foundation Day)": "St Stephen's Day",
            "1956-os forradalom (Revolution of 1956)": "National Day",
            "Mindenszentek (All Saints' Day)": Ref(
                "All Saints Day", fixed(11, 1, 1999), years(last=1998),
                "the reference has All Saints' Day before 1999, when it became a holiday"),
            "Karácsony (Christmas Day)": "Christmas Day",
            "Karácsony másnapja (Boxing Day)": "Second Day of Christmas",
        }),
    "no": Country(
        "europe.Norway", 1950, 2100,
        {
            "Første nyttårsdag (New Year's Day)": "New year",
            "Skjærtorsdag (Maundy Thursday)": "Holy Thursday",
            "Langfredag (Good Friday)": "Good Friday",
            "Første påskedag (Easter Sunday)": "Easter Sunday",
            "Andre påskedag (Easter Monday)": "Easter Monday",
            "Arbeidernes dag (Labour Day)": "Labour Day",
            "Grunnlovsdagen (Constitution Day)": "Constitution Day",
            "Kristi himmelfartsdag (Ascension Day)": "Ascension Thursday",
            "Første pinsedag (Whit Sunday)": "Whit Sunday",
            "Andre pinsedag (Whit Monday)": "Whit Monday",
            "Første juledag (Christmas Day)": "Christmas Day",
            "Andre juledag (Boxing Day)": "St Stephen's Day",
        }),
    "dk": Country(
        "europe.Denmark", 1950, 2100,
        {
            "Nytårsdag (New Year's Day)": "New year",
            "Skærtorsdag (Maundy Thursday)": "Holy Thursday",
            "Langfredag (Good Friday)": "Good Friday",
            "Påskedag (Easter Sunday)": "Easter Sunday",
            "2. påskedag (Easter Monday)": "Easter Monday",
            "Store bededag (General Prayer Day)": Ref(
                "Store Bededag", easter(26, last=2023), years(2024),
                "the reference keeps Store bededag after its abolition from 2024"),
            "Kristi himmelfartsdag (Ascension Day)": "Ascension Thursday",
            "Pinsedag (Whit Sunday)": "Pentecost Sunday",
            "2. pinsedag (Whit Monday)": "Pentecost Monday",
            "Juledag (Christmas Day)": "Christmas Day",
            "2. juledag (Boxing Day)": "Second Day of Christmas",
        },
        [LeftOut(NOT_A_HOLIDAY, "Christmas Eve")]),
    "se": Country(
        "europe.Sweden", 1953, 2100,
        {
            "Nyårsdagen (New Year's Day)": "New year",
            "Trettondedag jul (Epiphany)": "Epiphany",
            "Långfredagen (Good Friday)": "Good Friday",
            "Påskdagen (Easter Sunday)": "Easter Sunday",
            "Annandag påsk (Easter Monday)": "Easter Monday",
            "Första maj (May Day)": "Labour Day",
            "Kristi himmelsfärdsdag (Ascension Day)": "Ascension Thursday",
            "Pingstdagen (Whit Sunday)": "Pentecost",
            "Annandag pingst (Whit Monday)": Hand(
                easter(50, last=2004),
                "the reference lacks Whit Monday, a holiday until 2004"),
            "Sveriges nationaldag (National Day)": Ref(
                "National Day", fixed(6, 6, 2005), years(last=2004),
                "the reference has the national day before 2005, the first year off"),
            "Midsommardagen (Midsummer Day)": "Midsummer's Day",
            "Alla helgons dag (All Saints' Day)": "All Saints",
            "Juldagen (Christmas Day)": "Christmas Day",
            "Annandag jul (Boxing Day)": "Second Day of Christmas",
        },
        [LeftOut(NOT_A_HOLIDAY, "Midsummer's Eve"),
         LeftOut(NOT_A_HOLIDAY, "Christmas Eve"),
         LeftOut(NOT_A_HOLIDAY, "New Year's Eve")]),
    "fi": Country(
        "europe.Finland", 1991, 2100,
        {
            "Uudenvuodenpäivä (New Year's Day)": "New year",
            "Loppiainen (Epiphany)": "Epiphany",
            "Pitkäperjantai (Good Friday)": "Good Friday",
            "Pääsiäispäivä (Easter Sunday)": "Easter Sunday",
            "2. pääsiäispäivä (Easter Monday)": "Easter Monday",
            "Vappu (May Day)": "Labour Day",
            "Helatorstai (Ascension Day)": "Ascension Thursday",
            "Helluntaipäivä (Whit Sunday)": "Pentecost",
            "Juhannuspäivä (Midsummer Day)": "Midsummer's Day",
            "Pyhäinpäivä (All Saints' Day)": "All Saints",
            "Itsenäisyyspäivä (Independence Day)": "Independence Day",
            "Joulupäivä (Christmas Day)": "Christmas Day",
            "Tapaninpäivä (St Stephen's Day)": "St. Stephen's Day",
        },
        [LeftOut(NOT_A_HOLIDAY, "Midsummer's Eve"),
         LeftOut(NOT_A_HOLIDAY, "Christmas Eve")]),
    "it": Country(
        "europe.Italy", 1986, 2100,
        {
            "Capodanno (New Year's Day)": "New year",
            "Epifania (Epiphany)": "Epiphany",
            "Pasqua (Easter Sunday)": Hand(
                easter(0), "the reference lacks Easter Sunday, a holiday by Law 260/1949"),
            "Lunedì dell'Angelo (Easter Monday)": "Easter Monday",
            "Festa della Liberazione": "Liberation Day",
            "Festa del Lavoro (Labour Day)": "International Workers' Day",
            "Festa della Repubblica (Republic Day)": Ref(
                "Republic Day", fixed(6, 2, 2001), years(last=2000),
                "the reference has 2 June in 1977-2000, when it was kept on a Sunday"),
            "Ferragosto (Assumption Day)": "Assumption of Mary to Heaven",
            "San Francesco (St Francis of Assisi)": Hand(
                fixed(10, 4, 2026), "the reference lacks St Francis, a holiday again from 2026"),
            "Ognissanti (All Saints' Day)": "All Saints Day",
            "Immacolata Concezione": "Immaculate Conception",
            "Natale (Christmas Day)": "Christmas Day",
            "Santo Stefano (St Stephen's Day)": "St Stephen's Day",
            "150° anniversario dell'Unità d'Italia": Hand(
                on("2011-03-17"), "the reference lacks the one-off holiday of 2011"),
        }),
    "es": Country(
        "europe.Spain", 1984, 2100,
        {
            "Año Nuevo (New Year's Day)": "New year",
            "Epifanía del Señor (Epiphany)": "Epiphany",
            "Viernes Santo (Good Friday)": "Good Friday",
            "Fiesta del Trabajo (Labour Day)": "Día del trabajador",
            "Asunción de la Virgen (Assumption Day)": "Assumption of Mary to Heaven",
            "Fiesta Nacional de España": "Fiesta nacional de España",
            "Todos los Santos (All Saints' Day)": "All Saints Day",
            "Día de la Constitución": "Día de la Constitución Española",
            "Inmaculada Concepción": "Immaculate Conception",
            "Navidad (Christmas Day)": "Christmas Day",
        }),
    "ie": Country(
        "europe.Ireland", 1994, 2100,
        {
            "New Year's Day": "New year",
            "St Brigid's Day": Hand(
                first_monday_unless_friday(2, 2023),
                "the reference lacks St Brigid's Day, a holiday since 2023"),
            "St Patrick's Day": "Saint Patrick's Day",
            "Day of Remembrance and Recognition": Hand(
                on("2022-03-18"), "the reference lacks the one-off holiday of 2022"),
            "Easter Monday": "Easter Monday",
            "May Bank Holiday": "May Day",
            "June Bank Holiday": "June Holiday",
            "August Bank Holiday": "August Holiday",
            "October Bank Holiday": "October Holiday",
            "Christmas Day": "Christmas Day",
            "St Stephen's Day": "St. Stephen's Day",
        },
        [LeftOut("the reference gives the next weekday off for a holiday on a weekend; the "
                 "law gives a day off within a month, a day's pay or a day's leave instead",
                 pattern=r"New Year shift|Saint Patrick substitute|"
                         r"Christmas Shift|St\. Stephen's Day Shift")]),
    "gb-eng": Country(
        "europe.UnitedKingdom", 1978, 2100,
        {
            "New Year's Day": "New year",
            "New Year's Day (substitute day)": "New Year shift",
            "Good Friday": "Good Friday",
            "Easter Monday": "Easter Monday",
            "Early May Bank Holiday": Ref(
                "Early May Bank Holiday", on("1995-05-08"), only(1995),
                "the reference keeps 1 May in 1995, when the day was moved to 8 May by "
                "proclamation"),
            "Spring Bank Holiday": "Spring Bank Holiday",
            "Summer Bank Holiday": "Late Summer Bank Holiday",
            "Christmas Day": "Christmas Day",
            "Christmas Day (substitute day)": Ref(
                "Christmas Shift", CHRISTMAS_SUBSTITUTE, weekday_of(12, 25, "Sun"),
                CHRISTMAS_ON_SUNDAY),
            "Boxing Day": "Boxing Day",
            "Boxing Day (substitute day)": Ref(
                "Boxing Day Shift", BOXING_SUBSTITUTE, weekday_of(12, 25, "Sun"),
                CHRISTMAS_ON_SUNDAY),
            "Wedding of Charles and Diana": "Royal wedding",
            "Millennium Bank Holiday": "New Year's Eve",
            "Queen's Golden Jubilee": "Queen’s Golden Jubilee",
            "Wedding of William and Catherine": "Royal Wedding",
            "Queen's Diamond Jubilee": "Queen’s Diamond Jubilee",
            "Queen's Platinum Jubilee": "Queen’s Platinum Jubilee bank holiday",
            "State Funeral of Queen Elizabeth II": "State Funeral of Queen Elizabeth II",
            "Coronation of King Charles III": Hand(
                on("2023-05-08"), "the reference lacks the coronation bank holiday"),
        },
        [LeftOut("a Sunday, no bank holiday", "Easter Sunday")],
        same_labels={"Early May bank holiday (VE day)": (
            "Early May Bank Holiday",
            "the reference names the early May bank holiday moved to 8 May by proclamation "
            "so")}),
    "ee": Country(
        "europe.Estonia", 2005, 2100,
        {
            "Uusaasta (New Year's Day)": "New year",
            "Iseseisvuspäev (Independence Day)": "Independence Day",
            "Suur reede (Good Friday)": "Good Friday",
            "Ülestõusmispühade 1. püha": "Easter Sunday",
            "Kevadpüha (Spring Day)": "Kevadpüha",
            "Nelipühade 1. püha (Whit Sunday)": "Nelipühade 1. püha",
            "Võidupüha (Victory Day)": "Võidupüha",
            "Jaanipäev (Midsummer Day)": "Jaanipäev",
            "Taasiseseisvumispäev": "Taasiseseisvumispäev",
            "Jõululaupäev (Christmas Eve)": "Christmas Eve",
            "Esimene jõulupüha (Christmas Day)": "Christmas Day",
            "Teine jõulupüha (Boxing Day)": "Teine jõulupüha",
        }),
    "us": Country(
        "usa.UnitedStates", 1950, 2100,
        {
            "New Year's Day": "New year",
            "New Year's Day (observed)": Ref(
                "New year (Observed)", friday_or_monday(fixed(1, 1, 1960)), years(last=1959),
                EARLY_OBSERVED),
            "Martin Luther King Jr. Day": Ref(
                "Birthday of Martin Luther King, Jr.", nth("3", "Mon", 1, 1986), years(last=1985),
                "the reference has it in 1985; the first holiday was 20 January 1986"),
            "Washington's Birthday (until 1970)": Hand(
                fixed(2, 22, last=1970), "the reference has the Monday rule before 1971"),
            "Washington's Birthday (observed)": Hand(
                friday_or_monday(fixed(2, 22, 1960, 1970)),
                "the reference has the Monday rule before 1971"),
            "Washington's Birthday": Ref(
                "Washington's Birthday", nth("3", "Mon", 2, 1971), years(last=1970),
                "the reference has the Monday rule before 1971"),
            "Memorial Day (until 1970)": Hand(
                fixed(5, 30, last=1970), "the reference has the Monday rule before 1971"),
            "Memorial Day (observed)": Hand(
                friday_or_monday(fixed(5, 30, 1960, 1970)),
                "the reference has the Monday rule before 1971"),
            "Memorial Day": Ref(
                "Memorial Day", nth("L", "Mon", 5, 1971), years(last=1970),
                "the reference has the Monday rule before 1971"),
            "Juneteenth National Independence Day": Hand(
                fixed(6, 19, 2021), "the reference's federal calendar lacks Juneteenth"),
            "Juneteenth (observed)": Hand(
                friday_or_monday(fixed(6, 19, 2021)),
                "the reference's federal calendar lacks Juneteenth"),
            "Independence Day": "Independence Day",
            "Independence Day (observed)": Ref(
                "Independence Day (Observed)", friday_or_monday(fixed(7, 4, 1960)),
                years(last=1959), EARLY_OBSERVED),
            "Labor Day": "Labor Day",
            "Columbus Day": Ref(
                "Columbus Day", nth("2", "Mon", 10, 1971), years(last=1970),
                "the reference has Columbus Day before 1971, its first year as a federal holiday"),
            "Veterans Day (1971-1977)": Hand(
                nth("4", "Mon", 10, 1971, 1977),
                "the reference lacks the October rule of 1971-1977"),
            "Armistice Day": Hand(
                fixed(11, 11, last=1953), VETERANS),
            "Veterans Day (1954-1970)": Hand(
                fixed(11, 11, 1954, 1970), VETERANS),
            "Veterans Day (observed 1960-1970)": Hand(
                friday_or_monday(fixed(11, 11, 1960, 1970)), VETERANS),
            "Veterans Day": Ref(
                "Veterans Day", fixed(11, 11, 1978), years(last=1977),
                "the reference has 11 November in 1971-1977, and before 1954 by another name"),
            "Veterans Day (observed)": Ref(
                "Veterans Day (Observed)", friday_or_monday(fixed(11, 11, 1978)),
                years(last=1977),
                "the reference observes 11 November in 1971-1977, when Veterans Day was in "
                "October, and before 1960"),
            "Thanksgiving Day": "Thanksgiving Day",
            "Christmas Day": "Christmas Day",
            "Christmas Day (observed)": Ref(
                "Christmas Day (Observed)", friday_or_monday(fixed(12, 25, 1960)),
                years(last=1959), EARLY_OBSERVED),
        },
        same_labels={"New Years Day (Observed)": (
            "New year (Observed)",
            "the reference names 31 December observed for a Saturday 1 January so, and the "
            "Monday for a Sunday 1 January 'New year (Observed)'")}),
    "ca": Country(
        "america.Canada", 1983, 2100,
        {
            "New Year's Day": "New year",
            "Good Friday": Hand(easter(-2), "the reference's federal calendar lacks Good Friday"),
            "Victoria Day": Hand(
                moved(fixed(5, 24), Tue=-1, Wed=-2, Thu=-3, Fri=-4, Sat=-5, Sun=-6),
                "the reference's federal calendar lacks Victoria Day"),
            "Canada Day": Ref(
                "Canada Day", moved(fixed(7, 1), Sun=1), weekday_of(7, 1, "Sun"),
                "the reference keeps Canada Day on a Sunday 1 July; the Holidays Act holds it "
                "on Monday 2 July then"),
            "Labour Day": "Labor Day",
            "Truth and Reconciliation Day": Hand(
                fixed(9, 30, 2021), "the reference's federal calendar lacks it (since 2021)"),
            "Thanksgiving": Hand(
                nth("2", "Mon", 10), "the reference's federal calendar lacks Thanksgiving"),
            "Remembrance Day": Hand(
                fixed(11, 11), "the reference's federal calendar lacks Remembrance Day"),
            "Christmas Day": "Christmas Day",
            "Boxing Day": Hand(fixed(12, 26), "the reference's federal calendar lacks Boxing Day"),
        },
        [LeftOut("the reference gives the Monday after for New Year's Day and Christmas Day on "
                 "a weekend; the Labour Code gives the working day before or after in each "
                 "worker's own week", pattern=r"New Year shift|Christmas Shift"),
         LeftOut("the Monday the file's Canada Day moves to from a Sunday; from a Saturday "
                 "the Holidays Act moves it nowhere", "Canada Day Shift")]),
    "mx": Country(
        "america.Mexico", 2007, 2100,
        {
            "Año Nuevo (New Year's Day)": "New year",
            "Día de la Constitución": "Constitution Day",
            "Natalicio de Benito Juárez": "Benito Juárez's birthday",
            "Día del Trabajo (Labour Day)": "Labour Day",
            "Día de la Independencia": "Independence Day",
            "Día de la Revolución (Revolution Day)": "Revolution Day",
            "Navidad (Christmas Day)": "Christmas Day",
        },
        [LeftOut("the reference gives a weekday off for a holiday on a weekend, and 31 December "
                 "nearly every year; Mexican law moves no holiday",
                 pattern=r".* substitute")]),
    "co": Country(
        "america.Colombia", 1984, 2100,
        {
            "Año Nuevo (New Year's Day)": "New year",
            "Día de los Reyes Magos (Epiphany)": "Epiphany",
            "San José (St Joseph's Day)": "Saint Joseph",
            "Jueves Santo (Maundy Thursday)": "Holy Thursday",
            "Viernes Santo (Good Friday)": "Good Friday",
            "Día del Trabajo (Labour Day)": "Labour Day",
            "Ascensión del Señor (Ascension Day)": "Ascension",
            "Corpus Christi": "Corpus Christi",
            "Sagrado Corazón (Sacred Heart)": "Sacred Heart",
            "San Pedro y San Pablo": "Saint Peter and Saint Paul",
            "Día de la Independencia": "Independence Day",
            "Batalla de Boyacá (Battle of Boyacá)": "Boyacá Battle",
            "Asunción de la Virgen (Assumption Day)": "Assumption of Mary to Heaven",
            "Día de la Raza (Columbus Day)": "Day of the Races and Hispanity",
            "Todos los Santos (All Saints' Day)": "All Saints",
            "Independencia de Cartagena": "Cartagena's Independence",
            "Inmaculada Concepción": "Immaculate Conception",
            "Navidad (Christmas Day)": "Christmas Day",
        },
        [LeftOut("a Sunday, no holiday", "Palm Sunday"),
         LeftOut("a Sunday, no holiday", "Easter Sunday")]),
    "br": Country(
        "america.Brazil", 2003, 2100,
        {
            "Confraternização Universal": "New year",
            "Tiradentes (Tiradentes Day)": "Tiradentes' Day",
            "Dia do Trabalho (Labour Day)": "Labour Day",
            "Independência do Brasil": "Independence Day",
            "Nossa Senhora Aparecida": "Our Lady of Aparecida",
            "Finados (All Souls' Day)": "All Souls' Day",
            "Proclamação da República": "Republic Day",
            "Consciência Negra": Hand(
                fixed(11, 20, 2024),
                "the reference has it in some states only; national since 2024"),
            "Natal (Christmas Day)": "Christmas Day",
        },
        [LeftOut("a Sunday; no law names it a holiday", "Easter Sunday")]),
    "au": Country(
        "oceania.Australia", 1994, 2100,
        {
            "New Year's Day": "New year",
            "New Year's Day (additional day)": "New Year's Day shift",
            "Australia Day": Ref(
                "Australia Day", next_monday(fixed(1, 26)), weekend_of(1, 26),
                "the reference keeps 26 January on a weekend beside the Monday; the acts hold "
                "Australia Day on the Monday instead"),
            "Good Friday": "Good Friday",
            "Easter Monday": "Easter Monday",
            "Anzac Day": Ref(
                "Anzac Day", fixed(4, 25), weekend_of(4, 25),
                "the reference moves Anzac Day to the Monday; the day itself is the holiday"),
            "Christmas Day": "Christmas Day",
            "Christmas Day (additional day)": Ref(
                "Christmas Shift", CHRISTMAS_SUBSTITUTE, weekday_of(12, 25, "Sun"),
                CHRISTMAS_ON_SUNDAY),
            "Boxing Day": "Boxing Day",
            "Boxing Day (additional day)": Ref(
                "Boxing Day Shift", BOXING_SUBSTITUTE, weekday_of(12, 25, "Sun"),
                CHRISTMAS_ON_SUNDAY),
            "National Day of Mourning": Hand(
                on("2022-09-22"), "the reference lacks the one-off holiday of 2022"),
        },
        [LeftOut("the Monday that the file's Australia Day moves to from a weekend",
                 "Australia Day shift")]),
    "nz": Country(
        "oceania.NewZealand", 1977, 2100,
        {
            "New Year's Day": "New year",
            "New Year's Day (observed)": "New Year Shift",
            "Day after New Year's Day": "Day after New Year's Day",
            "Day after New Year's Day (observed)": "Day after New Year's Day Shift",
            "Waitangi Day": "Waitangi Day",
            "Waitangi Day (observed)": Ref(
                "Waitangi Day Shift", next_monday(fixed(2, 6, 2014)), years(last=2013),
                "the reference moves Waitangi Day off a weekend before 2014, when the rule began"),
            "Good Friday": "Good Friday",
            "Easter Monday": "Easter Monday",
            "Anzac Day": "ANZAC Day",
            "Anzac Day (observed)": Ref(
                "ANZAC Day Shift", next_monday(fixed(4, 25, 2014)), years(last=2013),
                "the reference moves Anzac Day off a weekend before 2014, when the rule began"),
            "Queen's Birthday": "Queen's Birthday",
            "King's Birthday": "Queen's Birthday",
            "Queen Elizabeth II Memorial Day": Hand(
                on("2022-09-26"), "the reference lacks the one-off holiday of 2022"),
            "Labour Day": "Labour Day",
            "Christmas Day": "Christmas Day",
            "Christmas Day (observed)": "Christmas Shift",
            "Boxing Day": "Boxing Day",
            "Boxing Day (observed)": "Boxing Day Shift",
        }),
    "jp": Country(
        "asia.Japan", 1950, 2100,
        {
            **{f"振替休日 ({m}月{d}日)": (
                Ref(label, japanese_substitute(fixed(m, d, first, last), JAPAN_HOLIDAYS, first),
                    NOT_2019_TO_2021, JAPAN_SUBSTITUTES) if label else
                Hand(japanese_substitute(fixed(m, d, first, last), JAPAN_HOLIDAYS, first),
                     JAPAN_SUBSTITUTES))
               for m, d, first, last, label in JAPAN_SUBSTITUTE_DAYS},
            "元日 (New Year's Day)": Ref("New year", fixed(1, 1), why=BEYOND_TABLES),
            "成人の日 (until 1999)": Hand(
                fixed(1, 15, last=1999), "the reference has the Monday rule before 2000"),
            "成人の日 (Coming of Age Day)": Ref(
                "Coming of Age Day", nth("2", "Mon", 1, 2000), years(last=1999),
                "the reference has the Monday rule before 2000"),
            "建国記念の日": Ref("Foundation Day", fixed(2, 11, 1967), why=BEYOND_TABLES),
            "天皇誕生日 (Emperor's Birthday)": Ref(
                "The Emperor's Birthday", fixed(2, 23, 2020), why=BEYOND_TABLES),
            "天皇誕生日 (until 1988)": Hand(
                fixed(4, 29, last=1988), "before the reference's tables (1991-2051)"),
            "みどりの日 (1989-2006)": Hand(
                fixed(4, 29, 1989, 2006), "the reference names 29 April Showa Day throughout"),
            "昭和の日 (Showa Day)": Ref(
                "Showa Day", fixed(4, 29, 2007), years(last=2006),
                "the reference has Showa Day before 2007 (29 April was Greenery Day)"),
            "憲法記念日": Ref("Constitution Memorial Day", fixed(5, 3), why=BEYOND_TABLES),
            "みどりの日 (Greenery Day)": Ref(
                "Greenery Day", fixed(5, 4, 2007), years(last=2006),
                "the reference has Greenery Day on 4 May before 2007 (a citizens' holiday)"),
            "こどもの日 (Children's Day)": Ref(
                "Children's Day", fixed(5, 5), why=BEYOND_TABLES),
            "海の日 (1996-2002)": Hand(
                fixed(7, 20, 1996, 2002), "the reference has the Monday rule before 2003"),
            "海の日 (Marine Day)": Ref(
                "Marine Day", nth("3", "Mon", 7, 2003), years(last=2002),
                "the reference has the Monday rule before 2003, and Marine Day before 1996"),
            "山の日 (Mountain Day)": Ref("Mountain Day", fixed(8, 11, 2016), why=BEYOND_TABLES),
            "敬老の日 (1966-2002)": Hand(
                fixed(9, 15, 1966, 2002), "the reference has the Monday rule before 2003"),
            "敬老の日 (Respect for the Aged Day)": Ref(
                "Respect-for-the-Aged Day", nth("3", "Mon", 9, 2003), years(last=2002),
                "the reference has the Monday rule before 2003"),
            "体育の日 (1966-1999)": Hand(
                fixed(10, 10, 1966, 1999), "the reference has the Monday rule before 2000"),
            "体育の日 (Health and Sports Day)": Ref(
                "Health and Sports Day", nth("2", "Mon", 10, 2000, 2019), years(last=1999),
                "the reference has the Monday rule before 2000"),
            "スポーツの日 (Sports Day)": Ref(
                "Sports Day", nth("2", "Mon", 10, 2020), why=BEYOND_TABLES),
            "文化の日 (Culture Day)": Ref("Culture Day", fixed(11, 3), why=BEYOND_TABLES),
            "勤労感謝の日": Ref("Labour Thanksgiving Day", fixed(11, 23), why=BEYOND_TABLES),
            "天皇誕生日 (1989-2018)": Ref(
                "The Emperor's Birthday", fixed(12, 23, 1989, 2018), why=BEYOND_TABLES),
            "皇太子明仁親王の結婚の儀": Hand(
                on("1959-04-10"), "the reference lacks the one-off holiday of 1959"),
            "昭和天皇の大喪の礼": Hand(
                on("1989-02-24"), "the reference lacks the one-off holiday of 1989"),
            "即位礼正殿の儀 (1990)": Hand(
                on("1990-11-12"), "the reference lacks the one-off holiday of 1990"),
            "皇太子徳仁親王の結婚の儀": Hand(
                on("1993-06-09"), "the reference lacks the one-off holiday of 1993"),
            "天皇の即位の日": Hand(
                on("2019-05-01"), "the reference names 30 April to 2 May 2019 alike"),
            "即位礼正殿の儀": Ref(
                "Enthronement Ceremony Day", on("2019-10-22"), why=BEYOND_TABLES),
            "国民の休日 (Citizens' Holiday)": Hand(
                JAPAN_CITIZENS, "the reference names 4 May Greenery Day before 2007 and lacks "
                "the days in September; the law by hand from the file's holidays and the "
                "reference's equinox days"),
        },
        [LeftOut("astronomical, fixed for each year by the government",
                 pattern=r"(Vernal|Autumnal) Equinox Day"),
         LeftOut("the substitute days of the equinox days, which the file leaves out",
                 pattern=r"(Vernal|Autumnal) Equinox Day Observed"),
         LeftOut("30 April and 2 May 2019 are the file's citizens' holidays, and 1 May its "
                 "enthronement day, each checked by hand", "Coronation Day")],
        reference_years=years(1991, 2051)),
    "hk": Country(
        "asia.HongKong", 2012, 2050,
        {
            "一月一日 (New Year's Day)": "New year",
            "農曆年初一 (Lunar New Year's Day)": "Chinese Lunar New Year's Day",
            "年初二 (2nd day of Lunar New Year)": "Second day of Chinese Lunar New Year",
            "年初三 (3rd day of Lunar New Year)": "Third day of Chinese Lunar New Year",
            "年初四 (4th day of Lunar New Year)": Ref(
                "Chinese Lunar New Year shift", Rule(hk_fourth_day), HK_FOURTH_DAY_ALONE,
                "the reference moves the third day on a Sunday to the fourth and names it so"),
            "清明節 (Ching Ming Festival)": Ref(
                "Ching Ming Festival", Rule(lambda year: {hk_ching_ming(year)}),
                HK_CHING_MING_LATE, HK_CHING_MING_WHY),
            "耶穌受難節 (Good Friday)": "Good Friday",
            "受難節翌日 (day after Good Friday)": "Easter Saturday",
            "復活節星期一 (Easter Monday)": "Easter Monday",
            "勞動節 (Labour Day)": "Labour Day",
            "佛誕 (Buddha's Birthday)": "Buddha's Birthday",
            "端午節 (Tuen Ng Festival)": "Tuen Ng Festival",
            "香港特別行政區成立紀念日": "SAR Establishment Day",
            "中秋節翌日 (day after Mid-Autumn)": "Day After Mid-Autumn Festival",
            "國慶日 (National Day)": "National Day",
            "重陽節 (Chung Yeung Festival)": "Chung Yeung Festival",
            "聖誕節 (Christmas Day)": "Christmas Day",
            "聖誕節後第一個周日": Ref(
                "Boxing Day", Rule(lambda year: {date(year, 12, 27)}), weekday_of(12, 26, "Sun"),
                "the reference keeps 26 December on a Sunday and gives its shift; the law "
                "names the first weekday after Christmas Day"),
            "補假 (一月一日)": "New year shift",
            "補假 (清明節)": Ref(
                "Ching Ming Festival shift", Rule(hk_ching_ming_substitute),
                _Where(lambda year: year in HK_CHING_MING_LATE or
                       year in HK_CHING_MING_ON_EASTER),
                "the reference moves Ching Ming on Easter Sunday onto Easter Monday and names "
                "the Tuesday the day following Easter Monday"),
            "補假 (勞動節)": "Labour Day shift",
            "補假 (佛誕)": "Buddha's Birthday shift",
            "補假 (端午節)": "Tuen Ng Festival shift",
            "補假 (特區成立紀念日)": "SAR Establishment Day shift",
            "補假 (中秋節翌日)": "Day After Mid-Autumn Festival shift",
            "補假 (國慶日)": "National Day shift",
            "補假 (重陽節)": "Chung Yeung Festival shift",
            "補假 (聖誕節)": "The second weekday after Christmas",
            "補假 (同日假期)": Hand(
                Rule(hk_overlaps), "the reference lacks the day after two holidays on one "
                "day; the rule by hand from the reference's own holidays"),
        },
        [LeftOut("the reference moves a day of the Lunar New Year on a Sunday onto the next "
                 "day, itself one of the three; the fourth day, which the file lists, stands "
                 "for it", pattern="(Chinese Lunar New Year's Day|Second day of Chinese Lunar "
                 "New Year|Third day of Chinese Lunar New Year) shift"),
         LeftOut("the reference moves Christmas Day on a Sunday onto 26 December, the first "
                 "weekday after Christmas Day; its second weekday is the file's substitute",
                 "Christmas Day shift"),
         LeftOut("the reference moves 26 December on a Sunday to the 27th, the file's first "
                 "weekday after Christmas Day", "Boxing Day shift"),
         LeftOut("the Tuesday after Ching Ming on Easter Sunday, the file's substitute of "
                 "Ching Ming", "The day following Easter Monday")]),
    "kr": Country(
        "asia.SouthKorea", 2014, 2050,
        {
            "신정 (New Year's Day)": "New year",
            "설날 전날 (Seollal eve)": "Korean New Year's Day",
            "설날 (Seollal)": "Korean New Year's Day",
            "설날 다음 날 (day after Seollal)": "Korean New Year's Day",
            "삼일절 (Independence Movement Day)": "Independence Day",
            "어린이날 (Children's Day)": "Children's Day",
            "부처님오신날 (Buddha's Birthday)": "Buddha's Birthday",
            "현충일 (Memorial Day)": "Memorial Day",
            "광복절 (Liberation Day)": "Liberation Day",
            "추석 전날 (Chuseok eve)": "Midautumn Festival",
            "추석 (Chuseok)": "Midautumn Festival",
            "추석 다음 날 (day after Chuseok)": "Midautumn Festival",
            "개천절 (National Foundation Day)": "National Foundation Day",
            "한글날 (Hangul Day)": "Hangul Day",
            "기독탄신일 (Christmas Day)": "Christmas Day",
            **{f"대체공휴일 ({name})": Hand(korean_substitute(label, nth), KOREAN_SUBSTITUTE)
               for name, label, nth in (
                   ("설날 전날", "Korean New Year's Day", 0), ("설날", "Korean New Year's Day", 1),
                   ("설날 다음 날", "Korean New Year's Day", 2),
                   ("삼일절", "Independence Day", None), ("어린이날", "Children's Day", None),
                   ("부처님오신날", "Buddha's Birthday", None), ("광복절", "Liberation Day", None),
                   ("추석 전날", "Midautumn Festival", 0), ("추석", "Midautumn Festival", 1),
                   ("추석 다음 날", "Midautumn Festival", 2),
                   ("개천절", "National Foundation Day", None), ("한글날", "Hangul Day", None),
                   ("기독탄신일", "Christmas Day", None))},
            "대체공휴일 (겹친 공휴일)": Hand(KOREAN_OVERLAPS, KOREAN_SUBSTITUTE),
        },
        reference_wrong={
            **{title: (only(2027, 2028), KOREAN_TIME) for title in (
                "설날 전날 (Seollal eve)", "설날 (Seollal)", "설날 다음 날 (day after Seollal)")},
            **{title: (only(2027), KOREAN_TIME) for title in (
                "대체공휴일 (설날 전날)", "대체공휴일 (설날)", "대체공휴일 (설날 다음 날)")},
            **{title: (only(2040), KOREAN_TIME) for title in (
                "추석 전날 (Chuseok eve)", "추석 (Chuseok)", "추석 다음 날 (day after Chuseok)")},
            **{title: (only(2023), KOREAN_TIME) for title in (
                "부처님오신날 (Buddha's Birthday)", "대체공휴일 (부처님오신날)")}}),
    "cn": Country(
        "asia.China", 2014, 2024,
        {title: Ref(label, hand, why=CN_BEYOND, within=CN_WITHIN) for title, label, hand in (
            ("元旦 (New Year's Day)", "New year", fixed(1, 1)),
            ("春节 (Spring Festival)", "Spring Festival", Rule(lambda y: {cn_lunar(y, 1)})),
            ("初二 (2nd day of Spring Festival)", "Spring Festival",
             Rule(lambda y: {cn_lunar(y, 2)})),
            ("初三 (3rd day of Spring Festival)", "Spring Festival",
             Rule(lambda y: {cn_lunar(y, 3)})),
            ("清明节 (Qingming Festival)", "Ching Ming Festival",
             Rule(lambda y: {cn_qingming(y)})),
            ("劳动节 (Labour Day)", "Labour Day Holiday", fixed(5, 1)),
            ("端午节 (Dragon Boat Festival)", "Dragon Boat Festival",
             Rule(lambda y: {cn_lunar(y, 5, 5)})),
            ("中秋节 (Mid-Autumn Festival)", "Mid-Autumn Festival",
             Rule(lambda y: {cn_lunar(y, 15, 8)})),
            ("国庆节 (National Day)", "National Day", fixed(10, 1)),
            ("国庆节第二天 (National Day 2)", "National Day", fixed(10, 2)),
            ("国庆节第三天 (National Day 3)", "National Day", fixed(10, 3)))},
        reference_wrong={"中秋节 (Mid-Autumn Festival)": (only(2020), (
            "the reference gives the Mid-Autumn Festival on National Day (1 October "
            "2020) under National Day alone"))},
        same_labels={
            "Chinese New Year's eve": ("Spring Festival", CN_WITHIN),
            "Chinese New Year": ("Spring Festival", CN_WITHIN),
            "New Year shift": ("New year", CN_WITHIN)},
        reference_years=years(2018, 2023)),
    "sg": Country(
        "asia.Singapore", 2000, 2030,
        {
            "New Year's Day": "New year",
            "Chinese New Year": "Chinese Lunar New Year's Day",
            "Chinese New Year (second day)": "Second day of Chinese Lunar New Year",
            "Good Friday": "Good Friday",
            "Labour Day": "Labour Day",
            "National Day": "National Day",
            "Christmas Day": "Christmas Day",
            "New Year's Day (observed)": "New year shift",
            "Chinese New Year (observed)": "Chinese Lunar New Year shift",
            "Chinese New Year (second day observed)": "Second day of Chinese Lunar New Year shift",
            "Labour Day (observed)": "Labour Day shift",
            "National Day (observed)": "National Day shift",
            "Christmas Day (observed)": "Christmas Day shift",
        },
        [LeftOut("announced each year (see the file's head)",
                 pattern=r"(Hari Raya Puasa|Hari Raya Haji|Deepavali|Vesak Day)( shift)?"),
         LeftOut("the reference moves the first day on a Sunday onto the Monday, the second day "
                 "itself; its Tuesday is the file's observed day",
                 "Chinese Lunar New Year's Day shift")]),
    "tw": Country(
        "asia.Taiwan", 2011, 2024,
        {
            "開國紀念日 (Founding Day)": "New year",
            "農曆除夕 (Lunar New Year's Eve)": "Chinese New Year's eve",
            "春節 (Spring Festival)": "Chinese New Year",
            "初二 (2nd day of Lunar New Year)": "Chinese New Year (2nd day)",
            "初三 (3rd day of Lunar New Year)": "Chinese New Year (3rd day)",
            "和平紀念日 (Peace Memorial Day)": "228 Peace Memorial Day",
            "兒童節 (Children's Day)": "Combination of Women's Day and Children's Day",
            "民族掃墓節 (Tomb Sweeping Day)": "Qingming Festival",
            "端午節 (Dragon Boat Festival)": "Dragon Boat Festival",
            "中秋節 (Mid-Autumn Festival)": "Mid-Autumn Festival",
            "國慶日 (National Day)": "National Day/Double Tenth Day",
        }),
    "za": Country(
        "africa.SouthAfrica", 1995, 2100,
        {
            "New Year's Day": "New year",
            "New Year's Day (observed)": "New year substitute",
            "Human Rights Day": "Human Rights Day",
            "Human Rights Day (observed)": "Human Rights Day substitute",
            "Good Friday": "Good Friday",
            "Family Day": "Family Day",
            "Freedom Day": "Freedom Day",
            "Freedom Day (observed)": "Freedom Day substitute",
            "Workers' Day": "Workers' Day",
            "Workers' Day (observed)": "Workers' Day substitute",
            "Youth Day": "Youth Day",
            "Youth Day (observed)": "Youth Day substitute",
            "National Women's Day": "National Women's Day",
            "National Women's Day (observed)": "National Women's Day substitute",
            "Heritage Day": "Heritage Day",
            "Heritage Day (observed)": "Heritage Day substitute",
            "Day of Reconciliation": "Day of Reconciliation",
            "Day of Reconciliation (observed)": "Day of Reconciliation substitute",
            "Christmas Day": "Christmas Day",
            "Day of Goodwill": "Day of Goodwill",
            "Day of Goodwill (observed)": "Day of Goodwill substitute",
            "National Elections (1999)": Ref("National Elections"),
            "Millennium Holiday (1999)": Hand(on("1999-12-31"), Y2K),
            "Millennium Holiday (2000)": Hand(on("2000-01-02"), Y2K),
            "Millennium Holiday (observed 2000)": Hand(on("2000-01-03"), Y2K),
            "Millennium Holiday (2001)": Hand(on("2001-01-02"), Y2K),
            "National Elections (2004)": "National Elections",
            "Local Elections (2006)": "Local Elections",
            "Special Public Holiday (2008)": "Special Human Rights",
            "National Elections (2009)": "National Elections",
            "Local Elections (2011)": "Local Elections",
            "Special Public Holiday (2011)": "Special Day of Goodwill",
            "National Elections (2014)": "National Elections",
            "Local Elections (2016)": "Local Elections",
            "Special Public Holiday (2016)": Hand(
                on("2016-12-27"), "the reference lacks the holiday declared for 27 December 2016"),
            "National Elections (2019)": "National Elections",
            "Local Elections (2021)": Hand(
                on("2021-11-01"), "the reference lacks the local elections of 2021"),
            "Special Public Holiday (2022)": Hand(
                on("2022-12-27"), "the reference lacks the holiday declared for 27 December 2022"),
            "Rugby World Cup Holiday": Hand(
                on("2023-12-15"), "the reference lacks the one-off holiday of 2023"),
            "National Elections (2024)": Hand(
                on("2024-05-29"), "the reference lacks the national elections of 2024"),
        },
        [LeftOut("the Monday after a Sunday Christmas Day is the Day of Goodwill itself",
                 "Christmas Day substitute"),
         LeftOut(Y2K, "Y2K")]),
    "ng": Country(
        "africa.Nigeria", 2000, 2100,
        {
            "New Year's Day": "New year",
            "Good Friday": "Good Friday",
            "Easter Monday": "Easter Monday",
            "Workers' Day": "Workers' Day",
            "Democracy Day (until 2018)": Hand(
                fixed(5, 29, 2000, 2018), "the reference moves Democracy Day to 12 June in 2018"),
            "Democracy Day": Ref(
                "Democracy Day", fixed(6, 12, 2019), years(last=2018),
                "the reference has 12 June in 2018; the law moved the holiday from 2019"),
            "Independence Day": "Independence Day",
            "Christmas Day": "Christmas Day",
            "Boxing Day": "Boxing Day",
        },
        [LeftOut(ISLAMIC, pattern=r"Eid al-Fitr|Eid al-Adha|Prophet's Birthday"),
         LeftOut("the reference gives the Monday after a holiday on a weekend; the federal "
                 "government declares such a day each time", pattern=r".* [Ss]hift")]),
    "dz": Country(
        "africa.Algeria", 2018, 2100,
        {
            "Jour de l'an (New Year's Day)": "New year",
            "Yennayer (Amazigh New Year)": Hand(
                fixed(1, 12, 2018), "the reference lacks Yennayer, a holiday since 2018"),
            "Fête du Travail (Labour Day)": "Labour Day",
            "Fête de l'Indépendance": "Independence Day",
            "Fête de la Révolution": "Anniversary of the revolution",
        },
        [LeftOut(ISLAMIC, pattern=r"Eid al-Fitr|Eid al-Adha|Islamic New Year|Ashura|"
                                  r"Prophet's Birthday")]),
    "is": Country(
        "europe.Iceland", 1972, 2100,
        {
            "Nýársdagur (New Year's Day)": "New year",
            "Skírdagur (Maundy Thursday)": "Holy Thursday",
            "Föstudagurinn langi (Good Friday)": "Good Friday",
            "Páskadagur (Easter Sunday)": Hand(
                easter(0), "the reference lacks Easter Sunday, a holiday of the Act"),
            "Annar í páskum (Easter Monday)": "Easter Monday",
            "Sumardagurinn fyrsti": "First day of summer",
            "Hátíðisdagur verkamanna (Labour Day)": "Labour Day",
            "Uppstigningardagur (Ascension Day)": "Ascension Thursday",
            "Hvítasunnudagur (Whit Sunday)": Hand(
                easter(49), "the reference lacks Whit Sunday, a holiday of the Act"),
            "Annar í hvítasunnu (Whit Monday)": "Whit Monday",
            "17. júní (National Day)": "Icelandic National Day",
            "Frídagur verslunarmanna (Commerce Day)": "Commerce Day",
            "Aðfangadagur jóla (Christmas Eve)": "Christmas Eve",
            "Jóladagur (Christmas Day)": "Christmas Day",
            "Annar í jólum (Boxing Day)": "St Stephen's Day",
            "Gamlársdagur (New Year's Eve)": "New Year's Eve",
        }),
    "si": Country(
        "europe.Slovenia", 1992, 2100,
        {
            "Novo leto (New Year's Day)": "New year",
            "2. januar (until 2012)": "January 2nd",
            "2. januar (New Year's Day)": "January 2nd",
            "Prešernov dan (Prešeren Day)": "Preseren Day, the Slovenian Cultural Holiday",
            "Velikonočna nedelja (Easter Sunday)": "Easter Sunday",
            "Velikonočni ponedeljek (Easter Monday)": "Easter Monday",
            "Dan upora proti okupatorju": "Day of Uprising Against Occupation",
            "Praznik dela (Labour Day)": "Labour Day",
            "2. maj (Labour Day)": "Labour Day",
            "Binkoštna nedelja (Whit Sunday)": "Whit Sunday",
            "Dan državnosti (Statehood Day)": "Statehood Day",
            "Marijino vnebovzetje (Assumption Day)": "Assumption of Mary to Heaven",
            "Dan reformacije (Reformation Day)": "Reformation Day",
            "Dan spomina na mrtve (Remembrance Day)": "Day of Remembrance of the Dead",
            "Božič (Christmas Day)": "Christmas Day",
            "Dan samostojnosti in enotnosti": "Independence and Unity Day",
        }),
    "hr": Country(
        "europe.Croatia", 2002, 2100,
        {
            "Nova godina (New Year's Day)": "New year",
            "Sveta tri kralja (Epiphany)": "Epiphany",
            "Uskrs (Easter Sunday)": "Easter Sunday",
            "Uskrsni ponedjeljak (Easter Monday)": "Easter Monday",
            "Praznik rada (Labour Day)": "International Workers' Day",
            "Dan državnosti (Statehood Day)": "Statehood Day",
            "Tijelovo (Corpus Christi)": "Corpus Christi",
            "Dan antifašističke borbe": "Anti-Fascist Struggle Day",
            "Dan državnosti (until 2019)": "Statehood Day",
            "Dan pobjede i domovinske zahvalnosti":
                "Victory & Homeland Thanksgiving & Day of Croatian defenders",
            "Velika Gospa (Assumption Day)": "Assumption of Mary to Heaven",
            "Dan neovisnosti (Independence Day)": "Independence Day",
            "Dan svih svetih (All Saints' Day)": "All Saints Day",
            "Dan sjećanja (Remembrance Day)": "Remembrance Day",
            "Božić (Christmas Day)": "Christmas Day",
            "Sveti Stjepan (St Stephen's Day)": "St. Stephen's Day",
        }),
    "lt": Country(
        "europe.Lithuania", 2020, 2100,
        {
            "Naujieji metai (New Year's Day)": "New year",
            "Vasario 16-oji (State Restoration Day)": "Restoration of the State Day",
            "Kovo 11-oji (Independence Restoration)": "Restoration of Independence Day",
            "Velykos (Easter Sunday)": "Easter Sunday",
            "Antroji Velykų diena (Easter Monday)": "Easter Monday",
            "Tarptautinė darbo diena (Labour Day)": "Labour Day",
            "Motinos diena (Mother's Day)": "Mother's day",
            "Tėvo diena (Father's Day)": "Father's day",
            "Rasos ir Joninių diena (St John's Day)": "St. John's Day",
            "Valstybės diena (Statehood Day)": "Anniversary of the Coronation of King Mindaugas",
            "Žolinė (Assumption Day)": "Assumption of Mary to Heaven",
            "Visų šventųjų diena": "All Saints Day",
            "Vėlinės (All Souls' Day)": "All Souls Day",
            "Kūčios (Christmas Eve)": "Christmas Eve",
            "Kalėdos (Christmas Day)": "Christmas Day",
            "Antroji Kalėdų diena (Boxing Day)": "Second day of Christmas",
        }),
    "ar": Country(
        "america.Argentina", 2018, 2100,
        {
            "Año Nuevo (New Year's Day)": "New year",
            "Lunes de Carnaval (Carnival Monday)": "Carnival Lunes",
            "Martes de Carnaval (Shrove Tuesday)": "Carnival",
            "Día de la Memoria (Remembrance Day)":
                "Día Nacional de la Memoria por la Verdad y la Justicia",
            "Día de Malvinas (until 2019)": Hand(
                fixed(4, 2, last=2019), "the reference shares its label with the entry of "
                "2021 on, whose years before 2021 are checked by hand"),
            "Día de Malvinas (Malvinas Day)": Ref(
                "Día del Veterano y de los Caídos en la Guerra de Malvinas", fixed(4, 2, 2021),
                years(last=2020), "the day of 2020, moved to 31 March by decree, is to be "
                "written as a date; the years before 2021 are checked by hand"),
            "Viernes Santo (Good Friday)": "Good Friday",
            "Día del Trabajador (Labour Day)": "Día del Trabajador",
            "Revolución de Mayo (May Revolution)": "Día de la Revolución de Mayo",
            "Paso a la Inmortalidad de Güemes": Ref(
                "Día Paso a la Inmortalidad del General Martín Miguel de Güemes",
                moved(fixed(6, 17), Tue=-1, Wed=-2, Thu=4), weekday_of(6, 17, "Tue"),
                "the reference keeps Güemes' day on a Tuesday; Ley 27.399 moves it to the Monday"),
            "Día de la Bandera (Flag Day)": "Día Paso a la Inmortalidad del General Manuel Belgrano",
            "Día de la Independencia": "Día de la Independencia",
            "Paso a la Inmortalidad de San Martín": Ref(
                "Día Paso a la Inmortalidad del Gral. José de San Martín",
                moved(fixed(8, 17), **AR_MOVABLE), weekday_of(8, 17, "Sat", "Sun"),
                AR_OLD_RULE),
            "Día de la Diversidad Cultural": Ref(
                "Día del Respeto a la Diversidad Cultural",
                moved(fixed(10, 12), **AR_MOVABLE), weekday_of(10, 12, "Wed", "Sat"),
                AR_OLD_RULE),
            "Día de la Soberanía Nacional": Ref(
                "Día de la Soberanía Nacional",
                moved(fixed(11, 20), **AR_MOVABLE), weekday_of(11, 20, "Sat", "Sun"),
                AR_OLD_RULE),
            "Inmaculada Concepción": "Día de la Inmaculada Concepción de María",
            "Navidad (Christmas Day)": "Christmas Day",
        },
        [LeftOut("no holidays by law", pattern="Easter Saturday|Easter Sunday")]),
    "mt": Country(
        "europe.Malta", 1989, 2100,
        {
            "L-Ewwel tal-Sena (New Year's Day)": "New year",
            "In-Nawfraġju ta' San Pawl": "Feast of Saint Paul's Shipwreck",
            "San Ġużepp (St Joseph's Day)": "Feast of Saint Joseph",
            "Jum il-Ħelsien (Freedom Day)": "Freedom Day",
            "Il-Ġimgħa l-Kbira (Good Friday)": "Good Friday",
            "Jum il-Ħaddiem (Labour Day)": "Worker's Day",
            "Sette Giugno": "Sette Giugno",
            "L-Imnarja (Sts Peter and Paul)": "Feast of Saint Peter & Saint Paul",
            "Santa Marija (Assumption Day)": "Assumption of Mary to Heaven",
            "Il-Vitorja (Victory Day)": "Victory Day",
            "Jum l-Indipendenza (Independence Day)": "Independence Day",
            "Il-Kunċizzjoni": "Immaculate Conception",
            "Jum ir-Repubblika (Republic Day)": "Republic Day",
            "Il-Milied (Christmas Day)": "Christmas Day",
        }),
    "lv": Country(
        "europe.Latvia", 2024, 2100,
        {
            "Jaunais gads (New Year's Day)": "New year",
            "Lielā Piektdiena (Good Friday)": "Good Friday",
            "Pirmās Lieldienas (Easter Sunday)": "Easter Sunday",
            "Otrās Lieldienas (Easter Monday)": "Easter Monday",
            "Darba svētki (Labour Day)": "Labour Day",
            "Neatkarības atjaunošanas diena": "Restoration of Independence Day",
            "4. maijs (substitute day)": "Restoration of Independence Observed",
            "Līgo diena (Midsummer Eve)": "Midsummer Day",
            "Jāņu diena (Midsummer Day)": "St. John's Day",
            "Proklamēšanas diena (Republic Day)": "Proclamation of Republic Day",
            "18. novembris (substitute day)": "Proclamation of Republic Observed",
            "Ziemassvētku vakars (Christmas Eve)": "Christmas Eve",
            "Pirmie Ziemassvētki (Christmas Day)": "Christmas Day",
            "Otrie Ziemassvētki (Boxing Day)": "Boxing Day",
            "Vecgada vakars (New Year's Eve)": "New Years Eve",
        }),
    "pa": Country(
        "america.Panama", 2022, 2100,
        {
            "Año Nuevo (New Year's Day)": "New year",
            "Día de los Mártires (Martyrs' Day)": "Martyrs' Day",
            "Martes de Carnaval (Shrove Tuesday)": "Carnival",
            "Viernes Santo (Good Friday)": "Good Friday",
            "Día del Trabajador (Labour Day)": "Labour Day",
            "Separación de Panamá de Colombia": "Independence Day",
            "Día de Colón (Colón Day)": "Colon Day",
            "Primer Grito de Independencia": "Shout in Villa de los Santos",
            "Independencia de España": "Independence from Spain",
            "Día de las Madres (Mothers' Day)": "Mothers' Day",
            "Día de Duelo Nacional (Mourning Day)": Hand(
                fixed(12, 20, 2022), "the reference lacks the day off of Ley 291 of 2022"),
            "Navidad (Christmas Day)": "Christmas Day",
            "1 de enero (día libre)": Hand(
                moved(fixed(1, 1), only=True, Sun=1), PA_SUNDAY),
            "9 de enero (día libre)": Hand(
                moved(fixed(1, 9), only=True, Sun=1), PA_SUNDAY),
            "1 de mayo (día libre)": Hand(
                moved(fixed(5, 1), only=True, Sun=1), PA_SUNDAY),
            "3 de noviembre (día libre)": Hand(
                moved(fixed(11, 3), only=True, Sun=1), PA_SUNDAY),
            "5 de noviembre (día libre)": Hand(
                moved(fixed(11, 5), only=True, Sun=1), PA_SUNDAY),
            "10 de noviembre (día libre)": Hand(
                moved(fixed(11, 10), only=True, Sun=1), PA_SUNDAY),
            "28 de noviembre (día libre)": Hand(
                moved(fixed(11, 28), only=True, Sun=1), PA_SUNDAY),
            "8 de diciembre (día libre)": Hand(
                moved(fixed(12, 8), only=True, Sun=1), PA_SUNDAY),
            "20 de diciembre (día libre)": Hand(
                moved(fixed(12, 20, 2022), only=True, Sun=1), PA_SUNDAY),
            "25 de diciembre (día libre)": Hand(
                moved(fixed(12, 25), only=True, Sun=1), PA_SUNDAY),
        },
        [LeftOut("no holidays by law (Art. 46 of the Código de Trabajo)",
                 pattern="Easter Saturday|Easter Sunday")]),
}


# Reasons that recur for the second reference.
DH_BACKDATED = "date-holidays holds the holiday before the year it began"
DH_SUNDAY = "a Sunday; date-holidays lists it, the file does not (see its head)"
DH_ISLAMIC = "on a day of the Islamic calendar, which F, V and E cannot express"

# The second reference's code for each file, and the exceptions to it.
SECOND = {
    "de": Second("DE", [
        Lacks(r"17\. Juni \(Day of German Unity\)", "date-holidays lacks the national day of "
              "1954-1990", source="federal law of 4 August 1953 (BGBl. I p. 778)")],
        [LeftOut(DH_BACKDATED + ": 3 October before 1990", "National Holiday",
                 in_years=years(last=1989), head="Unification Treaty of 1990")]),
    "at": Second("AT", [], [
        LeftOut(DH_BACKDATED + ": 26 October before 1967", "National Holiday",
                in_years=years(last=1966), head="a day off work since 1967"),
        LeftOut(DH_BACKDATED + ": 8 December before 1955", "Immaculate Conception",
                in_years=years(last=1954), head="again a holiday by the federal law of 1955")]),
    "ch": Second("CH", [], [
        LeftOut(DH_SUNDAY, pattern="Easter Sunday|Pentecost", head="Easter Sunday, Whit Sunday"),
        LeftOut(DH_SUNDAY, "Federal Day of Thanksgiving, Repentance and Prayer",
                head="Federal Day of Thanksgiving, Repentance"),
        LeftOut(DH_BACKDATED + ": 1 August before 1994", "Bundesfeiertag",
                in_years=years(last=1993), head="Bundesfeiertag before 1994")]),
    "fr": Second("FR", [], [
        LeftOut(DH_BACKDATED + ": 8 May in the years it was no holiday (before 1953, "
                "1959-1981)", "Victory Day", in_years=years(last=1981),
                head="again by the law of 2 October 1981")]),
    "be": Second("BE"),
    "nl": Second("NL", [
        Lacks(r"Goede Vrijdag \(Good Friday\)", "date-holidays holds Good Friday no public "
              "holiday; the national government's list names it"),
        Lacks(r"Bevrijdingsdag \(Liberation Day\)", "date-holidays has Liberation Day in some "
              "years only; a holiday every year since 1990")]),
    "lu": Second("LU"),
    "pt": Second("PT", [], [
        LeftOut("date-holidays keeps the four days that Law 23/2012 suspended for 2013-2015",
                pattern="Corpus Christi|Implantação da República|All Saints’ Day|"
                        "Restauração da Independência",
                in_years=years(2013, 2015), head="suspended for 2013 to")]),
    "pl": Second("PL", [
        Lacks("100-lecie odzyskania niepodległości", "date-holidays lacks the one-off holiday "
              "of 2018", source="Ustawa z dnia 9 listopada 2018 (Dz.U. 2018 poz. 2155)")]),
    "cz": Second("CZ", [], [
        LeftOut(DH_BACKDATED + ": Good Friday before 2016", "Good Friday",
                in_years=years(last=2015))]),
    "hu": Second("HU", [], [
        LeftOut(DH_BACKDATED + ": All Saints' Day before 1999", "All Saints’ Day",
                in_years=years(last=1998), head="All Saints' Day since 1999")]),
    "no": Second("NO"),
    "dk": Second("DK"),
    "se": Second("SE", [
        Lacks(r"Annandag pingst \(Whit Monday\)", "date-holidays lacks Whit Monday before "
              "2005, when the national day took its place",
              source="Lagen (1989:253) om allmänna helgdagar, as it stood until 2004")]),
    "fi": Second("FI"),
    "it": Second("IT", [], [
        LeftOut(DH_BACKDATED + ": 2 June before 2001", "Republic Day",
                in_years=years(last=2000), head="2 June again from 2001")]),
    "es": Second("ES", [], [
        LeftOut("date-holidays moves Christmas Day on a Sunday to the Monday; each region "
                "chooses whether to", "Christmas Day (substitute day)",
                head="each region chooses")]),
    "ie": Second("IE", [
        Lacks("Day of Remembrance and Recognition", "date-holidays lacks the one-off holiday "
              "of 2022", only(2022),
              source="Organisation of Working Time (Public Holiday) Regulations 2022")]),
    "gb-eng": Second("GB-ENG", [
        Lacks("Wedding of Charles and Diana|Millennium Bank Holiday|Queen's Golden Jubilee|"
              "Wedding of William and Catherine", "date-holidays lacks these one-off bank "
              "holidays of 1981, 1999, 2002 and 2011"),
        Lacks("Early May Bank Holiday", "date-holidays keeps the usual Monday of 1995, when "
              "the day moved to 8 May for VE Day", only(1995),
              source="royal proclamation under the Banking and Financial Dealings Act 1971, "
                     "for the fiftieth anniversary of VE Day"),
        Lacks("Spring Bank Holiday", "date-holidays keeps the usual Monday in 2002 and 2012, "
              "when the day moved to 4 June for the Jubilees", only(2002, 2012)),
        ],
        [LeftOut("the usual Monday of a year the day was moved (the file's head names the "
                 "moves)", pattern=r"Early May bank holiday( \(VE day\))?|Spring bank holiday",
                 in_years=only(1995, 2002, 2012), head="was moved to 8 May in")]),
    "ee": Second("EE"),
    "us": Second("US", [
        Lacks(r"Washington's Birthday \(until 1970\)|Memorial Day \(until 1970\)",
              "date-holidays has the Monday rules before 1971, when the Uniform Monday "
              "Holiday Act brought them in", source="5 U.S.C. 6103 as it stood until 1970"),
        Lacks(r"Veterans Day \(1971-1977\)", "date-holidays keeps 11 November in 1971-1977, "
              "when the law of 1968 held it on the fourth Monday of October",
              source="Uniform Monday Holiday Act (Pub. L. 90-363)"),
        Lacks(r"(Veterans Day|Washington's Birthday|Memorial Day) \(observed.*\)",
              "date-holidays lacks these observed days",
              source="5 U.S.C. 6103(b) and Executive Order 10358")],
        [LeftOut(DH_BACKDATED + ": the Monday rules and Columbus Day before 1971, Martin "
                 "Luther King Jr. Day before 1986",
                 pattern="Washington’s Birthday|Memorial Day|Columbus Day",
                 in_years=years(last=1970), head="Monday rules from 1971"),
         LeftOut(DH_BACKDATED + ": Martin Luther King Jr. Day before 1986",
                 "Martin Luther King Jr. Day", in_years=years(last=1985),
                 head="the law of 1983, from 1986"),
         LeftOut("date-holidays keeps 11 November in 1971-1977", "Veterans Day",
                 in_years=years(1971, 1977), head="Veterans Day until 1977"),
         LeftOut("date-holidays gives observed days before 1960, the first year of the "
                 "Saturday rule", pattern=r".* \(substitute day\)", in_years=years(last=1959),
                 head="Before 1960, the Monday after a holiday on a Sunday")]),
    "ca": Second("CA", [
        Lacks("Victoria Day|Thanksgiving|Remembrance Day|Boxing Day", "date-holidays keeps "
              "these in some provinces only; the Canada Labour Code names them",
              source="Canada Labour Code, s. 166 (general holiday)"),
        Lacks("Canada Day", "date-holidays keeps 1 July on a Sunday; the Holidays Act holds "
              "Canada Day on Monday 2 July then", weekday_of(7, 1, "Sun"),
              source="Holidays Act (R.S.C. 1985, c. H-5), s. 2"),
        Lacks("Truth and Reconciliation Day", "date-holidays lacks the federal holiday of "
              "2021", source="An Act to amend the Bills of Exchange Act, the Interpretation "
              "Act and the Canada Labour Code (S.C. 2021, c. 11)")],
        [LeftOut("1 July on a Sunday; the Holidays Act holds Canada Day on Monday 2 July",
                 "Canada Day", in_years=weekday_of(7, 1, "Sun"),
                 head="on Monday 2 July when 1 July is a Sunday")]),
    "mx": Second("MX", [], [
        LeftOut("the inauguration, every sixth year (see the file's head)",
                "Change of Federal Government", head="Transmisión del Poder Ejecutivo")]),
    "co": Second("CO", [], [
        LeftOut("a Sunday, no holiday", "Easter Sunday", head="Domingo de Pascua"),
        LeftOut("date-holidays has it from 2026; workalendar lacks it and no law for it was "
                "found", "Virgin of Chiquinquirá", in_years=years(2026))]),
    "br": Second("BR", [], [
        LeftOut("a religious holiday of the municipalities, not national (see the file's head)",
                "Good Friday", head="Sexta-feira da Paixão (Good Friday)"),
        LeftOut("election days: set by the election laws", "Election Day")]),
    "au": Second("AU", [], [
        LeftOut("not kept by every state (see the file's head)",
                pattern="Easter Saturday|Easter Sunday",
                head="Easter Saturday and Easter Sunday")]),
    "nz": Second("NZ", [], [
        LeftOut("date-holidays moves Waitangi Day and Anzac Day off a weekend before 2014, "
                "when the rule began",
                pattern=r"(Waitangi Day|ANZAC Day) \(substitute day\)", in_years=years(last=2013),
                head="Waitangi Day and Anzac Day, since 2014"),
        LeftOut("on a Friday set by a table of the law for each year (see the file's head)",
                "Matariki", head="Matariki (since 2022)")]),
    "jp": Second("JP", [],
        [LeftOut("astronomical, fixed for each year by the government",
                 pattern="(Spring|Autumnal) Equinox Day", head="春分の日 and 秋分の日"),
         LeftOut("the substitute holiday (see the file's head)", pattern=r".* \(substitute day\)",
                 head="振替休日 (substitute holiday)"),
         LeftOut("a day between 敬老の日 and an equinox day not yet fixed (see the file's "
                 "head)", "Citizens’ Holiday", in_years=years(2028),
                 head="国民の休日 after 2027"),
         ]),
    "hk": Second("HK", [
        Lacks(".*", "date-holidays leaves out a holiday on a Sunday, itself a general holiday, "
              "and gives its substitute alone", on=("Sun",)),
        Lacks(r"補假 \(同日假期\)", "date-holidays lacks the day after two holidays on one day",
              source="General Holidays Ordinance (Cap. 149), as the gazetted lists of general "
                     "holidays apply it (6 April 2010, 2 October 2012)"),
        Lacks(r"補假 \(清明節\)", "date-holidays gives Ching Ming on Easter Sunday in 2015 no "
              "day after Easter Monday", only(2015)),
        Lacks(r"中秋節翌日 \(day after Mid-Autumn\)", "date-holidays puts the leap month of 2033 "
              "after the 7th month, a month early; the Chinese calendar (C) has it after the "
              "11th", only(2033))],
        [LeftOut("date-holidays puts the 8th and 9th months of 2033 a month late (its leap "
                 "month after the 7th)", pattern="The day following (the Chinese Mid-Autumn "
                 "Festival|Chung Yeung Festival)", in_years=only(2033))]),
    "kr": Second("KR", [
        Lacks(r"(설날|추석|부처님오신날|대체공휴일).*", "Korea's time (UTC+9) begins the month a "
              "day after China's in these years (the file's head names them), and date-holidays "
              "reckons them as China does", only(2023, 2027, 2028, 2040),
              source="the new moon in Korea's time (UTC+9), by which the Regulations on "
                     "Holidays of Government Offices count the lunar calendar's days"),
        Lacks(r"(설날|추석) (\(Seollal\)|\(Chuseok\)|다음 날 \(day after (Seollal|Chuseok)\))",
              "date-holidays lists only the first of the three days of Seollal and Chuseok"),
        Lacks(r"추석 전날 \(Chuseok eve\)", "date-holidays puts the leap month of 2033 after "
              "the 7th month, a month early; python3-lunardate and the Chinese calendar (C) have "
              "it after the 11th, which keeps Chuseok on 8 September", only(2033)),
        Lacks(r"대체공휴일 \(부처님오신날\)", "date-holidays lacks the substitute for Buddha's "
              "Birthday on another holiday", only(2036),
              source="Regulations on Holidays of Government Offices, art. 3, as amended in May "
                     "2023: substitutes for Buddha's Birthday")],
        [LeftOut("date-holidays holds 17 July a public holiday again from 2026, with its "
                 "substitutes; the file's sources name no such change",
                 pattern=r"Constitution Day( \(substitute day\))?", in_years=years(2026)),
         LeftOut("date-holidays puts Chuseok 2033 a month late (its leap month after the 7th)",
                 "Korean Thanksgiving", in_years=only(2033))]),
    "cn": Second("CN", [
        Lacks(r"初三 \(3rd day of Spring Festival\)", "date-holidays keeps the days of the law "
              "before 2014: the eve and the first two days",
              source="全国年节及纪念日放假办法 as amended by Decree No. 644 of the State Council "
                     "(2013)")],
        [LeftOut("date-holidays keeps the eve of the law before 2014 (see the file's head)",
                 "Spring Festival", head="除夕 (New Year's Eve)"),
         LeftOut("date-holidays gives the whole breaks of the arrangement of 2021, which the "
                 "file leaves out (see its head)", pattern="New Year’s Day|Qingming Festival|"
                 "Labour Day|Dragon Boat Festival|Mid-Autumn Festival|National Day",
                 in_years=only(2021), head="the arrangement of the holidays (节假日安排)"),
         LeftOut("a holiday of some citizens only (see the file's head)",
                 pattern="International Women’s Day|Youth Day|Children’s Day|Army Day",
                 head="The holidays of some citizens only")]),
    "sg": Second("SG", [], [
        LeftOut("announced each year (see the file's head)",
                pattern=r"Hari Raya (Puasa|Haji)( \(substitute day\))?",
                head="Hari Raya Puasa and Hari Raya Haji"),
        LeftOut("announced each year (see the file's head)",
                pattern=r"(Deepavali|Vesak Day)( \(substitute day\))?",
                head="Deepavali (Hindu)"),
        LeftOut("a polling day (see the file's head)", "Presidential Election Day",
                head="Polling days")]),
    "tw": Second("TW", [], [
        LeftOut("date-holidays gives the fourth and fifth days of the Lunar New Year every "
                "year; they are days off only as a year's substitutes or bridge days, which the "
                "file leaves out (see its head)",
                pattern="The forth day of the Chinese New Year|Chinese New Year Holiday",
                head="the days after the Lunar New Year for its days on a weekend"),
        LeftOut("the substitute days, fixed each year by the government (see the file's head)",
                pattern=r".* \(substitute day\)", head="補假")]),
    "za": Second("ZA", [
        Lacks(r"(National|Local) Elections \(\d+\)|Millennium Holiday.*|"
              r"Special Public Holiday \(\d+\)", "date-holidays lacks the elections and the "
              "days declared for one occasion",
              source="Public Holidays Act 36 of 1994, s. 2A: each day's proclamation in "
                     "the Government Gazette")]),
    "ng": Second("NG", [
        Lacks(r"Democracy Day \(until 2018\)", "date-holidays moves Democracy Day to 12 June "
              "in 2018; the law moved it from 2019", only(2018),
              source="Public Holidays Act (Cap. P40), before the amendment of 2019")],
        [LeftOut(DH_ISLAMIC, pattern="Id el Fitr|Id el Kabir|Islamic New Year|"
                                     r"Birthday of Muhammad \(Mawlid\)",
                 head="Eid el-Fitr, Eid el-Kabir and Eid el-Maulud"),
         LeftOut("a holiday for schoolchildren only", "Children’s Day",
                 head="Children's Day (27 May)"),
         LeftOut("12 June was Democracy Day in some states only before 2019", "M.K.O Abiola Day"),
         LeftOut("date-holidays has 12 June in 2018; the law moved the holiday from 2019",
                 "Democracy Day", in_years=only(2018), head="12 June before 2019"),
         LeftOut("the Monday off for a holiday on a weekend is declared each time (see the "
                 "file's head)", pattern=r".* \(substitute day\)",
                 head="The Monday off for a holiday on a weekend"),
         LeftOut("date-holidays has it from 2020; workalendar lacks it and it is not in the "
                 "schedule of the Public Holidays Act", "National Youth Day",
                 head="National Youth Day (1 November)")]),
    "dz": Second("DZ", [], [
        LeftOut(DH_ISLAMIC, pattern=r"End of Ramadan \(Eid al-Fitr\)|Feast of the Sacrifice "
                r"\(Eid al-Adha\)|Islamic New Year|Day of Ashura|Birthday of Muhammad \(Mawlid\)",
                head="on days of the Islamic calendar")]),
    "is": Second("IS", [
        Lacks("Sumardagurinn fyrsti", "date-holidays holds the First Day of Summer on 18 April "
              "when that is a Thursday; the first Thursday after 18 April is the 25th",
              weekday_of(4, 18, "Thu"))],
        [LeftOut("18 April on a Thursday, a week before the First Day of Summer",
                 "First Day of Summer", in_years=weekday_of(4, 18, "Thu"),
                 head="the first Thursday after 18 April")]),
    "si": Second("SI", [
        Lacks(r"2\. januar \(until 2012\)", "date-holidays lacks 2 January from 1955 to 2016; "
              "it was a holiday until 2012")]),
    "hr": Second("HR"),
    "lt": Second("LT", [
        Lacks(r"Motinos diena \(Mother's Day\)|Tėvo diena \(Father's Day\)",
              "date-holidays holds Mother's Day and Father's Day no public holidays; Art. 123 "
              "of the Labour Code names them")]),
    "ar": Second("AR", [
        Lacks("Paso a la Inmortalidad de Güemes", "date-holidays moves Güemes' day on a Friday "
              "to Monday 20 June, Belgrano's day; it stays on the Friday (as in 2022)",
              weekday_of(6, 17, "Fri"))],
        [LeftOut("the bridge holidays, set by decree year by year, are to be written as dates",
                 "Bridge Day", head="feriados puente"),
         LeftOut("a one-off holiday, to be written as a date",
                 pattern="National Census 2022|National Holiday for the World Football "
                         "Champions in the FIFA World Cup QATAR 2022",
                 head="the national census, 18 May 2022"),
         LeftOut("moved by decree to 31 March in 2020, to be written as a date",
                 "Day of the Veterans and the Fallen in the Malvinas War", in_years=only(2020),
                 head="moved by decree to 31 March 2020")]),
    "mt": Second("MT"),
    "lv": Second("LV"),
    "pa": Second("PA", [], [
        LeftOut("the day the President takes office, every five years: to be written as "
                "dates (see the file's head)", "Presidential Inauguration",
                head="The day the President takes office")]),
}
missing_second = sorted(set(COUNTRIES) - set(SECOND))
assert not missing_second, f"no second reference for {missing_second}"
for _code, _second in SECOND.items():
    COUNTRIES[_code].second = _second
