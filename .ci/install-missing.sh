#!/usr/bin/env bash
# Installs the Debian packages of the named groups that this machine lacks,
# after an apt-get update; a machine that has them all is left alone. The
# one list of what each suite needs.
#
#   bash .ci/install-missing.sh build package ...
set -euo pipefail

packages=()
for group in "$@"; do
  case $group in
    build) packages+=(cmake ninja-build g++ libgtest-dev python3) ;;
    # The reference programs the format tests read the outputs with, the
    # Easter of the end-to-end cases' model, the libraries the other calendars
    # are checked against, the Chinese calendar's references and generator,
    # the holiday check's two references (the npm ones, pinned, by
    # tests/holidays/install_references.sh with the machine's own npm), and
    # calendar(1) for the coming days.
    references) packages+=(python3-icalendar python3-workalendar khal python3-dateutil python3-convertdate python3-lunardate gcal python3-ephem nodejs calendar) ;;
    clang) packages+=(clang) ;;
    format) packages+=(clang-format git) ;;
    hardening) packages+=(clang valgrind libclang-rt-14-dev) ;;
    # file: CPack finds the programs for dpkg-shlibdeps with it.
    package) packages+=(dpkg-dev file man-db mandoc lintian) ;;
    windows) packages+=(wine32:i386 wine64 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix googletest mandoc) ;;
    bench) packages+=(python3 time libbenchmark-dev) ;;
    *) echo "install-missing: no group $group" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "== installing: ${missing[*]}"
if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
