#!/usr/bin/env bash
# CI: builds the release program as Debian builds its packages, packs it as a
# .deb and lints that with lintian; unpacks the package into a temporary root
# and checks the program from there with the end-to-end runner on every
# shipped example and on every holiday file; lints the manual page (the
# examples that README.md and the manual page show are checked by the test
# docs.examples). Packs the Windows .zip as well when the Windows presets and a
# MinGW compiler are there, checks its layout and line ends, and runs the
# unpacked tamlo.exe under Wine on the examples and on one country's holidays
# in each format.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

bash .ci/install-missing.sh build package

build=build/package
root=$(mktemp -d)
work=$(mktemp -d)
sessions=()
cleanup() {
  for session in "${sessions[@]}"; do "$session" stop; done
  rm -rf "$root" "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}

echo "== release build, hardened as Debian builds its packages (tests are run by .ci/run)"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset release -B "$build" -D TAMLO_BUILD_TESTS=OFF \
  -D CMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -D CMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build"

echo "== cmake --install"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/tamlo share/man/man1/tamlo.1.gz share/doc/tamlo/copyright share/doc/tamlo/changelog.gz \
         share/doc/tamlo/examples/family.ini share/tamlo/formats/icalendar.ini; do
  [ -f "$work/prefix/$f" ] || fail "not installed: $f"
done
echo "ok: $(cd "$work/prefix" && find . -type f | sort | tr '\n' ' ')"

echo "== Debian package"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/*.deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Architecture|Depends|Maintainer):'
dpkg-deb --info "$deb" | grep -q '^ Depends: .*libc6' || fail "no dependencies from dpkg-shlibdeps"
dpkg -x "$deb" "$root"
# The package holds what cmake --install puts under a prefix, no more and no less.
diff <(cd "$work/prefix" && find . -type f | sort) <(cd "$root/usr" && find . -type f | sort) ||
  fail "the package and cmake --install hold other files"
zcat "$root/usr/share/man/man1/tamlo.1.gz" | cmp - docs/tamlo.1 || fail "the compressed manual page differs"
# One copyright line in LICENSE, the copyright file and the program's help.
license_line=$(grep -m 1 '^Copyright (C) ' LICENSE)
grep -qxF "Copyright: ${license_line#Copyright (C) }" "$root/usr/share/doc/tamlo/copyright" ||
  fail "the copyright file does not hold the copyright of LICENSE"
{ "$root/usr/bin/tamlo" /? || true; } | tr -d '\r' | grep -qxF "$license_line" ||
  fail "the help text does not show the copyright of LICENSE"
echo "ok: $license_line"

echo "== lintian"
lintian --allow-root --display-info --fail-on error,warning "$deb" | tee "$work/lintian.txt"
# Notes (I:) are left, for these reasons:
#   binary-has-unneeded-section .comment   CPack strips with plain strip, which keeps it
#   spelling-error-in-binary, typo-in-manual-page: "ouput" and "seperator" are
#       texts of the program's help and messages, kept as they stand
echo "ok: no error and no warning, $(grep -c '^I: ' "$work/lintian.txt" || true) notes"

echo "== the packaged program on every shipped example, by the end-to-end runner"
# A case's data.from names a file of the source tree; here the tree is the
# package's, with its examples where the sources have theirs.
mkdir -p "$work/shipped"
ln -s "$root/usr/share/doc/tamlo/examples" "$work/shipped/examples"
examples=0
for case_dir in tests/e2e/cases/example-*/; do
  [ -f "$case_dir/data.from" ] || continue
  name=$(basename "$case_dir")
  cmake -D TAMLO="$root/usr/bin/tamlo" -D CASE_DIR="$top/$case_dir" -D SOURCE_DIR="$work/shipped" \
        -D WORK_DIR="$work/e2e/$name" -P tests/e2e/run_case.cmake
  echo "ok: $name"
  examples=$((examples + 1))
done
[ "$examples" -ge 3 ] || fail "only $examples examples checked"

# The default data file: TAMLO.INI in the current directory, report on the console.
mkdir -p "$work/default"
cp "$root/usr/share/doc/tamlo/examples/family.ini" "$work/default/TAMLO.INI"
(cd "$work/default" && "$root/usr/bin/tamlo" /s2027 /c2 >console.txt)
cmp "$work/default/console.txt" tests/e2e/cases/example-family/report.expected
echo "ok: TAMLO.INI found in the current directory"

echo "== the packaged program on every packaged holiday file"
holidays=0
for data in "$root"/usr/share/tamlo/holidays/*.ini; do
  [ -f "$data" ] || fail "no holiday file in the package"
  name=$(basename "$data")
  cmp "$data" "$build/holidays/$name" || fail "$name: not the file the build made"
  "$root/usr/bin/tamlo" "/f$data" /s2027 >"$work/holidays.out" || fail "$name: exit status $?"
  [ -s "$work/holidays.out" ] || fail "$name: no report"
  holidays=$((holidays + 1))
done
echo "ok: $holidays holiday files"

echo "== manual page"
warnings=$(man --warnings -l docs/tamlo.1 2>&1 >/dev/null || echo "man failed")
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
if command -v mandoc >/dev/null; then mandoc -T lint docs/tamlo.1; fi
echo "ok: no warnings"

# The unpacked zip of one Windows preset: one folder with the program, its
# license and its manual, the data files in folders beside them, every text
# file with CR LF line ends and otherwise the bytes of its source.
check_zip_layout() {
  local folder=$1
  [ "$(cd "$folder" && LC_ALL=C ls -1p | tr '\n' ' ')" = \
    "LICENSE.txt examples/ formats/ holidays/ tamlo.exe tamlo.html " ] ||
    fail "the zip holds: $(cd "$folder" && find . | sort | tr '\n' ' ')"
  python3 - "$folder" "$build/holidays" <<'EOF'
import pathlib, sys
folder, holidays = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
sources = {"LICENSE.txt": pathlib.Path("LICENSE")}
for kind, where in (("examples", pathlib.Path("examples")), ("formats", pathlib.Path("formats")),
                    ("holidays", holidays)):
    sources.update({f"{kind}/{path.name}": path for path in where.glob("*.ini")})
shipped = {str(path.relative_to(folder)) for path in folder.rglob("*") if path.is_file()}
shipped -= {"tamlo.exe", "tamlo.html"}
bad = []
if shipped != set(sources):
    bad.append(f"missing {sorted(set(sources) - shipped)}, not expected {sorted(shipped - set(sources))}")
bad += [f"{name}: not its source with CR LF line ends" for name in sorted(shipped & set(sources))
        if (folder / name).read_bytes()
        != sources[name].read_bytes().replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")]
page = (folder / "tamlo.html").read_bytes()
if not page.startswith(b"<!DOCTYPE html>\r\n") or b"\n" in page.replace(b"\r\n", b"") \
        or b"tamlo" not in page:
    bad.append("tamlo.html: not an HTML page with CR LF line ends")
for problem in bad:
    print("FAILED:", problem)
if not bad:
    print(f"ok: {len(shipped) + 1} text files, each with CR LF line ends")
sys.exit(1 if bad else 0)
EOF
}

for preset in windows-i686 windows-x86_64; do
  compiler=${preset#windows-}-w64-mingw32-g++-posix
  if cmake --list-presets 2>/dev/null | grep -q "\"$preset\"" && command -v "$compiler" >/dev/null; then
    echo "== Windows zip ($preset)"
    dir=$top/build/package-$preset
    cmake --preset "$preset" -B "$dir" -D TAMLO_BUILD_TESTS=OFF -D TAMLO_WINE_PREFIX="$work/wine-$preset"
    cmake --build "$dir"
    rm -f "$dir"/*.zip
    (cd "$dir" && cpack -G ZIP)
    zip=$(ls "$dir"/*.zip)
    mkdir -p "$work/zip-$preset"
    (cd "$work/zip-$preset" && cmake -E tar xf "$zip")
    folder=$(ls -d "$work/zip-$preset"/*/)
    folder=${folder%/}
    echo "$(basename "$zip"): $(basename "$folder")\\"
    check_zip_layout "$folder"

    echo "== the unpacked tamlo.exe under Wine ($preset)"
    "$dir/wine-session" start
    sessions+=("$dir/wine-session")
    { "$dir/wine-run" "$folder/tamlo.exe" /? || true; } | tr -d '\r' | grep -qxF "$license_line" ||
      fail "the help text of tamlo.exe does not show the copyright of LICENSE"
    mkdir -p "$work/shipped-$preset"
    ln -s "$folder/examples" "$work/shipped-$preset/examples"
    for case_dir in tests/e2e/cases/example-*/; do
      [ -f "$case_dir/data.from" ] || continue
      name=$(basename "$case_dir")
      cmake -D TAMLO="$folder/tamlo.exe" -D CASE_DIR="$top/$case_dir" -D SOURCE_DIR="$work/shipped-$preset" \
            -D WORK_DIR="$work/e2e-$preset/$name" -D EMULATOR="$dir/wine-run" -D WINDOWS_PATHS=ON \
            -P tests/e2e/run_case.cmake
      echo "ok: $name"
    done
    # One country in each format, against the Linux program on the build's files.
    country=$(cd "$build/holidays" && ls -- *-ics.ini 2>/dev/null | head -n 1)
    country=${country%-ics.ini}
    [ -n "$country" ] || fail "no holiday file to run"
    for data in "$country.ini" "$country-ics.ini" "$country-csv.ini" "$country-jsonl.ini"; do
      (cd "$folder/holidays" && "$dir/wine-run" "$folder/tamlo.exe" "/f$data" /s2027 /c2) >"$work/wine.out" ||
        fail "holidays\\$data: exit status $?"
      "$build/tamlo" "/f$build/holidays/$data" /s2027 /c2 >"$work/linux.out"
      cmp "$work/wine.out" "$work/linux.out" || fail "holidays\\$data: tamlo.exe lists another report"
      echo "ok: holidays\\$data ($(wc -l <"$work/wine.out") lines)"
    done
    "$dir/wine-session" stop
    unset 'sessions[-1]'
  else
    echo "== Windows zip ($preset): no such preset or no $compiler here, skipped"
  fi
done
echo "== package: all good"
