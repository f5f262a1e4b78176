#!/usr/bin/env python3
"""Writes the long seed inputs of the data-file fuzz targets into fuzz/corpus:
files of many sections, long values and UTF-16, which mutation alone seldom
grows to. Each seed is fixed (no randomness) and under the targets' 16 KB.

    python3 fuzz/long_seeds.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LIMIT = 16384
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
WEEKDAYS = ["Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"]


def names():
    return (["[Months and Weekdays]"] + ["%s=%s name of the month" % (m, m) for m in MONTHS] +
            ["%s=%sday" % (w, w) for w in WEEKDAYS])


def many_entries(count):
    lines = ["[Anniversaries]"]
    for i in range(count):
        kind = i % 3
        if kind == 0:
            rule = "F: %d : %s ;" % (1 + i % 28, MONTHS[i % 12])
        elif kind == 1:
            rule = "V: %s : %s : %s ;" % ("1234L"[i % 5], WEEKDAYS[i % 7], MONTHS[i % 12])
        else:
            rule = "E: %d ;" % (i % 200 - 100)
        lines.append("Entry %03d=%s%%dl%%.%%mm%%.%%yl%% %%w%% %%t%% %%V%d%%\\n" % (i, rule, i % 9))
    return lines


def variables(count, width):
    return ["[Variables]"] + ["V%d=%s" % (i, ("v%d-" % i) * (width // 4)) for i in range(count)]


def frames():
    return ["[Headers and Footers]", "H1=%s\\n" % ("=" * 200), "H2=\\n%yl% %yn% %cy%\\n",
            "F2=(%cy% in %yl%)\\n", "F1=%ct% in all\\n"]


def years_and_moves(count):
    lines = ["[Anniversary Years]"]
    lines += ["Entry %03d=%d..%d" % (i, 1583 + i, 2100 + i) for i in range(0, count, 2)]
    lines += ["[Anniversary Moves]"]
    lines += ["Entry %03d=Sat+2 Sun+1" % i for i in range(0, count, 3)]
    return lines


def many_sections(count):
    lines = []
    for i in range(count):
        lines += ["[Section %d]" % i, "key=value %d" % i, "other = %s" % ("x" * (i % 40))]
        if i == count // 2:
            lines += many_entries(20)
    return lines


def long_values():
    lines = ["[Anniversaries]"]
    for width in (200, 250, 255, 258, 259, 260, 261, 300, 600, 1200):
        lines.append("W%d=F: 1 : Jan ;%s\\n" % (width, "w" * width))
    lines += ["[Variables]"] + ["L%d=%s" % (w, "l" * w) for w in (255, 259, 1000)]
    return lines


def text(lines, end="\n"):
    return end.join(lines) + end


def fit(data):
    assert len(data) <= LIMIT, len(data)
    return data


def seeds():
    big = names() + many_entries(150) + variables(9, 40) + frames() + years_and_moves(150)
    while len(text(big).encode()) > LIMIT - 8:
        big = names() + many_entries(len([l for l in big if l.startswith("Entry ")]) // 2 - 10) + \
            variables(9, 40) + frames()
    utf16 = names() + many_entries(80) + ["[Variables]", "V1=Grüße, 日本, ε", "V2=\u00e9\u00e8"]
    files = {
        "long-many-entries": text(big).encode(),
        "long-many-sections": text(many_sections(300))[:LIMIT - 8].encode(),
        "long-values": text(long_values(), "\r\n").encode(),
        "long-utf16le": b"\xff\xfe" + text(utf16, "\r\n").encode("utf-16-le"),
        "long-utf16be": b"\xfe\xff" + text(utf16[:60], "\r\n").encode("utf-16-be"),
        "long-utf8-marked": b"\xef\xbb\xbf" + text(names() + many_entries(100)).encode(),
    }
    return {name: fit(data[:LIMIT - 8]) for name, data in files.items()}


def main():
    for name, data in seeds().items():
        with open(os.path.join(HERE, "corpus", "profile_reader_fuzz", name), "wb") as out:
            out.write(data)
        # run_fuzz: two bytes of start year (2000), one of count, one of flags (file, verbose).
        with open(os.path.join(HERE, "corpus", "run_fuzz", name), "wb") as out:
            out.write(bytes([(2000 - 1583) >> 8, (2000 - 1583) & 255, 1, 3]) + data)


if __name__ == "__main__":
    main()
