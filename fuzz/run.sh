#!/usr/bin/env bash
# Builds the fuzz targets, replays the committed corpus through each, then
# fuzzes every target for SECONDS seconds, all at once. Fails on any finding.
#
#   fuzz/run.sh SECONDS
#
# New inputs go to a scratch corpus (FUZZ_WORK, default build/fuzz/work), never
# into fuzz/corpus; findings go to FUZZ_FINDINGS (default build/fuzz/findings).
# A finding is fixed and its input committed under fuzz/corpus/<target>/ as a
# regression input.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS}
# Every fuzz/<name>_fuzz.cpp is a target.
targets=()
for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Absolute paths: some targets change into a scratch folder before they read.
top=$(pwd)
bin=$top/build/fuzz/fuzz
corpus=$top/fuzz/corpus
work=$(realpath -m "${FUZZ_WORK:-build/fuzz/work}")
findings=$(realpath -m "${FUZZ_FINDINGS:-build/fuzz/findings}")
rm -rf "$findings"
mkdir -p "$findings"

max_len() {
    case $1 in
        profile_reader_fuzz | run_fuzz) echo 16384 ;;
        *) echo 4096 ;;
    esac
}
# The data-file targets start from long seeds (fuzz/long_seeds.py) and may
# grow to their whole length at once, not only by libFuzzer's slow steps.
len_control() {
    case $1 in
        profile_reader_fuzz | run_fuzz) echo 0 ;;
        *) echo 100 ;;
    esac
}

failed=0
echo "== replaying fuzz/corpus"
for target in "${targets[@]}"; do
    mapfile -t inputs < <(find "$corpus/$target" -type f | sort)
    if ! "$bin/$target" "${inputs[@]}" >"$findings/$target.replay.log" 2>&1; then
        echo "FAILED: $target on its committed corpus (see $findings/$target.replay.log)"
        failed=1
    else
        echo "$target: ${#inputs[@]} inputs, no finding"
    fi
done

echo "== fuzzing each target for $seconds s"
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$work/$target"
    # A target's words, where it has some: fuzz/<target>.dict.
    dict=()
    [ -f "$top/fuzz/$target.dict" ] && dict=(-dict="$top/fuzz/$target.dict")
    "$bin/$target" "$work/$target" "$corpus/$target" "${dict[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$target")" \
        -len_control="$(len_control "$target")" \
        -print_final_stats=1 -artifact_prefix="$findings/$target-" \
        >"$findings/$target.log" 2>&1 &
    pids+=($!)
done
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    status=0
    wait "${pids[$i]}" || status=$?
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$findings/$target.log" | tail -1 || true)
    runs=$(grep -E '^stat::number_of_executed_units' "$findings/$target.log" | awk '{print $2}' || true)
    if [ "$status" -ne 0 ]; then
        echo "FAILED: $target (exit $status, see $findings/$target.log)"
        failed=1
    else
        echo "$target: ${runs:-?} executions; ${done_line:-no summary}"
    fi
done

if compgen -G "$findings/*-crash-*" >/dev/null || compgen -G "$findings/*-leak-*" >/dev/null ||
    compgen -G "$findings/*-timeout-*" >/dev/null || compgen -G "$findings/*-oom-*" >/dev/null; then
    echo "findings:"
    ls -1 "$findings" | grep -E -- '-(crash|leak|timeout|oom)-' | sed "s|^|  $findings/|"
    failed=1
fi
exit "$failed"
