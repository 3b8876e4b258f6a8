#!/usr/bin/env bash
# Sets up what is missing, builds and runs the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
scripts/build.sh
exec build/wordgame "$@"
