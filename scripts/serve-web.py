#!/usr/bin/env python3
"""Serves the built web page (build/web/) on the loopback address only, with the right type for
the .wasm (so the browser compiles it while it downloads), gzip to browsers that take it, and no
caching, so a rebuild shows at the next reload. Prints the address, then serves until stopped.

usage: serve-web.py [--port N] [--dir DIR]
"""
import argparse
import functools
import gzip
import http.server
import io
import os
import sys
import threading

_packed = {}  # path -> (mtime, size, gzip bytes)
_packed_lock = threading.Lock()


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
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or not os.path.isfile(path) or os.path.splitext(path)[1] not in (".html", ".js", ".wasm"):
            return super().send_head()
        try:
            body = packed(path)
        except OSError:
            self.send_error(404, "Not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.extensions_map[os.path.splitext(path)[1]])
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None

    def log_message(self, fmt, *args):
        if os.environ.get("WORDGAME_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description="Serve the web page on 127.0.0.1")
    p.add_argument("--port", type=int, default=8080, help="0: any free port")
    p.add_argument("--dir", default=os.path.join(here, "..", "build", "web"))
    a = p.parse_args()
    if not (0 <= a.port < 65536):
        sys.exit("serve-web: --port takes a number from 0 to 65535")
    root = os.path.abspath(a.dir)
    if not os.path.isfile(os.path.join(root, "index.html")):
        sys.exit("serve-web: no page in %s (build it with scripts/build-web.sh)" % root)
    handler = functools.partial(Handler, directory=root)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), handler)
    except OSError as e:
        sys.exit("serve-web: cannot listen on 127.0.0.1:%d (%s)" % (a.port, e.strerror))
    print("Word Connect is at http://127.0.0.1:%d/ (Ctrl+C stops it)" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()


if __name__ == "__main__":
    main()
