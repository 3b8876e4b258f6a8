// The page's first frame and a drag's frame rate against a bare WebGL page, in headless Chromium
// on loopback: loads alternate between the game and a page that only clears its canvas and marks
// itself ready, each in a browser started for it (a new profile), the game served as ./play.sh
// --web serves it (scripts/serve-web.py, gzip), on the desktop and under a
// phone's emulation (390x844 at 3x, 4x CPU slow-down, 1.6 Mbps down, 150 ms round trip). Reports
// the medians of the bytes on the wire until the game's first frame, of navigation to
// window.wordgame.ready, their ratio, the longest main-thread task
// before the game's first frame (beside the bare page's, whose one task is the making of its WebGL
// context, and the game's own steps without it: window.wordgame.startupMs), and, on the phone, the
// frames of a 2 s drag across the wheel.
//
// usage: node bench/web_first_frame.mjs [--runs N]   (after scripts/build-web.sh and scripts/setup.sh)
import { mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";

import { command, commandJson, launch, root, serve, spellPath } from "../tests/web/harness.mjs";
import { servePage } from "./web_serve.mjs";


const runs = Number(process.argv[process.argv.indexOf("--runs") + 1]) || 5;
const DESKTOP = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const targets = { first_frame_bytes_desktop: 300000, first_frame_bytes_phone: 300000, ratio_desktop: 2.5, ratio_phone: 7.5, longest_task_before_frame_ms: 100, longest_own_step_before_frame_ms: 100,
                  drag_fps: 57, drag_interval_p95_ms: 20 };

const BARE = `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>bare</title>
<meta name="viewport" content="width=device-width, initial-scale=1"></head>
<body style="margin:0"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas><script>
  var c = document.getElementById("c");
  c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
  var gl = c.getContext("webgl");
  gl.clearColor(0.06, 0.09, 0.16, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  requestAnimationFrame(function () { window.wordgame = { ready: true, firstFrameMs: performance.now() }; });
</script></body></html>`;

async function phone(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency: 150, downloadThroughput: (1.6e6 / 8), uploadThroughput: (750e3 / 8) });
  return cdp;
}

/** One load in a browser of its own: ms from navigation to ready, and the longest task before it. */
async function loadOnce(url, view, onPhone) {
  const { browser, skip } = await launch();
  if (skip) throw new Error(skip);
  const context = await browser.newContext(view);
  await context.addInitScript(() => {
    window.__tasks = [];
    try {
      new PerformanceObserver((l) => { for (const e of l.getEntries()) window.__tasks.push([e.startTime, e.duration]); })
        .observe({ type: "longtask", buffered: true });
    } catch (e) {}
  });
  const page = await context.newPage();
  if (onPhone) await phone(context, page);
  await page.goto(url);
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 120000 });
  const r = await page.evaluate(() => {
    const ff = window.wordgame.firstFrameMs;
    const before = window.__tasks.filter(([s]) => s < ff).map(([, d]) => d);
    // Bytes on the wire (headers and gzip bodies, as the browser counts them) of the page and of
    // everything it had received by its first frame.
    const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    const bytes = entries.filter((e) => e.responseEnd <= ff).reduce((n, e) => n + (e.transferSize || 0), 0);
    return { ms: ff, longest: before.length ? Math.max(...before) : 0, bytes, startup: window.wordgame.startupMs || null };
  });
  return { ...r, browser, context, page };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function drag(r) {
  // A 2 s drag across the wheel of level 1, in 120 small steps, timed by the page's frames.
  const { page } = r;
  await command(page, "tap btn_lang_close");
  await command(page, "wait 1");
  await command(page, "tap btn_play");
  // The level's part comes after the first frame (over the phone's slow network).
  let level = await commandJson(page, "state");
  for (const end = Date.now() + 60000; level.letters.length === 0 && Date.now() < end;) {
    await page.waitForTimeout(100);
    level = await commandJson(page, "state");
  }
  await command(page, "wait 2");
  const points = await spellPath(page, level.word_list[0]);
  await page.evaluate(() => {
    window.__frames = [];
    const tick = (t) => { window.__frames.push(t); if (window.__frames.length < 400) requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  const steps = 120, t0 = Date.now();
  await page.mouse.move(points[0].x, points[0].y);
  await page.mouse.down();
  for (let i = 1; i <= steps; ++i) {
    const f = (i / steps) * (points.length - 1), k = Math.min(points.length - 2, Math.floor(f)), u = f - k;
    const a = points[k], b = points[k + 1];
    await page.mouse.move(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u);
    const due = t0 + (2000 * i) / steps;
    if (Date.now() < due) await page.waitForTimeout(due - Date.now());
  }
  const span = await page.evaluate((ms) => { const f = window.__frames; const end = f[f.length - 1]; return f.filter((t) => t >= end - ms); }, Date.now() - t0);
  await page.mouse.up();
  const gaps = span.slice(1).map((t, i) => t - span[i]).sort((a, b) => a - b);
  return { drag_fps: (1000 * gaps.length) / (span[span.length - 1] - span[0]), drag_interval_p95_ms: gaps[Math.floor(gaps.length * 0.95)] };
}

async function main() {
  const game = await servePage();
  const dir = await mkdtemp(path.join(tmpdir(), "bare-webgl-"));
  await writeFile(path.join(dir, "index.html"), BARE);
  const bare = await serve(dir);
  const out = {};
  for (const [name, view, onPhone] of [["desktop", DESKTOP, false], ["phone", PHONE, true]]) {
    const ours = [], theirs = [], longest = [], bareLongest = [], own = [], bytes = [];
    for (let i = 0; i < runs; ++i) {
      for (const [url, into] of [[game.url, ours], [bare.url, theirs]]) {
        const r = await loadOnce(url, view, onPhone);
        into.push(r.ms);
        if (url === game.url) {
          longest.push(r.longest);
          bytes.push(r.bytes);
        }
        else bareLongest.push(r.longest);
        // The game's own start-up tasks: the font's longest slice, the scene, the drawing's
        // longest task after the browser's making of the WebGL context.
        if (r.startup) own.push(Math.max(r.startup.font_slice, r.startup.game, r.startup.drawing));
        if (r.startup && url === game.url) out[`webgl_context_ms_${name}_max`] = Math.max(out[`webgl_context_ms_${name}_max`] || 0, r.startup.context);
        if (onPhone && url === game.url && i === runs - 1) Object.assign(out, await drag(r));
        await r.browser.close();
      }
    }
    out[`first_frame_bytes_${name}`] = median(bytes);
    out[`ready_ms_${name}`] = median(ours);
    out[`bare_ready_ms_${name}`] = median(theirs);
    out[`ratio_${name}`] = median(ours) / median(theirs);
    if (!onPhone) {
      out.longest_task_before_frame_ms = Math.max(...longest);
      out.bare_longest_task_ms = Math.max(...bareLongest);
      out.longest_own_step_before_frame_ms = Math.max(...own);
    }
  }
  await game.close();
  await bare.close();
  console.log(`web page against a bare WebGL page, headless Chromium, ${runs} alternated cold loads each`);
  for (const [k, v] of Object.entries(out)) {
    const t = targets[k];
    const ok = t === undefined ? "" : k.startsWith("drag_fps") ? v >= t : v <= t;
    console.log(`  ${k.padEnd(32)} ${(Number.isInteger(v) ? String(v) : v.toFixed(2)).padStart(10)}${t === undefined ? "" : `  (${k === "drag_fps" ? "at least" : "at most"} ${t}: ${ok ? "met" : "MISSED"})`}`);
  }
  console.log(JSON.stringify(out));
}

await main();
