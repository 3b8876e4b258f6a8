// The page's random numbers: "?seed=N" in the address repeats a run; without it every load and
// every restart seeds afresh from the browser's entropy (the seed is logged, to repeat a run).
//
// usage: node --test tests/web/seed_test.mjs   (after scripts/build-web.sh)
import { describe, test } from "node:test";
import assert from "node:assert/strict";

import { command, commandJson, openGame, useSession } from "./harness.mjs";

const session = useSession();

/** The seeds the page logged since it loaded. */
async function loggedSeeds(page) {
  return (await commandJson(page, "log")).filter((l) => l.startsWith("random: seed "));
}

/** Where the first level's letters stand (the wheel draws their places at random). */
async function letterPlaces(page) {
  assert.equal(await command(page, "tap btn_lang_close"), "ok");
  assert.equal(await command(page, "tap btn_play"), "ok");
  // The level's part comes after the first frame: the wheel is laid out once it has.
  for (let tries = 0; (await commandJson(page, "state")).letters.length === 0; ++tries) {
    assert.ok(tries < 300, "the first level to be built");
    await page.waitForTimeout(50);
  }
  const places = [];
  for (const name of ["L_0", "L_1", "L_2"]) places.push((await commandJson(page, "find " + name)).position);
  return places;
}

describe("the page's seed", () => {
  test("a seed in the address repeats the run; without one every load and restart differs", async (t) => {
    if (session.skipped) return t.skip(session.skipped);
    const fixed = [];
    for (let i = 0; i < 2; ++i) {
      const context = await session.browser.newContext();
      const page = await openGame(context, session.server.url + "?seed=7");
      assert.deepEqual(await loggedSeeds(page), [], "a seed given: none drawn");
      fixed.push(await letterPlaces(page));
      await context.close();
    }
    assert.deepEqual(fixed[0], fixed[1], "the same seed places the letters the same");
    const drawn = [];
    for (let i = 0; i < 2; ++i) {
      const context = await session.browser.newContext();
      const page = await openGame(context, session.server.url);
      assert.equal(await command(page, "restart"), "ok");
      const seeds = await loggedSeeds(page);
      assert.equal(seeds.length, 2, `one seed for the load and one for the restart: ${seeds}`);
      drawn.push(...seeds);
      await context.close();
    }
    assert.equal(new Set(drawn).size, 4, `every load and restart draws its own seed: ${drawn}`);
  });
});
