// Shared by the browser tests and the page measurement: a static server for build/web/ on the
// loopback address, and Debian's Chromium started through playwright-core (no browser download),
// with WebGL through SwiftShader.
import assert from "node:assert/strict";
import { after, before } from "node:test";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "..", "..");
export const webDir = path.join(root, "build", "web");

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json", ".png": "image/png",
                ".txt": "text/plain; charset=utf-8" };

/** Serves `dir` on 127.0.0.1 at a free port; resolves to { url, close, requests }. */
export function serve(dir = webDir) {
  const requests = [];
  const server = createServer(async (req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    requests.push(name);
    const file = path.join(dir, name === "/" ? "index.html" : name);
    if (!file.startsWith(dir + path.sep)) {
      res.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                           "Content-Length": body.length, "Cache-Control": "no-cache" });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}/`, requests, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

/** The Chromium to drive: $WORDGAME_CHROMIUM, else chromium (or chromium-browser) on PATH. */
export function findChromium() {
  if (process.env.WORDGAME_CHROMIUM) return process.env.WORDGAME_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      const p = execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
      if (p) return p;
    } catch {}
  }
  return null;
}

export const chromiumFlags = [
  "--use-angle=swiftshader",
  "--enable-unsafe-swiftshader",
  "--ignore-gpu-blocklist",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--disable-default-apps",
  "--disable-extensions",
  ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
];

/** Starts headless Chromium; resolves to the browser, or to { skip: reason } when it cannot start. */
export async function launch() {
  const executablePath = findChromium();
  if (!executablePath) return { skip: "no chromium on PATH (./test.sh installs Debian's chromium)" };
  let chromium;
  try {
    ({ chromium } = await import("playwright-core"));
  } catch {
    return { skip: "playwright-core is not installed (npm ci in tests/web)" };
  }
  try {
    return { browser: await chromium.launch({ executablePath, headless: true, args: chromiumFlags, timeout: 60000 }) };
  } catch (e) {
    return { skip: "Chromium would not start: " + String(e.message).split("\n")[0] };
  }
}

export function haveBuild() {
  return ["index.html", "wordgame.js", "wordgame.wasm"].every((f) => existsSync(path.join(webDir, f)));
}

/** Opens the page and waits until window.wordgame.ready. */
export async function openGame(context, url) {
  const page = await context.newPage();
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  page.on("pageerror", (e) => lines.push("pageerror: " + e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
  page.consoleLines = lines;
  return page;
}

/** One console command through window.wordgame.command; the reply line. */
export function command(page, line) {
  return page.evaluate((l) => window.wordgame.command(l), line);
}

export async function commandJson(page, line) {
  const reply = await command(page, line);
  try {
    return JSON.parse(reply);
  } catch {
    throw new Error(`${line}: not JSON: ${reply}`);
  }
}

/** Page (CSS) coordinates of a game screen position (drawing-buffer pixels from the bottom left). */
export async function toPage(page, screen) {
  const { ratio, height } = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { ratio: c.width / c.clientWidth, height: c.height };
  });
  return { x: screen[0] / ratio, y: (height - screen[1]) / ratio };
}

/** Polls `state` until `ok(state)` holds; the page runs its frames in real time meanwhile. */
export async function until(page, ok, what, timeout = 15000) {
  const end = Date.now() + timeout;
  let s;
  for (;;) {
    s = await commandJson(page, "state");
    if (ok(s)) return s;
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}; state ${JSON.stringify(s)}`);
    await page.waitForTimeout(50);
  }
}

/** The page position of a shown object, by name. */
export async function where(page, name) {
  const o = await commandJson(page, "find " + name);
  assert.ok(o.active, `${name} is shown`);
  return toPage(page, o.screen);
}

/** A real mouse click on a shown object. */
export async function click(page, name) {
  const p = await where(page, name);
  await page.mouse.click(p.x, p.y);
}

/** A real mouse drag through the page positions of `path`. */
export async function mouseDrag(page, path) {
  await page.mouse.move(path[0].x, path[0].y);
  await page.mouse.down();
  for (const p of path.slice(1)) await page.mouse.move(p.x, p.y, { steps: 6 });
  await page.mouse.up();
}

/** The letter buttons' page positions that spell `word`, each button once. */
export async function spellPath(page, word) {
  const wheel = await commandJson(page, "dump letter_parent");
  const free = wheel.children.filter((b) => b.active);
  const path = [];
  for (const letter of [...word]) {
    const i = free.findIndex((b) => b.children[0] && b.children[0].text === letter);
    assert.ok(i >= 0, `a free letter ${letter} for ${word}`);
    path.push(await toPage(page, free[i].screen));
    free.splice(i, 1);
  }
  return path;
}

/** The page server and a browser for one test file, made before its tests: `browser` is null
 * and `skipped` says why where no browser could start. */
export async function startSession() {
  if (!haveBuild()) throw new Error("no web build in build/web (run scripts/build-web.sh)");
  const server = await serve();
  const started = await launch();
  if (started.skip) console.log("SKIPPED: browser tests: " + started.skip);
  return { server, browser: started.skip ? null : started.browser, skipped: started.skip || null };
}

/** Closes what startSession made. */
export async function endSession({ server, browser }) {
  if (browser) await browser.close();
  if (server) await server.close();
}

/** The session of the calling test file: made before its tests, closed after them. Its tests
 * read `session.server`, `session.browser` (null where no browser could start) and
 * `session.skipped` (why). */
export function useSession() {
  const session = { server: null, browser: null, skipped: null };
  before(async () => Object.assign(session, await startSession()));
  after(() => endSession(session));
  return session;
}
