#!/usr/bin/env bash
# CI for the Windows programs: builds the 32-bit and the 64-bit tamlo.exe
# with Debian's mingw-w64 cross compilers and runs the unit tests and the
# end-to-end cases under Wine. Installs what a fresh machine lacks.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-i686-posix)
command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-x86-64-posix)
[ -x /usr/lib/wine/wine ] || command -v wine >/dev/null || need+=(wine32:i386)
[ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || need+=(wine64)
[ -d /usr/src/googletest ] || need+=(googletest)
if [ ${#need[@]} -gt 0 ]; then
  echo "== installing: ${need[*]}"
  if [[ " ${need[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"
fi

# Each build runs its programs in a Wine prefix made for this run alone.
prefixes=$(mktemp -d)
trap 'rm -rf "$prefixes"' EXIT

for arch in i686 x86_64; do
  echo "== Windows $arch: build, then unit tests and end-to-end cases under Wine"
  cmake --preset "windows-$arch" -D TAMLO_WINE_PREFIX="$prefixes/$arch"
  cmake --build --preset "windows-$arch"
  ctest --preset "windows-$arch"
done

echo "== Windows suites done in $(( $(date +%s) - started )) s"
