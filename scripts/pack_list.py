#!/usr/bin/env python3
"""Packs a shipped list for the web page: a compact form when one fits the file exactly, then
zlib (level 9). The page inflates the file and expands the compact form back to the very same
bytes (src/board/packed_lists.cpp); a file that no compact form reproduces exactly is shipped
plain.

usage: pack_list.py words|records IN OUT [--no-deflate]   (--no-deflate: the packed text itself)

words:   a sorted word list ('#' comment lines first). Each word becomes one character '0' + k,
         k the letters it shares with the word before (at most 9), then the rest of the word;
         no line ends (a word's rest never holds a digit).
records: level records {"a":[...],"d":[...],"o":"C,R,LETTERS"}. Each becomes one line
         "ACROSS|DOWN|CRLETTERS", an entry being the indices of its letters on the wheel (each
         wheel letter once, the first unused one), then its column and its row, one digit each.
"""
import json
import sys
import zlib

WORDS_HEADER = "#packed words\n"
RECORDS_HEADER = "#packed records\n"


def pack_words(text):
    # In bytes: the page expands bytes, and a shared prefix may end inside a letter's UTF-8 form.
    lines = text.encode("utf-8").split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    comments = []
    while lines and lines[0].startswith(b"#"):
        comments.append(lines.pop(0))
    out, prev = [], b""
    for w in lines:
        if not w or w.startswith(b"#") or any(48 <= c <= 57 for c in w):
            return None
        k = 0
        while k < min(len(prev), len(w), 9) and prev[k] == w[k]:
            k += 1
        out.append(bytes([48 + k]) + w[k:])
        prev = w
    return (WORDS_HEADER.encode() + b"".join(c + b"\n" for c in comments) + b"".join(out)).decode("utf-8", "surrogateescape")


def unpack_words(packed):
    body = packed.encode("utf-8", "surrogateescape")[len(WORDS_HEADER):]
    lines = body.split(b"\n")
    comments, rest = lines[:-1], lines[-1]
    words, prev, i = [], b"", 0
    while i < len(rest):
        k = rest[i] - 48
        j = i + 1
        while j < len(rest) and not 48 <= rest[j] <= 57:
            j += 1
        prev = prev[:k] + rest[i + 1:j]
        words.append(prev)
        i = j
    return (b"".join(c + b"\n" for c in comments) + b"".join(w + b"\n" for w in words)).decode("utf-8")


def pack_records(text):
    out = []
    for line in text.split("\n"):
        if not line:
            out.append("")
            continue
        r = json.loads(line)
        if list(r.keys()) != ["a", "d", "o"]:
            return None
        c, rows, wheel = r["o"].split(",", 2)
        letters = list(wheel)
        if len(c) != 1 or len(rows) != 1 or not c.isdigit() or not rows.isdigit() or len(letters) > 10:
            return None

        def entry(e):
            w, x, y = e.rsplit(",", 2)
            if len(x) != 1 or len(y) != 1 or not x.isdigit() or not y.isdigit():
                raise ValueError(e)
            used, idx = set(), ""
            for ch in w:
                i = next(i for i, l in enumerate(letters) if l == ch and i not in used)
                used.add(i)
                idx += str(i)
            return idx + x + y

        try:
            out.append(" ".join(map(entry, r["a"])) + "|" + " ".join(map(entry, r["d"])) + "|" + c + rows + wheel)
        except (ValueError, StopIteration):
            return None
    return RECORDS_HEADER + "\n".join(out)


def unpack_records(packed):
    lines = []
    for line in packed[len(RECORDS_HEADER):].split("\n"):
        if not line:
            lines.append("")
            continue
        across, down, o = line.split("|")
        letters = list(o[2:])

        def entry(e):
            return "".join(letters[int(d)] for d in e[:-2]) + "," + e[-2] + "," + e[-1]

        def entries(part):
            return [entry(e) for e in part.split(" ")] if part else []

        lines.append(json.dumps({"a": entries(across), "d": entries(down), "o": o[0] + "," + o[1] + "," + o[2:]},
                                ensure_ascii=False, separators=(",", ":")))
    return "\n".join(lines)


def main():
    mode, src, dst = sys.argv[1:4]
    deflate = "--no-deflate" not in sys.argv[4:]
    raw = open(src, "rb").read()
    text = raw.decode("utf-8")
    pack, unpack = (pack_words, unpack_words) if mode == "words" else (pack_records, unpack_records)
    packed = pack(text)
    if packed is None or unpack(packed) != text:
        print(f"pack_list: {src} does not fit the compact {mode} form; shipped plain", file=sys.stderr)
        packed = text
    data = packed.encode("utf-8", "surrogateescape")
    open(dst, "wb").write(zlib.compress(data, 9) if deflate else data)


if __name__ == "__main__":
    main()
