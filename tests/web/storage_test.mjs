// The page's stored progress where the browser's storage is tight or shared: a damaged value
// whose copy does not fit in the quota is replaced by the records that still parse and later
// saves keep working; a second tab of the same origin plays without saving over the first.
//
// usage: node --test tests/web/storage_test.mjs   (after scripts/build-web.sh)
import { describe, test } from "node:test";
import assert from "node:assert/strict";

import { command, commandJson, openGame, useSession } from "./harness.mjs";

const PREFS_KEY = "wordgame.prefs";

const session = useSession();

const state = (page) => commandJson(page, "state");

describe("the page's storage", () => {
  test("a damaged value whose copy does not fit is replaced by what still parses, and saves go on", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext();
    const page = await openGame(context, session.server.url);
    // A damaged value of 2 M characters holding two records, then the rest of the quota filled.
    await page.evaluate((k) => {
      localStorage.clear();
      localStorage.setItem(k, "5 coins 950\n" + "x".repeat(2000000) + "\n3 lev 12\n12 game_install 1\n");
      let lo = 0, hi = 16 << 20;
      while (lo < hi) {
        const mid = Math.ceil((lo + hi) / 2);
        try {
          localStorage.setItem("filler", "f".repeat(mid));
          lo = mid;
        } catch {
          hi = mid - 1;
        }
      }
      localStorage.setItem("filler", "f".repeat(lo));
    }, PREFS_KEY);
    page.consoleLines.length = 0;
    await page.reload();
    await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true);
    const s = await state(page);
    assert.deepEqual([s.level, s.coins], [12, 950], "the records that still parse");
    const stored = await page.evaluate((k) => localStorage.getItem(k), PREFS_KEY);
    assert.ok(stored.startsWith("WORDGAME-PREFS\n") && stored.includes(" coins 950\n"), "replaced by the salvaged records");
    assert.ok(page.consoleLines.some((l) => l.includes("no copy kept")), page.consoleLines.join("\n"));
    assert.equal(s.saves.failing, false);
    // Later saves reach the storage: what the player earns is there after a reload.
    assert.equal(await command(page, "pref coins 990"), "ok");
    await page.reload();
    await page.waitForFunction(() => window.wordgame && window.wordgame.ready === true);
    assert.equal((await state(page)).coins, 990);
    await context.close();
  });

  test("a second tab is told the game is open elsewhere and does not save over the first", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const context = await session.browser.newContext();
    const first = await openGame(context, session.server.url);
    assert.equal(await command(first, "pref coins 500"), "ok");
    const second = await openGame(context, session.server.url);
    const s = await state(second);
    assert.equal(s.coins, 500, "the second tab reads what the first saved");
    assert.deepEqual(s.saves, { failing: true, notice: true }, "and says its progress is not saved");
    assert.ok(second.consoleLines.some((l) => l.includes("open in another tab")), second.consoleLines.join("\n"));
    assert.match(await command(second, "pref coins 7"), /^error:/);
    assert.ok((await first.evaluate((k) => localStorage.getItem(k), PREFS_KEY)).includes(" coins 500\n"));
    assert.equal(await command(first, "pref coins 600"), "ok", "the first tab goes on saving");
    assert.equal((await state(first)).saves.failing, false);
    await context.close();
  });
});
