#!/usr/bin/env python3
"""The driver's limits, on scripts too big to keep in the tree: a line over the
line limit, a script over the script limit, an endless input and a pasted text
over the file limit. Each limit is met once exactly (played) and once by one
byte more (refused with exit 2, the lines before it played).

usage: limity.py DRIVER
"""
import json
import subprocess
import sys
import tempfile

MAX_LINE = 1024 * 1024
MAX_SCRIPT = 16 * 1024 * 1024
MAX_PASTE = 64 * 1024

failures = []


def play(driver, script, name):
    with tempfile.NamedTemporaryFile("wb", suffix=".zs") as f:
        f.write(script)
        f.flush()
        p = subprocess.run([driver, f.name], capture_output=True, timeout=60)
    out = [json.loads(l) for l in p.stdout.decode("utf-8").splitlines() if l.strip()]
    return p.returncode, out, p.stderr.decode("utf-8", "replace").strip()


def expect(name, got, want):
    if got != want:
        failures.append(f"{name}: expected {want!r}, got {got!r}")


def comment(length):
    """A comment line of exactly `length` bytes, without its line break."""
    return b"#" + b"x" * (length - 1)


def main():
    driver = sys.argv[1]

    # A line: its limit is played, one byte more is not.
    rc, out, err = play(driver, b"dump\n" + comment(MAX_LINE) + b"\ndump\n", "line at the limit")
    expect("line at the limit", (rc, len(out), err), (0, 2, ""))
    rc, out, err = play(driver, b"dump\n" + comment(MAX_LINE + 1) + b"\ndump\n", "line over the limit")
    expect("line over the limit", (rc, len(out), err),
           (2, 1, f"line 2: the line is longer than {MAX_LINE} bytes"))

    # A whole script: 16 lines of 1 MiB each fill it.
    line = comment(MAX_LINE - 1) + b"\n"
    full = b"dump\n" + line * 15 + comment(MAX_LINE - 1 - len(b"dump\n")) + b"\n"
    expect("script at the limit: its size", len(full), MAX_SCRIPT)
    rc, out, err = play(driver, full, "script at the limit")
    expect("script at the limit", (rc, len(out), err), (0, 1, ""))
    rc, out, err = play(driver, full + b"dump\n", "script over the limit")
    expect("script over the limit", (rc, len(out), err),
           (2, 1, f"line 18: the script is longer than {MAX_SCRIPT} bytes"))

    # An endless input of NUL bytes ends at once.
    p = subprocess.run([driver, "/dev/zero"], capture_output=True, timeout=60)
    expect("/dev/zero", (p.returncode, p.stdout, p.stderr.decode().strip()),
           (2, b"", "line 1: a NUL byte in the line"))

    # A pasted text over the limit of a file is refused before it is read; at
    # the limit it is read, and this one does not fit the grid.
    block = "1\\t" * (MAX_PASTE // 2)
    rc, out, err = play(driver, f'current 1 1\npaste "{block}"\npaste "{block}1"\n'.encode(), "paste")
    expect("paste", (rc, err), (0, ""))
    expect("paste at the limit", out[0]["box"]["text"][:27], "Blok sa nezmestí do mriežky")
    expect("paste over the limit", out[1], {"box": {"icon": "warning", "caption": "Chyba vstupu",
                                                    "text": "Vložený text nie je matica: je väčší ako 64 kB."}})
    expect("paste: nothing else", len(out), 2)

    for f in failures:
        print("FAIL", f)
    print(f"{'FAILED' if failures else 'ok'}: driver limits")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
