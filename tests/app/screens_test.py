#!/usr/bin/env python3
"""The game on screen: a script drives the real window (home screen, level 1, a drag across two
letters), takes screenshots and the checks read their pixels where it matters: every cell of level
1 in the tile colour at its place, a letter button at each wheel position, the background wherever
nothing else is drawn, text in the coin display, and the trace line between the dragged letters.

usage: screens_test.py WORDGAME_BINARY   (run it with an X display: tests/render/with_display.sh)
"""
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngread  # noqa: E402
from window_checks import check, close, failures, rgb, run_game  # noqa: E402

W, H = 540, 960
PX_PER_UNIT = H / 1920.0          # screen pixels per canvas unit
PX_PER_WORLD = H / 10.0           # screen pixels per world unit


def drawn_rects(tree, under_canvas=False, out=None, parent_scale=(1.0, 1.0)):
    """Screen rectangles (x0, y0, x1, y1, bottom-left origin) of everything with a colour, except
    the full-canvas layers. Sizes are in local units: each object's scale and its ancestors' (a
    scaled board) apply."""
    out = [] if out is None else out
    for o in tree:
        if not o.get("active"):
            continue
        inside = under_canvas or o["name"] == "Canvas"
        sx, sy = o.get("scale", [1, 1])[:2]
        # The canvas's own scale turns panel units into world units; PX_PER_UNIT already does.
        own = (1.0, 1.0) if o["name"] == "Canvas" else (parent_scale[0] * sx, parent_scale[1] * sy)
        scale = PX_PER_UNIT if under_canvas else PX_PER_WORLD
        w, h = o["size"][0] * scale * own[0], o["size"][1] * scale * own[1]
        full = o["size"][0] * own[0] >= 1080 and o["size"][1] * own[1] >= 1920
        if "color" in o and not full and o["color"][3] > 0:
            x, y = o["screen"]
            pad = 14  # shadows and soft edges
            out.append((x - w / 2 - pad, y - h / 2 - pad, x + w / 2 + pad, y + h / 2 + pad))
        drawn_rects(o.get("children", []), inside, out, own)
    return out


def background_checks(img, tree, background_name, label):
    """Where nothing is drawn, the picture is the background's vertical gradient: the same colour
    across each row, its own colour at the bottom."""
    rects = drawn_rects(tree)

    def free(x, y):
        return not any(r[0] <= x <= r[2] and r[1] <= y <= r[3] for r in rects)

    def find(objs):
        for o in objs:
            if o["name"] == background_name:
                return o
            hit = find(o.get("children", []))
            if hit:
                return hit
        return None

    bg = find(tree)
    check(bg is not None, "%s: the background %s exists" % (label, background_name))
    if bg is None:
        return
    rows_checked, rows_flat = 0, 0
    for y in range(8, H - 8, 24):
        xs = [x for x in range(6, W - 6, 12) if free(x, y)]
        if len(xs) < 3:
            continue
        rows_checked += 1
        first = img.pixel_bl(xs[0], y)
        if all(close(img.pixel_bl(x, y), first, 4) for x in xs):
            rows_flat += 1
    check(rows_checked >= 8 and rows_flat == rows_checked,
          "%s: background elsewhere, one colour per row (%d of %d rows)" % (label, rows_flat, rows_checked))
    bottom = [img.pixel_bl(x, 1) for x in range(4, W - 4, 20) if free(x, 1)]
    check(bottom and all(close(p, rgb(bg["color"]), 6) for p in bottom),
          "%s: the background's own colour at the bottom (%s vs %s)" % (label, bottom[:1], rgb(bg["color"])))


def main():
    binary = sys.argv[1]
    work = tempfile.mkdtemp(prefix="wordgame-screens-")
    home_png, level_png, drag_png = (os.path.join(work, n) for n in ("home.png", "level1.png", "drag.png"))
    script = [
        "pref lang 1",      # past the first-run language choice
        "restart",
        "wait 0.3",         # before the advert banner has loaded (0.5 s): the bottom is bare
        "screenshot " + home_png,
        "dump",
        "find Coins_Display",
        "tap btn_play",
        "wait 1.5",
        "press L_2",        # a letter pressed and let go: the first level's hand is gone
        "release",
        "wait 0.5",
        "screenshot " + level_png,
        "dump",
        "dump parent_cells",
        "dump letter_parent",
        "state",
        "press L_0",
        "move L_1",
        "screenshot " + drag_png,
        "dump light_effect",
        "find L_1",
        "release",
    ]
    r = run_game(binary, (W, H), script, os.path.join(work, "data"))
    home_tree, coins = json.loads(r[4]), json.loads(r[5])
    level_tree, cells, wheel, state = json.loads(r[12]), json.loads(r[13]), json.loads(r[14]), json.loads(r[15])
    glow, finger_btn = json.loads(r[19]), json.loads(r[20])
    home, level, drag = pngread.read(home_png), pngread.read(level_png), pngread.read(drag_png)
    check((home.width, home.height) == (W, H), "the screenshot has the window's size")

    # Home screen: the coin display's text is drawn (text-coloured pixels in its rectangle).
    x, y = coins["screen"]
    w, h = coins["size"][0] * PX_PER_UNIT, coins["size"][1] * PX_PER_UNIT
    ink = rgb(coins["color"])
    pts = [(x + dx, y + dy) for dx in range(int(-w / 2), int(w / 2), 2) for dy in range(int(-h / 2), int(h / 2), 2)]
    inked = sum(1 for p in pts if close(home.pixel_bl(*p), ink, 40))
    check(coins["text"] == "200", "home: the coin display says 200")
    check(0.04 < inked / len(pts) < 0.6, "home: text drawn in the coin display (%d of %d pixels inked)" % (inked, len(pts)))
    background_checks(home, home_tree, "P_home", "home")

    # Level 1: every cell in the tile colour at its place (the letters are still hidden).
    expected = len([c for c in state["lettter_cell_pos"] if c])
    cell_list = [c for c in cells["children"] if c["active"]]
    check(len(cell_list) == expected and expected > 0, "level 1: %d cells on the board" % len(cell_list))
    for c in cell_list:
        px = level.pixel_bl(*c["screen"])
        check(close(px, rgb(c["color"]), 8), "level 1: cell %s in the tile colour %s (got %s)" % (c["name"], rgb(c["color"]), px))
    # A letter button at each wheel position: its colour around the letter.
    letters = [b for b in wheel["children"] if b["active"]]
    check(len(letters) == len(state["letters"]) and letters, "level 1: %d letter buttons" % len(letters))
    for b in letters:
        bx, by = b["screen"]
        rad = b["size"][0] * PX_PER_UNIT * 0.5 * 0.82
        ring = [(bx + rad * dx, by + rad * dy) for dx, dy in
                ((1, 0), (0.707, 0.707), (0, 1), (-0.707, 0.707), (-1, 0), (-0.707, -0.707), (0, -1), (0.707, -0.707))]
        hits = sum(1 for p in ring if close(level.pixel_bl(*p), rgb(b["color"]), 10))
        check(hits >= 6, "level 1: letter button %s (%s) drawn at its place (%d of 8 samples)" % (b["name"], b["children"][0]["text"], hits))
    background_checks(level, level_tree, "background", "level 1")

    # The drag: the trace line runs between the two letters, and only there.
    (ax, ay), (bx, by) = letters[0]["screen"], letters[1]["screen"]
    length = ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5
    nx, ny = -(by - ay) / length, (bx - ax) / length
    # The glow under the finger (at the second letter) lights its surroundings: look beside the
    # line only outside it.
    halo = [c for c in glow.get("children", []) if c["active"]]
    gx, gy = glow["screen"]
    glow_r = max([c["size"][0] * PX_PER_UNIT / 2 for c in halo] + [0]) + 6
    on, line_px, beside, unchanged = 0, [], 0, 0
    samples = [0.3 + 0.05 * i for i in range(9)]
    for t in samples:
        px, py = ax + (bx - ax) * t, ay + (by - ay) * t
        p = drag.pixel_bl(px, py)
        line_px.append(p)
        if not close(p, level.pixel_bl(px, py), 30):
            on += 1
        for d in (-22, 22):
            qx, qy = px + nx * d, py + ny * d
            if ((qx - gx) ** 2 + (qy - gy) ** 2) ** 0.5 <= glow_r:
                continue
            beside += 1
            unchanged += close(drag.pixel_bl(qx, qy), level.pixel_bl(qx, qy), 3)
    check(on == len(samples), "drag: the trace line is drawn between the letters (%d of %d points)" % (on, len(samples)))
    check(all(close(p, line_px[0], 12) for p in line_px), "drag: in one colour along its length")
    check(beside >= 4 and unchanged == beside, "drag: and nowhere beside it (%d of %d points)" % (unchanged, beside))

    # The glow is drawn under the letters: the button under the finger keeps its own "on" colour
    # (the glow does not wash it out), and the glow shows just past its edge.
    fx, fy = finger_btn["screen"]
    rad = finger_btn["size"][0] * PX_PER_UNIT * 0.5
    inner = [(fx + rad * 0.82 * dx, fy + rad * 0.82 * dy) for dx, dy in ((1, 0), (0, -1), (-0.707, -0.707), (0.707, -0.707))]
    kept = sum(1 for p in inner if close(drag.pixel_bl(*p), rgb(finger_btn["color"]), 10))
    check(kept == len(inner), "drag: the letter under the finger keeps its colour (%d of %d samples)" % (kept, len(inner)))
    outer = [(fx + rad * 1.25 * dx, fy + rad * 1.25 * dy) for dx, dy in ((1, 0), (0, -1), (0.707, -0.707))]
    lit = sum(1 for p in outer if not close(drag.pixel_bl(*p), level.pixel_bl(*p), 12))
    check(lit == len(outer), "drag: the glow shows around it (%d of %d samples)" % (lit, len(outer)))

    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
