#!/usr/bin/env python3
"""Writes an end-to-end case folder from a small description.

Console text is written with LF in the description and stored with CR LF,
since every console line ends that way; report text is stored as given.
Usage: new_case.py NAME  (reads a Python dict literal from standard input
with the keys data, args, status, console and optionally report, errors
(standard error, written with CR LF like the console) and encoding). The data file is written byte for byte (latin-1) unless encoding
says "utf-8-sig" (UTF-8 behind a byte order mark) or "utf-16-le" or
"utf-16-be" (UTF-16 behind a byte order mark)."""
import ast
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
name = sys.argv[1]
case = ast.literal_eval(sys.stdin.read())
folder = os.path.join(here, "cases", name)
os.makedirs(folder, exist_ok=True)


MARKS = {"utf-8-sig": b"", "utf-16-le": b"\xff\xfe", "utf-16-be": b"\xfe\xff"}


def write(file_name, text, encoding="latin-1"):
    with open(os.path.join(folder, file_name), "wb") as out:
        out.write(MARKS.get(encoding, b"") + text.encode(encoding))


if "data" in case:
    write("data.ini", case["data"], case.get("encoding", "latin-1"))
if case.get("args"):
    write("args.txt", "".join(a + "\n" for a in case["args"]))
write("status.expected", "%d\n" % case["status"])
write("console.expected", case["console"].replace("\n", "\r\n"))
if "report" in case:
    write("report.expected", case["report"])
if "errors" in case:
    write("errors.expected", case["errors"].replace("\n", "\r\n"))
