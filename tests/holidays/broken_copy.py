#!/usr/bin/env python3
"""A copy of de.ini with Whit Monday a day early (Easter + 49) must fail the
holiday check, and for that holiday alone.

Usage: broken_copy.py --tamlo PROGRAM [--holidays FOLDER]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TITLE = "Pfingstmontag (Whit Monday)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tamlo", required=True)
    parser.add_argument("--holidays", default=os.path.join(HERE, "..", "..", "holidays"))
    options = parser.parse_args()

    with open(os.path.join(options.holidays, "de.ini"), encoding="utf-8") as source:
        text = source.read()
    broken, count = re.subn(r"^(" + re.escape(TITLE) + r"\s*=\s*E\s*:\s*)50(\s*;)",
                            r"\g<1>49\g<2>", text, flags=re.MULTILINE)
    if count != 1:
        print(f"broken copy: de.ini has no single '{TITLE}=E: 50' entry to break")
        return 1
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "de.ini"), "w", encoding="utf-8") as target:
            target.write(broken)
        done = subprocess.run(
            [sys.executable, os.path.join(HERE, "check_holidays.py"),
             "--tamlo", options.tamlo, "--holidays", folder, "de"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(done.stdout, end="")
    if done.returncode == 77:
        return 77
    differences = [line for line in done.stdout.splitlines() if line.startswith("  de: ")]
    if done.returncode != 1 or not differences:
        print(f"broken copy: the check passed (status {done.returncode}) with Whit Monday at +49")
        return 1
    others = [line for line in differences if f"'{TITLE}'" not in line]
    if others:
        print(f"broken copy: the check found {len(others)} difference(s) besides Whit Monday")
        return 1
    print(f"broken copy: the check failed as it must, {len(differences)} year(s) with "
          f"Whit Monday a day early")
    return 0


if __name__ == "__main__":
    sys.exit(main())
