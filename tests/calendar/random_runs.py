#!/usr/bin/env python3
"""Whole runs of the program over random spans of years, against the model of
the end-to-end cases (tests/e2e/model.py), whose Julian, Hebrew and Islamic
dates come from Debian's python3-convertdate: random entries of the other
calendars, now and then moved, limited to years in several periods or given
dates outright, over spans anywhere from 1583 to 65535. Console, report and
exit status must be the model's, byte for byte. The exit status is 1 on a
difference, 77 when the model's libraries are missing (1 then as well when
TAMLO_REQUIRE_REFERENCES=1).

Usage: random_runs.py --tamlo PROGRAM [--runs N] [--seed S]
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import model  # noqa: E402

MONTHS = model.MONTHS
WEEKDAYS = model.WEEKDAYS


def rule(rng):
    kind = rng.choice("OJHIOJHIFD")
    if kind == "O":
        return "O: %d" % rng.randint(-400, 400)
    if kind == "J":
        return "J: %d : %s" % (rng.choice([1, 7, 25, 28, 29, 30, 31]), rng.choice(MONTHS))
    if kind == "H":
        return "H: %d : %d" % (rng.choice([1, 10, 14, 15, 29, 30]), rng.randint(1, 13))
    if kind == "I":
        return "I: %d : %d" % (rng.choice([1, 9, 10, 27, 29, 30]), rng.randint(1, 12))
    if kind == "F":
        return "F: %d : %s" % (rng.randint(1, 31), rng.choice(MONTHS))
    return "D"


def data_file(rng, start, count):
    names = ["E%d" % k for k in range(rng.randint(1, 8))]
    lines = ["[Anniversaries]"]
    lines += ["%s=%s ;%%cy%%/%%ct%% %%w%% %%yl%%-%%mm%%-%%dl%% %%t%% %%yn%%\\n" % (n, rule(rng))
              for n in names]
    lines += ["[Headers and Footers]", "H2=%yl%\\n"]
    if rng.random() < 0.5:
        lines.append("[Anniversary Moves]")
        for n in names:
            if rng.random() < 0.5:
                moves = ["%s%+d" % (w, rng.choice([-8, -1, 1, 2, 3, 200]))
                         for w in rng.sample(WEEKDAYS, rng.randint(1, 3))]
                lines.append("%s=%s%s" % (n, " ".join(moves), " only" if rng.random() < 0.3 else ""))
    if rng.random() < 0.5:
        lines.append("[Anniversary Years]")
        for n in names:
            if rng.random() < 0.5:
                a = rng.randint(max(1583, start - 2), start + count)
                b = a + rng.randint(0, 2)
                lines.append("%s=%d..%d, %d" % (n, a, b, b + rng.randint(2, 3)))
    if rng.random() < 0.4:
        lines.append("[Anniversary Dates]")
        for n in names[:2]:
            year = rng.randint(start, start + count - 1)
            lines.append("%s=-%d" % (n, year) if rng.random() < 0.3 else
                         "%s=%d-%02d-%02d" % (n, year, rng.randint(1, 12), rng.randint(1, 28)))
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tamlo", required=True)
    parser.add_argument("--runs", type=int, default=1500)
    parser.add_argument("--seed", type=int, default=2126)
    args = parser.parse_args()
    if model.julian is None or model.dateutil_easter is None:
        print("random_runs.py: no convertdate or dateutil; run with /usr/bin/python3")
        return 1 if os.environ.get("TAMLO_REQUIRE_REFERENCES") == "1" else 77
    rng = random.Random(args.seed)
    differences = lines = complete = 0
    with tempfile.TemporaryDirectory() as work:
        for run in range(args.runs):
            start = rng.choice([rng.randint(1583, 1600), rng.randint(1583, 65530),
                                rng.randint(65530, 65535), rng.randint(1900, 2100)])
            count = min(rng.randint(1, 4), 65536 - start)
            data = data_file(rng, start, count).encode(model.BYTES)
            arguments = (["/v"] if rng.random() < 0.3 else []) + model.options(start, count)
            try:
                expected = model.run(data, arguments)
            except model.Unmodelled:
                continue
            with open(os.path.join(work, "data.ini"), "wb") as out:
                out.write(data)
            report = os.path.join(work, "report.txt")
            if os.path.exists(report):
                os.remove(report)
            done = subprocess.run([args.tamlo] + arguments, cwd=work, capture_output=True)
            # A failed run leaves no report: the model's is then what it wrote before failing.
            if done.returncode != 0 and not os.path.exists(report):
                expected = (expected[0], expected[1], b"")
                report_bytes = b""
            else:
                with open(report, "rb") as got:
                    report_bytes = got.read()
            console = done.stdout.replace(os.path.realpath(work).encode(), b"@WORK@")
            if (done.returncode, console, report_bytes) != expected:
                differences += 1
                if differences <= 5:
                    print("run %d differs (status %d, model %d):\n%s" % (
                        run, done.returncode, expected[0], data.decode(model.BYTES)))
                    print("--- ours\n%s\n--- model\n%s" % (report_bytes.decode(model.BYTES),
                                                          expected[2].decode(model.BYTES)))
                continue
            complete += done.returncode == 0
            lines += report_bytes.count(b"\r\n")
    print("%d runs, %d complete, %d report lines agree; %d differences" % (
        args.runs, complete, lines, differences))
    return 1 if differences or complete < args.runs // 2 else 0


if __name__ == "__main__":
    sys.exit(main())
