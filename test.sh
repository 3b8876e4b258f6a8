#!/usr/bin/env bash
# Sets up what is missing, builds, compiles the libraries for the web, and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
scripts/build.sh
scripts/web-check.sh
jobs="$(nproc 2>/dev/null || echo 2)"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600
