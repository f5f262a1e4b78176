#!/usr/bin/env python3
"""The folders of src/ are floors: a folder's files may include their own
folder and folders below it, never one that leads back to it. Lists the
folder include graph and fails on any cycle, direct or through others, and
on a file or function that has outgrown its place, and on a writable
object declared static inside a function."""
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parents[2] / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
MAX_FILE_LINES = 400
MAX_FUNCTION_LINES = 60


def folder_of(path):
    relative = path.relative_to(SRC)
    return relative.parts[0] if len(relative.parts) > 1 else "."


def sources():
    return sorted(p for p in SRC.rglob("*") if p.suffix in (".h", ".cpp", ".in"))


def folder_graph(files):
    graph = {}
    for path in files:
        here = folder_of(path)
        graph.setdefault(here, set())
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            there = target.split("/")[0] if "/" in target else here
            if there != here and (SRC / there).is_dir():
                graph[here].add(there)
    return graph


def cycles(graph):
    """Pairs (a, b) where a reaches b and b reaches a."""
    def reach(start):
        seen, todo = set(), [start]
        while todo:
            for nxt in graph.get(todo.pop(), ()):
                if nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
        return seen
    reaches = {folder: reach(folder) for folder in graph}
    return sorted((a, b) for a in graph for b in reaches[a] if a < b and a in reaches.get(b, ()))


def long_functions(path):
    """Function bodies longer than the limit: a line ending in '{' at the
    outermost level of a namespace, counted to its closing brace."""
    lines = path.read_text(encoding="utf-8").splitlines()
    found = []
    depth = 0
    start = None
    for number, line in enumerate(lines, 1):
        code = re.sub(r'"(\\.|[^"\\])*"|\'(\\.|[^\'\\])*\'|//.*', "", line)
        opens, closes = code.count("{"), code.count("}")
        if start is None and opens > closes and re.search(r"\)\s*(const\s*)?(noexcept\s*)?(->\s*[\w:<>]+\s*)?\{\s*$", code) \
                and not re.match(r"\s*(namespace|struct|class|enum|union)\b", code):
            start, base = number, depth
        depth += opens - closes
        if start is not None and depth <= base:
            if number - start + 1 > MAX_FUNCTION_LINES:
                found.append((start, number - start + 1))
            start = None
    return found


FUNCTION_STATIC = re.compile(r"^\s+static\s+(?!const\b|constexpr\b|_assert)")


def function_statics(path):
    """Indented static declarations: at namespace level nothing is indented."""
    return [number for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
            if FUNCTION_STATIC.match(line)]


def main():
    files = sources()
    graph = folder_graph(files)
    for folder in sorted(graph):
        print(f"{folder}: {' '.join(sorted(graph[folder])) or '-'}")
    faults = [f"{a} and {b} include each other" for a, b in cycles(graph)]
    for path in files:
        count = len(path.read_text(encoding="utf-8").splitlines())
        name = path.relative_to(SRC)
        if count > MAX_FILE_LINES:
            faults.append(f"{name}: {count} lines, over {MAX_FILE_LINES}")
        for line in function_statics(path):
            faults.append(f"{name}:{line}: a writable static inside a function")
        for line, length in long_functions(path):
            faults.append(f"{name}:{line}: a function of {length} lines, over {MAX_FUNCTION_LINES}")
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
