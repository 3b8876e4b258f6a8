// The game in headless Chromium (WebGL through SwiftShader), driven as a player would: real mouse
// clicks and drags, a touch drag, reloads. Screen positions come from the console's dump and
// find; what happened is read from `state`, local storage and the drawn pixels.
//
// usage: node --test tests/web/page_test.mjs   (after scripts/build-web.sh)
// Skipped, saying so, only where Chromium cannot start.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { appendFile, cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { gzipSync } from "node:zlib";
import path from "node:path";

import { click, command, commandJson, mouseDrag, openGame, root, serve, spellPath, until, useSession, webDir } from "./harness.mjs";
import { readPng } from "./png.mjs";

const PREFS_KEY = "wordgame.prefs";
const VIEW = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 };

const session = useSession();

const state = (page) => commandJson(page, "state");

/** Closes the first-start language panel and starts the stored level, by real clicks. */
async function startLevel(page) {
  await until(page, (s) => s.panels.includes("P_lang"), "the language panel");
  await click(page, "btn_lang_close");
  await until(page, (s) => !s.panels.includes("P_lang") && !s.panels.includes("stop_tap"), "the home screen");
  await click(page, "btn_play");
  const s = await until(page, (s) => s.letters.length > 0 && s.panels.length === 0, "the level");
  await command(page, "wait 1");  // the wheel's letters finish spinning in
  return s;
}

function near(a, b, tol) {
  return a.every((v, i) => Math.abs(v - b[i]) <= tol);
}

/** Tells the page it is hidden or shown, as a switch of tabs or apps would. */
function setVisibility(page, state) {
  return page.evaluate((v) => {
    Object.defineProperty(document, "visibilityState", { value: v, configurable: true });
    Object.defineProperty(document, "hidden", { value: v === "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, state);
}

const rgb = (color) => color.slice(0, 3).map((c) => Math.round(c * 255));

/** Counts the animation frames the page asks for, from its first script on. */
function countFrames(context) {
  return context.addInitScript(() => {
    window.__frames = 0;
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (cb) => {
      window.__frames++;
      return raf(cb);
    };
  });
}

/** Animation frames asked for over one second, once the game's own timers have run out. */
async function idleFrames(page) {
  await command(page, "wait 2");
  await page.waitForTimeout(300);
  const before = await page.evaluate(() => window.__frames);
  await page.waitForTimeout(1000);
  return (await page.evaluate(() => window.__frames)) - before;
}

/** A word of the dictionary that `letters` make (each once) and that is not in `exclude`. */
function bonusWordOf(letters, exclude) {
  const file = path.join(root, "assets", "levels", "dict-en.txt");
  if (!existsSync(file)) return null;
  const dict = new Set(readFileSync(file, "utf8").split("\n").filter((l) => l && !l.startsWith("#")));
  let found = null;
  const walk = (word, left) => {
    if (found) return;
    if (word.length >= 3 && dict.has(word) && !exclude.includes(word)) found = word;
    for (let i = 0; i < left.length && !found; ++i) walk(word + left[i], left.slice(0, i).concat(left.slice(i + 1)));
  };
  walk("", letters);
  return found;
}

describe("the web page", () => {
  test("the daily puzzle and a bonus word by mouse drags; its reward paid once, kept over a reload", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    await until(page, (s) => s.panels.includes("P_lang"), "the language panel");
    await click(page, "btn_lang_close");
    await until(page, (s) => !s.panels.includes("P_lang"), "the home screen");
    assert.equal(await command(page, "clock 2026-01-05"), "ok");
    const home = await state(page);
    assert.ok(home.daily.available, "the page ships the daily list");
    assert.deepEqual([home.daily.done, home.daily.streak], [false, 0]);
    // The daily list comes after the first frame (a tap before it says it has not come yet).
    await until(page, (s) => s.data.daily, "the daily list");
    await click(page, "btn_daily");
    const daily = await until(page, (s) => s.daily.playing && s.letters.length > 0 && s.panels.length === 0,
                              "the daily puzzle");
    await command(page, "wait 1");
    const bonus = bonusWordOf(daily.letters, daily.word_list);
    if (bonus) {
      await mouseDrag(page, await spellPath(page, bonus));
      await until(page, (s) => s.bonus.jar === 1 && s.bonus.found.includes(bonus), `${bonus} in the jar`);
    }
    for (const word of daily.word_list) {
      await mouseDrag(page, await spellPath(page, word));
      await until(page, (s) => !s.word_list.includes(word) || s.panels.includes("P_home"), `${word} to be found`);
    }
    await until(page, (s) => s.panels.includes("P_home") && s.daily.done && s.daily.streak === 1, "home, today done");
    await until(page, (s) => s.coins === home.coins + 50 && s.coins_display === String(s.coins), "the reward");
    await page.reload();
    await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true);
    await command(page, "clock 2026-01-05");
    const again = await state(page);
    assert.deepEqual([again.coins, again.daily.done, again.daily.streak, again.bonus.jar],
                     [home.coins + 50, true, 1, bonus ? 1 : 0]);
    await context.close();
  });

  test("loads, draws its first frame sharp at the pixel ratio, asks for no frames when idle, starts sound on a gesture", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    await countFrames(context);
    const page = await openGame(context, session.server.url);
    const look = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { w: c.width, h: c.height, status: getComputedStyle(document.getElementById("status")).display,
               scrollable: document.documentElement.scrollHeight > innerHeight };
    });
    assert.deepEqual([look.w, look.h], [720, 1280], "the drawing buffer is the viewport at the pixel ratio");
    assert.equal(look.status, "none", "the loading state is gone");
    assert.equal(look.scrollable, false);
    const s = await state(page);
    assert.deepEqual([s.level, s.coins], [1, 200]);
    assert.ok(s.panels.includes("P_home"));

    // The first start's panels settle; from then on the page requests nothing.
    assert.equal(await idleFrames(page), 0, "animation frames requested on an idle home screen");

    // Sound waits for the player's first gesture, as browsers require: the page makes no sound
    // context before one, and one that runs after it.
    await page.waitForFunction(() => window.wordgame.audioStates);
    const audio = () => page.evaluate(() => window.wordgame.audioStates());
    assert.deepEqual(await audio(), [], "no sound context before the first gesture");
    await page.mouse.click(20, 20);
    await page.waitForFunction(() => window.wordgame.audioStates().length > 0);
    assert.equal((await audio()).length, 1, "one sound context");
    await page.waitForFunction(() => window.wordgame.audioStates().every((s) => s === "running"));
    // A page put away falls silent, and sounds again when it is back.
    await setVisibility(page, "hidden");
    await page.waitForFunction(() => window.wordgame.audioStates().every((s) => s === "suspended"));
    await setVisibility(page, "visible");
    await page.waitForFunction(() => window.wordgame.audioStates && window.wordgame.audioStates().every((s) => s === "running"));
    assert.match(await command(page, "screenshot shot.png"), /^error: screenshot needs the desktop window/);

    // A resize (a phone turned) gives a new drawing buffer and lays the screen out on its side:
    // the play button in the left column, the round buttons in the right one.
    await page.setViewportSize({ width: 640, height: 360 });
    await page.waitForFunction(() => document.getElementById("canvas").width === 1280);
    const play = await commandJson(page, "find btn_play");
    const settings = await commandJson(page, "find btn_settings");
    assert.ok(play.screen[0] < 640 && settings.screen[0] > 640, "the home screen laid out side by side");
    assert.ok(play.hit[3] <= 720 && play.hit[1] >= 0, "the play button on the screen");
    assert.deepEqual(page.consoleLines.filter((l) => l.startsWith("pageerror") || l.startsWith("font: ")), []);
    await context.close();
  });

  test("German, Spanish and French each build their first level from the lists the page fetches once chosen", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    await until(page, (s) => s.panels.includes("P_lang"), "the language panel");
    const stored = { de: 3, es: 4, fr: 5 };
    for (const code of ["de", "es", "fr"]) {
      await command(page, "wait 0.5");
      assert.equal(await command(page, `tap btn_${code}`), "ok");
      await until(page, (s) => s.lang === stored[code], `the ${code} list chosen`);
      assert.equal(await command(page, "tap btn_lang_close"), "ok");
      await until(page, (s) => !s.panels.includes("P_lang"), "the home screen");
      assert.equal(await command(page, "tap btn_play"), "ok");
      const level = await until(page, (s) => s.letters.length > 0 && s.word_list.length > 0 && s.panels.length === 0,
                                `the first ${code} level`);
      assert.equal(level.list, code);
      assert.equal(await command(page, "tap btn_home"), "ok");
      await until(page, (s) => s.panels.includes("P_home"), "home");
      assert.equal(await command(page, "tap btn_lang"), "ok");
      await until(page, (s) => s.panels.includes("P_lang"), "the language panel again");
    }
    await context.close();
  });

  test("the first load, as the page server sends it, is at most 300,000 bytes in any language; the data comes after the first frame", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    await until(page, (s) => s.data.parts_here >= 1, "the level's part");
    const { firstFrame, fetched } = await page.evaluate(() => ({
      firstFrame: window.wordgame.firstFrameMs,
      fetched: performance.getEntriesByType("resource").map((e) => ({ name: new URL(e.name).pathname, at: e.startTime })),
    }));
    const beforeFrame = ["/index.html", ...fetched.filter((e) => e.at < firstFrame).map((e) => e.name)];
    assert.deepEqual(beforeFrame.filter((r) => r.startsWith("/data/")), [], "no data file before the first frame");
    const after = fetched.filter((e) => e.at >= firstFrame && e.name.startsWith("/data/"));
    assert.equal(after[0].name, "/data/en-0.txt", "the part of the level in play is the first data asked for");
    // As scripts/serve-web.py sends them: gzip (level 9) but for the PNGs, which are packed already.
    const wire = (f) => {
      const body = readFileSync(path.join(webDir, f));
      return f.endsWith(".png") ? body.length : gzipSync(body, { level: 9 }).length;
    };
    const core = [...new Set(beforeFrame)].reduce((n, r) => n + wire(r.slice(1)), 0);
    const firstParts = readdirSync(path.join(webDir, "data")).filter((f) => /^[a-z]+-0\.txt$/.test(f));
    assert.ok(firstParts.length >= 2, String(firstParts));
    for (const part of firstParts) {
      const total = core + wire("data/" + part);
      console.log(`# first load with ${part}: ${total} bytes (${[...new Set(beforeFrame)].join(" ")})`);
      assert.ok(total <= 300000, `first load with ${part}: ${total} bytes`);
    }
    await context.close();
  });

  test("says clearly that WebGL is missing where it is", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    await context.addInitScript(() => {
      const get = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return /webgl/.test(type) ? null : get.call(this, type, ...rest);
      };
    });
    const page = await context.newPage();
    await page.goto(session.server.url);
    await page.waitForFunction(() => document.getElementById("status").textContent.includes("WebGL"));
    assert.equal(await page.textContent("#status"), "This game needs WebGL, and this browser does not offer it.");
    assert.equal(await page.evaluate(() => window.wordgame.ready), false);
    await context.close();
  });

  test("level 1 played to the end by mouse drags, and a reload keeps the level and the coins", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    const level = await startLevel(page);
    assert.equal(level.record, 1);

    // What is drawn: every cell of the board in its colour at its place, every letter button at
    // its place on the wheel, in its own colour around the letter.
    const png = readPng(await page.screenshot());
    const cells = (await commandJson(page, "dump parent_cells")).children.filter((c) => c.active);
    assert.equal(cells.length, level.lettter_cell_pos.filter((c) => c).length);
    for (const c of cells)
      assert.ok(near(png.at(c.screen[0], c.screen[1]), rgb(c.color), 10),
                `cell ${c.name}: ${png.at(c.screen[0], c.screen[1])} is not ${rgb(c.color)}`);
    const buttons = (await commandJson(page, "dump letter_parent")).children.filter((b) => b.active);
    assert.equal(buttons.length, level.letters.length);
    const perUnit = png.height / 1920;
    for (const b of buttons) {
      const [x, y] = b.screen;
      const r = b.size[1] * perUnit * 0.4;
      const ring = [[x, y + r], [x, y - r], [x - r, y], [x + r, y]].map(([px, py]) => png.at(px, py));
      const inColour = ring.filter((p) => near(p, rgb(b.color), 12)).length;
      assert.ok(inColour >= 3, `letter button ${b.name} ${b.children[0].text}: ${JSON.stringify(ring)}`);
    }

    for (const word of level.word_list) {
      await mouseDrag(page, await spellPath(page, word));
      await until(page, (s) => !s.word_list.includes(word), `${word} to be found`);
    }
    const done = await until(page, (s) => s.panels.includes("Lev_panel") && s.coins === 200 + 10 * level.word_list.length,
                             "the level-complete panel and its coins");
    const stored = await page.evaluate((k) => localStorage.getItem(k), PREFS_KEY);
    assert.ok(stored.startsWith("WORDGAME-PREFS\nversion 1\n"), "the store is in local storage");

    await command(page, "wait 1");
    await click(page, "btn_next");
    const next = await until(page, (s) => s.level === 2 && s.record === 2, "level 2");
    await page.reload();
    await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true);
    const again = await state(page);
    assert.deepEqual([again.level, again.coins], [next.level, done.coins]);
    await context.close();
  });

  test("a word spelled by a touch drag; a second finger plays no part; the idle level asks for no frames", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext({ ...VIEW, hasTouch: true, isMobile: true });
    await countFrames(context);
    const page = await openGame(context, session.server.url);
    const level = await startLevel(page);
    const word = level.word_list[0];
    const path = await spellPath(page, word);
    await page.evaluate(() => {
      window.__fingers = 0;
      document.addEventListener("touchstart", (e) => (window.__fingers = Math.max(window.__fingers, e.touches.length)), true);
    });
    const cdp = await context.newCDPSession(page);
    const finger = (p) => ({ x: p.x, y: p.y, id: 1 });
    const touch = (type, touchPoints) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
    await touch("touchStart", [finger(path[0])]);
    for (let i = 1; i < path.length; ++i) {
      for (let k = 1; k <= 6; ++k) {
        const a = path[i - 1], b = path[i];
        await touch("touchMove", [finger({ x: a.x + ((b.x - a.x) * k) / 6, y: a.y + ((b.y - a.y) * k) / 6 })]);
      }
      if (i === 1) {
        // A second finger lands on the last letter and lifts again: neither a press nor a release.
        const other = { x: path[path.length - 1].x, y: path[path.length - 1].y, id: 2 };
        await touch("touchStart", [finger(path[1]), other]);
        await touch("touchMove", [finger(path[1])]);  // the points left down: the second one lifts
      }
    }
    await touch("touchEnd", []);
    assert.equal(await page.evaluate(() => window.__fingers), 2, "the page felt the second finger");
    const s = await until(page, (s) => !s.word_list.includes(word), `${word} to be found by touch`);
    assert.equal(s.word_list.length, level.word_list.length - 1);
    assert.equal(await idleFrames(page), 0, "animation frames requested on an idle level");
    await context.close();
  });

  test("a hidden page stops game time and goes on where it stopped, with no burst of frames", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    const level = await startLevel(page);
    await page.keyboard.press("Shift");  // a gesture: sound starts, so it can be seen to pause too
    await page.waitForFunction(() => window.wordgame.audioStates && window.wordgame.audioStates().length > 0 &&
                                     window.wordgame.audioStates().every((s) => s === "running"));
    // A word found starts its reveal and the level's end, seconds of animation and timed calls.
    await mouseDrag(page, await spellPath(page, level.word_list[0]));
    await until(page, (s) => !s.word_list.includes(level.word_list[0]), "the word to be found");
    await setVisibility(page, "hidden");
    const hiddenAt = (await state(page)).frame;
    await page.waitForTimeout(1500);
    assert.ok((await state(page)).frame - hiddenAt <= 1, "no game frames while hidden");
    assert.deepEqual(await page.evaluate(() => window.wordgame.audioStates()), ["suspended"]);
    await setVisibility(page, "visible");
    await page.waitForTimeout(250);
    const ran = (await state(page)).frame - hiddenAt;
    assert.ok(ran >= 1 && ran < 45, `shown again, game time goes on from where it stopped (${ran} frames in 250 ms)`);
    await page.waitForFunction(() => window.wordgame.audioStates && window.wordgame.audioStates().every((s) => s === "running"));
    await context.close();
  });

  test("a stored value that does not load is kept aside and the game starts from what still parses", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    await command(page, "pref coins 777");
    const good = await page.evaluate((k) => localStorage.getItem(k), PREFS_KEY);
    assert.ok(good && good.includes(" coins 777\n"), "the store is saved under its key");
    const cases = [
      ["not ours", "{\"coins\": 99999}", "not a preference file", 200],
      ["truncated", good.slice(0, Math.floor(good.length / 2)), "truncated", 777],
      ["a bad checksum", good.replace(" coins 777\n", " coins 900\n"), "checksum mismatch", 900],
    ];
    for (const [what, value, reason, coins] of cases) {
      await page.evaluate(([k, v]) => { localStorage.clear(); localStorage.setItem(k, v); }, [PREFS_KEY, value]);
      page.consoleLines.length = 0;
      await page.reload();
      await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true);
      const s = await state(page);
      assert.deepEqual([s.level, s.coins], [1, coins], `${what}: the records that still parse`);
      const kept = await page.evaluate((k) => Object.keys(localStorage).filter((n) => n.startsWith(k + ".corrupt-"))
                                                  .map((n) => localStorage.getItem(n)), PREFS_KEY);
      assert.deepEqual(kept, [value], `${what}: kept aside exactly as stored`);
      const lines = page.consoleLines.filter((l) => l.startsWith("prefs: the stored value"));
      assert.equal(lines.length, 1, `${what}: one console line (${lines})`);
      assert.match(lines[0], new RegExp(`^prefs: the stored value ${PREFS_KEY} does not load \\(${reason}\\); kept it as ${PREFS_KEY}\\.corrupt-\\d{8}T\\d{6}Z`));
      const fresh = await page.evaluate((k) => localStorage.getItem(k), PREFS_KEY);
      assert.ok(fresh.startsWith("WORDGAME-PREFS\n"), `${what}: the new store is saved under the key`);
    }
    await context.close();
  });

  test("a record of payments that does not load is kept aside under a name of its own and the game starts", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const KEY = "wordgame.store_payments";
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    const values = ["{{{", '{"next":"x","unacknowledged":5}', "[".repeat(100000)];
    for (const value of values) {
      await page.evaluate(([k, v]) => localStorage.setItem(k, v), [KEY, value]);
      await page.reload();
      await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true);
      await command(page, "frames 40");
      const s = await state(page);
      assert.equal(s.store.initialized, true, `the store starts after ${value.slice(0, 20)}`);
    }
    const kept = await page.evaluate((k) => [k + ".bad", k + ".bad-1", k + ".bad-2"].map((n) => localStorage.getItem(n)), KEY);
    assert.deepEqual(kept, values, "each kept aside exactly, none overwritten");
    await context.close();
  });
});

// The page as an installed app: the manifest and its icons, offline play from the service
// worker's cache, and a new build taking the old one's place whole.
describe("the installed app", () => {
  /** Waits until this build's service worker controls the page; its cache's name. */
  async function controlled(page) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    return page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith("wordgame-")));
  }

  test("the manifest parses, names the game as it shows itself, and its icons are served at their sizes", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    const cdp = await context.newCDPSession(page);
    const { errors, data } = await cdp.send("Page.getAppManifest");
    assert.deepEqual(errors, [], "the browser's manifest parser finds no fault");
    const manifest = JSON.parse(data);
    const named = (o, name) => (o.name === name ? o : (o.children || []).map((c) => named(c, name)).find(Boolean));
    const title = named(await commandJson(page, "dump P_home"), "title").text;
    assert.equal(await page.title(), title, "the page title is the game's name as the game shows it");
    assert.deepEqual([manifest.name, manifest.short_name, manifest.display, manifest.orientation, manifest.start_url],
                     [title, title, "standalone", "portrait", "."]);
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    const icons = await page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
      const response = await fetch(icon.src);
      const image = await createImageBitmap(await response.blob());
      const c = new OffscreenCanvas(image.width, image.height).getContext("2d");
      c.drawImage(image, 0, 0);
      return { ...icon, type: response.headers.get("content-type"), width: image.width, height: image.height,
               corner: c.getImageData(1, 1, 1, 1).data[3], middle: c.getImageData(image.width / 2, image.height / 2, 1, 1).data[3] };
    })), manifest.icons);
    const sizes = icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
    assert.deepEqual(sizes, ["192x192 any", "512x512 any", "512x512 maskable"]);
    for (const i of icons) {
      assert.equal(i.type, "image/png", i.src);
      assert.equal(`${i.width}x${i.height}`, i.sizes, `${i.src} is drawn at its stated size`);
      assert.equal(i.middle, 255, `${i.src} is opaque in the middle`);
      // A maskable icon fills the square a launcher crops; the other is a rounded square.
      assert.equal(i.corner, i.purpose === "maskable" ? 255 : 0, `${i.src}: corner alpha`);
    }
    const favicon = await page.evaluate(async () => {
      const link = document.querySelector("link[rel=icon]");
      const response = await fetch(link.href);
      const image = await createImageBitmap(await response.blob());
      return { sizes: link.sizes.value, type: response.headers.get("content-type"), drawn: `${image.width}x${image.height}` };
    });
    assert.deepEqual(favicon, { sizes: "48x48", type: "image/png", drawn: "48x48" }, "the page's icon");
    // The licences travel with the page, kept offline with the rest of its files.
    const notices = await page.evaluate(async () => Promise.all(["LICENSE.txt", "THIRD_PARTY_NOTICES.txt"].map(
      async (name) => { const r = await fetch(name); return [r.status, (await r.text()).slice(0, 400)]; })));
    assert.equal(notices[0][0], 200);
    assert.match(notices[0][1], /MIT License/);
    assert.equal(notices[1][0], 200);
    assert.match(notices[1][1], /Third-party notices/);
    await context.close();
  });

  /** The English data files of the build: the list's parts, the dictionary, the daily list, the meanings. */
  const englishData = () => readdirSync(path.join(webDir, "data")).filter((f) => /^(en-\d+|dict-en|daily-en|meanings-en)\.txt$/.test(f));

  /** The data files (data/...) the service worker keeps, once it holds at least `least` of them. */
  async function keptData(page, least = 1, timeout = 60000) {
    const end = Date.now() + timeout;
    for (;;) {
      const kept = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys()).find((n) => n.startsWith("wordgame-")));
        return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)).filter((p) => p.startsWith("data/"));
      });
      if (kept.length >= least) return kept.sort();
      assert.ok(Date.now() < end, `the worker keeps ${kept.length} data files, not ${least}`);
      await page.waitForTimeout(200);
    }
  }

  test("after one load, a reload with the network gone reaches the first frame and plays a word", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    assert.equal((await controlled(page)).length, 1, "one cache, this build's");
    await page.keyboard.press("Shift");  // the player begins: the meanings are asked for too
    // Every English file kept, so no fetch of the first visit is still on its way to the server.
    await keptData(page, englishData().length);
    await context.setOffline(true);
    const asked = session.server.requests.length;
    await page.reload();
    await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
    assert.equal(session.server.requests.length, asked, "nothing asked of the server");
    // The language was chosen on the first load (the panel opened then); Play starts the level.
    await until(page, (s) => s.panels.includes("P_home") && !s.panels.includes("stop_tap"), "the home screen");
    await click(page, "btn_play");
    const level = await until(page, (s) => s.letters.length > 0 && s.panels.length === 0, "the level");
    await command(page, "wait 1");
    const word = level.word_list[0];
    await mouseDrag(page, await spellPath(page, word));
    await until(page, (s) => !s.word_list.includes(word), `${word} to be found offline`);
    await context.close();
  });

  test("the chosen language's data is kept within a minute; offline, a level past the first part plays and one not kept is told", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext(VIEW);
    const page = await openGame(context, session.server.url);
    await controlled(page);
    await page.keyboard.press("Shift");  // the player begins: the meanings are asked for too
    const english = englishData();
    const started = Date.now();
    const kept = await keptData(page, english.length);
    assert.deepEqual(kept, english.map((f) => "data/" + f).sort(), "every English data file, and no other language's");
    console.log(`# the English data kept ${Date.now() - started} ms after the worker took over`);

    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
    await until(page, (s) => s.panels.includes("P_home") && !s.panels.includes("stop_tap"), "the home screen");
    await command(page, "pref lev 600");  // part 2 of the list
    await command(page, "restart");
    await click(page, "btn_play");
    const level = await until(page, (s) => s.record === 600 && s.letters.length > 0 && s.panels.length === 0, "level 600");
    await command(page, "wait 1");
    await mouseDrag(page, await spellPath(page, level.word_list[0]));
    await until(page, (s) => !s.word_list.includes(level.word_list[0]), `${level.word_list[0]} to be found offline`);

    // A part the worker does not keep: Play says so and the home screen stays.
    await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys()).find((n) => n.startsWith("wordgame-")));
      await cache.delete("data/en-9.txt");
    });
    await command(page, "pref lev 2300");
    await page.reload();
    await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
    await until(page, (s) => s.panels.includes("P_home") && !s.panels.includes("stop_tap"), "the home screen");
    await click(page, "btn_play");
    const end = Date.now() + 10000;
    while (!(await commandJson(page, "find info_8")).active) {
      assert.ok(Date.now() < end, `the offline message; state ${JSON.stringify(await state(page))}; ${page.consoleLines.slice(-8).join(" / ")}`);
      await page.waitForTimeout(50);
    }
    const s = await state(page);
    assert.ok(s.panels.includes("P_home") && s.letters.length === 0, `no board: ${JSON.stringify(s.panels)}`);
    await context.close();
  });

  test("a new build takes the old one's place whole at the next visit, and its cache replaces the old", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const dir = await mkdtemp(path.join(tmpdir(), "wordgame-build-"));
    await cp(webDir, dir, { recursive: true });
    const site = await serve(dir);
    try {
      const context = await session.browser.newContext(VIEW);
      const page = await openGame(context, site.url);
      const [first] = await controlled(page);

      // The next build: a different page and script, and the worker that names them.
      await writeFile(path.join(dir, "index.html"),
                      (await readFile(path.join(dir, "index.html"), "utf8")).replace("<head>", "<head>\n<meta name=\"build\" content=\"two\">"));
      await appendFile(path.join(dir, "wordgame.js"), "\n// build two\n");
      // The files the build's worker keeps, as the build named them.
      const files = JSON.parse(/const FILES = (\[.*\]);/.exec(await readFile(path.join(dir, "sw.js"), "utf8"))[1]);
      assert.ok(files.includes("wordgame.wasm") && files.includes("index.html"), String(files));
      execFileSync("python3", [path.join(root, "web", "stamp_worker.py"), path.join(root, "web", "sw.js"), dir, ...files]);

      // The next visit still runs the build it has (whole), while the new one fills its own cache.
      await page.reload();
      await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
      assert.equal(await page.evaluate(() => document.querySelector("meta[name=build]")), null);
      const end = Date.now() + 30000;
      let names;
      while ((names = await page.evaluate(() => caches.keys())).length !== 1 || names[0] === first) {
        assert.ok(Date.now() < end, `the new build's cache in place of the old: ${names}`);
        await page.waitForTimeout(200);
      }

      // The visit after runs the new build, every file of it.
      await page.reload();
      await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
      assert.equal(await page.evaluate(() => document.querySelector("meta[name=build]").content), "two");
      const cached = await page.evaluate(async () => {
        const cache = await caches.open((await caches.keys())[0]);
        const out = {};
        for (const request of await cache.keys()) out[new URL(request.url).pathname.slice(1)] = (await (await cache.match(request)).arrayBuffer()).byteLength;
        return out;
      });
      const expected = {};
      for (const f of files) expected[f] = (await readFile(path.join(dir, f))).length;
      // Beside them, the data files the game has fetched so far, each as the build made it.
      for (const f of Object.keys(cached).filter((f) => f.startsWith("data/")))
        expected[f] = (await readFile(path.join(dir, f))).length;
      assert.deepEqual(cached, expected, "the cache holds exactly the new build's files");
      assert.ok((await command(page, "state")).startsWith("{"), "the new build plays");
      await context.close();
    } finally {
      await site.close();
      await rm(dir, { recursive: true, force: true });
    }
  });
});
