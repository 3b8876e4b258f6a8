#!/usr/bin/env bash
# Runs the browser tests on the built page (scripts/build-web.sh) in Debian's Chromium, through
# playwright-core (installed by scripts/setup.sh with npm ci). Skipped, saying so, only where
# Chromium cannot start.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
# One file after another: each starts its own Chromium, and timing-sensitive checks share no CPU.
exec node --test --test-concurrency=1 tests/web/page_test.mjs tests/web/seed_test.mjs tests/web/hostile_host_test.mjs \
  tests/web/storage_test.mjs tests/web/meaning_test.mjs tests/web/language_test.mjs
