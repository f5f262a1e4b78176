#!/usr/bin/env python3
"""Checks Japan's substitute holidays against a second reference.

The program lists holidays/jp.ini for 1973..2100, and its substitute days
(the titles 振替休日 ...) must be those of the npm package date-holidays
(installed pinned, with npm ci, into the work folder), but for the ones of the
equinox days, which the file leaves out: a date-holidays substitute the file
lacks must follow an equinox day on a Sunday. The exit status is 1 on a
difference, 77 when node or npm is missing or the package cannot be installed
(1 then as well when TAMLO_REQUIRE_REFERENCES=1).

Usage: check_substitutes.py --tamlo PROGRAM --holidays FOLDER --work DIR
"""
import argparse
import datetime
import os
import pathlib
import shutil
import subprocess
import sys

SKIP = 77
FIRST, LAST = 1973, 2100
HERE = pathlib.Path(__file__).resolve().parent
FRAGMENT = "\n[Headers and Footers]\nH1=\n[Variables]\nLine=%yl%-%mm%-%dl%\\t%t%\\n\n"


def reference_lines(work):
    if shutil.which("node") is None or shutil.which("npm") is None:
        raise FileNotFoundError("node or npm")
    work.mkdir(parents=True, exist_ok=True)
    # The same pinned package as the holiday check's second reference.
    for name in ("package.json", "package-lock.json", "jp_substitutes.js"):
        shutil.copyfile(HERE / name, work / name)
    installed = work / "node_modules" / ".package-lock.json"
    if not installed.exists() or installed.stat().st_mtime < (work / "package-lock.json").stat().st_mtime:
        subprocess.run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund"], cwd=work,
                       check=True, stdout=subprocess.DEVNULL)
    out = subprocess.run(["node", "jp_substitutes.js", str(FIRST), str(LAST)], cwd=work,
                         check=True, capture_output=True, text=True).stdout
    return [line.split() for line in out.splitlines() if line]


def listed_substitutes(tamlo, holidays, work):
    data = work / "jp-substitutes.ini"
    report = work / "jp-substitutes.txt"
    data.write_bytes((holidays / "jp.ini").read_bytes() + FRAGMENT.encode("ascii"))
    subprocess.run([tamlo, f"/f{data}", f"/s{FIRST}", f"/c{LAST - FIRST + 1}", f"/o{report}"],
                   check=True, capture_output=True)
    days = set()
    for line in report.read_text(encoding="utf-8").splitlines():
        day, _, title = line.partition("\t")
        if title.startswith("振替休日"):
            days.add(datetime.date.fromisoformat(day))
    return days


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tamlo", required=True)
    parser.add_argument("--holidays", required=True, type=pathlib.Path)
    parser.add_argument("--work", required=True, type=pathlib.Path)
    args = parser.parse_args()
    try:
        lines = reference_lines(args.work)
    except (FileNotFoundError, subprocess.CalledProcessError) as error:
        print(f"date-holidays missing: {error}")
        return 1 if os.environ.get("TAMLO_REQUIRE_REFERENCES") == "1" else SKIP
    theirs = {datetime.date.fromisoformat(day) for kind, day in lines if kind == "S"}
    equinoxes = {datetime.date.fromisoformat(day) for kind, day in lines if kind == "E"}
    ours = listed_substitutes(args.tamlo, args.holidays, args.work)
    left_out = {day for day in theirs - ours
                if day - datetime.timedelta(days=1) in equinoxes and
                (day - datetime.timedelta(days=1)).weekday() == 6}
    problems = [f"the file only: {day}" for day in sorted(ours - theirs)]
    problems += [f"date-holidays only: {day}" for day in sorted(theirs - ours - left_out)]
    print(f"jp: {len(ours)} substitute days of {FIRST}..{LAST} compared with date-holidays, "
          f"{len(ours & theirs)} agree, {len(left_out)} of the equinox days left out, "
          f"{len(problems)} differences")
    for problem in problems:
        print("  " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
