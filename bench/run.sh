#!/usr/bin/env bash
# Times the whole program on five generated workloads beside cat copying the
# same report to a file in the same folder, and reports peak memory; then one
# year of the realistic and of the wide workload, where reading the data file
# is most of the run.
#   bash bench/run.sh            (RUNS=n for another number of runs, default 5;
#                                 the one-year runs take three times as many)
#   BASELINE=other/tamlo bash bench/run.sh
#                                 times that program too, run for run beside this one
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}

bash .ci/install-missing.sh build bench

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
tamlo=$PWD/build/bench/tamlo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One timed run of a command with its standard output going to a file: wall
# seconds into $seconds. The clock is the shell's own, read right around the
# command, so no helper process is timed with it: a run of one year takes a
# few milliseconds, about what starting /usr/bin/time costs.
timed() {
  local out=$1 start end
  shift
  start=$EPOCHREALTIME
  "$@" > "$out"
  end=$EPOCHREALTIME
  seconds=$(LC_ALL=C awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
}

# Peak resident KB of one more run of the command.
peak_of() {
  /usr/bin/time -f %M -o "$work/rss" "$@" > /dev/null
  tail -n 1 "$work/rss"
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

summary=()
worst_peak=0
declare -A medians lines_of
bench() {
  local label=$1 name=$2 range=$3 limit=$4 count=$runs baseline=${BASELINE:-}
  # A baseline from before the other calendars cannot read their workload.
  [ "$name" = calendars ] && baseline=
  [ "$limit" = year ] && count=$((runs * 3))
  [ -f "$work/$name.ini" ] || python3 bench/generate.py "$name" "$work/$name.ini"
  local mine=() theirs=() before=()
  for i in $(seq "$count"); do
    # Every run writes a new file: emptying a large one would be timed too.
    rm -f "$work/$name.txt" "$work/$name.copy" "$work/$name.base"
    # The baseline runs before this program in odd rounds and after it in even ones.
    if [ -n "$baseline" ] && [ $((i % 2)) = 1 ]; then
      # shellcheck disable=SC2086  # the range is two options
      timed /dev/null "$baseline" "/f$work/$name.ini" $range "/o$work/$name.base"
      before+=("$seconds")
    fi
    # shellcheck disable=SC2086
    timed /dev/null "$tamlo" "/f$work/$name.ini" $range "/o$work/$name.txt"
    mine+=("$seconds")
    if [ -n "$baseline" ] && [ $((i % 2)) = 0 ]; then
      # shellcheck disable=SC2086
      timed /dev/null "$baseline" "/f$work/$name.ini" $range "/o$work/$name.base"
      before+=("$seconds")
    fi
    timed "$work/$name.copy" cat "$work/$name.txt"
    theirs+=("$seconds")
  done
  local lines bytes t c ratio p
  lines=$(wc -l < "$work/$name.txt"); bytes=$(wc -c < "$work/$name.txt")
  t=$(median "${mine[@]}"); c=$(median "${theirs[@]}")
  rm -f "$work/$name.base"
  # shellcheck disable=SC2086
  p=$(peak_of "$tamlo" "/f$work/$name.ini" $range "/o$work/$name.base")
  medians[$label]=$t
  lines_of[$label]=$lines
  ratio=$(awk -v t="$t" -v c="$c" 'BEGIN { printf "%.2f", t / c }')
  [ "$p" -gt "$worst_peak" ] && worst_peak=$p
  printf '%-12s lines %8d  bytes %10d  tamlo %.4f s  cat %.4f s  ratio %5.2f  peak RSS %d KB' \
    "$label" "$lines" "$bytes" "$t" "$c" "$ratio" "$p"
  [ -n "$baseline" ] && printf '  baseline %.4f s' "$(median "${before[@]}")"
  printf '\n'
  if [ "$limit" = ratio ]; then
    summary+=("$label ratio $ratio $(awk -v r="$ratio" 'BEGIN { print (r <= 2 ? "<= 2 (stretch met)" : r <= 3 ? "<= 3 (met)" : "> 3 (MISSED)") }')")
  elif [ "$limit" = seconds ]; then
    summary+=("$label $(awk -v t="$t" 'BEGIN { printf "%.4f s %s", t, (t < 1 ? "< 1 s (met)" : ">= 1 s (MISSED)") }')")
  fi
}

bench realistic realistic "/s1583 /c63953" ratio
bench wide wide "/s2000 /c200" ratio
bench offsets offsets "/s30000 /c1000" seconds
# From 1584: 1 January 1583 is a Saturday, and its observed day would lie before the calendar.
bench moves moves "/s1584 /c63952" seconds
# The other calendars over the whole range, against the realistic workload line for line.
bench calendars calendars "/s1583 /c63953" none
# The Chinese calendar and the solar terms over the years they cover.
bench chinese chinese "/s1901 /c200" none
# One year: the data file of 999 entries and 99 variables against the one of 40.
bench "realistic 1y" realistic "/s2000 /c1" year
bench "wide 1y" wide "/s2000 /c1" year
year=$(awk -v w="${medians[wide 1y]}" -v r="${medians[realistic 1y]}" \
  'BEGIN { q = w / r; printf "%.2f %s", q, (q <= 3 ? "<= 3 (met)" : "> 3 (MISSED)") }')
calendars=$(awk -v c="${medians[calendars]}" -v cl="${lines_of[calendars]}" \
  -v r="${medians[realistic]}" -v rl="${lines_of[realistic]}" \
  'BEGIN { q = (c / cl) / (r / rl); printf "%.2f %s", q, (q <= 1.5 ? "<= 1.5 (met)" : "> 1.5 (MISSED)") }')
memory=$(awk -v p="$worst_peak" 'BEGIN { print (p < 10240 ? "< 10 MB (met)" : ">= 10 MB (MISSED)") }')
echo "summary: ${summary[0]}; ${summary[1]}; ${summary[2]}; ${summary[3]};" \
  "calendars / realistic per line $calendars; wide 1y / realistic 1y $year;" \
  "peak RSS $worst_peak KB $memory; median of $runs runs ($((runs * 3)) for one year)"
