#!/usr/bin/env bash
# Lighthouse's mobile audit of the built page (scripts/build-web.sh) in Debian's Chromium, served
# as ./play.sh --web serves it (scripts/serve-web.py: gzip, no caching). Prints the four category
# scores and every audit that is not passed; the whole report is left in build/lighthouse.json.
# Lighthouse is pinned in bench/lighthouse/package.json (installed here with npm ci when missing).
#
# usage: scripts/lighthouse.sh [--port N]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
port=8093
[ "${1:-}" = "--port" ] && port="$2"
site="${WORDGAME_SITE:-build/web}"
[ -f "$site/index.html" ] || { echo "lighthouse: no page in build/web (run scripts/build-web.sh)" >&2; exit 1; }
[ -x bench/lighthouse/node_modules/.bin/lighthouse ] || (cd bench/lighthouse && npm ci --no-audit --no-fund >/dev/null)
chrome="$(command -v chromium || command -v chromium-browser)"
WORDGAME_SERVE_QUIET=1 python3 scripts/serve-web.py --port "$port" --dir "$site" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do curl -s -o /dev/null "http://127.0.0.1:$port/" && break; sleep 0.1; done
flags="--headless=new --use-angle=swiftshader --enable-unsafe-swiftshader --ignore-gpu-blocklist"
[ "$(id -u)" = 0 ] && flags="$flags --no-sandbox"
CHROME_PATH="$chrome" bench/lighthouse/node_modules/.bin/lighthouse "http://127.0.0.1:$port/" \
  --quiet --output=json --output-path=build/lighthouse.json --chrome-flags="$flags" \
  --only-categories=performance,accessibility,best-practices,seo
node -e '
const r = require(process.argv[1]);
for (const [id, c] of Object.entries(r.categories)) console.log(`${c.title.padEnd(16)} ${Math.round(c.score * 100)}`);
for (const k of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index", "cumulative-layout-shift", "interactive"])
  console.log(`  ${r.audits[k].title}: ${r.audits[k].displayValue}`);
const weighed = new Set(Object.values(r.categories).flatMap((c) => c.auditRefs.map((a) => a.id)));
for (const [id, a] of Object.entries(r.audits))
  if (weighed.has(id) && a.score !== null && a.score < 1 && a.scoreDisplayMode !== "informative" && a.scoreDisplayMode !== "manual")
    console.log(`  not passed: ${id} (${a.score}) ${a.displayValue || ""}`);
' "$root/build/lighthouse.json"
