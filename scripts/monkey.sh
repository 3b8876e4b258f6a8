#!/usr/bin/env bash
# The long monkey walk: EVENTS random events (default 100000) over the real scene with SEED
# (default: a random one, printed), checking the game after each. ctest runs a short walk.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/build.sh
MONKEY_EVENTS="${1:-100000}" MONKEY_SEED="${2:-$RANDOM}" build/tests/monkey/monkey_tests
