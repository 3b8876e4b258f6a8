#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt that are missing (as root it runs
# apt-get; otherwise it prints the one line to run and fails), then the browser tests' npm
# packages.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mapfile -t wanted < <(grep -v '^\s*#' "$here/packages.txt" | sed 's/\s.*//' | grep -v '^$')
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# Debian's nodejs comes without npm, which is its own package there; other Node.js builds bring it.
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  line="apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get update && $line" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The browser tests' npm packages, pinned in tests/web/package-lock.json (playwright-core, which
# downloads no browser: the tests use Debian's chromium).
web_tests="$here/../tests/web"
if [ ! -d "$web_tests/node_modules/playwright-core" ] ||
   [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$web_tests" --no-audit --no-fund --loglevel=error >/dev/null
fi

# Closure Compiler for the page's glue, pinned in scripts/closure/package-lock.json (a jar, run
# on Debian's Java).
closure="$here/closure"
if [ ! -f "$closure/node_modules/google-closure-compiler-java/compiler.jar" ] ||
   [ "$closure/package-lock.json" -nt "$closure/node_modules/.package-lock.json" ]; then
  npm ci --prefix "$closure" --no-audit --no-fund --loglevel=error >/dev/null
fi
