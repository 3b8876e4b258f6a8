// A drag's frames on a phone: the page as ./play.sh --web serves it (scripts/serve-web.py, gzip),
// in headless Chromium on loopback under a phone's emulation (390x844 at 3x, touch, 4x CPU
// slow-down), on a level with a full board (the first English level of 7 letters, 10 words and an
// 8 x 8 grid). The finger goes down on the wheel's first letter and glides across all seven in
// 2 s (120 moves), so the trace and the glow move every frame and a letter joins the word every
// 17 moves. Reports, over N runs (a browser each), the median of the frames a second the page
// drew meanwhile (animation frames), of the 95th percentile and the longest of the intervals
// between them, of the page's main-thread busy time a frame, and of the CPU time a frame of the
// whole browser (every process this script started: the page, and the GPU process that draws
// WebGL in software here, which the slow-down does not touch); and the drawing buffer's size.
//
// usage: node bench/web_drag.mjs [--runs N] [--dir build/web]   (after scripts/build-web.sh)
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";

import { command, commandJson, launch, root, toPage } from "../tests/web/harness.mjs";
import { servePage } from "./web_serve.mjs";

const arg = (name, fallback) => (process.argv.includes(name) ? process.argv[process.argv.indexOf(name) + 1] : fallback);
const runs = Number(arg("--runs", 3));
const dir = path.resolve(arg("--dir", path.join(root, "build", "web")));
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const targets = { drag_fps: 57, drag_interval_p95_ms: 20 };
const DRAG_MS = 2000, MOVES = 120;


// The first level of the English list with a 7-letter wheel, 10 words and an 8 x 8 grid.
function fullBoardLevel() {
  const lines = readFileSync(path.join(root, "assets", "levels", "en.txt"), "utf8").split("\n");
  for (let i = 0; i < lines.length; ++i) {
    if (!lines[i]) continue;
    const rec = JSON.parse(lines[i]);
    const [columns, rows, letters] = rec.o.split(",");
    if (columns === "8" && rows === "8" && [...letters].length === 7 && rec.a.length + rec.d.length === 10) return i + 1;
  }
  throw new Error("no 7-letter level with 10 words on an 8 x 8 grid");
}

async function dragOnce(url, level) {
  const { browser, skip } = await launch();
  if (skip) throw new Error(skip);
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 120000 });
  await command(page, "tap btn_lang_close");
  await command(page, "pref lang 1");
  await command(page, `pref lev ${level}`);
  await command(page, "restart");
  await command(page, "wait 1");
  await command(page, "tap btn_play");
  await page.waitForFunction(() => JSON.parse(window.wordgame.command("state")).letters.length === 7, null,
                             { timeout: 60000 });
  await command(page, "wait 3");
  const wheel = await commandJson(page, "dump letter_parent");
  const points = [];
  for (const b of wheel.children.filter((c) => c.active)) points.push(await toPage(page, b.screen));
  const buffer = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return `${c.width}x${c.height}`;
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.evaluate(() => {
    window.__frames = [];
    const tick = (t) => { window.__frames.push(t); requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  await page.mouse.move(points[0].x, points[0].y);
  await page.mouse.down();
  const busy0 = (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const f0 = await page.evaluate(() => window.__frames.length);
  const cpu0 = descendantsCpuSeconds();
  const t0 = Date.now();
  for (let i = 1; i <= MOVES; ++i) {
    const f = (i / MOVES) * (points.length - 1), k = Math.min(points.length - 2, Math.floor(f)), u = f - k;
    const a = points[k], b = points[k + 1];
    await page.mouse.move(a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u);
    const due = t0 + (DRAG_MS * i) / MOVES;
    if (Date.now() < due) await page.waitForTimeout(due - Date.now());
  }
  const cpu1 = descendantsCpuSeconds();
  const frames = await page.evaluate((from) => window.__frames.slice(from), f0);
  const busy1 = (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const chosen = (await commandJson(page, "state")).letters.length;
  await page.mouse.up();
  await browser.close();
  const gaps = frames.slice(1).map((t, i) => t - frames[i]).sort((x, y) => x - y);
  return {
    drag_fps: (1000 * gaps.length) / (frames[frames.length - 1] - frames[0]),
    drag_interval_p95_ms: gaps[Math.floor(gaps.length * 0.95)],
    drag_interval_max_ms: gaps[gaps.length - 1],
    drag_main_thread_ms_per_frame: (1000 * (busy1 - busy0)) / Math.max(gaps.length, 1),
    drag_browser_cpu_ms_per_frame: (1000 * (cpu1 - cpu0)) / Math.max(gaps.length, 1),
    drawing_buffer: buffer,
    wheel_letters: chosen,
  };
}

/** CPU seconds used so far by every process descended from this one (Linux /proc). */
function descendantsCpuSeconds() {
  const ticks = 100;  // USER_HZ on Linux
  const parent = new Map(), cpu = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const fields = readFileSync(`/proc/${name}/stat`, "utf8").split(") ")[1].split(" ");
      parent.set(Number(name), Number(fields[1]));
      cpu.set(Number(name), (Number(fields[11]) + Number(fields[12])) / ticks);
    } catch {}  // gone meanwhile
  }
  let sum = 0;
  for (const [pid, seconds] of cpu) {
    for (let p = parent.get(pid); p !== undefined && p > 1; p = parent.get(p)) {
      if (p === process.pid) {
        sum += seconds;
        break;
      }
    }
  }
  return sum;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  const server = await servePage(dir);
  const level = fullBoardLevel();
  const all = [];
  for (let i = 0; i < runs; ++i) all.push(await dragOnce(server.url, level));
  await server.close();
  const out = {};
  for (const k of Object.keys(all[0])) out[k] = typeof all[0][k] === "number" ? median(all.map((r) => r[k])) : all[0][k];
  console.log(`a 2 s drag on level ${level} (English), phone emulation, ${runs} runs (medians), page from ${dir}`);
  for (const [k, v] of Object.entries(out)) {
    const t = targets[k];
    const shown = typeof v === "number" ? v.toFixed(2) : String(v);
    const verdict = t === undefined ? "" : `  (${k === "drag_fps" ? "at least" : "at most"} ${t}: ${
      (k === "drag_fps" ? v >= t : v <= t) ? "met" : "MISSED"})`;
    console.log(`  ${k.padEnd(32)} ${shown.padStart(10)}${verdict}`);
  }
  console.log(JSON.stringify({ level, runs: all }));
}

await main();
