#!/usr/bin/env bash
# Builds Release in build-bench and runs every benchmark, printing the figures:
#   1. the operations of the main window against their floors, number text and
#      conversion against the library (Google Benchmark, medians of repetitions);
#   2. start-up to the first paint and peak resident memory: the real program,
#      the same-widgets floor (a window with one label and a table of the
#      grid's size), the same-controls floor (the main window's controls as
#      plain Qt widgets) and an empty Qt window, run in rounds on Qt's offscreen
#      platform and under Xvfb; the medians of the per-round ratios with their
#      spread, and the phases of each start;
#   3. the latency of the key JEM on a 7 x 8 matrix in the real window (Xvfb),
#      with the step report window closed, open, and open with fractions, and
#      of "Skontrolovať" on a 7 x 8 step, right and wrong;
#   4. building the step report, checking a student's step, and a long run of
#      the tool window's single operations with the report open.
# Nothing here passes or fails on a time; the targets are printed beside the
# figures for the reader.
#
#   bench/run.sh                 everything
#   ZORVIK_BENCH_RUNS=31 bench/run.sh     start-up rounds per platform (default 21)
#   ZORVIK_BENCH_PLATFORM=offscreen bench/run.sh   start-up on one platform only (offscreen or xvfb)
#   ZORVIK_BENCH_PARTS="2 3" bench/run.sh         only the parts named
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
runs=${ZORVIK_BENCH_RUNS:-21}
platforms=${ZORVIK_BENCH_PLATFORM:-offscreen xvfb}
parts=${ZORVIK_BENCH_PARTS:-1 2 3 4}
out="$build/figures"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZORVIK_BENCH=ON -DZORVIK_UI=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zorvik_bench zorvik_bench_postup zorvik_bench_kontrola nastroj_postup zorvik_start rovnake_widgety rovnake_ovladace prazdne_okno zorvik_spustac klaves_jem >/dev/null
mkdir -p "$out"
bin="$build/bench"

echo "== machine"
echo "cpu:      $(lscpu | sed -n 's/^Model name: *//p') ($(nproc) logical CPUs$(lscpu | grep -q '^Hypervisor' && echo ', virtual machine'))"
echo "kernel:   $(uname -r)"
echo "compiler: $(c++ --version | head -1)"
echo "qt:       $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)"
echo "load:     $(cut -d' ' -f1-3 /proc/loadavg)"

if [[ "$parts" == *1* ]]; then
echo
echo "== 1. operations (median of 5 repetitions, microseconds)"
"$bin/zorvik_bench" --benchmark_repetitions=5 --benchmark_min_time=0.3 --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$out/operacie.json" --benchmark_out_format=json >/dev/null
python3 - "$out/operacie.json" <<'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
med = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"].replace("/manual_time", "")
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
    med[name] = (b["real_time"] * scale, b.get("items_per_second"))

print(f"{'operation':<22}{'mode':<8}{'time us':>9}{'bare us':>9}{'ratio':>8}   target: < 20 us and <= 10 x bare")
for name, (t, _) in med.items():
    if name.startswith(("Hola/", "Text/", "Prevod/")):
        continue
    op, size, mode = name.rsplit("/", 2)
    bare = med.get(f"Hola/{op}/{size}/{mode}", (None,))[0]
    ratio = t / bare if bare else float("nan")
    ok = "ok" if t < 20 and ratio <= 10 else "MISSED"
    print(f"{op + ' ' + size:<22}{mode:<8}{t:>9.2f}{bare:>9.3f}{ratio:>8.1f}   {ok}")
floor = med.get("Hola/TextyMriezky/7x8")
if floor:
    print(f"{'text floor 7x8':<22}{'':<8}{floor[0]:>9.2f}   56 strtod + 56 to_chars into std::string")

def per_item(name):
    return 1e9 / med[name][1]
print()
print(f"{'number text':<30}{'ns/number':>10}{'ratio':>8}   target: <= 3 x std::to_chars")
base = per_item("Text/to_chars/fixed3")
for n in ["Text/ReToStr/realne", "Text/to_chars/fixed3", "Text/to_chars/najkratsi", "Text/to_chars/scientific17",
          "Text/to_chars/fixed3_string"]:
    print(f"{n:<30}{per_item(n):>10.1f}{per_item(n) / base:>8.2f}")
r = per_item("Text/ReToStr/zvysky") / per_item("Text/to_chars/int")
print(f"{'Text/ReToStr/zvysky':<30}{per_item('Text/ReToStr/zvysky'):>10.1f}{r:>8.2f}   (against to_chars of the int)")
r = per_item("Text/ReToStr/zvysky") / per_item("Text/to_chars/int_string")
print(f"{'':<30}{'':>10}{r:>8.2f}   (against to_chars of the int into a std::string)")
print()
print(f"{'text-to-real':<30}{'ns/number':>10}{'ratio':>8}   target: <= 3 x std::strtod")
base = per_item("Prevod/strtod")
for n in ["Prevod/PrevodNaCislo", "Prevod/strtod", "Prevod/from_chars"]:
    print(f"{n:<30}{per_item(n):>10.1f}{per_item(n) / base:>8.2f}")
EOF
fi

# Xvfb on a display number of its own, for the start-up runs on a real X
# server and for the key latency.
xvfb_pid=""
cleanup() { if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT
if command -v Xvfb >/dev/null && [[ "$platforms" == *xvfb* || "$parts" == *3* ]]; then
    display=""
    for n in $(seq 90 120); do
        if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=":$n"; break; fi
    done
    Xvfb "$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
    export DISPLAY="$display"
else
    platforms=offscreen
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
qpa() { if [[ "$1" == offscreen ]]; then echo offscreen; else echo xcb; fi; }

if [[ "$parts" == *2* ]]; then
    echo
    echo "== 2. start-up to the first paint ($runs rounds of the four programs on: $platforms)"
    : >"$out/start.txt"
    # What the programs say on the way (the offscreen platform warns about size
    # hints) is kept apart from the figures.
    : >"$out/start-stderr.txt"
    for platform in $platforms; do
        # One run of each first, not counted: the font and library caches are
        # warm for all four from then on.
        for p in zorvik_start rovnake_widgety rovnake_ovladace prazdne_okno; do
            QT_QPA_PLATFORM=$(qpa "$platform") "$bin/zorvik_spustac" "$bin/$p" >/dev/null 2>>"$out/start-stderr.txt"
        done
        # The order turns from round to round, so that none of the four is
        # always the one that follows another's exit.
        order=(zorvik:zorvik_start rovnake:rovnake_widgety ovladace:rovnake_ovladace prazdne:prazdne_okno)
        # Each start on one and the same CPU (ZORVIK_BENCH_CPU, default the
        # last), so that moving between CPUs does not add to the spread.
        pin="taskset -c ${ZORVIK_BENCH_CPU:-$(($(nproc) - 1))}"
        for round in $(seq "$runs"); do
            for i in 0 1 2 3; do
                entry=${order[$(((round + i) % 4))]}
                line=$(QT_QPA_PLATFORM=$(qpa "$platform") $pin "$bin/zorvik_spustac" "$bin/${entry#*:}" 2>>"$out/start-stderr.txt") ||
                    { tail -n 5 "$out/start-stderr.txt"; exit 1; }
                echo "$platform $round ${entry%%:*} $line" >>"$out/start.txt"
            done
        done
        # What each program has mapped at its paint: font files and plugins.
        for p in zorvik_start rovnake_widgety rovnake_ovladace prazdne_okno; do
            QT_QPA_PLATFORM=$(qpa "$platform") ZORVIK_BENCH_MAPY=1 "$bin/zorvik_spustac" "$bin/$p" \
                2>"$out/mapy-$platform-$p.txt" >/dev/null
        done
    done
    python3 "$root/bench/start_figures.py" "$out/start.txt"
    for platform in $platforms; do
        python3 "$root/bench/start_mapy.py" "$out/mapy-$platform-zorvik_start.txt" \
            "$out/mapy-$platform-rovnake_widgety.txt" "$platform" "the same widgets"
        python3 "$root/bench/start_mapy.py" "$out/mapy-$platform-zorvik_start.txt" \
            "$out/mapy-$platform-rovnake_ovladace.txt" "$platform" "the same controls"
    done
fi

if [[ "$parts" == *3* ]]; then
    echo
    echo "== 3. latency of JEM on 7 x 8 and of the check of a 7 x 8 step, click to the end of the repaint (Xvfb)"
    if [[ -n "$xvfb_pid" ]]; then
        QT_QPA_PLATFORM=xcb "$bin/klaves_jem" -silent >"$out/klaves.txt" 2>&1 || { cat "$out/klaves.txt"; exit 1; }
        # Qt Test may run the measurement more than once; the last run counts.
        for case in klaves_jem_ms:"report closed" klaves_jem_postup_ms:"report open" klaves_jem_zlomky_ms:"with fractions" \
            klaves_kontrola_spravne_ms:"check, right" klaves_kontrola_chybne_ms:"check, wrong"; do
            tail -n1 < <(grep "^${case%%:*} " "$out/klaves.txt") |
                awk -v what="${case#*:}" '{printf "%-16s median %s ms, min %s, max %s, p90 %s over %s clicks   target: p90 < 16 ms (%s)\n", what ":", $3, $5, $7, $9, $11, ($9 < 16 ? "ok" : "MISSED")}'
        done
    else
        echo "not measured: no Xvfb (run scripts/setup.sh)"
    fi
fi
if [[ "$parts" == *4* ]]; then
echo
echo "== 4. step report (median of 7 repetitions)"
"$bin/zorvik_bench_postup" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true 2>/dev/null |
    grep median | tee "$out/postup.txt"
echo
echo "== 4. checking a step on 7 x 8 (median of 7 repetitions)"
"$bin/zorvik_bench_kontrola" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true 2>/dev/null |
    grep median | tee "$out/kontrola.txt"
echo
echo "== 4. the tool window's row operation pressed 2000 times with the report open (offscreen)"
QT_QPA_PLATFORM=offscreen "$bin/nastroj_postup" 2000 2>/dev/null | tee "$out/nastroj.txt"
fi
echo
echo "(raw figures in $out)"
