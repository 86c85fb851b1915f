#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on, coverage on every target of the project) in
# build-fuzz, and runs each target for a bounded time on a temporary copy of
# its corpus: the seeds kept in fuzz/corpus/<target>/ plus what earlier runs
# in this build directory found. Any crash, leak, sanitizer report or timeout
# fails the run; the input is kept under build-fuzz/findings/<target>/.
#
#   bash fuzz/run.sh              # about a minute per target
#   FUZZ_SECONDS=10 bash fuzz/run.sh
#   FUZZ_SEED=0 bash fuzz/run.sh   # a new random order of inputs
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
# A fixed seed makes a run repeatable: the same inputs in the same order, so
# that a failure seen once is seen again. FUZZ_SEED=0 lets libFuzzer choose.
seed=${FUZZ_SEED:-20261222}
jobs=$(nproc)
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
  cp build-fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  log="$work/$t.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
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
    echo "fuzz_$t: the input is in build-fuzz/findings/$t/"
  else
    echo "fuzz_$t: ${execs:-?} executions in ${seconds} s, coverage ${cov:-?} edges, ${ft:-?} features, corpus ${corp:-?} inputs"
    cp "$corpus"/* build-fuzz/corpus/"$t"/
  fi
done
exit "$failed"
