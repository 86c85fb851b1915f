#!/usr/bin/env python3
"""Plays every golden script for zorvik-driver and compares with its expected output.

usage: run_scripts.py DRIVER SCRIPTS_DIR [FILTER...]

A FILTER ending in .zs names one script by its path below SCRIPTS_DIR; any
other FILTER takes the scripts whose path contains it.

Each NAME.zs beside NAME.out. An expected line is one JSON object; the driver's
output lines are compared with them in order:
- {"state": {...}}, {"report": {...}} and {"check": {...}} compare only the members they name; inside an object only the
  keys it names, recursively; arrays and scalars exactly. A number written with a
  fraction (0.0, -0.0) also checks the sign of zero;
- every other line (box, beep, open) must be equal as a whole;
- a last line {"exit": N} expects exit status N (default 0).
Lines of .out that are blank or begin with # are comments.
Each script is played from a temporary copy of its folder: the files it opens are
its neighbours, and what it saves goes there. A NAME.sh beside the script is run
by sh in that copy first, to make what git cannot keep (a read-only file, a FIFO,
a link).
"""
import json
import math
import pathlib
import shutil
import subprocess
import sys
import tempfile


def same(expected, actual, path):
    """Returns a description of the first difference, or None."""
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return f"{path}: expected an object, got {json.dumps(actual, ensure_ascii=False)}"
        for key, value in expected.items():
            if key not in actual:
                return f"{path}.{key}: missing"
            diff = same(value, actual[key], f"{path}.{key}")
            if diff:
                return diff
        return None
    if isinstance(expected, list):
        if not isinstance(actual, list) or len(expected) != len(actual):
            return (f"{path}: expected {json.dumps(expected, ensure_ascii=False)}, "
                    f"got {json.dumps(actual, ensure_ascii=False)}")
        for i, (e, a) in enumerate(zip(expected, actual)):
            diff = same(e, a, f"{path}[{i}]")
            if diff:
                return diff
        return None
    if isinstance(expected, bool) or isinstance(actual, bool) or expected is None or actual is None \
            or isinstance(expected, str) or isinstance(actual, str):
        if expected is actual or (type(expected) is type(actual) and expected == actual):
            return None
        return f"{path}: expected {json.dumps(expected, ensure_ascii=False)}, got {json.dumps(actual, ensure_ascii=False)}"
    # numbers
    ok = expected == actual
    if ok and isinstance(expected, float) and expected == 0:
        ok = math.copysign(1, expected) == math.copysign(1, float(actual))
    return None if ok else f"{path}: expected {expected!r}, got {actual!r}"


def run_one(driver, script):
    expected_path = script.with_suffix(".out")
    if not expected_path.exists():
        return f"no expected output {expected_path.name}"
    expected = []
    for number, line in enumerate(expected_path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        try:
            expected.append(json.loads(line))
        except json.JSONDecodeError as e:
            return f"{expected_path.name} line {number}: not JSON ({e})"
    exit_expected = 0
    if expected and isinstance(expected[-1], dict) and list(expected[-1]) == ["exit"]:
        exit_expected = expected.pop()["exit"]
    # Played from a copy of its folder, so that the files a script saves land
    # beside the files it opens without touching the source tree.
    with tempfile.TemporaryDirectory() as work:
        copy = pathlib.Path(work) / "scripts"
        shutil.copytree(script.parent, copy)
        setup = script.with_suffix(".sh")
        if setup.exists():
            made = subprocess.run(["sh", setup.name], cwd=copy, capture_output=True, timeout=60)
            if made.returncode != 0:
                return f"{setup.name} failed: {made.stderr.decode('utf-8', 'replace').strip()}"
        try:
            proc = subprocess.run([driver, str(copy / script.name)], capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            return "the driver did not finish within 60 s"
    out_lines = [l for l in proc.stdout.decode("utf-8", "replace").splitlines() if l.strip()]
    problems = []
    if proc.returncode != exit_expected:
        problems.append(f"exit status {proc.returncode}, expected {exit_expected}; stderr: "
                        f"{proc.stderr.decode('utf-8', 'replace').strip()}")
    for i, exp in enumerate(expected):
        if i >= len(out_lines):
            problems.append(f"output line {i + 1}: missing, expected {json.dumps(exp, ensure_ascii=False)}")
            break
        try:
            act = json.loads(out_lines[i])
        except json.JSONDecodeError:
            problems.append(f"output line {i + 1}: not JSON: {out_lines[i]}")
            break
        member = next(iter(exp)) if isinstance(exp, dict) and len(exp) == 1 else None
        if member in ("state", "report", "check"):
            if not isinstance(act, dict) or member not in act:
                problems.append(f"output line {i + 1}: expected a {member}, got {out_lines[i][:300]}")
                break
            diff = same(exp[member], act[member], member)
        else:
            diff = None if exp == act and same(exp, act, "") is None else \
                f"expected {json.dumps(exp, ensure_ascii=False)}\n      got {out_lines[i][:400]}"
        if diff:
            problems.append(f"output line {i + 1}: {diff}")
            break
    if len(out_lines) > len(expected) and not problems:
        extra = "\n      ".join(l[:300] for l in out_lines[len(expected):len(expected) + 3])
        problems.append(f"{len(out_lines) - len(expected)} unexpected output line(s):\n      {extra}")
    return "\n    ".join(problems) if problems else None


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    driver, root = sys.argv[1], pathlib.Path(sys.argv[2])
    filters = sys.argv[3:]
    # A filter that names a script (engine/gem.zs) takes that one alone.
    scripts = sorted(p for p in root.rglob("*.zs")
                     if not filters or any(str(p.relative_to(root)) == f if f.endswith(".zs")
                                           else f in str(p.relative_to(root)) for f in filters))
    if not scripts:
        print("no script ran: none found")
        return 1
    failed = 0
    for script in scripts:
        problem = run_one(driver, script)
        name = script.relative_to(root)
        if problem:
            failed += 1
            print(f"FAIL {name}\n    {problem}")
        else:
            print(f"ok   {name}")
    print(f"{len(scripts) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
