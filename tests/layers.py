#!/usr/bin/env python3
"""Fails on an #include that goes against the layers of the program.

usage: layers.py SOURCE_DIR

Each folder of the core is a library that may include only itself and the
folders below it; the windows (ui/) may include the core, the tools and tests
anything. The graph is written here once; CMakeLists.txt links the same way.
"""
import pathlib
import re
import sys

# folder -> the folders it may include besides itself, lowest first
BELOW = {
    "zaklad": [],
    "engine": ["zaklad"],
    "sentences": ["zaklad", "engine"],
    "postup": ["zaklad", "engine", "sentences"],
    "kontrola": ["zaklad", "engine", "sentences", "postup"],
    "workspace": ["zaklad", "engine", "sentences", "postup", "kontrola"],
    "calculator": ["zaklad", "engine", "sentences", "postup", "kontrola", "workspace"],
    "forms": ["zaklad", "engine", "sentences", "postup", "kontrola", "workspace", "calculator"],
    "ui": ["zaklad", "engine", "sentences", "postup", "kontrola", "workspace", "calculator", "forms"],
}
CORE = [f for f in BELOW if f != "ui"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def main():
    root = pathlib.Path(sys.argv[1])
    faults = []
    for folder, below in BELOW.items():
        allowed = set(below) | {folder}
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, name = m.groups()
                where = f"{path.relative_to(root)}:{number}"
                if kind == '"':
                    top = name.split("/")[0] if "/" in name else folder
                    if top in BELOW and top not in allowed:
                        faults.append(f"{where}: {folder}/ may not include {name}")
                elif folder in CORE and re.match(r"Q[A-Z]|Qt", name):
                    faults.append(f"{where}: the core knows no toolkit, yet includes <{name}>")
    for f in faults:
        print(f)
    if not any((root / f).is_dir() for f in CORE):
        print("no folder of the core found under", root)
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
