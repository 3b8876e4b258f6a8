#!/usr/bin/env python3
"""Whole-process figures of the window build, under an X server (run it with xvfb-run or
tests/render/with_display.sh): cold start to the first drawn frame (process launch to the first
swap), idle CPU over 10 s on the home screen and on a level, and resident memory.

usage: window_measure.py build/wordgame [runs]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cold_start(binary, runs, work):
    script = os.path.join(work, "quit.txt")
    with open(script, "w") as f:
        f.write("quit\n")
    ms = []
    for i in range(runs):
        t0 = time.time_ns()
        out = subprocess.run([binary, "--timing", "--window", "540x960", "--script", script,
                              "--data-dir", os.path.join(work, "cold")], capture_output=True, text=True, timeout=60)
        line = [l for l in out.stderr.splitlines() if l.startswith("timing:")]
        if not line:
            raise SystemExit("no timing line:\n" + out.stderr)
        ms.append((int(line[0].rsplit("epoch_ns ", 1)[1]) - t0) / 1e6)
    return ms


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def memory(pid):
    out = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(("VmRSS", "VmHWM")):
                k, v = line.split(":")
                out[k] = int(v.split()[0]) / 1024.0
    return out


def idle(binary, work, name, setup, script=None):
    data = os.path.join(work, name)
    subprocess.run([binary, "--headless", "--data-dir", data], input="\n".join(setup + ["quit"]) + "\n",
                   capture_output=True, text=True, timeout=60, check=True)
    args = [binary, "--window", "540x960", "--data-dir", data]
    if script:
        path = os.path.join(work, name + ".txt")
        with open(path, "w") as f:
            f.write("\n".join(script) + "\n")
        args += ["--script", path, "--play"]  # set the screen up, then play as a person would
    p = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(3)  # start-up and the opening animations
        c0, t0 = cpu_seconds(p.pid), time.time()
        time.sleep(10)
        c1, t1 = cpu_seconds(p.pid), time.time()
        mem = memory(p.pid)
    finally:
        p.terminate()
        p.wait(10)
    return 100.0 * (c1 - c0) / (t1 - t0), mem


def busy_level():
    """The first English level with an 8 x 8 grid, 7 wheel letters and 10 words, and a word of it."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "levels", "en.txt")
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            record = json.loads(line)
            columns, rows, letters = record["o"].split(",")
            words = [entry.split(",")[0] for entry in record["a"] + record["d"]]
            if (columns, rows) == ("8", "8") and len(letters) == 7 and len(words) == 10:
                return number, max(words, key=len)
    raise SystemExit("the English list has no 8 x 8 level of 7 letters and 10 words")


def main():
    binary = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    work = tempfile.mkdtemp(prefix="wordgame-measure-")
    ms = cold_start(binary, runs, work)
    print("cold start to first swap: median %.1f ms (min %.1f, max %.1f, %d runs)" %
          (statistics.median(ms), min(ms), max(ms), runs))
    cpu, mem = idle(binary, work, "home", ["pref lang 1"])
    print("idle home screen: %.2f%% of one core over 10 s; RSS %.1f MB (peak %.1f MB)" % (cpu, mem["VmRSS"], mem["VmHWM"]))
    level, word = busy_level()
    cpu, mem = idle(binary, work, "level", ["pref lang 1", "pref lev %d" % level], ["tap btn_play", "wait 1.5", "spell " + word])
    print("idle on level %d after a word: %.2f%% of one core over 10 s; RSS %.1f MB (peak %.1f MB)" %
          (level, cpu, mem["VmRSS"], mem["VmHWM"]))


if __name__ == "__main__":
    main()
