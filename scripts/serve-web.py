#!/usr/bin/env python3
"""Serves the built web page (build/web/) on the loopback address only, with the right type for
the .wasm (so the browser compiles it while it downloads) and no caching, so a rebuild shows at
the next reload. Prints the address, then serves until stopped.

usage: serve-web.py [--port N] [--dir DIR]
"""
import argparse
import functools
import http.server
import os
import sys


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

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None

    def log_message(self, fmt, *args):
        if os.environ.get("WORDGAME_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description="Serve the web page on 127.0.0.1")
    p.add_argument("--port", type=int, default=8080)
    p.add_argument("--dir", default=os.path.join(here, "..", "build", "web"))
    a = p.parse_args()
    if not (0 < a.port < 65536):
        sys.exit("serve-web: --port takes a number from 1 to 65535")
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
