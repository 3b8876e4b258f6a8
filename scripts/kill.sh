#!/usr/bin/env bash
# The long kill test: the game killed with SIGKILL at random moments of its saves, KILLS times
# (default 2000), each followed by a reload that must find the old or the new store whole; then
# KILLS kills of a start-up repairing a damaged store, each followed by launches that must keep
# every record that still parses; then KILLS more kills part-way through a purchase (sheet, acknowledgement, redelivery), a wheel spin,
# a power's use, a rewarded advert and a level's end, each followed by launches that must find
# the old state or the new one: never paid twice, never lost.
# Builds first (scripts/build.sh); ctest runs a short version of the same test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/build.sh
build/tests/kill/kill_test "${1:-2000}" "${2:-$RANDOM}"
