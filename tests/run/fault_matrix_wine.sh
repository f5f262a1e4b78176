#!/usr/bin/env bash
# The report's fault matrix for the Windows program under Wine: failing runs
# over an old report, kill -9 at several moments of a long run, and two runs
# writing one report at once. The build tree is a windows-* preset's, built.
#   bash tests/run/fault_matrix_wine.sh build/windows-x86_64 [trials]
set -uo pipefail
b=$(realpath "$1")
trials=${2:-40}
here=$(cd "$(dirname "$0")" && pwd)
WINEPREFIX=$(sed -n "s/^WINEPREFIX='\(.*\)'$/\1/p" "$b/wine-run")
export WINEPREFIX WINEDEBUG=-all
w=$(mktemp -d); cd "$w" || exit 1
trap '"$b/wine-session" stop >/dev/null 2>&1; rm -rf "$w"' EXIT
"$b/wine-session" start >/dev/null 2>&1
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=wine
python3 "$here/../../bench/generate.py" realistic big.ini
printf '[Anniversaries]\nB=F:2:Feb;%%yl%% %%t%%\\n\n' > small.ini
printf '[Months and Weekdays]\nJan=\n' > bad.ini
printf 'OLD\r\n' > old.txt
stray() { ls -A | grep -c 'tamlo-'; }
for args in "/fsmall.ini /s65535 /c2" "/fbad.ini /s2000" "/fbig.ini /s1583 /c63953"; do
  cp old.txt report.txt
  # The last row's report meets a file size limit of 2 MB: a write fails.
  # shellcheck disable=SC2086
  (case $args in /fbig*) ulimit -f 2000; trap '' XFSZ ;; esac
   exec "$wine" "$b/tamlo.exe" $args /oreport.txt > /dev/null 2>&1); s=$?
  echo "failing run ($args): status $s, old kept: $(cmp -s report.txt old.txt && echo yes || echo NO), stray: $(stray)"
done
for delay in 0.3 1 2; do
  cp old.txt report.txt
  "$wine" "$b/tamlo.exe" /fbig.ini /s1583 /c63953 /v /oreport.txt > /dev/null 2>&1 & p=$!
  sleep "$delay"; kill -9 "$p" 2>/dev/null; wait "$p" 2>/dev/null; s=$?
  sleep 0.5
  echo "kill -9 after $delay s: status $s, old kept: $(cmp -s report.txt old.txt && echo yes || echo NO), stray: $(stray)"
  rm -f .report.txt.tamlo-*
done
"$wine" "$b/tamlo.exe" /fbig.ini /s1583 /c3000 /oone.txt > /dev/null 2>&1
"$wine" "$b/tamlo.exe" /fsmall.ini /s1583 /c3000 /otwo.txt > /dev/null 2>&1
cp old.txt report.txt
whole=0; failed=0
for _ in $(seq "$trials"); do
  "$wine" "$b/tamlo.exe" /fbig.ini /s1583 /c3000 /oreport.txt > /dev/null 2>&1 & a=$!
  "$wine" "$b/tamlo.exe" /fsmall.ini /s1583 /c3000 /oreport.txt > /dev/null 2>&1 & c=$!
  wait "$a"; sa=$?; wait "$c"; sc=$?
  if cmp -s report.txt one.txt || cmp -s report.txt two.txt; then whole=$((whole + 1)); fi
  [ "$sa$sc" = 00 ] || failed=$((failed + 1))
done
echo "two runs at once x$trials: $whole whole, $failed with a failed run, stray: $(stray)"
