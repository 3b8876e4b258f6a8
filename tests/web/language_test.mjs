// A language chosen on the page: Deutsch picked on the first-run language panel by a real click
// plays a level of the German list, the service worker keeps the German data as it comes, and
// after that one visit a reload with the network gone plays a German level and takes a word.
//
// usage: node --test tests/web/language_test.mjs   (after scripts/build-web.sh)
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";

import { click, command, commandJson, mouseDrag, openGame, root, spellPath, until, useSession, webDir } from "./harness.mjs";

const VIEW = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 };

const session = useSession();

const state = (page) => commandJson(page, "state");

/** The answers of level `n` (from 1) of a shipped list, sorted. */
function answers(list, n) {
  const line = readFileSync(path.join(root, "assets", "levels", list), "utf8").split("\n")[n - 1];
  const record = JSON.parse(line);
  return [...record.a, ...record.d].map((e) => e.split(",")[0]).sort();
}

/** Play from the home screen: the stored level of the German list, with one of its words still
 * to find spelled by a mouse drag over the wheel and taken. */
async function playGermanWord(page) {
  await until(page, (s) => s.panels.includes("P_home") && !s.panels.includes("stop_tap"), "the home screen");
  await click(page, "btn_play");
  const level = await until(page, (s) => s.letters.length > 0 && s.panels.length === 0, "the level", 30000);
  assert.equal(level.list, "de");
  // The words still to find (a word found before the reload stays found) are the level's own.
  const own = answers("de.txt", level.record);
  assert.ok(level.word_list.length > 0 && level.word_list.every((w) => own.includes(w)),
            `${level.word_list} are words of level ${level.record} of de.txt (${own})`);
  await command(page, "wait 1");  // the wheel's letters finish spinning in
  const word = level.word_list.reduce((a, b) => (b.length > a.length ? b : a));
  await mouseDrag(page, await spellPath(page, word));
  await until(page, (s) => !s.word_list.includes(word), `${word} to be taken`);
  return word;
}

test("Deutsch chosen on the language panel plays a German level, and offline after one visit", async (t) => {
  if (session.skipped) return t.skip(session.skipped);
  const context = await session.browser.newContext(VIEW);
  const page = await openGame(context, session.server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });

  await until(page, (s) => s.panels.includes("P_lang"), "the first-run language panel");
  await click(page, "btn_de");
  await until(page, (s) => s.lang === 3, "German stored");
  await click(page, "btn_lang_close");
  await playGermanWord(page);

  // Every German data file the build has, kept by the worker as the page fetched it.
  const german = readdirSync(path.join(webDir, "data")).filter((f) => /^(de-\d+|dict-de|daily-de)\.txt$/.test(f));
  assert.ok(german.some((f) => /^de-\d+\.txt$/.test(f)), `German level parts in build/web/data: ${german}`);
  const end = Date.now() + 60000;
  for (;;) {
    const kept = await page.evaluate(async () => {
      const cache = await caches.open((await caches.keys()).find((n) => n.startsWith("wordgame-")));
      return (await cache.keys()).map((r) => new URL(r.url).pathname.split("/").pop());
    });
    if (german.every((f) => kept.includes(f))) break;
    assert.ok(Date.now() < end, `the worker keeps ${german.filter((f) => kept.includes(f))} of ${german}`);
    await page.waitForTimeout(200);
  }

  // The first visit's other fetches (the English data it began with) over, nothing is on its
  // way to the server when the network goes.
  for (let n = -1; n !== session.server.requests.length;) {
    n = session.server.requests.length;
    await page.waitForTimeout(1000);
  }
  await context.setOffline(true);
  const asked = session.server.requests.length;
  await page.reload();
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
  assert.equal((await state(page)).lang, 3, "German is still the stored language");
  await playGermanWord(page);
  // The browser's own check for a new worker script (/sw.js) escapes the test browser's offline
  // switch; nothing else may reach the server.
  assert.deepEqual(session.server.requests.slice(asked).filter((r) => r !== "/sw.js"), [], "nothing asked of the server offline");
  await context.close();
});
