#!/usr/bin/env python3
"""The headless game as a fresh machine launches it: an empty home folder gets its data folder
(created with the missing parents, private to the user, under XDG_DATA_HOME where that is set)
and a saved value is there at the next launch; the lines the launch logs reach standard error.

usage: launch_test.py build/wordgame
"""
import json
import os
import stat
import subprocess
import sys
import tempfile


def run(game, env, commands, *args):
    full = {k: v for k, v in os.environ.items() if k not in ("HOME", "XDG_DATA_HOME")}
    full.update(env)
    done = subprocess.run([game, "--headless", *args], input="\n".join(commands) + "\n", env=full,
                          capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    return done.stdout.splitlines(), done.stderr.splitlines()


def check_home(game, env, folder):
    replies, _ = run(game, env, ["pref coins 777"])
    assert replies == ["ok"], replies
    replies, _ = run(game, env, ["state"])
    assert json.loads(replies[0])["coins"] == 777, replies
    assert os.path.isfile(os.path.join(folder, "prefs.dat")), os.listdir(folder)
    mode = stat.S_IMODE(os.stat(folder).st_mode)
    assert mode == 0o700, oct(mode)


def main():
    game = sys.argv[1]
    with tempfile.TemporaryDirectory() as home:
        check_home(game, {"HOME": home}, os.path.join(home, ".local", "share", "wordgame"))
        assert stat.S_IMODE(os.stat(os.path.join(home, ".local")).st_mode) == 0o700
    with tempfile.TemporaryDirectory() as home:
        xdg = os.path.join(home, "data", "home")
        check_home(game, {"HOME": home, "XDG_DATA_HOME": xdg}, os.path.join(xdg, "wordgame"))
        assert not os.path.exists(os.path.join(home, ".local"))

    # A refused level list, logged while the game is being built: on standard error first.
    with tempfile.TemporaryDirectory() as home:
        levels = os.path.join(home, "levels")
        for lang in ("en", "tr"):
            os.makedirs(os.path.join(levels, lang))
            with open(os.path.join(levels, lang, "all_levels.txt"), "w") as f:
                f.write("not a record\n")
        # (A fixed seed: a launch without one logs its drawn seed first.)
        _, errors = run(game, {"HOME": home}, ["quit"], "--levels-dir", levels, "--seed", "1")
        wanted = os.path.join(levels, "en", "all_levels.txt") + ":1:"
        assert errors and wanted in errors[0], errors
    print("launch test: ok")


if __name__ == "__main__":
    main()
