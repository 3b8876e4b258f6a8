"""What the window's screenshot tests share: the checks and their failures, and a game run on a
script of console commands in a window of a given size."""
import os
import subprocess
import tempfile

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def close(a, b, tol):
    return all(abs(x - y) <= tol for x, y in zip(a, b))


def rgb(color):
    return tuple(round(c * 255) for c in color[:3])


def run_game(binary, size, lines, data_dir, extra_args=()):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(lines) + "\nquit\n")
        script = f.name
    try:
        out = subprocess.run([binary, "--window", "%dx%d" % size, "--script", script, "--data-dir", data_dir, *extra_args],
                             capture_output=True, text=True, timeout=120)
    finally:
        os.unlink(script)
    replies = out.stdout.splitlines()
    if out.returncode != 0 or len(replies) != len(lines) + 1:
        print(out.stderr)
        raise SystemExit("the game did not run the script (exit %d, %d replies)" % (out.returncode, len(replies)))
    return replies
