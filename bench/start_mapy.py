"""What zorvik_start holds resident at its first paint beyond a floor (the
same widgets or the same controls), file by file, from the lists the two
printed with ZORVIK_BENCH_MAPY."""
import os
import sys


def read(path):
    kb = {}
    for line in open(path):
        if line.startswith("mapped "):
            _, size, name = line.rstrip("\n").split(" ", 2)
            key = os.path.basename(name) or name
            kb[key] = kb.get(key, 0) + int(size)
    return kb


def main(program, floor, platform, name="the same widgets"):
    z, f = read(program), read(floor)
    print(f"resident at the paint on {platform}, zorvik against {name}"
          " (kB; differences of 64 kB or more):")
    for name in sorted(set(z) | set(f), key=lambda n: -(z.get(n, 0) - f.get(n, 0))):
        d = z.get(name, 0) - f.get(name, 0)
        if abs(d) >= 64:
            print(f"  {d:+6d}  {name}  ({z.get(name, 0)} against {f.get(name, 0)})")
    print(f"  {sum(z.values()) - sum(f.values()):+6d}  in all ({sum(z.values())} against {sum(f.values())})")
    shown = lambda m: " ".join(sorted(n for n in m if n.endswith((".ttf", ".otf")) or n.startswith(("libq", "libjpeg"))))
    print(f"  fonts, plugins, libjpeg of zorvik: {shown(z)}")
    print(f"  the same of the floor:            {shown(f)}")


if __name__ == "__main__":
    main(*sys.argv[1:5])
