#!/usr/bin/python3
"""Fails when a committed generated case is not what generate_cases.py writes
now: it regenerates every case into a temporary folder and compares them,
file by file and byte for byte, with the folders of tests/e2e/cases that
carry the mark of a table. A marked folder that no table writes fails too.

Without dateutil the check reports itself skipped (status 77), unless
TAMLO_REQUIRE_REFERENCES=1 asks for a failure."""
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
import model  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "cases")


def marked(folder):
    """Case name -> its table, for the folders under FOLDER marked as generated."""
    out = {}
    for name in os.listdir(folder):
        mark = os.path.join(folder, name, model.MARK)
        if os.path.isfile(mark):
            with open(mark) as f:
                out[name] = f.read().strip()
    return out


def read(path):
    with open(path, "rb") as f:
        return f.read()


def compare(name, table, written):
    """The faults of one case: files missing on either side, bytes that differ."""
    faults = []
    committed = os.path.join(CASES, name)
    for file_name in sorted(set(os.listdir(committed)) | set(os.listdir(written))):
        here = os.path.join("tests", "e2e", "cases", name, file_name)
        if not os.path.exists(os.path.join(written, file_name)):
            faults.append("%s: committed, but %s writes no such file" % (here, table))
        elif not os.path.exists(os.path.join(committed, file_name)):
            faults.append("%s: %s writes it, but it is not committed" % (here, table))
        else:
            old, new = read(os.path.join(committed, file_name)), read(os.path.join(written, file_name))
            if old != new:
                at = next((i for i, (a, b) in enumerate(zip(old, new)) if a != b), min(len(old), len(new)))
                faults.append("%s differs from what %s writes, from byte %d on:\n"
                              "  committed %r\n  generated %r" % (here, table, at, old[at:at + 40],
                                                                   new[at:at + 40]))
    return faults


def main():
    if model.dateutil_easter is None or model.julian is None:
        print("check_generated.py: no dateutil or convertdate (python3-dateutil, "
              "python3-convertdate); run with /usr/bin/python3")
        sys.exit(1 if os.environ.get("TAMLO_REQUIRE_REFERENCES") == "1" else 77)
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(HERE, "generate_cases.py"), "--out", out],
                       check=True)
        generated, committed = marked(out), marked(CASES)
        faults = []
        for name in sorted(set(committed) - set(generated)):
            faults.append("tests/e2e/cases/%s: marked as written by %s, which no longer writes it"
                          % (name, committed[name]))
        for name in sorted(set(generated) - set(committed)):
            faults.append("tests/e2e/cases/%s: %s writes it, but it is not committed"
                          % (name, generated[name]))
        for name in sorted(set(generated) & set(committed)):
            faults += compare(name, generated[name], os.path.join(out, name))
    for fault in faults:
        print("FAILED: " + fault)
    if faults:
        print("Run /usr/bin/python3 tests/e2e/generate_cases.py and review git diff, or mend the table.")
        sys.exit(1)
    print("%d generated cases are as their tables write them" % len(generated))


if __name__ == "__main__":
    main()
