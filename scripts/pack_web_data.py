#!/usr/bin/env python3
"""Writes the page's data files from the shipped lists, for every language whose level list is in
the folder (LEVELS/<code>.txt): its level list in parts of PART records (data/<code>-<k>.txt), its
bonus dictionary (data/dict-<code>.txt) and its daily list (data/daily-<code>.txt), each in the
compact form of pack_list.py (the page server gzips them on the way), its meanings file as it is
(data/meanings-<code>.txt, fetched on the meaning card's first use), and the index the page is
built with (one line a language: code, records, records a part, dictionary 0/1, daily records),
as a C++ source defining `kShippedIndex`.

usage: pack_web_data.py LEVELS OUT_DIR INDEX_CPP [--part N]
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pack_list import pack_records, pack_words, unpack_records, unpack_words  # noqa: E402

PART = 250  # records a part: a few KB gzipped, fetched in a few tens of milliseconds


def records_of(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\r") for line in f.read().split("\n") if line.rstrip("\r")]


def packed(text, pack, unpack):
    p = pack(text)
    return p if p is not None and unpack(p) == text else text


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8", newline="", errors="surrogateescape") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    levels, out, index_cpp = args
    part = int(sys.argv[sys.argv.index("--part") + 1]) if "--part" in sys.argv else PART
    data = os.path.join(out, "data")
    os.makedirs(data, exist_ok=True)
    wanted = set()
    lines = ["# code records part dictionary daily"]
    for name in sorted(os.listdir(levels)):
        m = re.fullmatch(r"([a-z]{2,8})\.txt", name)
        if not m:
            continue
        code = m.group(1)
        records = records_of(os.path.join(levels, name))
        for k in range(0, (len(records) + part - 1) // part):
            chunk = "\n".join(records[k * part:(k + 1) * part]) + "\n"
            f = "%s-%d.txt" % (code, k)
            write(os.path.join(data, f), packed(chunk, pack_records, unpack_records))
            wanted.add(f)
        has_dict = os.path.isfile(os.path.join(levels, "dict-%s.txt" % code))
        if has_dict:
            with open(os.path.join(levels, "dict-%s.txt" % code), encoding="utf-8") as f:
                text = f.read()
            write(os.path.join(data, "dict-%s.txt" % code), packed(text, pack_words, unpack_words))
            wanted.add("dict-%s.txt" % code)
        daily = 0
        daily_path = os.path.join(levels, "daily-%s.txt" % code)
        if os.path.isfile(daily_path):
            recs = records_of(daily_path)
            daily = len(recs)
            write(os.path.join(data, "daily-%s.txt" % code), packed("\n".join(recs) + "\n", pack_records, unpack_records))
            wanted.add("daily-%s.txt" % code)
        meanings = os.path.join(levels, "meanings-%s.txt" % code)
        if os.path.isfile(meanings):
            with open(meanings, encoding="utf-8", newline="") as f:
                write(os.path.join(data, "meanings-%s.txt" % code), f.read())
            wanted.add("meanings-%s.txt" % code)
        lines.append("%s %d %d %d %d" % (code, len(records), part, 1 if has_dict else 0, daily))
    # Files of a language or part no longer shipped go.
    for f in os.listdir(data):
        if f not in wanted:
            os.remove(os.path.join(data, f))
    index = "\n".join(lines) + "\n"
    cpp = ("// Made by scripts/pack_web_data.py from the shipped lists: what the page fetches after its first frame.\n"
           "extern const char kShippedIndex[];\n"
           "const char kShippedIndex[] = \"" + index.replace("\n", "\\n") + "\";\n")
    if not os.path.isfile(index_cpp) or open(index_cpp, encoding="utf-8").read() != cpp:
        write(index_cpp, cpp)


if __name__ == "__main__":
    main()
