// The page's first load in each language of the language table, in headless Chromium on loopback
// with the page served as ./play.sh --web serves it (scripts/serve-web.py, gzip): a fresh profile
// whose browser language is the row's (so the first-run panel offers it), bytes and requests from
// navigation to the first drawn frame, then the data files the page fetches for that language in
// the next seconds (its level parts, dictionary, daily list and so on: named, and sized as the
// server's gzip sends them, since the service worker's own fetches escape the page's counters).
// Medians of N runs.
// The first frame's bytes must not depend on the language, nor grow with the number of rows.
//
// usage: node bench/web_language_load.mjs [--runs N]   (after scripts/build-web.sh and scripts/setup.sh)
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

import { commandJson, launch, root, webDir } from "../tests/web/harness.mjs";
import { servePage } from "./web_serve.mjs";

const runs = Number(process.argv[process.argv.indexOf("--runs") + 1]) || 3;
const VIEW = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 };
const AFTER_MS = 5000;  // how long the data after the first frame is watched


/** The language table's rows as the page's build listed them: their codes. */
function codes() {
  const listing = path.join(root, "build", "web-build", "src", "app", "language_files.txt");
  return readFileSync(listing, "utf8").split("\n").filter(Boolean).map((l) => l.split(" ")[0]);
}

async function firstLoad(browser, url, code) {
  const context = await browser.newContext({ ...VIEW, locale: code });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  const urls = new Map();
  let phase = "first";
  const seen = { first: { bytes: 0, requests: 0 }, after: { bytes: 0, requests: 0, files: [] } };
  cdp.on("Network.requestWillBeSent", (e) => {
    urls.set(e.requestId, e.request.url);
    ++seen[phase].requests;
  });
  cdp.on("Network.loadingFinished", (e) => {
    const bucket = seen[phase];
    bucket.bytes += e.encodedDataLength;
    if (phase === "after") bucket.files.push(new URL(urls.get(e.requestId)).pathname.split("/").pop());
  });
  await page.goto(url);
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
  phase = "after";
  const state = await commandJson(page, "state");
  await page.waitForTimeout(AFTER_MS);
  await context.close();
  return { lang: state.lang, ...seen };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = await servePage();
const started = await launch();
if (started.skip) {
  console.log("SKIPPED: " + started.skip);
  process.exit(0);
}
const rows = codes();
const out = {};
for (let r = 0; r < runs; ++r) {
  for (const code of rows) {
    const f = await firstLoad(started.browser, server.url, code);
    (out[code] ||= []).push(f);
  }
}
console.log(`# ${rows.length} languages, medians of ${runs} runs (bytes as sent, gzip)`);
for (const code of rows) {
  const s = out[code];
  const after = [...new Set(s[s.length - 1].after.files.filter((f) => f.endsWith(".txt")))].sort();
  const shipped = after.filter((f) => existsSync(path.join(webDir, "data", f)));
  const gzipBytes = shipped.reduce((n, f) => n + gzipSync(readFileSync(path.join(webDir, "data", f))).length, 0);
  console.log(JSON.stringify({
    language: code,
    offered_lang: s[0].lang,
    first_frame_bytes: median(s.map((x) => x.first.bytes)),
    first_frame_requests: median(s.map((x) => x.first.requests)),
    data_after_first_frame_gzip_bytes: gzipBytes,
    data_files_after: shipped.length,
    asked_but_not_shipped: after.filter((f) => !shipped.includes(f)),
  }));
}
await started.browser.close();
await server.close();
