#!/usr/bin/env bash
# Hardening CI: every fuzz target briefly (and the committed corpus), the whole
# test suite with the standard library's assertions under GCC and under Clang
# (Clang with AddressSanitizer and UndefinedBehaviorSanitizer too), and the
# end-to-end cases once under valgrind.
#
#   bash .ci/hardening.sh          FUZZ_SECONDS=30 by default
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
command -v clang++ >/dev/null || need+=(clang)
command -v valgrind >/dev/null || need+=(valgrind)
[ -f /usr/lib/x86_64-linux-gnu/cmake/GTest/GTestConfig.cmake ] || [ -d /usr/src/googletest ] ||
    need+=(libgtest-dev)
compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null ||
    need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
    echo "== installing: ${need[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"
fi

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
