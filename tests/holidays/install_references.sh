#!/usr/bin/env bash
# Installs the holiday check's second reference, date-holidays, at the version
# that package-lock.json pins, into node_modules beside this script.
set -euo pipefail
cd "$(dirname "$0")"
npm ci --ignore-scripts --no-audit --no-fund
