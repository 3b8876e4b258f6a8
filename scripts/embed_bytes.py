#!/usr/bin/env python3
"""Writes a file's bytes as a C++ source defining `const unsigned char NAME[]` and
`const unsigned long NAME_size`, for a build with no file system to read it from (the page).

usage: embed_bytes.py IN OUT_CPP NAME
"""
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    src, out, name = sys.argv[1:]
    data = open(src, "rb").read()
    rows = [",".join(str(b) for b in data[i:i + 32]) for i in range(0, len(data), 32)]
    text = ("// Made by scripts/embed_bytes.py from %s.\n" % src.rsplit("/", 1)[-1] +
            "extern const unsigned char %s[];\nextern const unsigned long %s_size;\n" % (name, name) +
            "const unsigned char %s[] = {\n%s\n};\n" % (name, ",\n".join(rows)) +
            "const unsigned long %s_size = %d;\n" % (name, len(data)))
    with open(out + ".tmp", "w") as f:
        f.write(text)
    import os
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
