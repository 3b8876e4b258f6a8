#!/usr/bin/env python3
"""Lists the longest functions of the C++ sources under the given folders (default src/).

A function's length is the count of lines from its opening brace to its closing brace, both
included; lambdas and local classes count as lines of the function that holds them. Usage:
  scripts/function-lengths.py [--max N] [--top K] [FOLDER...]
With --max N it exits 1 when a function is longer than N lines.
"""
import argparse
import os
import re
import sys

CONTROL = re.compile(r'\b(if|for|while|switch|catch|do|else|try)\s*$')
SCOPE = re.compile(r'\b(namespace|class|struct|union|enum|extern)\b')


def strip(text):
    """Blanks comments, strings and character literals, keeping the line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append('\n' * text.count('\n', i, j))
            i = j
        elif text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            end = text.find(')' + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + '\n' * text.count('\n', i, j))
            i = j
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def functions(path):
    text = strip(open(path, encoding='utf-8', errors='replace').read())
    stack = []  # (kind, start_line, name)
    line = 1
    head_start = 0
    for i, c in enumerate(text):
        if c == '\n':
            line += 1
        elif c == '{':
            head = text[head_start:i].strip()
            inside_function = any(k == 'function' for k, _, _ in stack)
            kind = 'block'
            if not inside_function:
                flat = ' '.join(head.split())
                sig = re.sub(r'\s*(const|noexcept|override|final|mutable|->\s*[\w:<>,\s*&]+)\s*$', '', flat)
                sig = re.sub(r'\)\s*:\s*.*$', ')', sig, flags=re.S)  # constructor initialisers
                if sig.endswith(')') and not CONTROL.search(sig.split('(')[0]) and '=' not in sig.split('(')[0]:
                    kind = 'function'
                    name = re.findall(r'([~\w:]+)\s*\(', sig)
                    kind_name = name[0] if name else sig[:40]
                    stack.append((kind, line, kind_name))
                    head_start = i + 1
                    continue
                if SCOPE.search(flat):
                    kind = 'scope'
            stack.append((kind, line, ''))
            head_start = i + 1
        elif c == '}':
            if stack:
                kind, start, name = stack.pop()
                if kind == 'function':
                    yield (line - start + 1, path, start, name)
            head_start = i + 1
        elif c == ';':
            head_start = i + 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--max', type=int)
    ap.add_argument('--top', type=int, default=15)
    ap.add_argument('folders', nargs='*', default=['src'])
    args = ap.parse_args()
    found = []
    for folder in args.folders:
        for root, _, files in os.walk(folder):
            for f in files:
                if f.endswith(('.cpp', '.h', '.cc', '.hpp')):
                    found.extend(functions(os.path.join(root, f)))
    found.sort(reverse=True)
    for length, path, start, name in found[:args.top]:
        print(f'{length:5d}  {path}:{start}  {name}')
    if args.max is not None and found and found[0][0] > args.max:
        print(f'longest function is {found[0][0]} lines, over {args.max}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
