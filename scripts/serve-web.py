#!/usr/bin/env python3
"""Serves the built web page (build/web/) on the loopback address only, with the right type for
each of its files (the .wasm so the browser compiles it while it downloads, the manifest and the
icons of the installed app), gzip to browsers that take it, and no caching, so a rebuild (and
its service worker) shows at the next visit. Many clients at once, each connection with a time
limit; a file whose real path is outside the page's folder is never served (a symbolic link out
of it is not found), and a request that is not well formed HTTP/1.x gets a 400. Prints the
address, then serves until stopped.

usage: serve-web.py [--port N] [--dir DIR] [--timeout SECONDS]
"""
import argparse
import functools
import gzip
import http.server
import io
import os
import posixpath
import sys
import threading
import time
import urllib.parse

_packed = {}  # path -> (mtime, size, gzip bytes)
_packed_lock = threading.Lock()

# Answered with their type; anything else in the folder is not found.
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
PACKED_TYPES = (".html", ".js", ".wasm", ".webmanifest", ".txt")  # the PNGs are deflated already
BACKLOG = 1024  # connections the kernel holds while every thread is busy (capped by somaxconn)
CONNECTION_SECONDS = 60  # the longest a connection is kept, however busy


def packed(path):
    """The file's gzip bytes, made once per version of the file."""
    st = os.stat(path)
    with _packed_lock:
        hit = _packed.get(path)
        if hit and hit[0] == st.st_mtime_ns and hit[1] == st.st_size:
            return hit[2]
    with open(path, "rb") as f:
        data = gzip.compress(f.read(), 9, mtime=0)
    with _packed_lock:
        _packed[path] = (st.st_mtime_ns, st.st_size, data)
    return data


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    timeout = 10  # seconds a connection may stay silent (socket timeout of every read and write)

    def setup(self):
        super().setup()
        self.connection_deadline = time.monotonic() + CONNECTION_SECONDS

    def handle_one_request(self):
        if time.monotonic() > self.connection_deadline:
            self.close_connection = True
            return
        super().handle_one_request()

    def parse_request(self):
        # Only "METHOD /path HTTP/1.x": an HTTP/0.9 line ("GET /") would otherwise be answered
        # without a status, after waiting for headers that never come.
        self.command = None
        self.requestline = str(self.raw_requestline, "iso-8859-1").rstrip("\r\n")
        words = self.requestline.split()
        if len(words) != 3 or not words[2].startswith("HTTP/1."):
            self.request_version = "HTTP/1.0"
            self.close_connection = True
            self.send_error(400, "Bad request")
            return False
        if not super().parse_request():
            return False
        target = urllib.parse.unquote(self.path.split("?", 1)[0].split("#", 1)[0], errors="replace")
        if not self.path.startswith("/") or any(ord(c) < 0x20 or c == "\x7f" or c == "\\" for c in target):
            self.close_connection = True
            self.send_error(400, "Bad request")
            return False
        return True

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def page_file(self):
        """The file the request names, if it is a page file whose real path is inside the folder."""
        name = urllib.parse.unquote(self.path.split("?", 1)[0].split("#", 1)[0], errors="replace")
        name = posixpath.normpath(name).lstrip("/")
        if name in ("", "."):
            name = "index.html"
        root = os.path.realpath(self.directory)
        path = os.path.realpath(os.path.join(root, name))
        if os.path.commonpath([root, path]) != root or not os.path.isfile(path):
            return None
        if os.path.splitext(path)[1] not in TYPES:
            return None
        return path

    def send_head(self):
        path = self.page_file()
        if path is None:
            self.send_error(404, "Not found")
            return None
        ext = os.path.splitext(path)[1]
        gzipped = ext in PACKED_TYPES and "gzip" in self.headers.get("Accept-Encoding", "")
        try:
            st = os.stat(path)
        except OSError:
            self.send_error(404, "Not found")
            return None
        # "no-cache" means "ask again", not "fetch again": an unchanged file is a 304 (the service
        # worker's copy of a build costs the player no second download).
        tag = '"%x-%x%s"' % (st.st_mtime_ns, st.st_size, "-gz" if gzipped else "")
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        try:
            if gzipped:
                body = packed(path)
            else:
                with open(path, "rb") as f:
                    body = f.read()
        except OSError:
            self.send_error(404, "Not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES[ext])
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
        if ext in PACKED_TYPES:
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", tag)
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, fmt, *args):
        if os.environ.get("WORDGAME_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = BACKLOG
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that closes its connection mid-answer (a tab closed, a reload) is no fault of
        # the server's: one quiet line instead of a traceback.
        if isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            if not os.environ.get("WORDGAME_SERVE_QUIET"):
                print(f"serve-web: {client_address[0]} closed the connection early", file=sys.stderr)
            return
        super().handle_error(request, client_address)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description="Serve the web page on 127.0.0.1")
    p.add_argument("--port", type=int, default=8080, help="0: any free port")
    p.add_argument("--dir", default=os.path.join(here, "..", "build", "web"))
    p.add_argument("--timeout", type=float, default=Handler.timeout,
                   help="seconds a connection may stay silent before it is closed")
    a = p.parse_args()
    if not (0 <= a.port < 65536):
        sys.exit("serve-web: --port takes a number from 0 to 65535")
    if not (a.timeout > 0):
        sys.exit("serve-web: --timeout takes a number of seconds above 0")
    root = os.path.abspath(a.dir)
    if not os.path.isfile(os.path.join(root, "index.html")):
        sys.exit("serve-web: no page in %s (build it with scripts/build-web.sh)" % root)
    Handler.timeout = a.timeout
    handler = functools.partial(Handler, directory=root)
    try:
        server = Server(("127.0.0.1", a.port), handler)
    except OSError as e:
        sys.exit("serve-web: cannot listen on 127.0.0.1:%d (%s)" % (a.port, e.strerror))
    print("WORD RING is at http://127.0.0.1:%d/ (Ctrl+C stops it)" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()


if __name__ == "__main__":
    main()
