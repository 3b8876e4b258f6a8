// The page as ./play.sh --web serves it (scripts/serve-web.py: gzip, the service worker's
// headers), for the benches that measure what a player's browser receives.
import { spawn } from "node:child_process";
import path from "node:path";

import { root, webDir } from "../tests/web/harness.mjs";

/** Serves `dir` on a free port; resolves to { url, close }. */
export function servePage(dir = webDir) {
  const child = spawn("python3", [path.join(root, "scripts", "serve-web.py"), "--port", "0", "--dir", dir],
                      { env: { ...process.env, WORDGAME_SERVE_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    child.on("error", reject);
    child.stdout.on("data", (d) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
      if (m) resolve({ url: m[0], close: async () => child.kill() });
    });
  });
}
