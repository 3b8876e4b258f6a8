#!/usr/bin/env python3
"""Writes the page's service worker: the template with its cache named after a hash of the files
it keeps, and their list. The data files (PAGE_DIR/data/, fetched by the game after its first
frame and kept as they come) count in the hash too, so new data is a new cache. Run after every
other file of the page is built.

usage: stamp_worker.py TEMPLATE PAGE_DIR FILE...   (writes PAGE_DIR/sw.js)
"""
import hashlib
import json
import os
import sys


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    template, page, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    digest = hashlib.sha256()
    data = os.path.join(page, "data")
    kept = sorted("data/" + n for n in os.listdir(data)) if os.path.isdir(data) else []
    for name in files + kept:
        with open(os.path.join(page, name), "rb") as f:
            data = f.read()
        digest.update(name.encode() + b"\0" + str(len(data)).encode() + b"\0" + data)
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    out = os.path.join(page, "sw.js")
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
