#!/usr/bin/env bash
# Builds the web page with em++ (Debian's Emscripten) into build/web/: index.html, wordgame.js and
# wordgame.wasm. The build tree itself is build/web-build/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
export NODE_PATH=/usr/share/nodejs  # em++'s own JavaScript tools need acorn from there
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"  # JOBS=N: build steps at once
if [ ! -f build/web-build/CMakeCache.txt ]; then
  # Small over fast (the download is most of the start): -Oz across the whole program (LTO), and
  # Emscripten's small allocator.
  emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-Oz -flto -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-Oz -flto -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-Oz -flto -sMALLOC=emmalloc" -DWORDGAME_WEB_DIR="$root/build/web" >/dev/null
fi
if ! out="$(cmake --build build/web-build -j"$jobs" 2>&1)"; then
  echo "$out" | grep -E 'error|Error' | head -40 >&2
  echo "build-web: em++ could not build the web page" >&2
  exit 1
fi
echo "build-web: the page is in build/web/ ($(du -cb build/web/index.html build/web/wordgame.js build/web/wordgame.wasm | tail -1 | cut -f1) bytes)"
