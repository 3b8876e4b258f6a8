#!/usr/bin/env bash
# Configures (once) and builds the game and its tests in Release into build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
# JOBS=N sets how many build steps run at once (default: the core count), for machines shared
# by several builds.
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# The filter must not hide the build's status: with pipefail the pipeline fails when cmake does.
cmake --build build -j"$jobs" 2>&1 | { grep -vE '^\[ *[0-9]+%\]|^-- ' || true; }
