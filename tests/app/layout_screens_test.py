#!/usr/bin/env python3
"""The screens on three phone shapes (390x844 and 360x640 upright, 844x390 on its side): a script
drives the real window at level 1226 (eight letters on the wheel) and the checks read the
screenshots: the picture fills the window with no dark bands at its edges, each of the eight
letter buttons is drawn with a clear gap to its neighbours, the board sits above the wheel
upright and beside it on its side, and the prize wheel's card fits a short screen. The
screenshots stay in OUT_DIR for a look.

usage: layout_screens_test.py WORDGAME_BINARY OUT_DIR   (with an X display: tests/render/with_display.sh)
"""
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngread  # noqa: E402
from window_checks import check, close, failures, rgb, run_game  # noqa: E402

LETTERBOX = (18, 23, 48)  # the colour around a letterboxed canvas


def edge_samples(img):
    w, h = img.width, img.height
    pts = [(x, 0) for x in range(0, w, 8)] + [(x, h - 1) for x in range(0, w, 8)]
    pts += [(0, y) for y in range(0, h, 8)] + [(w - 1, y) for y in range(0, h, 8)]
    return [img.pixel_bl(x, y) for x, y in pts]


def shoot(binary, size, out_dir, work):
    tag = "%dx%d" % size
    home, wheel, play = (os.path.join(out_dir, "%s_%s.png" % (n, tag)) for n in ("home", "wheel", "play"))
    script = [
        "pref lang 1",
        "pref lev 1226",
        "restart",
        "wait 0.3",
        "screenshot " + home,
        "tap btn_wheel",
        "wait 0.5",
        "screenshot " + wheel,
        "find btn_wheel_close",
        "find btn_spin",
        "tap btn_wheel_close",
        "tap btn_play",
        "wait 1.5",
        "screenshot " + play,
        "dump letter_parent",
        "dump parent_cells",
    ]
    r = run_game(binary, size, script, os.path.join(work, tag))
    wheel_close, spin, letters, cells = (json.loads(r[i]) for i in (8, 9, 14, 15))
    home_img, wheel_img, play_img = pngread.read(home), pngread.read(wheel), pngread.read(play)
    check((play_img.width, play_img.height) == size, "%s: the screenshot has the window's size" % tag)

    # The picture reaches every edge: no band in the letterbox colour.
    for name, img in (("home", home_img), ("play", play_img)):
        banded = sum(1 for p in edge_samples(img) if close(p, LETTERBOX, 6))
        check(banded == 0, "%s %s: no dark band at the edges (%d edge samples in the band colour)" % (tag, name, banded))

    # Eight letter buttons, each drawn, each with a clear gap to the next.
    buttons = [b for b in letters["children"] if b["active"] and b["name"].startswith("L_")]
    buttons.sort(key=lambda b: int(b["name"][2:]))
    check(len(buttons) == 8, "%s: eight letter buttons (%d)" % (tag, len(buttons)))
    px_per_unit = min(size) / 1080.0  # the canvas's short side is 1080 units on a phone
    for i, b in enumerate(buttons):
        bx, by = b["screen"]
        rad = b["size"][0] * px_per_unit * 0.5
        ring = [(bx + rad * 0.8 * dx, by + rad * 0.8 * dy) for dx, dy in
                ((1, 0), (0.707, 0.707), (0, 1), (-0.707, 0.707), (-1, 0), (-0.707, -0.707), (0, -1), (0.707, -0.707))]
        drawn = sum(1 for p in ring if close(play_img.pixel_bl(*p), rgb(b["color"]), 10))
        check(drawn >= 6, "%s: letter %s drawn at its place (%d of 8 samples)" % (tag, b["name"], drawn))
        nx, ny = buttons[(i + 1) % len(buttons)]["screen"]
        gap = [(bx + (nx - bx) * t, by + (ny - by) * t) for t in (0.44, 0.5, 0.56)]
        clear = sum(1 for p in gap if not close(play_img.pixel_bl(*p), rgb(b["color"]), 40))
        check(clear == len(gap), "%s: a clear gap after %s (%d of %d samples)" % (tag, b["name"], clear, len(gap)))

    # The board above the wheel upright, beside it on its side.
    cell_pts = [c["screen"] for c in cells["children"] if c["active"]]
    letter_pts = [b["screen"] for b in buttons]
    if size[0] < size[1]:
        check(min(p[1] for p in cell_pts) > max(p[1] for p in letter_pts),
              "%s: every cell above every letter" % tag)
        check(max(p[1] for p in letter_pts) < size[1] * 0.4, "%s: the wheel in the lower part" % tag)
    else:
        check(max(p[0] for p in cell_pts) < min(p[0] for p in letter_pts), "%s: every cell left of every letter" % tag)

    # The prize wheel's card on the screen: its close and spin buttons inside the window.
    for name, o in (("btn_wheel_close", wheel_close), ("btn_spin", spin)):
        x0, y0, x1, y1 = o["hit"]
        check(x0 >= 0 and y0 >= 0 and x1 <= size[0] and y1 <= size[1], "%s: %s on the screen %s" % (tag, name, o["hit"]))


def main():
    binary, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="wordgame-layout-")
    for size in ((390, 844), (360, 640), (844, 390)):
        shoot(binary, size, out_dir, work)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
