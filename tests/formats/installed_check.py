#!/usr/bin/env python3
"""Installs the build into a fresh prefix with cmake --install and checks
that share/tamlo/ holds every country's holidays in every format and every
format's fragment, nothing else; that each holiday file is the country's
file with the format's fragment appended; and that the installed program runs
each as it is and lists what the build tree's program lists.

  installed_check.py --cmake CMAKE --build DIR --tamlo PROGRAM --countries DIR
                     --made DIR --formats text=,icalendar=-ics,csv=-csv
                     --fragments DIR
"""

import pathlib
import subprocess
import tempfile

import shipped
from shipped import fail


def main():
    args = shipped.arguments(__doc__.split("\n\n")[0],
                             [("--cmake", "the cmake program"), ("--build", "the build tree")])
    with tempfile.TemporaryDirectory() as work:
        prefix = pathlib.Path(work) / "prefix"
        done = subprocess.run([args.cmake, "--install", args.build, "--prefix", str(prefix)],
                              capture_output=True)
        if done.returncode != 0:
            fail(f"cmake --install: exit status {done.returncode}: {done.stderr[-500:]!r}")
        share = prefix / "share" / "tamlo"

        want = {f"holidays/{country}{suffix}.ini" for country in shipped.countries(args)
                for suffix in args.formats.values()}
        want |= {f"formats/{fmt}.ini" for fmt in args.formats}
        got = {str(path.relative_to(share)) for path in share.rglob("*") if path.is_file()}
        if got != want:
            fail(f"share/tamlo: missing {sorted(want - got)}, not expected {sorted(got - want)}")
        for fmt in args.formats:
            if (share / "formats" / f"{fmt}.ini").read_bytes() != \
                    (args.fragments / f"{fmt}.ini").read_bytes():
                fail(f"formats/{fmt}.ini: installed other bytes than formats/{fmt}.ini")

        installed = prefix / "bin" / args.tamlo.name
        ran = 0
        for country in shipped.countries(args):
            for fmt in args.formats:
                made = shipped.made_file(args, country, fmt)
                # What the README's cat of the two files gives.
                joined = (args.countries / f"{country}.ini").read_bytes()
                joined += b"" if joined.endswith(b"\n") else b"\n"
                if made.read_bytes() != joined + (args.fragments / f"{fmt}.ini").read_bytes():
                    fail(f"{made.name}: not {country}.ini with formats/{fmt}.ini appended")
                data_file = share / "holidays" / made.name
                if data_file.read_bytes() != made.read_bytes():
                    fail(f"{data_file.name}: installed other bytes than the build made")
                report = shipped.run(installed, data_file, ["/s2027"], work)
                if report != shipped.run(args.tamlo, made, ["/s2027"], work):
                    fail(f"{data_file.name}: the installed program lists another report "
                         "than the build tree's")
                ran += 1
        print(f"ok: {len(want)} files in share/tamlo, {ran} holiday files run by the installed program")


if __name__ == "__main__":
    main()
