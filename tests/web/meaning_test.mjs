// The meaning card on the page: the meanings file is kept by the service worker only after the
// first frame, once the player has touched the page (ahead of a card), a found
// word's card shows its senses from it, and after one visit a reload with the network gone still
// shows them (the service worker kept the file).
//
// usage: node --test tests/web/meaning_test.mjs   (after scripts/build-web.sh)
import { test } from "node:test";
import assert from "node:assert/strict";

import { command, commandJson, openGame, useSession } from "./harness.mjs";

const VIEW = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2 };
const FILE = "data/meanings-en.txt";

const session = useSession();

async function until(page, ok, what, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    const v = await ok();
    if (v) return v;
    if (Date.now() > end) assert.fail(`timed out waiting for ${what}`);
    await page.waitForTimeout(50);
  }
}

/** The first level's SIT found and its cell tapped: the card's state. */
async function cardOfSit(page) {
  assert.equal(await command(page, "tap btn_play"), "ok");
  // The level's part comes after the first frame; Play waits for it.
  await until(page, async () => (await commandJson(page, "state")).letters.length > 0, "the first level");
  await command(page, "wait 1");
  assert.equal(await command(page, "spell SIT"), "ok");
  await command(page, "wait 1.5");
  assert.equal(await command(page, "tap 0_0"), "ok");
  return until(page, async () => {
    const m = (await commandJson(page, "state")).meaning;
    return m && !m.loading ? m : null;
  }, "the card to fill in");
}

test("the meanings are kept after the first frame and the first touch, fill a card, and stay for a reload offline", async (t) => {
  if (session.skipped) return t.skip(session.skipped);
  const context = await session.browser.newContext(VIEW);
  const page = await openGame(context, session.server.url);
  assert.equal(await command(page, "pref lang 1"), "ok");
  assert.equal(await command(page, "pref lev 1"), "ok");
  await page.reload();
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
  await page.waitForFunction(() => {
    const d = JSON.parse(window.wordgame.command("state")).data;
    return d.parts_here > 0 && d.dictionary && d.daily;
  });
  await page.waitForTimeout(300);
  assert.ok(!session.server.requests.includes("/" + FILE), "no meanings asked of the server before the player has touched the page");
  await page.keyboard.press("Shift");  // the player's first gesture
  // Kept by the service worker ahead of a card, fetched off the page's thread.
  await until(page, () => page.evaluate(async (f) => {
    for (const name of await caches.keys()) if (await (await caches.open(name)).match(f)) return true;
    return false;
  }, FILE), "the service worker to keep the meanings");
  assert.equal(await page.evaluate((f) => performance.getEntriesByType("resource").some((r) => r.name.endsWith(f)), FILE), false,
               "the page itself fetched nothing of the meanings before a card");

  const card = await cardOfSit(page);
  assert.equal(card.word, "SIT");
  assert.equal(card.pos, "verb");
  assert.match(card.senses[0], /^be seated/);

  // Offline, nothing is asked of the network.
  await context.setOffline(true);
  const asked = session.server.requests.length;
  await page.reload();
  await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true, null, { timeout: 30000 });
  const offline = await cardOfSit(page);
  assert.deepEqual(offline.senses, card.senses);
  assert.equal(session.server.requests.length, asked, "nothing asked of the server");
  await context.close();
});
