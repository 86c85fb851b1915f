#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on, coverage on every target of the project) in
# build-fuzz, and runs each target for a bounded time on a temporary copy of
# its corpus: the seeds kept in fuzz/corpus/<target>/ plus what earlier runs
# in this build directory found. Any crash, leak, sanitizer report or timeout
# fails the run; the input is kept under build-fuzz/findings/<target>/.
#
#   bash fuzz/run.sh                      # about a minute per target, a fresh seed
#   FUZZ_SECONDS=10 bash fuzz/run.sh
#   FUZZ_SEED=N bash fuzz/run.sh          # again the inputs of a run with seed N
#
# Every run takes a new random seed, so that each CI run tries other inputs
# than the last, and prints it first. A finding is replayed from its input:
# the file under build-fuzz/findings/ (build-fuzz/fuzz/fuzz_<target> FILE), or
# where that is gone (CI's clone) the base64 of it that the log shows
# (base64 -d > FILE). FUZZ_SEED=N with the printed seed runs the same inputs
# in the same order again: libFuzzer's order follows from the seed and the
# starting corpus, so a run with FUZZ_SEED starts from the kept seeds alone, as
# CI's fresh clone does, and leaves out what earlier runs here found. Two more
# things would change the order: addresses that the comparisons of a target
# hand to libFuzzer's dictionary, and libFuzzer's reloading of the corpus
# folder while it runs (off). So the targets run with the address space not
# randomized (where setarch can do that) and with the same environment on
# every run, which keeps their stack where it was. A replay needs at least the
# seconds that the run took to reach the finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
if [ -n "${FUZZ_SEED:-}" ]; then
  seed=$FUZZ_SEED
else
  # 1 .. 2^31-1: libFuzzer takes 0 as "choose one yourself".
  seed=$(($(od -An -N4 -tu4 /dev/urandom) % 2147483647 + 1))
fi
echo "fuzzing with seed $seed, $seconds s per target (again: FUZZ_SEED=$seed FUZZ_SECONDS=$seconds bash fuzz/run.sh)"
jobs=$(nproc)
fixed=(setarch "$(uname -m)" -R)
"${fixed[@]}" true 2>/dev/null || {
  fixed=()
  echo "setarch cannot turn off address randomization here: the seed replays only approximately"
}
targets=(prevod cislo skript blok csv postup zlomok)

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DZORVIK_FUZZ=ON -DZORVIK_SANITIZE=ON -DZORVIK_UI=OFF \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for t in "${targets[@]}"; do
  corpus="$work/$t"
  mkdir -p "$corpus" build-fuzz/corpus/"$t" build-fuzz/findings/"$t"
  cp fuzz/corpus/"$t"/* "$corpus"/
  [ -n "${FUZZ_SEED:-}" ] || cp build-fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  log="$work/$t.log"
  status=0
  env -i PATH="$PATH" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "${fixed[@]}" build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -seed="$seed" -reload=0 -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/"$t"/ "$corpus" >"$log" 2>&1 || status=$?
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
  corp=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$done_line")
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "fuzz_$t: FAILED (exit $status)"
    # The oracle's message or the sanitizer's report, then the reproducer.
    grep -E -A8 '^(conversion|ReToStr|script|block|csv|report|fraction): |ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log" \
      | head -80 || true
    grep -E '^(SUMMARY|artifact_prefix|Test unit written)' "$log" || true
    sed -n 's/.*Test unit written to //p' "$log" | while read -r unit; do
      [ -f "$unit" ] && [ "$(stat -c %s "$unit")" -le 65536 ] && echo "fuzz_$t: $unit in base64: $(base64 -w0 "$unit")"
    done || true
    echo "fuzz_$t: the input is in build-fuzz/findings/$t/; the whole run again: FUZZ_SEED=$seed FUZZ_SECONDS=$seconds bash fuzz/run.sh"
  else
    echo "fuzz_$t: ${execs:-?} executions in ${seconds} s, coverage ${cov:-?} edges, ${ft:-?} features, corpus ${corp:-?} inputs"
    cp "$corpus"/* build-fuzz/corpus/"$t"/
  fi
done
exit "$failed"
