#!/usr/bin/env bash
# Sets up what is missing, builds and runs the game. Extra arguments go to the game.
#   ./play.sh --web [--port N]   builds the web page into build/web/ and serves it on
#                                http://127.0.0.1:8080/ (or port N), on this machine only.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
if [ "${1:-}" = "--web" ]; then
  shift
  port=8080
  while [ $# -gt 0 ]; do
    case "$1" in
      --port) [ $# -ge 2 ] || { echo "play.sh: --port needs a number" >&2; exit 2; }; port="$2"; shift 2 ;;
      *) echo "play.sh: unknown option $1 (--web takes only --port N)" >&2; exit 2 ;;
    esac
  done
  scripts/setup.sh
  scripts/build-web.sh
  exec python3 scripts/serve-web.py --port "$port" --dir build/web
fi
scripts/setup.sh
scripts/build.sh
exec build/wordgame "$@"
