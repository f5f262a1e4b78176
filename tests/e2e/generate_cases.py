#!/usr/bin/python3
"""Writes the generated end-to-end cases: each case of the tables below, run
through the model (model.py), becomes a folder of tests/e2e/cases, marked
with the table it came from. A folder so marked that no table writes any
more is removed; cases written by hand are left alone.

Usage: /usr/bin/python3 tests/e2e/generate_cases.py [--out DIR]
  (then review git diff; --out writes the folders into DIR instead)
Needs python3-dateutil and python3-convertdate (Debian), which /usr/bin/python3 has."""
import argparse
import importlib
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the tables
import model  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.normpath(os.path.join(HERE, "..", ".."))
CASES = os.path.join(HERE, "cases")
# The tables, one a feature; each has cases(), which yields model.Case.
TABLES = ("years_cases", "moves_cases", "calendars_cases")


def generated():
    """(table file name, case) of every table; names are unique."""
    seen = set()
    for table in TABLES:
        for case in importlib.import_module(table).cases():
            if case.name in seen:
                sys.exit("two cases are named %s" % case.name)
            seen.add(case.name)
            yield table + ".py", case


def remove_stale(names):
    for name in sorted(os.listdir(CASES)):
        if name not in names and os.path.isfile(os.path.join(CASES, name, model.MARK)):
            print("%-34s removed: no table writes it" % name)
            for file_name in os.listdir(os.path.join(CASES, name)):
                os.remove(os.path.join(CASES, name, file_name))
            os.rmdir(os.path.join(CASES, name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", help="the folder to write the cases into (default: %s)" %
                        os.path.relpath(CASES))
    out = parser.parse_args().out
    if model.dateutil_easter is None or model.julian is None:
        sys.exit("generate_cases.py needs dateutil and convertdate: run it with /usr/bin/python3 "
                 "(python3-dateutil, python3-convertdate)")
    names = set()
    for table, case in generated():
        model.write_case(os.path.join(out or CASES, case.name), case, table, TOP)
        names.add(case.name)
        if out is None:
            with open(os.path.join(CASES, case.name, "status.expected")) as status:
                print("%-34s exit status %s" % (case.name, status.read().strip()))
    if out is None:
        remove_stale(names)


if __name__ == "__main__":
    main()
