#!/usr/bin/env python3
"""The page server (scripts/serve-web.py): it listens on the loopback address only and prints
that address; it serves the page's files with their types, gzip to a client that asks for it and
the plain bytes to one that does not; it lists no folder and serves nothing outside its own, not
even through a symbolic link; it answers many clients at once, closes a silent connection after
its time limit and answers a malformed request with a 400.

usage: serve_test.py SERVE_WEB_PY
"""
import gzip
import http.client
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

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


def raw(port, data, timeout=10):
    """Sends `data` as it is; the status line of the answer (b"" when the server closed the
    connection without one) and the seconds the answer took."""
    t0 = time.monotonic()
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        s.sendall(data)
        got = b""
        try:
            while b"\r\n" not in got:
                chunk = s.recv(4096)
                if not chunk:
                    break
                got += chunk
        except socket.timeout:
            pass
    return got.split(b"\r\n")[0], time.monotonic() - t0


def parallel(port, clients):
    """`clients` connections opened at once, each asking for the page; how many got a 200."""
    answered = []
    start = threading.Barrier(clients)

    def one():
        try:
            start.wait(timeout=30)
            status, _ = raw(port, b"GET /index.html HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
            if status.startswith(b"HTTP/1.1 200"):
                answered.append(1)
        except OSError:
            pass

    threads = [threading.Thread(target=one) for _ in range(clients)]
    for t in threads:
        t.start()
    for t in threads:
        t.join(60)
    return len(answered)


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
        with open(os.path.join(page, "app.webmanifest"), "w") as f:
            f.write('{"name": "t"}')
        with open(os.path.join(page, "icon-192.png"), "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
        with open(os.path.join(page, "LICENSE.txt"), "w") as f:
            f.write("MIT License")
        with open(os.path.join(root, "secret.txt"), "w") as f:
            f.write("not for the page")
        # Links out of the folder (a file, a folder) are never followed; one inside it is.
        os.symlink(os.path.join(root, "secret.txt"), os.path.join(page, "leak.html"))
        os.symlink(root, os.path.join(page, "up"))
        os.symlink(os.path.join(page, "index.html"), os.path.join(page, "same.html"))
        env = dict(os.environ, WORDGAME_SERVE_QUIET="1")
        proc = subprocess.Popen([sys.executable, server, "--port", "0", "--dir", page, "--timeout", "1"], stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True, env=env)
        try:
            line = proc.stdout.readline().strip()
            check(line.startswith("WORD RING is at http://127.0.0.1:"), "prints the loopback address: " + line)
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
            status, again, body = get(port, "/wordgame.wasm", {"Accept-Encoding": "gzip", "If-None-Match": head["etag"]})
            check(status == 304 and body == b"", "an unchanged file is not sent again")
            os.utime(os.path.join(page, "wordgame.wasm"), ns=(1, 1))
            status, _, body = get(port, "/wordgame.wasm", {"Accept-Encoding": "gzip", "If-None-Match": head["etag"]})
            check(status == 200 and gzip.decompress(body) == wasm, "a changed file is")
            for path, kind in (("/app.webmanifest", "application/manifest+json"), ("/icon-192.png", "image/png"),
                               ("/LICENSE.txt", "text/plain; charset=utf-8")):
                status, head, _ = get(port, path, {"Accept-Encoding": "gzip"})
                check(status == 200 and head["content-type"] == kind and head.get("cache-control") == "no-cache",
                      "%s as %s, not cached" % (path, kind))
            for path in ("/sub/", "/../secret.txt", "/%2e%2e/secret.txt", "/nothing.js", "/leak.html",
                         "/up/secret.txt"):
                status, _, body = get(port, path)
                check(status == 404 and b"not for the page" not in body, "404 for " + path)
            status, _, body = get(port, "/same.html")
            check(status == 200 and b"<title>t" in body, "a link that stays inside the folder is served")

            # Malformed requests get a 400 at once, never a dropped or held connection.
            for what, data in (("a NUL in the path", b"GET /index.html%00.js HTTP/1.1\r\nHost: x\r\n\r\n"),
                               ("an HTTP/0.9 line", b"GET /\r\n"),
                               ("no version", b"GET /index.html\r\n\r\n"),
                               ("a path that is not absolute", b"GET index.html HTTP/1.1\r\nHost: x\r\n\r\n"),
                               ("a control character", b"GET /index.html%0d%0aX:%20y HTTP/1.1\r\nHost: x\r\n\r\n"),
                               ("four words", b"GET / x HTTP/1.1\r\nHost: x\r\n\r\n")):
                status, seconds = raw(port, data)
                check(status.startswith(b"HTTP/1.") and b" 400 " in status and seconds < 0.9,
                      "400 for %s: %r in %.2f s" % (what, status, seconds))
            # A connection that says nothing is closed once its time limit (1 s here) has passed.
            status, seconds = raw(port, b"", timeout=10)
            check(status == b"" and seconds < 5, "a silent connection is closed after %.2f s" % seconds)
            # Many clients at once: every one is answered (the listen backlog holds them all).
            check(parallel(port, 400) == 400, "400 clients at once are all answered")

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
