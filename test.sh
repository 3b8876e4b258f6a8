#!/usr/bin/env bash
# Sets up what is missing, builds the game and the web page, and runs every test (the browser
# tests last).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
scripts/build.sh
scripts/build-web.sh
# JOBS=N sets how many build and test steps run at once (default: the core count).
cores="$(nproc 2>/dev/null || echo 2)"
jobs="${JOBS:-$cores}"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600
scripts/web-test.sh
# The fuzzers for a short while, side by side (scripts/fuzz.sh SECONDS for a long run).
scripts/fuzz.sh 20
# The sanitizer build doubles the build time: only where the machine has the cores for it.
if [ "$cores" -ge 8 ]; then
  scripts/sanitize.sh
else
  echo "sanitize: skipped on $cores cores (it runs from 8); scripts/sanitize.sh runs it by hand"
fi
