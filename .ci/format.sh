#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from the layout that
# .clang-format gives it; `clang-format -i` on the files named mends it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash .ci/install-missing.sh format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "ok: $(git ls-files '*.cpp' '*.h' | wc -l) files as .clang-format lays them out"
