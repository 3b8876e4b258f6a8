#!/usr/bin/env python3
"""The page server (scripts/serve-web.py): it listens on the loopback address only and prints
that address; it serves the page's files with their types, gzip to a client that asks for it and
the plain bytes to one that does not; it lists no folder and serves nothing outside its own.

usage: serve_test.py SERVE_WEB_PY
"""
import gzip
import http.client
import os
import subprocess
import sys
import tempfile

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def get(port, path, headers=None):
    c = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    c.request("GET", path, headers=headers or {})
    r = c.getresponse()
    body = r.read()
    c.close()
    return r.status, {k.lower(): v for k, v in r.getheaders()}, body


def main():
    server = sys.argv[1]
    with tempfile.TemporaryDirectory() as root:
        page = os.path.join(root, "page")
        os.makedirs(os.path.join(page, "sub"))
        wasm = bytes(range(256)) * 64
        with open(os.path.join(page, "index.html"), "w") as f:
            f.write("<!doctype html><title>t</title>")
        with open(os.path.join(page, "wordgame.wasm"), "wb") as f:
            f.write(wasm)
        with open(os.path.join(root, "secret.txt"), "w") as f:
            f.write("not for the page")
        env = dict(os.environ, WORDGAME_SERVE_QUIET="1")
        proc = subprocess.Popen([sys.executable, server, "--port", "0", "--dir", page], stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, env=env)
        try:
            line = proc.stdout.readline().strip()
            check(line.startswith("Word Connect is at http://127.0.0.1:"), "prints the loopback address: " + line)
            port = int(line.split("127.0.0.1:")[1].split("/")[0])

            status, head, body = get(port, "/")
            check(status == 200 and head["content-type"].startswith("text/html") and b"<title>t" in body,
                  "/ is the page")
            status, head, body = get(port, "/wordgame.wasm")
            check(status == 200 and head["content-type"] == "application/wasm" and body == wasm,
                  "the .wasm as application/wasm, plain to a client that takes no gzip")
            status, head, body = get(port, "/wordgame.wasm", {"Accept-Encoding": "gzip, deflate"})
            check(status == 200 and head.get("content-encoding") == "gzip" and gzip.decompress(body) == wasm
                  and int(head["content-length"]) == len(body), "gzip to a client that takes it")
            check(head.get("cache-control") == "no-cache", "no caching: a rebuild shows at the next reload")
            for path in ("/sub/", "/../secret.txt", "/%2e%2e/secret.txt", "/nothing.js"):
                status, _, body = get(port, path)
                check(status == 404 and b"not for the page" not in body, "404 for " + path)

            # Only the loopback address listens: the server's socket is bound to 127.0.0.1.
            out = subprocess.run(["ss", "-ltnH", "sport = :%d" % port], capture_output=True, text=True)
            if out.returncode == 0 and out.stdout.strip():
                check(all(l.split()[3].startswith("127.0.0.1:") for l in out.stdout.strip().splitlines()),
                      "listens on 127.0.0.1 only: " + out.stdout.strip())
        finally:
            proc.terminate()
            proc.wait(timeout=10)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
