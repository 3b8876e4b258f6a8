#!/usr/bin/env python3
"""The sound the game makes, recorded by OpenAL Soft's wave writer: with the music off, starting
level 1 and spelling a word is heard (the start, letter-tap and accept cues are not silence);
with the sound switch off as well, the same play is silent.

usage: sound_test.py WORDGAME_BINARY   (run it with an X display: tests/render/with_display.sh)
"""
import array
import json
import os
import struct
import subprocess
import sys
import tempfile

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def read_wave(path):
    """16-bit samples of a RIFF WAVE file (plain or extensible format)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError(path + " is not a wave file")
    pos, bits = 12, 0
    while pos + 8 <= len(data):
        kind, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if kind == b"fmt ":
            bits = struct.unpack("<H", body[14:16])[0]
        elif kind == b"data":
            if bits != 16:
                raise ValueError("expected 16-bit samples, got %d" % bits)
            samples = array.array("h")
            samples.frombytes(body[:len(body) // 2 * 2])
            return samples
        pos += 8 + size + (size & 1)
    return array.array("h")


def level_one_words():
    """The words of level 1 of the shipped English list, as the game reads them."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "levels", "en.txt")
    with open(path, encoding="utf-8") as f:
        record = json.loads(f.readline())
    return [entry.split(",")[0] for entry in record["a"] + record["d"]]


def play(binary, work, name, prefs):
    wav = os.path.join(work, name + ".wav")
    conf = os.path.join(work, name + ".conf")
    with open(conf, "w") as f:
        f.write("[general]\ndrivers = wave\nsample-type = int16\nchannels = mono\nfrequency = 22050\ndither = false\n"
                "[wave]\nfile = %s\n" % wav)
    data_dir = os.path.join(work, name)
    # The switches are set beforehand, headless, so the recording holds only this play.
    setup = "\n".join(["pref lang 1"] + ["pref %s %d" % kv for kv in prefs] + ["quit"]) + "\n"
    subprocess.run([binary, "--headless", "--data-dir", data_dir], input=setup, capture_output=True, text=True,
                   timeout=60, check=True)
    script = os.path.join(work, name + ".txt")
    with open(script, "w") as f:
        words = level_one_words()
        f.write("\n".join(["tap btn_play", "wait 0.5", "spell " + words[0], "wait 1.5", "state", "quit"]) + "\n")
    env = dict(os.environ, ALSOFT_DRIVERS="wave", ALSOFT_CONF=conf)
    out = subprocess.run([binary, "--realtime", "--window", "270x480", "--script", script, "--data-dir", data_dir],
                         env=env, capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        print(out.stderr)
        raise SystemExit("the game did not run (exit %d)" % out.returncode)
    if '"word:1/%d"' % len(level_one_words()) not in out.stdout:
        print(out.stdout)
        raise SystemExit("the word was not accepted")
    if not os.path.exists(wav):
        print(out.stderr)
        raise SystemExit("OpenAL wrote no wave file (is libopenal's wave writer there?)")
    return read_wave(wav)


def loudness(samples):
    if not samples:
        return 0, 0.0
    peak = max(abs(s) for s in samples)
    rms = (sum(s * s for s in samples) / len(samples)) ** 0.5
    return peak, rms


def main():
    binary = sys.argv[1]
    work = tempfile.mkdtemp(prefix="wordgame-sound-")
    heard = play(binary, work, "effects", [("music", 0), ("sounds", 1)])
    silent = play(binary, work, "silent", [("music", 0), ("sounds", 0)])
    peak, rms = loudness(heard)
    check(len(heard) > 22050, "a second and more was recorded (%d samples)" % len(heard))
    check(peak > 3000 and rms > 300, "starting a level and spelling a word is heard (peak %d, rms %.0f)" % (peak, rms))
    peak, rms = loudness(silent)
    check(len(silent) > 22050 and peak <= 2, "with the sound switch off the effects are silent (peak %d)" % peak)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
