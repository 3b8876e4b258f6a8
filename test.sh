#!/usr/bin/env bash
# Sets up what is missing, builds the game and the web page, and runs every test (the browser
# tests last).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
scripts/build.sh
scripts/build-web.sh
jobs="$(nproc 2>/dev/null || echo 2)"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600
scripts/web-test.sh
