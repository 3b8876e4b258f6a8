#!/usr/bin/env python3
"""Writes the page's data files for every row of the language table, as LANGUAGES lists them
(one line a row: code, level list, daily list, dictionary, meanings file or "-" where the row has
none; wordgame-language-files writes it):
its level list in parts of PART records (data/<code>-<k>.txt), its bonus dictionary
(data/dict-<code>.txt) and its daily list (data/daily-<code>.txt), each in the compact form of
pack_list.py (the page server gzips them on the way), its meanings file as it is
(data/meanings-<code>.txt, fetched on the meaning card's first use, where the row names one), and the
index the page is built with (one line a language: code, records, records a part, dictionary
0/1, daily records), as a C++ source defining `kShippedIndex`. A file a row names that LEVELS
lacks stops it with one line naming the row and the file (exit status 1).

usage: pack_web_data.py LANGUAGES LEVELS OUT_DIR INDEX_CPP [--part N]
"""
import os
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


def table_rows(path):
    """The rows of the language table's listing: (code, level list, daily list, dictionary, meanings
    or None)."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            fields = line.split()
            if not fields:
                continue
            if len(fields) != 5:
                sys.exit("pack_web_data: %s:%d: expected code, level list, daily list, dictionary, meanings"
                         % (path, n))
            rows.append(tuple(fields[:4]) + (None if fields[4] == "-" else fields[4],))
    if not rows:
        sys.exit("pack_web_data: %s lists no language" % path)
    return rows


def main():
    args, part = sys.argv[1:], PART
    if "--part" in args:
        at = args.index("--part")
        part = int(args[at + 1])
        del args[at:at + 2]
    if len(args) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    languages, levels, out, index_cpp = args
    rows = table_rows(languages)
    for code, *files in rows:
        for name in filter(None, files):
            if not os.path.isfile(os.path.join(levels, name)):
                sys.exit("pack_web_data: the language table's row %s names %s, which is not in %s" %
                         (code, name, levels))
    data = os.path.join(out, "data")
    os.makedirs(data, exist_ok=True)
    wanted = set()
    lines = ["# code records part dictionary daily"]
    for code, level_list, daily_list, dictionary, meanings_file in rows:
        records = records_of(os.path.join(levels, level_list))
        for k in range(0, (len(records) + part - 1) // part):
            chunk = "\n".join(records[k * part:(k + 1) * part]) + "\n"
            f = "%s-%d.txt" % (code, k)
            write(os.path.join(data, f), packed(chunk, pack_records, unpack_records))
            wanted.add(f)
        with open(os.path.join(levels, dictionary), encoding="utf-8") as f:
            text = f.read()
        write(os.path.join(data, "dict-%s.txt" % code), packed(text, pack_words, unpack_words))
        wanted.add("dict-%s.txt" % code)
        recs = records_of(os.path.join(levels, daily_list))
        write(os.path.join(data, "daily-%s.txt" % code), packed("\n".join(recs) + "\n", pack_records, unpack_records))
        wanted.add("daily-%s.txt" % code)
        if meanings_file:
            with open(os.path.join(levels, meanings_file), encoding="utf-8", newline="") as f:
                write(os.path.join(data, "meanings-%s.txt" % code), f.read())
            wanted.add("meanings-%s.txt" % code)
        lines.append("%s %d %d 1 %d" % (code, len(records), part, len(recs)))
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
