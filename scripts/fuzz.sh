#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang (address and undefined-behaviour
# sanitizers) into build-fuzz/ and runs them side by side for SECONDS each (default 600), seeded
# from tests/fuzz/corpus/ with the dictionaries beside it. New inputs gather in build-fuzz/corpus/;
# a crash is kept as a file in build-fuzz/crashes/<name>/ and fails the run, with the line that
# replays it. Prints one line a fuzzer: executions, coverage (edges and features) and the result.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-600}"
names=(level_record prefs_file console)
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"  # JOBS=N: build steps at once
[ "$jobs" -gt 8 ] && jobs=8
out=build-fuzz
if [ ! -f "$out/CMakeCache.txt" ]; then
  cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORDGAME_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
fi
targets=()
for n in "${names[@]}"; do targets+=(--target "fuzz_$n"); done
# The filter must not hide the build's status: with pipefail the pipeline fails when cmake does.
cmake --build "$out" -j"$jobs" "${targets[@]}" 2>&1 | { grep -vE '^\[ *[0-9]+%\]|^-- ' || true; }

declare -A max_len=([level_record]=8192 [prefs_file]=8192 [console]=2048)
pids=()
for n in "${names[@]}"; do
  mkdir -p "$out/corpus/$n" "$out/crashes/$n"
  ( "$out/tests/fuzz/fuzz_$n" "$out/corpus/$n" "tests/fuzz/corpus/$n" \
      -dict="tests/fuzz/$n.dict" -max_total_time="$seconds" -max_len="${max_len[$n]}" \
      -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/crashes/$n/" >"$out/fuzz_$n.log" 2>&1 ) &
  pids+=($!)
done
failed=0
for i in "${!names[@]}"; do
  n="${names[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  log="$out/fuzz_$n.log"
  execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)"
  cov="$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)"
  if [ "$status" -eq 0 ]; then
    echo "fuzz $n: ${execs:-0} executions in ${seconds} s, ${cov:-no coverage line}, no fault"
  else
    failed=1
    echo "fuzz $n: FAILED after ${execs:-?} executions (exit $status); log $log"
    for f in "$out/crashes/$n"/*; do
      [ -f "$f" ] && echo "  kept $f; replay: $out/tests/fuzz/fuzz_$n $f"
    done
    grep -E 'ERROR|fuzz:|SUMMARY' "$log" | head -5 | sed 's/^/  /'
  fi
done
exit "$failed"
