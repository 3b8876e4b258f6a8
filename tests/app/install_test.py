#!/usr/bin/env python3
"""The game installed under a prefix as a Linux program: the files where the freedesktop and
AppStream layouts put them (the desktop entry and the metadata pass their validators), a game
that plays from the prefix with its data found from its own location, run from any folder, and
keeps its progress in the user's data folder, never under the prefix; the Debian package made by
cpack holds the same files and names its dependencies.

usage: install_test.py BUILD_DIR
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

APP_ID = "io.wordring.WordRing"
ICON_SIZES = (48, 64, 128, 256, 512)


def tree(root):
    return sorted(os.path.relpath(os.path.join(d, f), root) for d, _, files in os.walk(root) for f in files)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


def check_layout(prefix):
    files = set(tree(prefix))
    for wanted in ("bin/wordgame", "share/wordgame/levels/en.txt", "share/wordgame/levels/tr.txt",
                   f"share/applications/{APP_ID}.desktop", f"share/metainfo/{APP_ID}.metainfo.xml",
                   "share/doc/wordgame/LICENSE", "share/doc/wordgame/THIRD_PARTY_NOTICES.md"):
        assert wanted in files, (wanted, sorted(files)[:40])
    for size in ICON_SIZES:
        icon = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/wordgame.png")
        assert png_size(icon) == (size, size), icon
    # What only the level tools read stays out of the installed data.
    assert not [f for f in files if f.startswith("share/wordgame/") and ("/deny/" in f or f.endswith(".md"))], files
    assert os.access(os.path.join(prefix, "bin/wordgame"), os.X_OK)
    for tool, args in (("desktop-file-validate", [f"share/applications/{APP_ID}.desktop"]),
                       ("appstreamcli", ["validate", "--no-net", f"share/metainfo/{APP_ID}.metainfo.xml"])):
        assert shutil.which(tool), f"{tool} is missing (scripts/packages.txt installs it)"
        done = subprocess.run([tool, *[a if a.startswith("-") or a == "validate" else os.path.join(prefix, a) for a in args]],
                              capture_output=True, text=True)
        assert done.returncode == 0, (tool, done.stdout, done.stderr)


def play(game, home, commands):
    env = {k: v for k, v in os.environ.items() if k not in ("HOME", "XDG_DATA_HOME")}
    env["HOME"] = home
    # An empty folder as the current one: nothing there to find the data by.
    done = subprocess.run([game, "--headless", "--seed", "7"], input="\n".join(commands) + "\n", env=env, cwd=home,
                          capture_output=True, text=True, timeout=60)
    assert done.returncode == 0, done.stderr
    return done.stdout.splitlines()


def check_plays(prefix, scratch):
    game = os.path.join(prefix, "bin", "wordgame")
    home = os.path.join(scratch, "home")
    os.makedirs(home)
    before = tree(prefix)
    replies = play(game, home, ["pref lang 1", "restart", "tap btn_play", "wait 1.5", "state"])
    state = json.loads(replies[-1])
    assert state["word_list"], state
    word = state["word_list"][0]
    replies = play(game, home, ["tap btn_play", "wait 1.5", "spell " + word, "wait 3", "state"])
    assert json.loads(replies[-1])["counter"].startswith("word:1/"), replies[-1]
    assert os.path.isfile(os.path.join(home, ".local", "share", "wordgame", "prefs.dat"))
    replies = play(game, home, ["pref coins 4321"])
    assert json.loads(play(game, home, ["state"])[-1])["coins"] == 4321
    assert tree(prefix) == before, "the game wrote under its prefix"


def check_deb(build, scratch):
    out = os.path.join(scratch, "deb")
    done = subprocess.run(["cpack", "-G", "DEB", "-B", out, "--config", os.path.join(build, "CPackConfig.cmake")],
                          capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stdout + done.stderr
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    assert len(debs) == 1, os.listdir(out)
    deb = os.path.join(out, debs[0])
    listing = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True, check=True).stdout
    for wanted in ("./usr/bin/wordgame", "./usr/share/wordgame/levels/en.txt", f"./usr/share/applications/{APP_ID}.desktop",
                   f"./usr/share/metainfo/{APP_ID}.metainfo.xml", "./usr/share/icons/hicolor/512x512/apps/wordgame.png"):
        assert wanted in listing, (wanted, listing[:2000])
    depends = subprocess.run(["dpkg-deb", "-f", deb, "Depends"], capture_output=True, text=True, check=True).stdout
    for lib in ("libglfw3", "libopenal1", "libcurl4", "fonts-dejavu-core"):
        assert lib in depends, depends


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        prefix = os.path.join(scratch, "prefix with space")
        done = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
        assert done.returncode == 0, done.stdout + done.stderr
        check_layout(prefix)
        check_plays(prefix, scratch)
        check_deb(build, scratch)
    print("install: the prefix layout, the validators, a game played from the prefix and the .deb: ok")


if __name__ == "__main__":
    main()
