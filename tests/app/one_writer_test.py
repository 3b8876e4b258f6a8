#!/usr/bin/env python3
"""One game writes a data folder at a time, checked with real processes: while one headless game
runs on a folder, a second headless run on it is refused with a clear error and changes nothing,
and a second window plays without saving and says so on its screen (the save notice). Once the
first has quit, the folder is free again.

usage: one_writer_test.py build/wordgame
"""
import json
import os
import subprocess
import sys
import tempfile


def headless(game, folder, commands):
    return subprocess.run([game, "--headless", "--data-dir", folder, "--seed", "1"],
                          input="\n".join(commands) + "\n", capture_output=True, text=True, timeout=60)


def main():
    game = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        first = subprocess.Popen([game, "--headless", "--data-dir", folder, "--seed", "1"], stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        first.stdin.write("pref coins 500\n")
        first.stdin.flush()
        assert first.stdout.readline().strip() == "ok"

        second = headless(game, folder, ["pref coins 7", "quit"])
        assert second.returncode == 3, (second.returncode, second.stdout)
        assert second.stdout == "", second.stdout
        assert "is in use by another running game" in second.stderr, second.stderr

        if os.environ.get("DISPLAY"):
            with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
                script.write("state\npref coins 9\nframes 2\nstate\n")
            try:
                window = subprocess.run([game, "--data-dir", folder, "--seed", "1", "--script", script.name],
                                        capture_output=True, text=True, timeout=120)
            finally:
                os.unlink(script.name)
            assert window.returncode == 0, window.stderr
            replies = window.stdout.splitlines()
            before, after = json.loads(replies[0]), json.loads(replies[3])
            assert before["coins"] == 500, before["coins"]  # it reads the folder as the first left it
            assert replies[1].startswith("error:"), replies[1]
            assert after["saves"] == {"failing": True, "notice": True}, after["saves"]
            assert "is in use by another running game" in window.stderr, window.stderr

        first.stdin.write("state\nquit\n")
        first.stdin.flush()
        assert json.loads(first.stdout.readline())["coins"] == 500
        assert first.wait(timeout=60) == 0

        again = headless(game, folder, ["state", "quit"])
        assert again.returncode == 0, again.stderr
        assert json.loads(again.stdout.splitlines()[0])["coins"] == 500
    print("one writer test: ok")


if __name__ == "__main__":
    main()
