#!/usr/bin/env python3
"""The bonus panel with many words, in the real window on three phone shapes (360x640 and
390x844 upright, 844x390 on its side): 40 and 156 five-letter Turkish words (and 156 English ones
at 390x844) stored as found on the level, the panel opened, its first and last pages shot. The
checks read the screenshots: no word crosses the card's edge (a band just inside the edge is
the card's own colour all round), the list is drawn, and the dump puts every word shown inside
the card, under its title, with a page count that covers every word. The screenshots stay in
OUT_DIR for a look.

usage: bonus_panel_screens_test.py WORDGAME_BINARY OUT_DIR   (with an X display: tests/render/with_display.sh)
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngread  # noqa: E402
from window_checks import check, close, failures, run_game  # noqa: E402

CARD = (250, 247, 240)  # the cards' colour
PROBE = 1500            # dictionary entries looked at for five-letter words


def headless(binary, lines, data_dir):
    out = subprocess.run([binary, "--headless", "--data-dir", data_dir], input="\n".join(lines) + "\nquit\n",
                         capture_output=True, text=True, timeout=120)
    return out.stdout.splitlines()[:len(lines)]  # one reply a command; the last is quit's


def five_letter_words(binary, lang, work):
    """The level's key and the dictionary indices of five-letter words, found through the game's
    own console: every index up to PROBE stored as found, the names read back from `state`."""
    data = os.path.join(work, "probe-%d" % lang)
    start = ["pref lang %d" % lang, "restart", "tap btn_play", "state"]
    st = json.loads(headless(binary, start, data)[-1])
    key = ["pref bonus_main_level %d" % st["record"], "pref bonus_main_lang %d" % lang]
    probe = key + ["pref bonus_main_%d %d" % (i, i) for i in range(PROBE)] + ["pref bonus_main_n %d" % PROBE]
    found = json.loads(headless(binary, probe + ["restart", "tap btn_play", "state"], data)[-1])["bonus"]["found"]
    five = [i for i, w in enumerate(found) if len(w) == 5]
    return key, five


def card_of(panel):
    """The card of the dumped panel, its scale times the panel's (the dump gives each its own)."""
    card = next(c for c in panel["children"] if c["name"] == "bonus_card")
    card["scale"] = [card["scale"][0] * panel["scale"][0], card["scale"][1] * panel["scale"][1]]
    return card


def card_rect(card, size):
    px = min(size) / 1080.0
    cx, cy = card["screen"]
    hw, hh = card["size"][0] * card["scale"][0] * px / 2, card["size"][1] * card["scale"][1] * px / 2
    return cx - hw, cy - hh, cx + hw, cy + hh


def check_shot(tag, img, card, page, words, size):
    x0, y0, x1, y1 = card_rect(card, size)
    inset = 6
    # A band just inside the card's edge, all round but for the close button's corner: the card's
    # colour only, so no word runs over the edge.
    corner = 0.16 * (x1 - x0)
    band = [(x, y0 + inset) for x in range(int(x0 + 30), int(x1 - 30), 3)]
    band += [(x, y1 - inset) for x in range(int(x0 + 30), int(x1 - corner), 3)]
    band += [(x0 + inset, y) for y in range(int(y0 + 30), int(y1 - 30), 3)]
    band += [(x1 - inset, y) for y in range(int(y0 + 30), int(y1 - corner), 3)]
    off = [p for p in band if not close(img.pixel_bl(*p), CARD, 14)]
    check(not off, "%s: nothing crosses the card's edge (%d of %d band samples off the card colour, first %s)"
          % (tag, len(off), len(band), off[:1]))
    # The list is drawn: dark letters in the card's middle.
    ink = sum(1 for x in range(int(x0), int(x1), 2) for y in range(int(y0 + (y1 - y0) * 0.3), int(y1 - (y1 - y0) * 0.2), 2)
              if sum(img.pixel_bl(x, y)) < 400)
    check(ink > 50, "%s: the words are drawn (%d dark samples)" % (tag, ink))
    # Every word shown inside the card, under its title.
    title = next(c for c in card["children"] if c["name"] == "title")
    shown = [c for c in card["children"] if c["name"].startswith("bonus_word_") and c["active"]]
    check(shown, "%s: words on the page" % tag)
    for w in shown:
        wx, wy = w["screen"]
        check(x0 < wx < x1 and y0 < wy < title["screen"][1], "%s: %s (%s) inside the card under its title"
              % (tag, w["name"], w["text"]))
    per = len([c for c in card["children"] if c["name"].startswith("bonus_word_")])
    pages = (words + per - 1) // per
    label = next(c for c in card["children"] if c["name"] == "bonus_page")
    check(label["active"] and label["text"] == "%d/%d" % (page, pages),
          "%s: the page count reads %d/%d (%s)" % (tag, page, pages, label.get("text")))


def shoot(binary, size, lang, words, key, five, out_dir, work):
    tag = "%dx%d_%s_%d" % (size[0], size[1], "tr" if lang == 2 else "en", words)
    first, last = (os.path.join(out_dir, "bonus_%s_%s.png" % (tag, n)) for n in ("first", "last"))
    prefs = ["pref lang %d" % lang] + key + ["pref bonus_main_%d %d" % (i, five[i]) for i in range(words)]
    script = prefs + ["pref bonus_main_n %d" % words, "restart", "tap btn_play", "wait 1", "tap btn_bonus", "wait 0.5",
                      "screenshot " + first, "dump P_bonus"]
    script += ["tap btn_bonus_next"] * (words // 5)  # enough for any page of five words or more
    script += ["wait 0.3", "screenshot " + last, "dump P_bonus"]
    r = run_game(binary, size, script, os.path.join(work, tag))
    first_card, last_card = (card_of(json.loads(r[i])) for i in (len(prefs) + 7, len(script) - 1))
    per = len([c for c in first_card["children"] if c["name"].startswith("bonus_word_")])
    pages = (words + per - 1) // per
    check_shot(tag + " first page", pngread.read(first), first_card, 1, words, size)
    check_shot(tag + " last page", pngread.read(last), last_card, pages, words, size)


def main():
    binary, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="wordgame-bonus-")
    tr_key, tr_five = five_letter_words(binary, 2, work)
    en_key, en_five = five_letter_words(binary, 1, work)
    check(len(tr_five) >= 156 and len(en_five) >= 156, "156 five-letter words in each dictionary's first %d" % PROBE)
    for size in ((360, 640), (390, 844), (844, 390)):
        for words in (40, 156):
            shoot(binary, size, 2, words, tr_key, tr_five, out_dir, work)
    shoot(binary, (390, 844), 1, 156, en_key, en_five, out_dir, work)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
