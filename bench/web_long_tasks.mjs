// Where the page's main thread goes in its first seconds: loads the page once in a browser just
// started (a new profile), traces it with the browser's sampling profiler, and lists every
// main-thread task longer than --over ms (default 12: 50 ms under a phone four times slower)
// with the functions its time went to. Serve a build made with --profiling-funcs (the page's
// build strips the names) to see the game's own functions by name.
//
// With --trace FILE it reads a trace saved elsewhere instead (Lighthouse's --save-assets).
//
// usage: node bench/web_long_tasks.mjs [--dir build/web] [--over MS] [--seconds S] [--cpu RATE] [--trace FILE]
import { readFileSync } from "node:fs";
import path from "node:path";

import { launch, root } from "../tests/web/harness.mjs";
import { servePage } from "./web_serve.mjs";

const arg = (name, fallback) => (process.argv.includes(name) ? process.argv[process.argv.indexOf(name) + 1] : fallback);
const dir = path.resolve(root, arg("--dir", "build/web"));
const overMs = Number(arg("--over", 12));
const seconds = Number(arg("--seconds", 8));
const cpuRate = Number(arg("--cpu", 1));

/** Loads the page once, traced; resolves to the trace and the first frame's time. */
async function traceLoad() {
  const { browser, skip } = await launch();
  if (skip) throw new Error(skip);
  const site = await servePage(dir);
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2 });
  const page = await context.newPage();
  if (cpuRate > 1) await (await context.newCDPSession(page)).send("Emulation.setCPUThrottlingRate", { rate: cpuRate });
  await browser.startTracing(page, {
    categories: ["devtools.timeline", "disabled-by-default-devtools.timeline", "v8.execute",
                 "disabled-by-default-v8.cpu_profiler", "blink.user_timing"],
  });
  const began = Date.now();
  await page.goto(site.url);
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.wordgame.firstFrameMs);
  await page.waitForTimeout(Math.max(0, seconds * 1000 - (Date.now() - began)));
  const trace = JSON.parse((await browser.stopTracing()).toString("utf8"));
  await browser.close();
  await site.close();
  return { trace, firstFrame };
}

const traceFile = arg("--trace", null);
const { trace, firstFrame } = traceFile ? { trace: JSON.parse(readFileSync(traceFile, "utf8")), firstFrame: NaN } : await traceLoad();
const events = trace.traceEvents || trace;
// The page's main thread: the renderer thread that ran the navigation's tasks.
const mains = events.filter((e) => e.name === "thread_name" && e.args && e.args.name === "CrRendererMain");
let main = null, most = -1;
for (const m of mains) {
  const n = events.filter((e) => e.pid === m.pid && e.tid === m.tid && e.name === "RunTask").length;
  if (n > most) [main, most] = [m, n];
}
const onMain = (e) => e.pid === main.pid && e.tid === main.tid;
const navigation = events.find((e) => onMain(e) && e.name === "navigationStart") ||
                   events.find((e) => onMain(e) && e.name === "RunTask");
const t0 = navigation.ts;

// The profiler's samples on the main thread: [time (trace µs), node id], and the nodes' frames.
const nodes = new Map();
const samples = [];
const profile = events.find((e) => e.name === "Profile" && onMain(e));
let clock = profile ? profile.args.data.startTime : 0;
for (const e of events.filter((x) => profile && x.name === "ProfileChunk" && x.pid === main.pid && x.id === profile.id).sort((a, b) => a.ts - b.ts)) {
  const data = e.args.data || {};
  const profile = data.cpuProfile || {};
  for (const n of profile.nodes || []) nodes.set(n.id, n);
  const ids = profile.samples || [], deltas = data.timeDeltas || [];
  for (let i = 0; i < ids.length; ++i) {
    clock += deltas[i] || 0;
    samples.push([clock, ids[i]]);
  }
}
const name = (id) => {
  const f = (nodes.get(id) || {}).callFrame || {};
  return f.functionName || (f.url ? path.basename(f.url) : "(anonymous)");
};
const stackOf = (id) => {
  const out = [];
  for (let n = nodes.get(id); n; n = nodes.get(n.parent)) out.push(name(n.id));
  return out;  // leaf first
};

const tasks = events.filter((e) => onMain(e) && e.name === "RunTask" && e.dur / 1000 >= overMs && e.ts >= t0).sort((a, b) => a.ts - b.ts);
console.log(`page's main-thread tasks over ${overMs} ms` + (traceFile ? "" : ` in the first ${seconds} s (first frame at ${firstFrame.toFixed(0)} ms)`));
for (const task of tasks) {
  const inside = samples.filter(([t]) => t >= task.ts && t <= task.ts + task.dur);
  const self = new Map(), total = new Map();
  for (const [, id] of inside) {
    const stack = stackOf(id).filter((f) => !f.startsWith("("));
    if (stack.length) self.set(stack[0], (self.get(stack[0]) || 0) + 1);
    for (const f of new Set(stack)) total.set(f, (total.get(f) || 0) + 1);
  }
  const top = (m, k) => [...m].sort((a, b) => b[1] - a[1]).slice(0, k)
    .map(([f, n]) => `${f} ${Math.round((100 * n) / Math.max(1, inside.length))}%`).join(", ");
  // The browser's own steps inside the task (script, layout, paint, compile...), by name.
  const steps = new Map();
  for (const e of events) {
    if (!onMain(e) || e.ph !== "X" || e === task || e.ts < task.ts || e.ts + e.dur > task.ts + task.dur || e.dur < 1000) continue;
    steps.set(e.name, (steps.get(e.name) || 0) + e.dur / 1000);
  }
  const stepList = [...steps].sort((a, b) => b[1] - a[1]).slice(0, 6).map(([n, ms]) => `${n} ${ms.toFixed(1)}`).join(", ");
  console.log(`- at ${((task.ts - t0) / 1000).toFixed(0)} ms, ${(task.dur / 1000).toFixed(1)} ms`);
  console.log(`    steps: ${stepList}`);
  console.log(`    self: ${top(self, 6)}`);
  console.log(`    within: ${top(total, 14)}`);
}
