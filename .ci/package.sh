#!/usr/bin/env bash
# CI: builds the release program, packs it as a .deb, unpacks the package into
# a temporary root and runs the program from there on every shipped example;
# lints the manual page and checks the examples that README.md and the manual
# page show against the files the tests check. Packs the Windows .zip as well
# when the Windows presets and a MinGW compiler are there.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

bash .ci/install-missing.sh build package

build=build/package
root=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$root" "$work"' EXIT
echo "== release build (tests are run by .ci/run)"
cmake --preset release -B "$build" -D TAMLO_BUILD_TESTS=OFF
cmake --build "$build"

echo "== cmake --install"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/tamlo share/man/man1/tamlo.1 share/doc/tamlo/examples/family.ini; do
  [ -f "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
echo "ok: $(cd "$work/prefix" && find . -type f | sort | tr '\n' ' ')"

echo "== Debian package"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/*.deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Architecture|Depends):'
dpkg-deb --info "$deb" | grep -q '^ Depends: .*libc6' || { echo "no dependencies from dpkg-shlibdeps"; exit 1; }

dpkg -x "$deb" "$root"
for f in usr/bin/tamlo usr/share/man/man1/tamlo.1; do
  [ -f "$root/$f" ] || { echo "missing in the package: $f"; exit 1; }
done

echo "== the installed program on every shipped example"
examples=0
for case_dir in tests/e2e/cases/example-*/; do
  [ -f "$case_dir/data.from" ] || continue
  shipped=$(head -n 1 "$case_dir/data.from")
  installed="$root/usr/share/doc/tamlo/examples/$(basename "$shipped")"
  [ -f "$installed" ] || { echo "not in the package: $installed"; exit 1; }
  rm -rf "$work"/*
  cp "$installed" "$work/data.ini"
  mapfile -t arguments <"$case_dir/args.txt"
  status=0
  (cd "$work" && "$root/usr/bin/tamlo" "${arguments[@]}" >console.txt) || status=$?
  [ "$status" = "$(cat "$case_dir/status.expected")" ] || { echo "$shipped: exit status $status"; exit 1; }
  cmp "$work/report.txt" "$case_dir/report.expected" || { echo "$shipped: report differs"; exit 1; }
  echo "ok: $shipped ($(wc -l <"$work/report.txt") lines)"
  examples=$((examples + 1))
done
[ "$examples" -ge 3 ] || { echo "only $examples examples checked"; exit 1; }

# The default data file: TAMLO.INI in the current directory, report on the console.
rm -rf "$work"/*
cp "$root/usr/share/doc/tamlo/examples/family.ini" "$work/TAMLO.INI"
(cd "$work" && "$root/usr/bin/tamlo" /s2027 /c2 >console.txt)
cmp "$work/console.txt" tests/e2e/cases/example-family/report.expected
echo "ok: TAMLO.INI found in the current directory"

echo "== manual page"
warnings=$(man --warnings -l docs/tamlo.1 2>&1 >/dev/null || echo "man failed")
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
if command -v mandoc >/dev/null; then mandoc -T lint docs/tamlo.1; fi
echo "ok: no warnings"

echo "== examples shown in README.md and the manual page"
python3 - <<'EOF'
# A block marked "checked: PATH" must hold exactly the text of PATH: in
# README.md the fenced block after "<!-- checked: PATH -->", in the manual
# page the .nf/.fi block after '.\" checked: PATH'.
import re, sys
def expected(path):
    return open(path, "rb").read().decode("utf-8").replace("\r\n", "\n").rstrip("\n")
def unroff(line):
    for roff, text in (("\\&", ""), ("\\(aq", "'"), ("\\(dq", '"'), ("\\-", "-"), ("\\e", "\\")):
        line = line.replace(roff, text)
    return line
blocks = []
readme = open("README.md", encoding="utf-8").read().split("\n")
for i, line in enumerate(readme):
    m = re.fullmatch(r"<!-- checked: (\S+) -->", line)
    if m:
        start = i + 2  # behind the opening fence
        end = readme.index("```", start)
        blocks.append(("README.md", m.group(1), "\n".join(readme[start:end])))
page = open("docs/tamlo.1", encoding="utf-8").read().split("\n")
for i, line in enumerate(page):
    m = re.fullmatch(r'\.\\" checked: (\S+)', line)
    if m:
        start = page.index(".nf", i) + 1
        end = page.index(".fi", start)
        blocks.append(("docs/tamlo.1", m.group(1), "\n".join(unroff(l) for l in page[start:end])))
bad = [b for b in blocks if b[2].rstrip("\n") != expected(b[1])]
for where, path, _ in bad:
    print("%s: the block checked against %s differs" % (where, path))
print("checked %d blocks" % len(blocks))
sys.exit(1 if bad or len(blocks) < 4 else 0)
EOF

for preset in windows-i686 windows-x86_64; do
  compiler=${preset#windows-}-w64-mingw32-g++-posix
  if cmake --list-presets 2>/dev/null | grep -q "\"$preset\"" && command -v "$compiler" >/dev/null; then
    echo "== Windows zip ($preset)"
    cmake --preset "$preset" -B "build/package-$preset" -D TAMLO_BUILD_TESTS=OFF
    cmake --build "build/package-$preset"
    (cd "build/package-$preset" && cpack -G ZIP)
    python3 -c 'import sys, zipfile; [print(n) for n in zipfile.ZipFile(sys.argv[1]).namelist()]' \
      "$(ls "build/package-$preset"/*.zip)"
  else
    echo "== Windows zip ($preset): no such preset or no $compiler here, skipped"
  fi
done
echo "== package: all good"
