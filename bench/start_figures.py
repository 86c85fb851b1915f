"""Figures of the start-up benchmark from the lines zorvik_spustac printed.

Each line: PLATFORM ROUND PROGRAM then the launcher's "name value" pairs. A
round is one run of each of the four programs, so every ratio is taken
within a round (the machine's load shifts between rounds, much less within
one), and the median of the per-round ratios is the figure; its spread is
printed beside it.
"""
import statistics
import sys

PROGRAMS = [("zorvik", "zorvik (core, main window shown)"),
            ("rovnake", "same widgets (label + 7x8 table)"),
            ("ovladace", "same controls (plain Qt)"),
            ("prazdne", "empty Qt window")]
TARGETS = {("rovnake", "time"): 1.10, ("rovnake", "memory"): 1.05}


def parse(path):
    runs = {}
    for line in open(path):
        f = line.split()
        platform, rnd, prog = f[0], int(f[1]), f[2]
        vals = {f[i]: float(f[i + 1]) for i in range(3, len(f) - 1, 2)}
        runs.setdefault(platform, {}).setdefault(rnd, {})[prog] = vals
    return runs


def spread(v):
    v = sorted(v)
    q = statistics.quantiles(v, n=4) if len(v) >= 4 else [v[0], statistics.median(v), v[-1]]
    return f"{min(v):.2f} / {q[0]:.2f} - {q[2]:.2f} / {max(v):.2f}"


def main(path):
    for platform, rounds in parse(path).items():
        full = [r for r in rounds.values() if all(p in r for p, _ in PROGRAMS)]
        print(f"-- {platform}: {len(full)} rounds")
        for key, label in PROGRAMS:
            t = [r[key]["first_paint_ms"] for r in full]
            m = [r[key]["peak_rss_kb"] / 1024 for r in full]
            anon = statistics.median(r[key]["rss_anon_kb"] for r in full) / 1024
            fil = statistics.median(r[key]["rss_file_kb"] for r in full) / 1024
            print(f"{label:<34} first paint {statistics.median(t):7.1f} ms (min {min(t):.1f} max {max(t):.1f})"
                  f"   peak RSS {statistics.median(m):5.1f} MiB (own {anon:.1f}, file pages {fil:.1f})")
        print(f"{'zorvik against':<22}{'':<9}{'median':>7}   spread of the rounds: min / quartiles / max   target")
        for base, name in [("rovnake", "same widgets"), ("ovladace", "same controls"), ("prazdne", "empty window")]:
            for what, field in [("time", "first_paint_ms"), ("memory", "peak_rss_kb")]:
                ratios = [r["zorvik"][field] / r[base][field] for r in full]
                med = statistics.median(ratios)
                target = TARGETS.get((base, what))
                verdict = "" if target is None else f"<= {target:.2f} {'ok' if med <= target else 'MISSED'}"
                print(f"{name:<22}{what:<9}{med:7.3f}   {spread(ratios):<36} {verdict}")
        # What the window's controls alone take, drawn by plain Qt: the part of
        # the difference to the same-widgets floor that no program of this
        # window can take off.
        print(f"{'same controls against':<22}")
        for what, field in [("time", "first_paint_ms"), ("memory", "peak_rss_kb")]:
            ratios = [r["ovladace"][field] / r["rovnake"][field] for r in full]
            print(f"{'same widgets':<22}{what:<9}{statistics.median(ratios):7.3f}   {spread(ratios):<36}")
        # Where the time goes: the median moment each phase ended, and what
        # each phase took.
        phases = ["main", "app", "setup", "windows", "show", "first_paint_ms"]
        print(f"{'phase (median ms since spawn, +duration)':<42}" + "".join(f"{k:>18}" for k, _ in PROGRAMS))
        for i, ph in enumerate(phases):
            cells = []
            for key, _ in PROGRAMS:
                if ph not in full[0][key]:
                    cells.append(f"{'-':>18}")
                    continue
                at = statistics.median(r[key][ph] for r in full)
                prev = [p for p in phases[:i] if p in full[0][key]]
                dur = statistics.median(r[key][ph] - (r[key][prev[-1]] if prev else 0) for r in full)
                cells.append(f"{at:>9.1f} {'+' + format(dur, '.1f'):>8}")
            name = {"first_paint_ms": "first paint", "main": "main entered (libraries loaded)",
                    "app": "QApplication made", "setup": "application set up (names, icon)",
                    "windows": "windows made", "show": "show() returned"}[ph]
            print(f"{name:<42}" + "".join(cells))
        print()


if __name__ == "__main__":
    main(sys.argv[1])
