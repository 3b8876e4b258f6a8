// The page's online dictionary probe against a hostile host on 127.0.0.1 that answers 200 and
// then streams without end (plain, and chunked): the browser's fetch is stopped at the body cap,
// long before the time limit, and the host sees the page hang up after a bounded amount.
//
// usage: node --test tests/web/hostile_host_test.mjs   (after scripts/build-web.sh)
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:net";

import { command, commandJson, openGame, useSession } from "./harness.mjs";

const TOO_LARGE = "the answer is larger than 65536 bytes; the transfer was stopped";
const TIME_LIMIT_MS = 10000;

const session = useSession();

/** A host that lets any page ask (the preflight) and answers every GET with bytes without end. */
function hostileHost(chunked) {
  const seen = { streamed: 0, hungUp: false };
  const block = Buffer.alloc(16384, "a");
  const cors = "Access-Control-Allow-Origin: *\r\nAccess-Control-Allow-Headers: Content-Type\r\n" +
               "Access-Control-Allow-Methods: GET\r\n";
  const host = createServer((socket) => {
    let head = "";
    socket.on("error", () => {});
    socket.on("data", (d) => {
      head += d.toString("latin1");
      if (!head.includes("\r\n\r\n")) return;
      const method = head.split(" ")[0];
      head = "";
      if (method === "OPTIONS") {
        socket.write("HTTP/1.1 204 No Content\r\n" + cors + "Content-Length: 0\r\n\r\n");
        return;
      }
      socket.write("HTTP/1.1 200 OK\r\n" + cors + "Content-Type: application/json\r\n" +
                   (chunked ? "Transfer-Encoding: chunked\r\n\r\n" : "Connection: close\r\n\r\n"));
      const pump = () => {
        while (!socket.destroyed) {
          seen.streamed += block.length;
          // A chunk's three parts are written whole: a full buffer only delays the next chunk.
          if (chunked) socket.write("4000\r\n"), socket.write(block);
          const more = socket.write(chunked ? "\r\n" : block);
          if (!more) return socket.once("drain", pump);
        }
      };
      socket.on("close", () => { seen.hungUp = true; });
      pump();
    });
  });
  return new Promise((resolve) => host.listen(0, "127.0.0.1", () => resolve({ host, seen, port: host.address().port })));
}

describe("a hostile dictionary host", () => {
  for (const chunked of [false, true]) {
    test(`an endless ${chunked ? "chunked" : "plain"} answer is stopped at the cap`, async (t) => {
      if (session.skipped) return t.skip(session.skipped);
      const { host, seen, port } = await hostileHost(chunked);
      const context = await session.browser.newContext();
      const started = Date.now();
      const page = await openGame(context, `${session.server.url}?seed=1&dict-host=127.0.0.1:${port}`);
      const logged = [];  // every log line since the load (each `log` hands over the new ones)
      let line = null;
      while (!line && Date.now() - started < TIME_LIMIT_MS + 5000) {
        await command(page, "frames 1");  // the probe logs its end in the frame after it
        logged.push(...(await commandJson(page, "log")));
        line = logged.find((l) => l === TOO_LARGE || l.includes("timed out"));
        if (!line) await page.waitForTimeout(50);
      }
      const elapsed = Date.now() - started;
      assert.equal(line, TOO_LARGE, `the log: ${JSON.stringify(logged).slice(0, 2000)}`);
      assert.ok(elapsed < TIME_LIMIT_MS / 2, `stopped after ${elapsed} ms`);
      for (let i = 0; i < 100 && !seen.hungUp; ++i) await page.waitForTimeout(20);
      assert.ok(seen.hungUp, "the page hung up");
      assert.ok(seen.streamed < 64 * 1024 * 1024, `the host sent ${seen.streamed} bytes`);
      await context.close();
      await new Promise((r) => host.close(r));
    });
  }
});
