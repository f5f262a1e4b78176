"""A model of tamlo's output, written apart from the program: what a run of a
data file prints on the console and writes to the report, and its exit
status. The case tables (*_cases.py) describe runs; generate_cases.py writes
each as an end-to-end case folder from this model. Nothing here runs tamlo.

The calendar is Python's datetime, Easter comes from dateutil (Debian's
python3-dateutil, which /usr/bin/python3 has), the Julian, Hebrew and Islamic
dates from convertdate (python3-convertdate), the Chinese ones from lunardate
(python3-lunardate) and the solar terms from PyEphem (python3-ephem). A new
kind of entry is a class
in KINDS, a new section a reader in SECTIONS.

Text is 8-bit throughout, as in the program: the data file is read as bytes
and whatever is written is bytes taken from it. The model holds those bytes
as Latin-1 text, one character a byte, which maps every byte to itself and
back; it is no claim about the file's encoding. A case's data text is saved
as UTF-8, as an editor would save it."""
import datetime
import math
import os
import shutil

try:
    from dateutil.easter import easter as dateutil_easter
except ImportError:
    dateutil_easter = None
try:  # the other calendars (Debian's python3-convertdate)
    from convertdate import hebrew, islamic, julian
except ImportError:
    hebrew = islamic = julian = None
try:  # the Chinese calendar and the sun (python3-lunardate, python3-ephem)
    import ephem
    from lunardate import LunarDate
except ImportError:
    ephem = LunarDate = None

BYTES = "latin-1"
CASE_TEXT = "utf-8"
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
WEEKDAYS = ["Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"]  # 0 = Sunday
FIRST, LAST = 1583, 65535
NAME_LIMIT, TEXT_LIMIT = 39, 259
BLANKS = " \t"
PRODUCT_LINE = "Tamlo Version 1.0.0"


class Failed(Exception):
    """A stage failed: its exit status and message."""

    def __init__(self, status, message):
        super().__init__(message)
        self.status = status
        self.message = message


class Unmodelled(Exception):
    """A run the model does not cover; a case that needs it needs the model extended."""


# --- Text: blanks are a space or a tab, letter case is ASCII's -----------------

def strip(text):
    return text.strip(BLANKS)


def fold(text):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


def index_of(word, names):
    """The index of word among names, in any ASCII letter case; None when absent."""
    folded = [fold(n) for n in names]
    return folded.index(fold(word)) if fold(word) in folded else None


def integer(text, low, high):
    """Blanks, an optional sign, digits, blanks; None when not that or out of range."""
    text = strip(text)
    digits = text[1:] if text[:1] in "+-" else text
    if digits == "" or not all("0" <= c <= "9" for c in digits):
        return None
    number = int(text)
    return number if low <= number <= high else None


# --- The calendar: dates are (year, month, day), days meet in one day count ----
# datetime stops at 9999; the Gregorian calendar repeats every 400 years in
# days and in weekdays (146097 days, a whole number of weeks), so later years
# are counted in the cycle that datetime holds.

CYCLE = 146097


def _shift(year):
    return max(0, (year - 1600) // 400)


def day_number(date):
    y, m, d = date
    k = _shift(y)
    return datetime.date(y - 400 * k, m, d).toordinal() + k * CYCLE


def from_day_number(number):
    k = max(0, (number - datetime.date(1600, 1, 1).toordinal()) // CYCLE)
    day = datetime.date.fromordinal(number - k * CYCLE)
    return (day.year + 400 * k, day.month, day.day)


def valid(date):
    y, m, d = date
    if not FIRST <= y <= LAST or not 1 <= m <= 12 or d < 1:
        return False
    return d <= days_in_month(y, m)


def days_in_month(year, month):
    y = year - 400 * _shift(year)
    following = datetime.date(y + 1, 1, 1) if month == 12 else datetime.date(y, month + 1, 1)
    return (following - datetime.date(y, month, 1)).days


def weekday(date):
    y, m, d = date
    return datetime.date(y - 400 * _shift(y), m, d).isoweekday() % 7


def add_days(date, days):
    """None when the result leaves 1583-01-01..65535-12-31."""
    number = day_number(date) + days
    if not day_number((FIRST, 1, 1)) <= number <= day_number((LAST, 12, 31)):
        return None
    return from_day_number(number)


def easter(year):
    if year > 9999:
        raise Unmodelled("dateutil has no Easter after 9999")
    day = dateutil_easter(year)
    return (day.year, day.month, day.day)


def format_date(date):
    return "%s %d %s %d" % (WEEKDAYS[weekday(date)], date[2], MONTHS[date[1] - 1], date[0])


def format_invalid(date):
    """A date the year does not have, or one of another year."""
    mark = "." if valid(date) else " "
    month = MONTHS[date[1] - 1] if 1 <= date[1] <= 12 else ""
    return "%d %s%s%d" % (date[2], month, mark, date[0])


# --- The data file, read by the rules the README gives ---------------------

class Ini:
    def __init__(self, text):
        self.sections = {}  # folded name -> [(key, value or None)], first section only
        seen = set()
        current = None
        for line in text.replace("\r\n", "\n").replace("\r", "\n").split("\n"):
            stripped = strip(line)
            if stripped.startswith(";") or stripped == "":
                continue
            if stripped.startswith("[") and "]" in stripped:
                name = fold(strip(stripped[1:stripped.index("]")]))
                current = None if name in seen else self.sections.setdefault(name, [])
                seen.add(name)
            elif current is not None:
                current.append(self._pair(stripped))

    @staticmethod
    def _pair(line):
        if "=" not in line:
            return (line, None)
        key, value = line.split("=", 1)
        value = strip(value)
        if len(value) >= 2 and value[0] == value[-1] and value[0] in "\"'":
            value = value[1:-1]
        return (strip(key), value)

    def keys(self, section):
        """The listed keys, up to an empty key; lines without '=' are not listed."""
        out = []
        for key, value in self.sections.get(fold(section), []):
            if key == "":
                break
            if value is not None:
                out.append(key)
        return out

    def value(self, section, key, default, limit=TEXT_LIMIT):
        for name, value in self.sections.get(fold(section), []):
            if fold(name) == fold(key):
                return default if value is None else value[:limit]
        return default


# --- Entries: a kind reads its fields and gives its date of a year ----------

class Fixed:
    def __init__(self, day, month):
        self.day, self.month = integer(day, 1, 31), index_of(strip(month), MONTHS) + 1

    def describe(self):
        return "fixed (Date = %d %s)" % (self.day, MONTHS[self.month - 1])

    def date(self, year):
        return (year, self.month, self.day)


class Variable:
    def __init__(self, ordinal, wkd, month):
        self.ordinal = strip(ordinal) if strip(ordinal) in ("1", "2", "3", "4", "L") else None
        self.weekday = index_of(strip(wkd), WEEKDAYS)
        self.month = index_of(strip(month), MONTHS) + 1

    def describe(self):
        return "variable (%s. %s %s)" % (self.ordinal, WEEKDAYS[self.weekday],
                                         MONTHS[self.month - 1])

    def date(self, year):
        days = [d for d in range(1, days_in_month(year, self.month) + 1)
                if weekday((year, self.month, d)) == self.weekday]
        if self.ordinal != "L":
            return (year, self.month, days[int(self.ordinal) - 1])
        if year == LAST and self.month == 12 and self.weekday >= 3:
            # The week to step back from begins after the calendar's last day.
            raise Failed(4, "Date calculation failed")
        return (year, self.month, days[-1])


class Eastern:
    def __init__(self, offset):
        self.offset = integer(offset, -2 ** 31, 2 ** 31 - 1)

    def describe(self):
        return "eastern (Offset = %d)" % self.offset

    def date(self, year):
        date = add_days(easter(year), self.offset)
        if date is None:
            raise Failed(4, "Date calculation failed")
        return date


# The other calendars give every date of their rule that falls in a
# Gregorian year: none, one or two. A date outside the calendar is none.

def _in_year(dates, year):
    return sorted(d for d in dates if d[0] == year and valid(d))


def _orthodox_easter(julian_year):
    """Easter Sunday of a Julian year by the Julian computus (Meeus), Gregorian."""
    a, b, c = julian_year % 4, julian_year % 7, julian_year % 19
    d = (19 * c + 15) % 30
    e = (2 * a + 4 * b - d + 34) % 7
    month, day = divmod(d + e + 114, 31)
    return julian.to_gregorian(julian_year, month, day + 1)


class OrthodoxEastern:
    def __init__(self, offset):
        self.offset = integer(offset, -2 ** 31, 2 ** 31 - 1)

    def describe(self):
        return "orthodox eastern (Offset = %d)" % self.offset

    def dates(self, year):
        if abs(self.offset) > 3000:
            raise Unmodelled("the model takes offsets of a few years only")
        centre = year - self.offset // 365
        found = []
        for y in range(centre - 3, centre + 4):
            sunday = _orthodox_easter(y)
            if valid(sunday):  # the Sunday itself is a date of the calendar
                date = add_days(sunday, self.offset)
                if date is not None:
                    found.append(date)
        return _in_year(found, year)


class Julian:
    def __init__(self, day, month):
        self.day, self.month = integer(day, 1, 31), index_of(strip(month), MONTHS) + 1

    def describe(self):
        return "julian (Date = %d %s)" % (self.day, MONTHS[self.month - 1])

    def dates(self, year):
        return _in_year([julian.to_gregorian(y, self.month, self.day)
                         for y in range(year - 2, year + 2)
                         if self.day <= julian.month_length(y, self.month)], year)


class Hebrew:
    """Month 12 is Adar I of a leap year, 13 Adar or Adar II; convertdate's
    12 is Adar or Adar I, 13 Adar II."""

    def __init__(self, day, month):
        self.day, self.month = integer(day, 1, 30), integer(month, 1, 13)

    def describe(self):
        return "hebrew (Date = %d. %d.)" % (self.day, self.month)

    def dates(self, year):
        found = []
        for y in range(year + 3755, year + 3763):
            leap = hebrew.leap(y)
            if self.month == 12 and not leap:
                continue
            month = 12 if self.month == 13 and not leap else self.month
            if self.day <= hebrew.month_days(y, month):
                found.append(hebrew.to_gregorian(y, month, self.day))
        return _in_year(found, year)


class Islamic:
    def __init__(self, day, month):
        self.day, self.month = integer(day, 1, 30), integer(month, 1, 12)

    def describe(self):
        return "islamic (Date = %d. %d.)" % (self.day, self.month)

    def dates(self, year):
        around = int((year - 622) * 1.0307)
        return _in_year([islamic.to_gregorian(y, self.month, self.day)
                         for y in range(around - 3, around + 4)
                         if self.day <= islamic.month_length(y, self.month)], year)


class Dated:
    """No rule: only the dates of [Anniversary Dates]."""

    def __init__(self, nothing=""):
        self.nothing = None if strip(nothing) else True

    def describe(self):
        return "dated"

    def dates(self, year):
        return []


# The Chinese calendar of the published tables, 1901..2100: lunardate's months
# but for four it has a day off (the day a month starts, as published); the
# year 2100, after lunardate's last, as lunar-javascript gives it (its 12
# months begin on 9 February 2100, their lengths are these).
CHINESE_YEARS = (1901, 2100)
CHINESE_2100 = (datetime.date(2100, 2, 9), [30, 30, 29, 30, 29, 30, 29, 30, 29, 29, 30, 29])
CHINESE_STARTS = {(1933, 6, False): (1933, 7, 23), (1954, 11, False): (1954, 11, 25),
                  (1956, 11, False): (1956, 12, 2), (1978, 8, False): (1978, 9, 3)}


def _chinese_months(year):
    """(month, leap, first day, length) of a Chinese year, from lunardate."""
    if year == 2100:
        start, lengths = CHINESE_2100
        months = []
        for month, length in enumerate(lengths, 1):
            months.append((month, False, start, length))
            start += datetime.timedelta(days=length)
        return months
    if LunarDate is None or year > 2100:
        raise Unmodelled("the model has the Chinese years 1900..2100 only")
    starts = []
    day = LunarDate(year, 1, 1).toSolarDate()
    end = LunarDate(year + 1, 1, 1).toSolarDate() if year < 2099 else datetime.date(2100, 2, 9)
    while day < end:
        chinese = LunarDate.fromSolarDate(day.year, day.month, day.day)
        key = (year, chinese.month, bool(chinese.isLeapMonth))
        first = CHINESE_STARTS.get(key, (day.year, day.month, day.day))
        starts.append((chinese.month, bool(chinese.isLeapMonth), datetime.date(*first)))
        day += datetime.timedelta(days=29)
        while LunarDate.fromSolarDate(day.year, day.month, day.day).day != 1:
            day += datetime.timedelta(days=1)
    ends = [start for _, _, start in starts[1:]] + [end]
    return [(m, leap, start, (after - start).days) for (m, leap, start), after in zip(starts, ends)]


class Chinese:
    def __init__(self, day, month):
        day, month = strip(day), strip(month)
        self.day = 0 if day == "L" else integer(day, 1, 30)
        self.leap = month.endswith("+")
        digits = month[:-1] if self.leap else month
        self.month = integer(digits, 1, 12) if digits.isdigit() else None

    def describe(self):
        return "chinese (Date = %s. %d%s.)" % ("L" if self.day == 0 else self.day, self.month,
                                             "+" if self.leap else "")

    def dates(self, year):
        if not CHINESE_YEARS[0] <= year <= CHINESE_YEARS[1]:
            return []
        found = []
        for y in (year - 1, year):
            for month, leap, start, length in _chinese_months(y) if y >= 1900 else []:
                if (month, leap) == (self.month, self.leap) and self.day <= length:
                    day = start + datetime.timedelta(days=(self.day or length) - 1)
                    found.append((day.year, day.month, day.day))
        return _in_year(found, year)


class SolarTerm:
    """The day (UTC+8) the sun's apparent longitude reaches 315 + 15 (n - 1)
    degrees; the winter solstice of 1951, three seconds before midnight, on
    the day after, as published."""

    def __init__(self, term):
        self.term = integer(term, 1, 24)

    def describe(self):
        return "a solar term (Term = %d)" % self.term

    def dates(self, year):
        if not CHINESE_YEARS[0] <= year <= CHINESE_YEARS[1]:
            return []
        if ephem is None:
            raise Unmodelled("the model's solar terms need PyEphem")
        degrees = (315 + 15 * (self.term - 1)) % 360
        when = ephem.Date("%d/1/1" % year)
        for _ in range(40):  # Newton's steps on the sun's longitude, a degree a day
            sun = ephem.Sun(when)
            where = ephem.Ecliptic(ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=when), epoch=when)
            step = ((degrees - math.degrees(where.lon) + 180) % 360 - 180) / 0.9856
            if when + step < ephem.Date("%d/1/1" % year) - 8 / 24:
                step += 365.2422
            when = ephem.Date(when + step)
        day = (ephem.Date(when + 8 / 24).datetime().date())
        if (year, self.term, day.day) == (1951, 22, 22):
            day += datetime.timedelta(days=1)
        return [(day.year, day.month, day.day)]


KINDS = {"F": Fixed, "V": Variable, "E": Eastern, "O": OrthodoxEastern, "J": Julian,
         "H": Hebrew, "I": Islamic, "C": Chinese, "T": SolarTerm, "D": Dated}


class Entry:
    def __init__(self, name, value):
        try:
            rule, self.text = value.split(";", 1)
            fields = rule.split(":")
            self.rule = KINDS[strip(fields[0])](*fields[1:])
        except (KeyError, TypeError, ValueError) as error:
            raise Unmodelled("the model reads valid entries only: " + value) from error
        if None in vars(self.rule).values():
            raise Unmodelled("the model reads valid entries only: " + value)
        self.name = name
        self.first = self.last = 0  # years, 0 for an end not given
        self.gaps = []  # (first, last) between several periods
        self.moves, self.only, self.skip = {}, False, False  # weekday -> days
        self.given = None  # year -> its dates, from [Anniversary Dates]

    def listed(self, year):
        if any(first <= year <= last for first, last in self.gaps):
            return False
        return not (self.first and year < self.first) and not (self.last and year > self.last)

    def other(self):
        return hasattr(self.rule, "dates")

    def given_in(self, year):
        return self.given is not None and year in self.given

    def step(self, moved, days, taken, current):
        """With "skip", a date moved into the current year goes on past the
        taken days (day numbers) and the weekdays it moves from; FULL when
        that would leave the year."""
        if not self.skip or taken is None or moved[0] != current:
            return moved
        while day_number(moved) in taken or weekday(moved) in self.moves:
            moved = add_days(moved, 1 if days > 0 else -1)
            if moved is None or moved[0] != current:
                return FULL
        return moved

    def dated_all(self, year, taken=None, current=None):
        """(unmoved, date after its move) for every date of the year; a date
        of another calendar moved out of the calendar is none."""
        if not self.other():
            return [self.dated(year, taken, current)]
        found = []
        for date in self.rule.dates(year):
            days = self.moves.get(weekday(date)) if self.moves else None
            if days is None:
                found.append((date, None if self.moves and self.only else date))
                continue
            moved = add_days(date, days)
            if moved is not None:
                found.append((date, self.step(moved, days, taken, current)))
        return found

    def dated(self, year, taken=None, current=None):
        """(unmoved, date after its move): only a date of its own year moves,
        and "only" drops one whose weekday has no move (None)."""
        date = self.rule.date(year)
        if not self.moves or not valid(date) or date[0] != year:
            return date, date
        days = self.moves.get(weekday(date))
        if days is None:
            return date, (None if self.only else date)
        moved = add_days(date, days)
        if moved is None:
            raise Failed(4, "Date calculation failed")
        return date, self.step(moved, days, taken, current)


FULL = "no free day"  # a "skip" date whose steps leave the year


def read_entries(ini, trace):
    entries = []
    for key in ini.keys("Anniversaries"):
        entries.append(Entry(key, ini.value("Anniversaries", key, "")))
        trace("Entry %d is %s: %s" % (len(entries) - 1, entries[-1].rule.describe(), key))
    trace("Anniversary entry count: %d" % len(entries))
    return entries


def named(entries, key):
    return next((e for e in entries if fold(e.name) == fold(key)), None)


# --- Sections read after the entries, in this order -------------------------

def parse_periods(value):
    """[(first, last)] of a list of periods, or None."""
    joined = ""
    at = 0
    while at < len(value):
        c = value[at]
        if c in BLANKS:
            rest = value[at:].lstrip(BLANKS)
            if joined.endswith("..") or rest.startswith(".."):
                at = len(value) - len(rest)
                continue
        joined += c
        at += 1
    words = [w for w in joined.replace(",", " ").replace("\t", " ").split(" ") if w]
    periods = [parse_years(w) for w in words]
    return None if not periods or None in periods else periods


def periods_in_order(periods):
    """The periods with a year alone before the last one made that year only,
    or None when they overlap, touch or stand out of order."""
    result = []
    for k, (first, last) in enumerate(periods):
        if k + 1 < len(periods) and first and not last:
            last = first
        if first and last and first > last:
            return None
        if result and (not first or not result[-1][1] or result[-1][1] + 1 >= first):
            return None
        result.append((first, last))
    return result


def parse_years(value):
    """(first, last) with 0 for an end not given, or None."""
    if ".." not in value:
        first = integer(value, FIRST, LAST)
        return None if first is None else (first, 0)
    before, after = value.split("..", 1)
    first = 0 if strip(before) == "" else integer(before, FIRST, LAST)
    last = integer(after, FIRST, LAST)
    return None if first is None or last is None else (first, last)


def read_years(ini, entries, trace):
    for key in ini.keys("Anniversary Years"):
        entry = named(entries, key)
        if entry is None:
            raise Failed(3, "Years for unknown anniversary '%s'" % key)
        if entry.first or entry.last or entry.gaps:
            continue  # a repeated key: its first occurrence counts
        value = ini.value("Anniversary Years", key, "")
        periods = parse_periods(value)
        if periods is None:
            raise Failed(3, "Invalid years for anniversary '%s': '%s'" % (key, value))
        periods = periods_in_order(periods)
        if periods is None:
            raise Failed(3, "Years out of order for anniversary '%s': '%s'" % (key, value))
        entry.first, entry.last = periods[0][0], periods[-1][1]
        entry.gaps = [(a[1] + 1, b[0] - 1) for a, b in zip(periods, periods[1:])]
        if len(periods) > 1:
            text = ", ".join(("%d" % f if f else "") + ".." + ("%d" % l if l else "")
                             for f, l in periods)
            trace("Entry %d is listed in %s: %s" % (entries.index(entry), text, entry.name))
            continue
        years = periods[0]
        if not years[1]:
            text = "from %d" % years[0]
        elif not years[0]:
            text = "up to %d" % years[1]
        else:
            text = "from %d to %d" % years
        trace("Entry %d is listed %s: %s" % (entries.index(entry), text, entry.name))


def parse_moves(key, value):
    """The moves by weekday, "only" and "skip"; Failed for the first fault
    from the left."""
    words = [w for w in value.replace(",", " ").replace("\t", " ").split(" ") if w]
    moves, only, skip = {}, False, False
    last = len(words) - 1
    for at, word in enumerate(words or [""]):
        if fold(word) == "skip" and moves and at == last:
            skip = True
            continue
        if fold(word) == "only" and moves and (
                at == last or (at == last - 1 and fold(words[last]) == "skip")):
            only = True
            continue
        # Moves take "Wed" for Wednesday beside "Wen".
        day = 3 if fold(word[:3]) == "wed" else index_of(word[:3], WEEKDAYS)
        days = integer(word[4:], 1, 366) if word[3:4] in ("+", "-") else None
        if day is None or days is None or not "0" <= word[4:5] <= "9":
            raise Failed(3, "Invalid move for anniversary '%s': '%s'" % (key, word))
        if day in moves:
            raise Failed(3, "Weekday moved twice for anniversary '%s': '%s'" % (key, word))
        moves[day] = days if word[3] == "+" else -days
    return moves, only, skip


def read_moves(ini, entries, trace):
    for key in ini.keys("Anniversary Moves"):
        entry = named(entries, key)
        if entry is None:
            raise Failed(3, "Moves for unknown anniversary '%s'" % key)
        if not entry.moves:  # else a repeated key, whose first value counts
            entry.moves, entry.only, entry.skip = parse_moves(
                key, ini.value("Anniversary Moves", key, ""))
    for index, entry in enumerate(entries):
        if entry.moves:
            text = " ".join("%s%+d" % (WEEKDAYS[w], entry.moves[w]) for w in sorted(entry.moves))
            words = (" only" if entry.only else "") + (" skip" if entry.skip else "")
            trace("Entry %d moves (%s%s): %s" % (index, text, words, entry.name))


def given_word(word):
    """A date, or (year, 0, 0) for "-YYYY"; None for any other word."""
    if word[:1] == "-":
        digits = word[1:]
        if len(digits) in (4, 5) and digits.isdigit() and FIRST <= int(digits) <= LAST:
            return (int(digits), 0, 0)
        return None
    parts = word.split("-")
    if len(parts) != 3 or not all(p.isdigit() for p in parts) or len(parts[0]) not in (4, 5) \
            or len(parts[1]) != 2 or len(parts[2]) != 2:
        return None
    date = tuple(int(p) for p in parts)
    return date if valid(date) else None


def read_dates(ini, entries, trace):
    for key in ini.keys("Anniversary Dates"):
        entry = named(entries, key)
        if entry is None:
            raise Failed(3, "Dates for unknown anniversary '%s'" % key)
        if entry.given is not None:
            continue  # a repeated key: its first occurrence counts
        value = ini.value("Anniversary Dates", key, "")
        words = [w for w in value.replace(",", " ").replace("\t", " ").split(" ") if w]
        if not words:
            raise Failed(3, "Invalid date for anniversary '%s': '%s'" % (key, value))
        given = []
        for word in words:
            date = given_word(word)
            if date is None:
                raise Failed(3, "Invalid date for anniversary '%s': '%s'" % (key, word))
            if date[1] and not entry.listed(date[0]):
                raise Failed(3, "Date outside the years for anniversary '%s': '%s'" % (key, word))
            same = [d for d in given if d[0] == date[0]]
            if any(not d[1] or not date[1] or d == date for d in same):
                raise Failed(3, "Date or year named twice for anniversary '%s': '%s'" % (key, word))
            if len(same) >= 2:
                raise Failed(3, "Third date in a year for anniversary '%s': '%s'" % (key, word))
            given.append(date)
        given.sort()
        entry.given = {}
        for date in given:
            entry.given.setdefault(date[0], [])
            if date[1]:
                entry.given[date[0]].append(date)
        text = " ".join("-%d" % d[0] if not d[1] else "%d-%02d-%02d" % d for d in given)
        trace("Entry %d has dates (%s): %s" % (entries.index(entry), text, entry.name))


SECTIONS = (read_years, read_moves, read_dates)


# --- Templates ---------------------------------------------------------------

def replace_all(text, pattern, replacement):
    """Every occurrence replaced, or none when the result would not fit."""
    result, rest = "", text
    while pattern in rest:
        at = rest.index(pattern)
        if len(result) + at + len(replacement) > TEXT_LIMIT:
            return text
        result += rest[:at] + replacement
        rest = rest[at + len(pattern):]
    return (result + rest)[:TEXT_LIMIT]


def fill(text, tables, date, counts, title="", first_year=0):
    variables = tables["variables"]
    for p in range(len(variables)):
        for name, value in reversed(variables[:len(variables) - p]):
            text = replace_all(text, "%" + name + "%", value)
    y, m, d = date
    steps = [("%ct%", str(counts[0])), ("%cy%", str(counts[1])),
             ("%ys%", "%02d" % (y % 100)), ("%yl%", str(y))]
    if first_year:
        steps.append(("%yn%", str(y - first_year)))
    steps += [("%ms%", str(m)), ("%mm%", "%02d" % m), ("%ml%", tables["months"][m - 1]),
              ("%ds%", str(d)), ("%dl%", "%02d" % d), ("%w%", tables["weekdays"][weekday(date)]),
              ("%t%", title), ("\\\\", "\\"), ("\\n", "\r\n"), ("\\t", "\t"), ("\\f", "\t")]
    for pattern, replacement in steps:
        text = replace_all(text, pattern, replacement)
    return text


def read_tables(ini, trace):
    tables = {"months": [], "weekdays": [], "variables": [], "frames": {}}
    for m in MONTHS:
        tables["months"].append(ini.value("Months and Weekdays", m, m, NAME_LIMIT))
        trace("Monthname for %s: %s" % (m, tables["months"][-1]))
    for w in WEEKDAYS:
        tables["weekdays"].append(ini.value("Months and Weekdays", w, w, NAME_LIMIT))
        trace("Weekdayname for %s: %s" % (w, tables["weekdays"][-1]))
    for label, key in (("Header 1", "H1"), ("Header 2", "H2"), ("Footer 1", "F1"),
                       ("Footer 2", "F2")):
        tables["frames"][key] = ini.value("Headers and Footers", key, "")
        trace("%s: %s" % (label, tables["frames"][key]))
    for key in ini.keys("Variables"):
        tables["variables"].append((key, ini.value("Variables", key, "")))
        trace("Variable entry %d: '%s' = %s" % (len(tables["variables"]) - 1, key,
                                               tables["variables"][-1][1]))
    trace("Variable entry count: %d" % len(tables["variables"]))
    return tables


# --- A whole run -------------------------------------------------------------

class Output:
    """The console and the report of a run, as text of one character a byte."""

    def __init__(self, verbose):
        self.verbose, self.console, self.report = verbose, [], []

    def trace(self, text):
        if self.verbose:
            self.console.append("VERBOSE: %s\r\n" % text)

    def error(self, text):
        self.console.append("\r\nERROR: %s\r\n" % text)


def settings(args):
    """The options the cases use: /f and /o name files of the work folder."""
    found = {"verbose": False}
    for arg in args:
        if arg == "/v" and not found["verbose"]:
            found["verbose"] = True
        elif arg[:2] in ("/f", "/o", "/s", "/c") and arg[1] not in found:
            found[arg[1]] = arg[2:]
        else:
            raise Unmodelled("the model takes /f, /o, /s, /c and /v once each: %r" % (args,))
    if len(found) != 5:
        raise Unmodelled("the model needs /f, /o, /s and /c: %r" % (args,))
    return found


def trace_settings(options, start, count, trace):
    trace(PRODUCT_LINE)
    trace("Verbose in ON")
    trace("Data File: @WORK@/%s" % options["f"])
    trace("Output File: @WORK@/%s" % options["o"])
    trace("Starting Year: %d" % start)
    trace("Ending Year: %d" % (start + count - 1))
    trace("Year Count: %d" % count)


def own_dates(entry, year, trace, taken):
    """The entry's dates in its own year, moved, that give a line there."""
    if entry.given_in(year):
        for date in entry.given[year]:
            trace("Given date for %s: %s" % (entry.name, format_date(date)))
        if not entry.given[year]:
            trace("No date given for %s: %d - skipped" % (entry.name, year))
        return list(entry.given[year])
    if not entry.listed(year):
        trace("Outside years for %s: %d - skipped" % (entry.name, year))
        return []
    try:
        found = entry.dated_all(year, taken, year)
    except Failed as failure:
        # The program names the entry and the year before the error.
        if failure.status == 4:
            trace("Date for %s in %d cannot be computed" % (entry.name, year))
        raise
    if not found and isinstance(entry.rule, (Chinese, SolarTerm)) and \
            not CHINESE_YEARS[0] <= year <= CHINESE_YEARS[1]:
        trace("Outside the Chinese calendar's years (%d-%d) for %s: %d - skipped"
              % (CHINESE_YEARS + (entry.name, year)))
    elif not found:
        trace("No date for %s: %d - skipped" % (entry.name, year))
    lines = []
    for unmoved, date in found:
        if date is None:
            trace("Date for %s not moved: %s - skipped" % (entry.name, format_date(unmoved)))
            continue
        if date == FULL:
            trace("No free day for %s: %d - skipped" % (entry.name, year))
            continue
        if date != unmoved:
            trace("Moved date for %s: %s (from %s)" % (entry.name, format_date(date),
                                                      format_date(unmoved)))
        if not valid(date) or date[0] != year:
            trace("Invalid date for %s: %s - skipped" % (entry.name, format_invalid(date)))
            continue
        trace("Date for %s: %s" % (entry.name, format_date(date)))
        lines.append(date)
    return lines


def moved_in(entry, year, trace, taken):
    """Dates moved into the year from the years around it: a move of at most
    366 days reaches two years away. A year that cannot give its date fails
    there, not here."""
    dates = []
    if entry.given_in(year):
        return dates  # nothing of the rule moves into a given year
    for source in (year - 2, year - 1, year + 1, year + 2):
        if not entry.moves or not FIRST <= source <= LAST or not entry.listed(source) \
                or entry.given_in(source):
            continue
        try:
            found = entry.dated_all(source, taken, year)
        except Failed:
            continue
        for unmoved, date in found:
            if date not in (None, FULL) and date != unmoved and date[0] == year:
                trace("Moved date for %s: %s (from %s)" % (entry.name, format_date(date),
                                                          format_date(unmoved)))
                dates.append(date)
    return dates


def year_lines(entries, year, trace):
    """Day number -> the indexes of the entries with a line that day, in file
    order, once each. The entries with "skip" are placed after the others,
    each past the days of all placed before it."""
    days = {}

    def place(index, entry, taken):
        for date in own_dates(entry, year, trace, taken) + moved_in(entry, year, trace, taken):
            if date is not None:
                on_day = days.setdefault(day_number(date), [])
                if index not in on_day:
                    on_day.append(index)

    for index, entry in enumerate(entries):
        if not entry.skip:
            place(index, entry, None)
    for index, entry in enumerate(entries):
        if entry.skip:
            place(index, entry, set(days))
    for on_day in days.values():
        on_day.sort()
    return days


def walk(entries, tables, start, count, out):
    counts = [0, 0]  # %ct%, %cy%

    def frame(key, date):
        if tables["frames"][key]:
            out.report.append(fill(tables["frames"][key], tables, date, counts))

    frame("H1", (start, 1, 1))
    for year in range(start, start + count):
        days = year_lines(entries, year, out.trace)
        counts[1] = 0
        frame("H2", (year, 1, 1))
        for number in sorted(days):
            date = from_day_number(number)
            for index in days[number]:
                entry = entries[index]
                counts[0] += 1
                counts[1] += 1
                out.trace("Date found for %s: Index = %d; Title = %s" % (
                    format_date(date), index, entry.name))
                out.report.append(fill(entry.text, tables, date, counts, entry.name,
                                       entry.first))
        frame("F2", (year, 12, 31))
    frame("F1", (start + count - 1, 12, 31))


def run(data, args):
    """The exit status, console bytes and report bytes of tamlo ARGS in a
    folder that holds the data file's bytes DATA."""
    options = settings(args)
    start, count = int(options["s"]), int(options["c"])
    out = Output(options["verbose"])
    trace_settings(options, start, count, out.trace)
    ini = Ini(data.decode(BYTES))
    tables = read_tables(ini, out.trace)
    status = 0
    try:
        entries = read_entries(ini, out.trace)
        for read_section in SECTIONS:
            read_section(ini, entries, out.trace)
        walk(entries, tables, start, count, out)
    except Failed as failure:
        out.error(failure.message)
        status = failure.status
    return status, "".join(out.console).encode(BYTES), "".join(out.report).encode(BYTES)


# --- Case folders ------------------------------------------------------------

MARK = "generated_by"  # in each folder written here: the table it came from


class Case:
    """One end-to-end case: its data file's text (or the path of a shipped
    one, relative to the project's top) and its arguments."""

    def __init__(self, name, args, data=None, data_from=None):
        assert (data is None) != (data_from is None), name
        self.name, self.args, self.data, self.data_from = name, args, data, data_from


def options(start, count):
    return ["/fdata.ini", "/s%d" % start, "/c%d" % count, "/oreport.txt"]


def case_files(case, top):
    """File name -> bytes of the case's folder."""
    files = {"args.txt": "".join(a + "\n" for a in case.args).encode(BYTES)}
    if case.data_from is None:
        data = files["data.ini"] = case.data.encode(CASE_TEXT)
    else:
        files["data.from"] = (case.data_from + "\n").encode(BYTES)
        with open(os.path.join(top, case.data_from), "rb") as shipped:
            data = shipped.read()
    status, files["console.expected"], report = run(data, case.args)
    # A run that fails leaves the old report as it was: run_case.cmake checks
    # that, so only a run that succeeds has a report of its own.
    if status == 0:
        files["report.expected"] = report
    files["status.expected"] = b"%d\n" % status
    return files


def write_case(folder, case, table, top):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    files = case_files(case, top)
    files[MARK] = (table + "\n").encode(BYTES)
    for name, content in files.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(content)
