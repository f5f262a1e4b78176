#!/usr/bin/env bash
# Times the whole program on four generated workloads beside cat copying the
# same report to a file in the same folder, and reports peak memory.
#   bash bench/run.sh            (RUNS=n for another number of runs, default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
command -v python3 >/dev/null || need+=(python3)
[ -x /usr/bin/time ] || need+=(time)
[ -f /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
if [ ${#need[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"
fi

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
tamlo=$PWD/build/bench/tamlo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One timed run of a command with its standard output going to a file: wall
# seconds into $seconds, peak resident KB into $peak.
timed() {
  local out=$1 start end
  shift
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$@" > "$out"
  end=$(date +%s%N)
  seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", (b - a) / 1e9 }')
  peak=$(tail -n 1 "$work/rss")
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

summary=()
worst_peak=0
bench() {
  local name=$1 range=$2 limit=$3
  python3 bench/generate.py "$name" "$work/$name.ini"
  local mine=() theirs=() peaks=()
  for _ in $(seq "$runs"); do
    rm -f "$work/$name.txt" "$work/$name.copy"
    # shellcheck disable=SC2086  # the range is two options
    timed /dev/null "$tamlo" "/f$work/$name.ini" $range "/o$work/$name.txt"
    mine+=("$seconds"); peaks+=("$peak")
    timed "$work/$name.copy" cat "$work/$name.txt"
    theirs+=("$seconds")
  done
  local lines bytes t c ratio p
  lines=$(wc -l < "$work/$name.txt"); bytes=$(wc -c < "$work/$name.txt")
  t=$(median "${mine[@]}"); c=$(median "${theirs[@]}"); p=$(median "${peaks[@]}")
  ratio=$(awk -v t="$t" -v c="$c" 'BEGIN { printf "%.2f", t / c }')
  [ "$p" -gt "$worst_peak" ] && worst_peak=$p
  printf '%-9s lines %8d  bytes %10d  tamlo %.3f s  cat %.3f s  ratio %5.2f  peak RSS %d KB\n' \
    "$name" "$lines" "$bytes" "$t" "$c" "$ratio" "$p"
  if [ "$limit" = ratio ]; then
    summary+=("$name ratio $ratio $(awk -v r="$ratio" 'BEGIN { print (r <= 2 ? "<= 2 (stretch met)" : r <= 3 ? "<= 3 (met)" : "> 3 (MISSED)") }')")
  else
    summary+=("$name $t s $(awk -v t="$t" 'BEGIN { print (t < 1 ? "< 1 s (met)" : ">= 1 s (MISSED)") }')")
  fi
}

bench realistic "/s1583 /c63953" ratio
bench wide "/s2000 /c200" ratio
bench offsets "/s30000 /c1000" seconds
# From 1584: 1 January 1583 is a Saturday, and its observed day would lie before the calendar.
bench moves "/s1584 /c63952" seconds
memory=$(awk -v p="$worst_peak" 'BEGIN { print (p < 10240 ? "< 10 MB (met)" : ">= 10 MB (MISSED)") }')
echo "summary: ${summary[0]}; ${summary[1]}; ${summary[2]}; ${summary[3]}; peak RSS $worst_peak KB $memory; median of $runs runs"
