#!/usr/bin/env bash
# Fault matrix of the report file: each row runs the program over a folder that
# holds an old report (mode 0640) and tells what the report and the folder hold
# afterwards. Any build will do, an earlier commit's too; the tmpfs row needs
# root (mount), the others need nothing but bash and python3.
#   bash tests/run/fault_matrix.sh path/to/tamlo [work folder]
set -uo pipefail
tamlo=$(realpath "$1")
top=${2:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$top"
python3 "$here/../../bench/generate.py" realistic "$top/big.ini"
old=$'OLD REPORT\r\nlast month\r\n'
printf '%s' "$old" > "$top/old.txt"
good=$'[Anniversaries]\nA=F:1:Jan;%dl%.%mm%.%yl% %t%\\n\n'
row() { printf '%-34s %-8s %-28s %s\n' "$@"; }
fresh() {  # a folder with the old report (mode 0640) and a data file
  d=$top/$1; rm -rf "$d"; mkdir -p "$d"; printf '%s' "$old" > "$d/report.txt"; chmod 0640 "$d/report.txt"
  printf '%s' "$good" > "$d/data.ini"; cp "$top/big.ini" "$d/big.ini"
}
verdict() {  # what became of report.txt and of the folder
  local d=$1 r extra
  if [ ! -e "$d/report.txt" ]; then r="report gone"
  elif cmp -s "$d/report.txt" "$top/old.txt"; then r="old kept"
  else r="changed ($(stat -c %s "$d/report.txt") B)"; fi
  extra=$(ls -A "$d" | grep -vxE 'report.txt|data.ini|big.ini|out.txt|link.txt|other.txt' | tr '\n' ' ')
  alloc=$(( $(stat -c %b "$d/report.txt" 2>/dev/null || echo 0) * 512 ))
  size=$(stat -c %s "$d/report.txt" 2>/dev/null || echo 0)
  [ "$alloc" -gt $((size + 1048576)) ] && r="$r, $(( (alloc - size) >> 20 )) MB reserved"
  echo "$r${extra:+; left: $extra}"
}
run_in() { (cd "$1" && shift && "$tamlo" "$@" > out.txt 2>&1); echo $?; }
echo "binary: $tamlo"
row "case" "status" "report" ""
fresh e1; s=$(run_in "$top/e1" /fdata.ini /s65535 /c2 /oreport.txt); row "exit 1 (range past 65535)" "$s" "$(verdict "$top/e1")"
fresh e2; printf '[Months and Weekdays]\nJan=\n' > "$top/e2/data.ini"; s=$(run_in "$top/e2" /fdata.ini /s2000 /oreport.txt); row "exit 2 (month names)" "$s" "$(verdict "$top/e2")"
fresh e3; printf '[Anniversaries]\nA=Q:1;x\\n\n' > "$top/e3/data.ini"; s=$(run_in "$top/e3" /fdata.ini /s2000 /oreport.txt); row "exit 3 (bad entry)" "$s" "$(verdict "$top/e3")"
fresh e3m; printf '[Anniversaries]\nA=F:1:Jan;x\\n\n[Anniversary Moves]\nA=Sat:+x\n' > "$top/e3m/data.ini"; s=$(run_in "$top/e3m" /fdata.ini /s2000 /oreport.txt); row "exit 3 (typo in moves)" "$s" "$(verdict "$top/e3m")"
fresh e4; printf '[Anniversaries]\nA=E:300;%%yl%%\\n\n' > "$top/e4/data.ini"; s=$(run_in "$top/e4" /fdata.ini /s65530 /c6 /oreport.txt); row "exit 4 (E:300 in 65535)" "$s" "$(verdict "$top/e4")"
fresh e5; s=$( (cd "$top/e5" && ulimit -f 2000 && trap '' XFSZ && exec "$tamlo" /fbig.ini /s1583 /c63953 /oreport.txt > out.txt 2>&1); echo $?); row "exit 5 (file size limit 2 MB)" "$s" "$(verdict "$top/e5")"
fresh mf; s=$(run_in "$top/mf" /fdata.ini /s2000 /onothere/report.txt); row "exit 1 (missing folder)" "$s" "$(verdict "$top/mf")"
for ms in 10 40 80; do
  fresh k$ms; (cd "$top/k$ms" && exec "$tamlo" /fbig.ini /s1583 /c63953 /oreport.txt > out.txt) & p=$!
  sleep "0.0$ms" 2>/dev/null || sleep "$(awk -v m=$ms 'BEGIN{print m/1000}')"; kill -9 $p 2>/dev/null; wait $p 2>/dev/null; s=$?
  row "kill -9 after ${ms} ms" "$s" "$(verdict "$top/k$ms")"
done
fresh term; (cd "$top/term" && exec "$tamlo" /fbig.ini /s1583 /c63953 /oreport.txt > out.txt) & p=$!; sleep 0.04; kill -TERM $p; wait $p; s=$?
row "SIGTERM after 40 ms" "$s" "$(verdict "$top/term")"
if mkdir -p "$top/fs" && mount -t tmpfs -o size=2m tmpfs "$top/fs" 2>/dev/null; then
  printf '%s' "$old" > "$top/fs/report.txt"; chmod 0640 "$top/fs/report.txt"; cp "$top/big.ini" "$top/fs/big.ini"
  s=$(run_in "$top/fs" /fbig.ini /s1583 /c63953 /oreport.txt); row "tmpfs of 2 MB full" "$s" "$(verdict "$top/fs")"
  umount "$top/fs"
else row "tmpfs of 2 MB full" "-" "cannot mount here"; fi
fresh race; mixed=0; whole=0; bad=0
(cd "$top/race" && "$tamlo" /fbig.ini /s1583 /c20000 /oone.txt >/dev/null; "$tamlo" /fdata.ini /s1583 /c20000 /otwo.txt >/dev/null)
for i in $(seq 40); do
  (cd "$top/race" && "$tamlo" /fbig.ini /s1583 /c20000 /oreport.txt > /dev/null) & a=$!
  (cd "$top/race" && "$tamlo" /fdata.ini /s1583 /c20000 /oreport.txt > /dev/null) & b=$!
  wait $a; sa=$?; wait $b; sb=$?
  if cmp -s "$top/race/report.txt" "$top/race/one.txt" || cmp -s "$top/race/report.txt" "$top/race/two.txt"; then whole=$((whole+1)); else mixed=$((mixed+1)); fi
  [ "$sa$sb" = 00 ] || bad=$((bad+1))
done
rm -f "$top/race/one.txt" "$top/race/two.txt"
row "two runs at once x40" "$bad fail" "$whole whole, $mixed mixed" "$(ls -A "$top/race" | grep -vxE 'report.txt|data.ini|big.ini|out.txt' | wc -l) stray"
fresh sym; mv "$top/sym/report.txt" "$top/sym/other.txt"; ln -s other.txt "$top/sym/report.txt"
s=$(run_in "$top/sym" /fdata.ini /s2000 /oreport.txt)
row "symlinked report, exit 0" "$s" "$( [ -L "$top/sym/report.txt" ] && echo "link kept" || echo "link replaced by a file"), target $( cmp -s "$top/sym/other.txt" "$top/old.txt" && echo old || echo new)"
fresh sym2; mv "$top/sym2/report.txt" "$top/sym2/other.txt"; ln -s other.txt "$top/sym2/report.txt"; printf '[Months and Weekdays]\nJan=\n' > "$top/sym2/data.ini"
s=$(run_in "$top/sym2" /fdata.ini /s2000 /oreport.txt)
row "symlinked report, exit 2" "$s" "target $( cmp -s "$top/sym2/other.txt" "$top/old.txt" && echo "old kept" || echo "changed")"
fresh mode; s=$(run_in "$top/mode" /fdata.ini /s2000 /oreport.txt); row "mode 0640, exit 0" "$s" "mode $(stat -c %a "$top/mode/report.txt")"
fresh hard; ln "$top/hard/report.txt" "$top/hard/link.txt"; s=$(run_in "$top/hard" /fdata.ini /s2000 /oreport.txt)
row "hard link, exit 0" "$s" "other name $( cmp -s "$top/hard/link.txt" "$top/old.txt" && echo "keeps old" || echo "shows new")"
fresh ok; s=$(run_in "$top/ok" /fbig.ini /s1583 /c63953 /oreport.txt); row "full range, exit 0" "$s" "$(verdict "$top/ok")"
s=$(cd "$top" && "$tamlo" /fbig.ini /s2000 /o/dev/null >/dev/null; echo $?); row "/o/dev/null" "$s" ""
s=$(cd "$top" && "$tamlo" /fbig.ini /s2000 /o/dev/full >/dev/null; echo $?); row "/o/dev/full" "$s" ""
s=$(cd "$top" && printf '[Anniversaries]\nA=E:300;%%yl%%\\n\nB=F:1:Jan;%%yl%%\\n\n' > e300.ini && "$tamlo" /fe300.ini /s65530 /c6 /o/dev/full >/dev/null; echo $?); row "/o/dev/full, E:300 to 65535" "$s" "(issue: 5)"
s=$(cd "$top" && "$tamlo" "/f$top/e1/data.ini" /s2000 /c3 /o/dev/stdout | wc -c; echo "${PIPESTATUS[0]}"); row "/o/dev/stdout into a pipe" "$(echo "$s" | tail -1)" "$(echo "$s" | head -1) B read"
rm -f "$top/fifo"; mkfifo "$top/fifo"; (cat "$top/fifo" > "$top/fifo.out") & r=$!
s=$(cd "$top" && "$tamlo" "/f$top/e1/data.ini" /s2000 /c3 "/o$top/fifo" >/dev/null; echo $?); wait $r
row "FIFO with a reader" "$s" "$(wc -c < "$top/fifo.out") B read"
echo "work folder: $top"
