#!/usr/bin/env bash
# Hardening CI: every fuzz target briefly (and the committed corpus), the whole
# test suite with the standard library's assertions under GCC and under Clang
# (Clang with AddressSanitizer and UndefinedBehaviorSanitizer too), and the
# end-to-end cases once under valgrind.
#
#   bash .ci/hardening.sh          FUZZ_SECONDS=30 by default
set -euo pipefail
cd "$(dirname "$0")/.."

bash .ci/install-missing.sh build hardening

echo "== fuzz targets: the committed corpus, then ${FUZZ_SECONDS:-30} s each"
fuzz/run.sh "${FUZZ_SECONDS:-30}"

echo "== GCC, -D_GLIBCXX_ASSERTIONS"
cmake --workflow --preset assert-gcc

echo "== Clang, -D_GLIBCXX_ASSERTIONS with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --workflow --preset assert-clang

echo "== end-to-end cases under valgrind"
top=$(pwd)
work=$top/build/valgrind
rm -rf "$work"
mkdir -p "$work"
failed=0
for case_dir in "$top"/tests/e2e/cases/*/; do
    name=$(basename "$case_dir")
    log=$work/$name.valgrind.log
    # The case checks the status and the bytes; the log catches a memory
    # error even in a case whose expected status happens to be 1.
    if cmake -D TAMLO="$top/build/assert-gcc/tamlo" -D CASE_DIR="${case_dir%/}" \
        -D SOURCE_DIR="$top" -D WORK_DIR="$work/$name" \
        -D "EMULATOR=valgrind;--error-exitcode=1;--quiet;--log-file=$log" \
        -P "$top/tests/e2e/run_case.cmake" && [ ! -s "$log" ]; then
        echo "$name: clean"
    else
        echo "FAILED: $name under valgrind (see $log)"
        failed=1
    fi
done
exit "$failed"
