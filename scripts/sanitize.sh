#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every ctest test there, leak checks on. Any report fails the run.
#
# The GL driver (Mesa's EGL and DRI libraries, which GLFW loads with dlopen) is unloaded at
# glfwTerminate, before LeakSanitizer looks: what its globals held then reads as leaked, from
# "<unknown module>" frames that no suppression can name. The programs of this build are linked
# with those libraries, so they stay mapped to the end: their memory is found reachable or is
# told by module name, and scripts/lsan.supp suppresses what the driver itself leaks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"  # JOBS=N: build and test steps at once
[ "$jobs" -gt 8 ] && jobs=8
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
keep_loaded=""
for lib in /lib/x86_64-linux-gnu/libEGL_mesa.so.0 /lib/x86_64-linux-gnu/libGLX_mesa.so.0; do
  [ -f "$lib" ] && keep_loaded="$keep_loaded $lib"
done
# The DRI driver's file is named swrast_dri.so but calls itself libgallium_dri.so: the link records
# that name, so it is given under that name in a folder of this build.
dri=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
if [ -f "$dri" ]; then
  mkdir -p build-sanitize/gl-driver
  ln -sf "$dri" build-sanitize/gl-driver/libgallium_dri.so
  keep_loaded="$keep_loaded $root/build-sanitize/gl-driver/libgallium_dri.so -Wl,-rpath,$root/build-sanitize/gl-driver"
fi
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined -Wl,--no-as-needed$keep_loaded" >/dev/null
# The filter must not hide the build's status: with pipefail the pipeline fails when cmake does.
cmake --build build-sanitize -j"$jobs" 2>&1 | { grep -vE '^\[ *[0-9]+%\]|^-- ' || true; }
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --timeout 900
