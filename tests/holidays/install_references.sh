#!/usr/bin/env bash
# Installs the holiday check's second reference, date-holidays, at the version
# that package-lock.json pins, into node_modules beside this script.
set -euo pipefail
cd "$(dirname "$0")"
# Where Node.js came without npm (Debian's own nodejs package), Debian's npm.
if ! command -v npm >/dev/null; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends npm
fi
npm ci --ignore-scripts --no-audit --no-fund
