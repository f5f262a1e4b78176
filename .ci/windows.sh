#!/usr/bin/env bash
# CI for the Windows programs: builds the 32-bit and the 64-bit tamlo.exe
# with Debian's mingw-w64 cross compilers and runs the unit tests and the
# end-to-end cases under Wine. Installs what a fresh machine lacks.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

bash .ci/install-missing.sh build windows

# Each build runs its programs in a Wine prefix made for this run alone.
prefixes=$(mktemp -d)
trap 'rm -rf "$prefixes"' EXIT

for arch in i686 x86_64; do
  echo "== Windows $arch: build, then unit tests and end-to-end cases under Wine"
  cmake --preset "windows-$arch" -D TAMLO_WINE_PREFIX="$prefixes/$arch"
  cmake --build --preset "windows-$arch"
  rm -f "build/windows-$arch/wine-retries.log"
  ctest --preset "windows-$arch"
  # Runs that Wine itself ended without output and wine-run repeated.
  if [ -s "build/windows-$arch/wine-retries.log" ]; then cat "build/windows-$arch/wine-retries.log"; fi
done

echo "== Windows suites done in $(( $(date +%s) - started )) s"
