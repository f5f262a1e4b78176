#!/usr/bin/env python3
"""Checks the examples that README.md and the manual page show against the
files the tests check. A block marked "checked: PATH" must hold exactly the
text of PATH:

- in README.md the fenced block after "<!-- checked: PATH -->";
- in docs/tamlo.1 the .nf block after '.\\" checked: PATH', as `man -l`
  renders it: its lines without their indent, less a first line "$ command"
  that shows what printed the rest. man squeezes runs of empty lines into
  one, so a block cannot begin with an empty line (nor end with one): begin
  such an example with the command that prints it.

Run from anywhere; needs man (man-db). Without it the check reports itself
skipped (status 77), unless TAMLO_REQUIRE_REFERENCES=1 asks for a failure."""
import os
import re
import shutil
import subprocess
import sys

top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def expected(path):
    with open(os.path.join(top, path), "rb") as f:
        return f.read().decode("utf-8").replace("\r\n", "\n").rstrip("\n")


def unroff(line):
    for roff, text in (("\\&", ""), ("\\(aq", "'"), ("\\(dq", '"'), ("\\-", "-"), ("\\e", "\\")):
        line = line.replace(roff, text)
    return line


def readme_blocks():
    with open(os.path.join(top, "README.md"), encoding="utf-8") as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines):
        m = re.fullmatch(r"<!-- checked: (\S+) -->", line)
        if m:
            start = i + 2  # behind the opening fence
            end = lines.index("```", start)
            yield m.group(1), "\n".join(lines[start:end])


def rendered_page():
    if shutil.which("man") is None:
        print("man is not installed (man-db): the manual page's examples are not checked")
        sys.exit(1 if os.environ.get("TAMLO_REQUIRE_REFERENCES") == "1" else 77)
    env = dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="")
    env.pop("MANPAGER", None)
    env.pop("PAGER", None)
    page = subprocess.run(["man", "-l", os.path.join(top, "docs", "tamlo.1")], env=env,
                          check=True, capture_output=True).stdout.decode("utf-8")
    return re.sub(".\b", "", page).split("\n")  # no overstriking, should any be left


def indent_of(line):
    return len(line) - len(line.lstrip(" "))


def indent_before(lines, at):
    """The indent of the text before a line: a block stands deeper than it."""
    for line in reversed(lines[:at]):
        if line.strip():
            return indent_of(line)
    return 0


def page_blocks():
    """Each marked block as the rendered page shows it, found by its first line."""
    with open(os.path.join(top, "docs", "tamlo.1"), encoding="utf-8") as f:
        source = f.read().split("\n")
    rendered = rendered_page()
    at = 0  # the blocks come in page order
    for i, line in enumerate(source):
        m = re.fullmatch(r'\.\\" checked: (\S+)', line)
        if not m:
            continue
        first = unroff(source[source.index(".nf", i) + 1])
        if first.strip() == "":
            yield m.group(1), None, "begins with an empty line, which man does not show"
            continue
        while at < len(rendered) and not (
                rendered[at].strip() == first.strip()
                and indent_of(rendered[at]) > indent_before(rendered, at)):
            at += 1
        if at == len(rendered):
            yield m.group(1), None, "is not in the rendered page"
            continue
        indent = indent_of(rendered[at])
        block = []
        while at < len(rendered) and (rendered[at].strip() == ""
                                      or rendered[at].startswith(" " * indent)):
            block.append(rendered[at][indent:])
            at += 1
        while block and block[-1] == "":
            block.pop()
        if block[0].startswith("$ "):
            block.pop(0)
        yield m.group(1), "\n".join(block), None


bad = 0
count = 0
for where, blocks in (("README.md", ((p, b, None) for p, b in readme_blocks())),
                      ("docs/tamlo.1 as rendered", page_blocks())):
    for path, block, fault in blocks:
        count += 1
        if fault is None and block.rstrip("\n") != expected(path):
            fault = "differs"
        if fault is not None:
            print("%s: the block checked against %s %s" % (where, path, fault))
            bad += 1
print("checked %d blocks" % count)
sys.exit(1 if bad or count < 4 else 0)
