#!/usr/bin/env python3
"""[Include] against the whole file: seeded random data files, each cut at
random section and key boundaries into a main file and the parts it
includes (one after the other, or each including the next), must give the
run of the whole file: the same exit status, console and report, byte for
byte, with /v too (less the trace lines that name the included files).

  check_split.py --tamlo PROGRAM
"""

import argparse
import pathlib
import random
import subprocess
import sys
import tempfile

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
WEEKDAYS = ["Sun", "Mon", "Tue", "Wen", "Thu", "Fri", "Sat"]
TOKENS = ["%yl%", "%mm%", "%dl%", "%w%", "%ml%", "%t%", "%yn%", "%cy%", "%ct%", "%dn%", "\\n",
          " ", "-", "%V0%", "%V1%", "%V2%", "x", "%ti%", "%tc%"]


def fail(message):
    print(f"FAILED: {message}")
    sys.exit(1)


def text(dice, count):
    return "".join(dice.choice(TOKENS) for _ in range(dice.randint(0, count)))


def sections(dice):
    """The sections of one data file: (name, [key lines]), keys unique."""
    entries, names = [], []
    for i in range(dice.randint(1, 30)):
        name = f"Entry {i}"
        names.append(name)
        kind = dice.randrange(3)
        rule = (f"F: {dice.randint(1, 31)} : {dice.choice(MONTHS)}" if kind == 0 else
                f"V: {dice.choice('1234L')} : {dice.choice(WEEKDAYS)} : {dice.choice(MONTHS)}"
                if kind == 1 else f"E: {dice.randint(-50, 60)}")
        entries.append(f"{name}={rule} ;{text(dice, 6)}\\n")
    result = [("Anniversaries", entries)]
    result.append(("Anniversary Years", [f"{name}={dice.randint(1900, 2030)}" for name in names
                                         if dice.randrange(3) == 0]))
    result.append(("Anniversary Moves", [f"{name}=Sat-1 Sun+1" for name in names
                                         if dice.randrange(4) == 0]))
    result.append(("Anniversary Dates", [
        f"{name}={dice.randint(1990, 2032)}-{dice.randint(1, 12):02d}-{dice.randint(1, 28):02d}"
        for name in names if dice.randrange(6) == 0]))
    result.append(("Months and Weekdays", [f"{key}={key}-name" for key in MONTHS + WEEKDAYS
                                           if dice.randrange(3) == 0]))
    result.append(("Headers and Footers", [f"{key}={text(dice, 4)}\\n" for key in
                                           ("H1", "H2", "F2", "F1") if dice.randrange(3)]))
    result.append(("Variables", [f"V{i}={text(dice, 4) or '='}" for i in range(dice.randint(0, 3))]))
    return result


def render(parts):
    return "".join(f"[{name}]\n" + "".join(line + "\n" for line in lines) for name, lines in parts)


def split(dice, whole, count):
    """count files' sections: each section's keys cut into count runs, in order."""
    files = [[] for _ in range(count)]
    for name, lines in whole:
        cuts = sorted(dice.randint(0, len(lines)) for _ in range(count - 1))
        bounds = [0] + cuts + [len(lines)]
        for index in range(count):
            chunk = lines[bounds[index]:bounds[index + 1]]
            if chunk or dice.randrange(2):
                files[index].append((name, chunk))
    for parts in files:
        dice.shuffle(parts)  # the order of sections in a file does not count
    return files


def run(tamlo, folder, options):
    """Status, console and report of a run of folder/data.ini, the folder's
    name written as @ (the traces show the paths)."""
    report = folder / "report.txt"
    report.unlink(missing_ok=True)
    done = subprocess.run([str(tamlo), "/fdata.ini", "/oreport.txt", *options],
                          capture_output=True, cwd=folder)
    console = b"".join(line for line in done.stdout.splitlines(keepends=True)
                       if not line.startswith(b"VERBOSE: Included File: "))
    console = console.replace(str(folder).encode("utf-8"), b"@")
    return done.returncode, console, report.read_bytes() if report.exists() else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tamlo", required=True, type=pathlib.Path)
    tamlo = parser.parse_args().tamlo.resolve()
    dice = random.Random(2023)
    statuses = {}
    with tempfile.TemporaryDirectory() as work:
        folder = pathlib.Path(work) / "split"
        whole_folder = pathlib.Path(work) / "whole"
        folder.mkdir()
        whole_folder.mkdir()
        for round_ in range(150):
            whole = sections(dice)
            (whole_folder / "data.ini").write_text(render(whole))
            count = dice.randint(2, 4)
            files = split(dice, whole, count)
            names = ["data.ini"] + [f"part{i}.ini" for i in range(1, count)]
            chain = dice.randrange(2) == 0
            for index, parts in enumerate(files):
                include = []
                if chain and index + 1 < count:
                    include = [f"next={names[index + 1]}"]
                elif not chain and index == 0:
                    include = [f"p{i}={names[i]}" for i in range(1, count)]
                if include:
                    parts = parts + [("Include", include)]
                    dice.shuffle(parts)
                (folder / names[index]).write_text(render(parts))
            options = [f"/s{dice.randint(1990, 2030)}", f"/c{dice.randint(1, 3)}",
                       "/t2027-03-01"] + (["/v"] if dice.randrange(2) else [])
            want = run(tamlo, whole_folder, options)
            got = run(tamlo, folder, options)
            if got != want:
                fail(f"round {round_} {' '.join(options)}: {count} files"
                     f" ({'a chain' if chain else 'one level'}) differ from the whole:\n"
                     f"--- whole\n{render(whole)}\n--- status {got[0]} / {want[0]}\n"
                     f"{got[1][-600:]!r}\n{want[1][-600:]!r}")
            statuses[want[0]] = statuses.get(want[0], 0) + 1
    if statuses.get(0, 0) < 100:
        fail(f"too few complete runs to prove much: {statuses}")
    print(f"ok: 150 data files cut into included parts run as the whole files, statuses {statuses}")


if __name__ == "__main__":
    main()
