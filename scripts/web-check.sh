#!/usr/bin/env bash
# Compiles the engine and every game library with em++ (the web toolchain), so a construct that
# breaks the web build is caught at once. Builds libraries only, into build/web-check.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
export NODE_PATH=/usr/share/nodejs
jobs="$(nproc 2>/dev/null || echo 2)"
if [ ! -f build/web-check/CMakeCache.txt ]; then
  emcmake cmake -S . -B build/web-check -DWORDGAME_LIBS_ONLY=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
if ! out="$(cmake --build build/web-check -j"$jobs" 2>&1)"; then
  echo "$out" | grep -E 'error|Error' | head -40 >&2
  echo "web-check: em++ could not compile the game libraries" >&2
  exit 1
fi
echo "web-check: the engine and game libraries compile with em++"
