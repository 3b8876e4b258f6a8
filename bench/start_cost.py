#!/usr/bin/env python3
"""Whole-process start-up cost of one or more builds of the game, measured side by side under
/usr/bin/time -v, the builds taking turns run after run: the window's start to its first drawn
frame (`--timing`'s clock), the process's wall time and its peak resident memory, for a first launch (an
empty data folder) and for a launch on a stored language with a level played (headless, to the
level's first frame). Prints the medians. Run the window part with an X server (xvfb-run or
tests/render/with_display.sh).

usage: start_cost.py [--runs N] [--lang STORED] BIN [BIN ...]   (STORED: the stored "lang", 1 English)
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(args, stdin=None):
    """(wall seconds, peak RSS in MB, stderr, launch time in ns) of one run of args under
    /usr/bin/time -v."""
    t0 = time.time_ns()
    out = subprocess.run(["/usr/bin/time", "-v"] + args, input=stdin, capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        raise SystemExit("%s failed (%d):\n%s" % (args[0], out.returncode, out.stderr[-2000:]))
    wall = (time.time_ns() - t0) / 1e9  # time -v's own clock counts in hundredths of a second
    rss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", out.stderr)
    return wall, int(rss.group(1)) / 1024.0, out.stderr, t0


def first_frame_ms(stderr, t0):
    """The process's launch to its first drawn frame, from the `--timing` line's clock."""
    m = re.search(r"^timing: .*epoch_ns (\d+)$", stderr, re.M)
    if not m:
        raise SystemExit("no timing line:\n" + stderr[-2000:])
    return (int(m.group(1)) - t0) / 1e6


def window_first_launch(binary, work):
    data = os.path.join(work, "first")
    shutil.rmtree(data, ignore_errors=True)
    script = os.path.join(work, "quit.txt")
    with open(script, "w") as f:
        f.write("quit\n")
    wall, rss, err, t0 = timed([binary, "--timing", "--window", "540x960", "--script", script, "--data-dir", data])
    return {"launch to first frame ms": first_frame_ms(err, t0), "wall ms": wall * 1000, "peak RSS MB": rss}


def headless_level(binary, work, lang):
    data = os.path.join(work, "level")
    shutil.rmtree(data, ignore_errors=True)
    subprocess.run([binary, "--headless", "--data-dir", data], input="pref lang %d\npref lev 300\nquit\n" % lang,
                   capture_output=True, text=True, timeout=60, check=True)
    wall, rss, _, _ = timed([binary, "--headless", "--seed", "1", "--data-dir", data], "tap btn_play\nquit\n")
    return {"wall ms": wall * 1000, "peak RSS MB": rss}


def main():
    args = sys.argv[1:]
    runs, lang = 7, 1
    while args[:1] in (["--runs"], ["--lang"]):
        if args[0] == "--runs":
            runs = int(args[1])
        else:
            lang = int(args[1])
        args = args[2:]
    if not args:
        raise SystemExit(__doc__.strip().splitlines()[-1])
    work = tempfile.mkdtemp(prefix="wordgame-start-cost-")
    figures = {b: {"window, first launch": [], "headless, stored language, level 300": []} for b in args}
    for _ in range(runs):
        for b in args:
            figures[b]["window, first launch"].append(window_first_launch(b, work))
            figures[b]["headless, stored language, level 300"].append(headless_level(b, work, lang))
    for b in args:
        print(b)
        for case, samples in figures[b].items():
            medians = ", ".join("%s %.1f" % (k, statistics.median(s[k] for s in samples)) for k in samples[0])
            print("  %s: %s (medians of %d runs)" % (case, medians, runs))
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
