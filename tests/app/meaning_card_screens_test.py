#!/usr/bin/env python3
"""The meaning card in the real window on three phone shapes (360x640 and 390x844 upright,
844x390 on its side), in English and Turkish: a level of one long word whose headword has three
long senses (ANALYSES → ANALYSIS, KISKANIR → KISKANMAK), the word spelled, one of its cells
tapped, the card shot. The checks read the screenshot and the dump: the card is on the screen,
each of its texts (word, part of speech, senses, source) has its box inside the card and is drawn
there, and nothing is drawn on the card outside those boxes (no line runs over its box or the
card's edge). The screenshots stay in OUT_DIR for a look.

usage: meaning_card_screens_test.py WORDGAME_BINARY OUT_DIR   (with an X display: tests/render/with_display.sh)
"""
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngread  # noqa: E402
from window_checks import check, close, failures, run_game  # noqa: E402

CARD = (250, 247, 240)  # the cards' colour
TEXTS = ("meaning_word", "meaning_pos", "meaning_senses", "meaning_source")
# (language, its folder in --levels-dir, the word, its headword's part of speech)
WORDS = ((1, "en", "ANALYSES", "noun"), (2, "tr", "KISKANIR", "verb"))


def level_of(word):
    """`word` across the second row over a two-letter filler left unfound (finding the only word of
    a level would end it), the word's letters on the wheel."""
    return json.dumps({"a": ["%s,0,1" % word, "%s%s,0,0" % (word[1], word[0])], "d": [],
                       "o": "%d,2,%s" % (len(word), word)}, ensure_ascii=False)


def write_levels(folder):
    """A list for every language (--levels-dir takes all or none), each a level of its word; the
    languages without one here play the first word."""
    words = {code: word for _, code, word, _ in WORDS}
    for code in ("en", "tr", "de", "es", "fr"):
        os.makedirs(os.path.join(folder, code), exist_ok=True)
        with open(os.path.join(folder, code, "all_levels.txt"), "w", encoding="utf-8") as f:
            f.write(level_of(words.get(code, WORDS[0][2])) + "\n")


def screen_rect(node, scale, size):
    """A dumped node's rectangle in screen pixels (origin bottom left), `scale` its own times its
    parents'."""
    px = min(size) / 1080.0
    cx, cy = node["screen"]
    hw, hh = node["size"][0] * scale[0] * px / 2, node["size"][1] * scale[1] * px / 2
    return cx - hw, cy - hh, cx + hw, cy + hh


def inside(inner, outer, slack=0.5):
    return (inner[0] >= outer[0] - slack and inner[1] >= outer[1] - slack and inner[2] <= outer[2] + slack
            and inner[3] <= outer[3] + slack)


def ink(img, rect):
    x0, y0, x1, y1 = rect
    return sum(1 for x in range(int(x0), int(x1), 2) for y in range(int(y0), int(y1), 2)
               if not close(img.pixel_bl(x, y), CARD, 40))


def check_card(tag, img, panel, size):
    card = next(c for c in panel["children"] if c["name"] == "card_meaning")
    scale = (card["scale"][0] * panel["scale"][0], card["scale"][1] * panel["scale"][1])
    box = screen_rect(card, scale, size)
    check(inside(box, (0, 0, size[0], size[1])), "%s: the card %s is on the screen" % (tag, [round(v) for v in box]))
    texts = {}
    for name in TEXTS:
        node = next(c for c in card["children"] if c["name"] == name)
        texts[name] = screen_rect(node, (scale[0] * node["scale"][0], scale[1] * node["scale"][1]), size)
        check(node["active"] and node["text"], "%s: %s is shown (%r)" % (tag, name, node["text"][:40]))
        check(inside(texts[name], box), "%s: %s's box is inside the card" % (tag, name))
        check(ink(img, texts[name]) > 10, "%s: %s is drawn in its box" % (tag, name))
    # Everywhere on the card but its texts' boxes (and a band at the rounded edge): the card's
    # colour, so no text runs out of its box or over the card's edge.
    edge = 8
    off = []
    for x in range(int(box[0] + edge), int(box[2] - edge), 3):
        for y in range(int(box[1] + edge), int(box[3] - edge), 3):
            if any(r[0] - 1 <= x <= r[2] + 1 and r[1] - 1 <= y <= r[3] + 1 for r in texts.values()):
                continue
            if not close(img.pixel_bl(x, y), CARD, 14):
                off.append((x, y))
    check(not off, "%s: nothing is drawn on the card outside its texts' boxes (%d samples off, first %s)"
          % (tag, len(off), off[:3]))


def shoot(binary, size, lang, code, word, pos, levels, out_dir, work):
    tag = "%dx%d_%s" % (size[0], size[1], code)
    shot = os.path.join(out_dir, "meaning_%s.png" % tag)
    script = ["pref lang %d" % lang, "pref lev 1", "restart", "tap btn_play", "wait 1", "spell " + word, "wait 1.5",
              "tap 0_1", "wait 0.5", "screenshot " + shot, "dump P_meaning", "state"]
    r = run_game(binary, size, script, os.path.join(work, tag), ["--levels-dir", levels])
    meaning = json.loads(r[len(script) - 1])["meaning"]
    check(meaning is not None and meaning["word"] == word and meaning["pos"] == pos and len(meaning["senses"]) == 3,
          "%s: the card of %s, a %s with three senses (%s)" % (tag, word, pos, meaning))
    check_card(tag, pngread.read(shot), json.loads(r[len(script) - 2]), size)


def main():
    binary, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="wordgame-meaning-")
    levels = os.path.join(work, "levels")
    write_levels(levels)
    for size in ((360, 640), (390, 844), (844, 390)):
        for lang, code, word, pos in WORDS:
            shoot(binary, size, lang, code, word, pos, levels, out_dir, work)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
