#!/usr/bin/env python3
"""The page's data files come from the language table (scripts/pack_web_data.py reading the
listing wordgame-language-files prints): every row of the real table has its files in
assets/levels and is packed; in a small folder exactly the listed languages are packed (a list
no row names stays out); a file a row names that the folder lacks stops the build with one line
naming the row and the file.

usage: pack_web_data_test.py PACK_WEB_DATA_PY LANGUAGE_FILES_BIN LEVELS
"""
import os
import shutil
import subprocess
import sys
import tempfile

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def pack(script, languages, levels, out, part=None):
    args = [sys.executable, script, languages, levels, out, os.path.join(out, "index.cpp")]
    if part:
        args += ["--part", str(part)]
    return subprocess.run(args, capture_output=True, text=True, timeout=120)


def index_lines(out):
    """The index built into the page, one line a language (the header line dropped)."""
    with open(os.path.join(out, "index.cpp"), encoding="utf-8") as f:
        text = f.read()
    body = text.split('kShippedIndex[] = "', 1)[1].rsplit('";', 1)[0]
    return [l for l in body.split("\\n") if l and not l.startswith("#")]


RECORD = '{"a":["CAT,0,0"],"d":[],"o":"3,1,TAC"}'


def main():
    script, tool, levels = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix="wordgame-pack-")

    # The real table against the real folder: every row is packed, in the table's order.
    listing = os.path.join(work, "languages.txt")
    made = subprocess.run([tool, listing], capture_output=True, text=True, timeout=30)
    check(made.returncode == 0, "wordgame-language-files writes its listing")
    rows = [l.split() for l in open(listing, encoding="utf-8") if l.strip()]
    check(len(rows) >= 5 and all(len(r) == 5 for r in rows), "one line of five fields a row: %s" % rows)
    out = os.path.join(work, "real")
    r = pack(script, listing, levels, out, part=100000)
    check(r.returncode == 0, "the real table's files are all in assets/levels: " + r.stderr.strip())
    if r.returncode == 0:
        index = index_lines(out)
        check([l.split()[0] for l in index] == [row[0] for row in rows], "the index lists the table's rows in order")
        for (code, level_list, daily_list, _, meanings), line in zip(rows, index):
            with open(os.path.join(levels, level_list), encoding="utf-8") as f:
                records = sum(1 for l in f if l.strip())
            check(line.split()[1] == str(records), "%s: the index counts %s's %d records" % (code, level_list, records))
            check(os.path.isfile(os.path.join(out, "data", "dict-%s.txt" % code)) and
                  os.path.isfile(os.path.join(out, "data", "daily-%s.txt" % code)),
                  "%s: its dictionary and daily list are packed" % code)
            # A row without a meanings file gets none, so the page never asks for one.
            check(os.path.isfile(os.path.join(out, "data", "meanings-%s.txt" % code)) == (meanings != "-"),
                  "%s: a meanings file packed exactly when the row names one (%s)" % (code, meanings))

    # A small folder: two listed languages and a list no row names.
    small = os.path.join(work, "levels")
    os.makedirs(small)
    for name, text in [("aa.txt", (RECORD + "\n") * 3), ("daily-aa.txt", RECORD + "\n"), ("dict-aa.txt", "CAT\nACT\n"),
                       ("bb.txt", RECORD + "\n"), ("daily-bb.txt", RECORD + "\n"), ("dict-bb.txt", "TAC\n"),
                       ("cc.txt", RECORD + "\n"), ("meanings-aa.txt", "CAT\tn\ta small animal\n"),
                       ("meanings-bb.txt", "TAC\tn\tnot named by its row\n")]:
        with open(os.path.join(small, name), "w", encoding="utf-8") as f:
            f.write(text)
    listing = os.path.join(work, "two.txt")
    with open(listing, "w", encoding="utf-8") as f:
        f.write("aa aa.txt daily-aa.txt dict-aa.txt meanings-aa.txt\nbb bb.txt daily-bb.txt dict-bb.txt -\n")
    out = os.path.join(work, "small")
    r = pack(script, listing, small, out, part=2)
    check(r.returncode == 0, "two listed languages pack: " + r.stderr.strip())
    if r.returncode == 0:
        check(index_lines(out) == ["aa 3 2 1 1", "bb 1 2 1 1"], "the index: %s" % index_lines(out))
        check(sorted(os.listdir(os.path.join(out, "data"))) ==
              ["aa-0.txt", "aa-1.txt", "bb-0.txt", "daily-aa.txt", "daily-bb.txt", "dict-aa.txt", "dict-bb.txt",
               "meanings-aa.txt"],
              "only the listed languages' files: %s" % sorted(os.listdir(os.path.join(out, "data"))))

    # A row whose daily list is missing: the build stops, naming the row and the file.
    os.remove(os.path.join(small, "daily-bb.txt"))
    r = pack(script, listing, small, os.path.join(work, "missing"))
    check(r.returncode == 1, "a missing file stops the build (exit %d)" % r.returncode)
    check("row bb" in r.stderr and "daily-bb.txt" in r.stderr and len(r.stderr.strip().splitlines()) == 1,
          "one line naming the row and the file: " + r.stderr.strip())

    shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("%d failed" % len(failures))
        sys.exit(1)


if __name__ == "__main__":
    main()
