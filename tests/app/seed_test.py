#!/usr/bin/env python3
"""The game binary's seeding, headless: without --seed each launch and each restart takes a new
seed from the system (logged, so a run can be repeated); with --seed N two runs are the same.

usage: seed_test.py BUILD/wordgame
"""
import json
import subprocess
import sys
import tempfile

SCRIPT = "tap btn_lang_close\ntap btn_play\nfind L_0\nfind L_1\nfind L_2\nrestart\nlog\nquit\n"


def run(binary, *args):
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([binary, "--headless", "--data-dir", data, *args], input=SCRIPT, text=True,
                             capture_output=True, timeout=60, check=True).stdout.splitlines()
    places = [json.loads(line)["position"] for line in out[2:5]]
    seeds = [l for l in json.loads(out[6]) if l.startswith("random: seed ")]
    return places, seeds


def main():
    binary = sys.argv[1]
    failures = []
    a_places, a_seeds = run(binary, "--seed", "7")
    b_places, b_seeds = run(binary, "--seed", "7")
    if a_places != b_places:
        failures.append(f"--seed 7 twice placed the letters differently: {a_places} / {b_places}")
    if a_seeds or b_seeds:
        failures.append(f"--seed 7 logged an entropy seed: {a_seeds + b_seeds}")
    c_places, c_seeds = run(binary)
    d_places, d_seeds = run(binary)
    if len(c_seeds) != 2 or len(d_seeds) != 2:
        failures.append(f"without --seed a launch and a restart log one seed each: {c_seeds} / {d_seeds}")
    elif len(set(c_seeds + d_seeds)) != 4:
        failures.append(f"without --seed the seeds repeat: {c_seeds + d_seeds}")
    for f in failures:
        print("FAIL: " + f)
    if not failures:
        print("seeding: fixed runs repeat, unseeded launches and restarts differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
