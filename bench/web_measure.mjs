// Measures the web page in headless Chromium on loopback, as a player's browser would load and
// run it: bytes and requests of the load, the time from navigation to the first drawn frame (in
// a browser just started with a fresh profile, in one already running, and at a second visit
// from the service worker's copy), the main thread's busy share over 10 s on an idle home screen and an idle level, the JavaScript
// heap and WebAssembly memory, and the main-thread time of the frames of a 7-letter drag.
//
// usage: node bench/web_measure.mjs [--runs N]     (after scripts/build-web.sh and scripts/setup.sh)
import { readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

import { command, commandJson, launch, root, serve, spellPath, webDir } from "../tests/web/harness.mjs";

const runs = Number(process.argv[process.argv.indexOf("--runs") + 1]) || 3;
const VIEW = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 };
const IDLE_SECONDS = 10;

// The download line is what a player's browser receives from the page server (scripts/serve-web.py
// sends the page, its script and its wasm gzipped); the raw bytes of the same load (this harness
// serves them plain) are reported beside it.
const targets = {
  transfer_bytes_gzip: 1 << 20,
  requests: 6,
  first_frame_ms: 500,
  first_frame_ms_fresh_browser: 400,
  idle_home_busy_pct: 1,
  idle_level_busy_pct: 1,
  js_heap_bytes: 16 << 20,
  wasm_memory_bytes: 32 << 20,
  drag_frame_ms_max: 4,
  drag_frame_ms_p95: 4,
};

// The first level of the English list with seven letters, and its longest word.
function sevenLetterLevel() {
  const lines = readFileSync(path.join(root, "assets", "levels", "en.txt"), "utf8").split("\n");
  for (let i = 0; i < lines.length; ++i) {
    if (!lines[i]) continue;
    const rec = JSON.parse(lines[i]);
    const letters = rec.o.split(",")[2];
    if ([...letters].length !== 7) continue;
    const words = [...rec.a, ...rec.d].map((e) => e.split(",")[0]);
    const word = words.find((w) => [...w].length === 7);
    if (word) return { level: i + 1, word };
  }
  throw new Error("no level with a 7-letter word");
}

async function metrics(cdp) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return Object.fromEntries(metrics.map((m) => [m.name, m.value]));
}

/** The main thread's busy share (percent) over `seconds`, and the animation frames run meanwhile. */
async function idle(page, cdp, seconds) {
  const a = await metrics(cdp);
  const f0 = await page.evaluate(() => window.__raf.count);
  await page.waitForTimeout(seconds * 1000);
  const b = await metrics(cdp);
  const f1 = await page.evaluate(() => window.__raf.count);
  return [(100 * (b.TaskDuration - a.TaskDuration)) / seconds, f1 - f0];
}

async function load(browser, url) {
  const context = await browser.newContext(VIEW);
  // Times each animation-frame call-back (a game frame and its drawing) while recording.
  await context.addInitScript(() => {
    window.__raf = { on: false, times: [], count: 0 };
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (cb) =>
      raf((t) => {
        const t0 = performance.now();
        window.__raf.count++;
        cb(t);
        if (window.__raf.on) window.__raf.times.push(performance.now() - t0);
      });
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await cdp.send("Performance.enable");
  let bytes = 0, requests = 0;
  cdp.on("Network.requestWillBeSent", () => ++requests);
  cdp.on("Network.loadingFinished", (e) => (bytes += e.encodedDataLength));
  await page.goto(url);
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
  await page.waitForTimeout(1000);  // anything the page still fetches after its first frame counts too
  const timing = await page.evaluate(() => {
    const nav = performance.getEntriesByType("navigation")[0];
    return { first_frame_ms: window.wordgame.firstFrameMs, load_event_ms: nav.loadEventEnd };
  });
  return { context, page, cdp, bytes, requests, ...timing };
}

async function memory(page, cdp) {
  await cdp.send("HeapProfiler.collectGarbage");
  const m = await metrics(cdp);
  const wasm = await page.evaluate(() => (typeof wasmMemory !== "undefined" ? wasmMemory.buffer.byteLength : -1));
  return { js_heap_bytes: m.JSHeapUsedSize, wasm_memory_bytes: wasm };
}

async function dragFrames(page, cdp, level, word) {
  await command(page, `pref lev ${level}`);
  await command(page, "restart");
  await command(page, "wait 1");
  await command(page, "tap btn_play");
  await command(page, "wait 3");
  const points = await spellPath(page, word);
  const f0 = (await commandJson(page, "state")).frame;
  const m0 = await metrics(cdp);
  await page.evaluate(() => { window.__raf.times = []; window.__raf.on = true; });
  await page.mouse.move(points[0].x, points[0].y);
  await page.mouse.down();
  for (const p of points.slice(1)) await page.mouse.move(p.x, p.y, { steps: 10 });
  const times = await page.evaluate(() => { window.__raf.on = false; return window.__raf.times; });
  if (process.env.WORDGAME_SHOW_FRAMES) console.log(times.map((t) => t.toFixed(1)).join(" "));
  const m1 = await metrics(cdp);
  const f1 = (await commandJson(page, "state")).frame;
  await page.mouse.up();
  times.sort((a, b) => a - b);
  const frames = f1 - f0;
  return {
    drag_frames: frames,
    drag_frame_ms_median: times[Math.floor(times.length / 2)],
    drag_frame_ms_p95: times[Math.floor(times.length * 0.95)],
    drag_frame_ms_max: times[times.length - 1],
    drag_main_thread_ms_per_frame: (1000 * (m1.TaskDuration - m0.TaskDuration)) / Math.max(frames, 1),
  };
}

/** A reload once the service worker keeps the page: the first frame from its cache. */
async function secondVisit(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  await page.reload();
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
  return page.evaluate(() => window.wordgame.firstFrameMs);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  const server = await serve();
  const started = await launch();
  if (started.skip) {
    console.log("SKIPPED: " + started.skip);
    await server.close();
    return;
  }
  // Each in a browser of its own, started for it with an empty profile: its GPU side and every
  // cache start cold, as on a phone's first visit after the browser was opened.
  const fresh = [];
  for (let i = 0; i < runs; ++i) {
    const own = await launch();
    if (own.skip) throw new Error(own.skip);
    fresh.push((await load(own.browser, server.url)).first_frame_ms);
    await own.browser.close();
  }
  const { browser } = started;
  const { level, word } = sevenLetterLevel();
  const loads = [];
  for (let i = 0; i < runs; ++i) {
    const l = await load(browser, server.url);
    loads.push(l);
    if (i + 1 < runs) await l.context.close();
  }
  const last = loads[loads.length - 1];
  const { page, cdp } = last;
  const result = {
    transfer_bytes: last.bytes,
    requests: last.requests,
    first_frame_ms: median(loads.map((l) => l.first_frame_ms)),
    first_frame_ms_fresh_browser: median(fresh),
    first_frame_ms_browser_first_page: loads[0].first_frame_ms,  // the running browser's first page
    first_frame_ms_second_visit: await secondVisit(page),
    load_event_ms: median(loads.map((l) => l.load_event_ms)),
    // What the same files weigh as scripts/serve-web.py sends them to a browser that takes gzip.
    transfer_bytes_gzip: ["index.html", "wordgame.js", "wordgame.wasm", "icon-48.png"]
      .map((f) => gzipSync(readFileSync(path.join(webDir, f)), { level: 9 }).length)
      .reduce((a, b) => a + b, 0),
  };
  await command(page, "tap btn_lang_close");
  await command(page, "wait 1");
  await page.waitForTimeout(500);
  [result.idle_home_busy_pct, result.idle_home_frames] = await idle(page, cdp, IDLE_SECONDS);
  Object.assign(result, await memory(page, cdp));
  Object.assign(result, await dragFrames(page, cdp, level, word));
  await command(page, "wait 2");
  await page.waitForTimeout(500);
  [result.idle_level_busy_pct, result.idle_level_frames] = await idle(page, cdp, IDLE_SECONDS);
  const after = await memory(page, cdp);
  result.js_heap_bytes = Math.max(result.js_heap_bytes, after.js_heap_bytes);
  result.wasm_memory_bytes = Math.max(result.wasm_memory_bytes, after.wasm_memory_bytes);
  await browser.close();
  await server.close();

  console.log(`web page, headless Chromium on loopback (${runs} loads; drag: ${word} on level ${level})`);
  for (const [k, v] of Object.entries(result)) {
    const t = targets[k];
    const shown = typeof v === "number" && !Number.isInteger(v) ? v.toFixed(2) : String(v);
    console.log(`  ${k.padEnd(32)} ${shown.padStart(12)}${t === undefined ? "" : `  (at most ${t}: ${v <= t ? "met" : "MISSED"})`}`);
  }
  console.log(JSON.stringify(result));
}

await main();
