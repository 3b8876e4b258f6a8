#!/bin/sh
# Runs a command with an X display: a fresh virtual one from xvfb-run when it is installed (the
# same screen everywhere), else the current $DISPLAY. Exits 77 (the test is skipped) when no X
# server can be had, and says why.
if command -v xvfb-run >/dev/null 2>&1; then
  if xvfb-run -a -s "-screen 0 1280x1024x24" true >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  fi
  echo "SKIPPED: xvfb-run is installed but Xvfb would not start" >&2
  exit 77
fi
if [ -n "$DISPLAY" ]; then
  exec "$@"
fi
echo "SKIPPED: no X server (no DISPLAY and no xvfb-run; ./test.sh installs xvfb)" >&2
exit 77
