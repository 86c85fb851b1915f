#!/usr/bin/env bash
# Installs what building and testing need, builds Zorvik and runs every test:
# the core's unit tests, the driver's golden scripts, the window tests
# (offscreen and under Xvfb), the package test with lintian's verdict, the
# same core, driver, tests and offscreen window tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a
# bounded time with a fresh seed. A stage that fails does not keep the later
# ones from running; the run fails when any stage failed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/setup.sh test

passed=0
failed=0
failures=()
# stage NAME COMMAND...: runs one stage and counts how it ended.
stage() {
  local name=$1 start status=0
  shift
  echo "== $name =="
  start=$(date +%s)
  "$@" || status=$?
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
    echo "== $name: passed in $(($(date +%s) - start)) s =="
  else
    failed=$((failed + 1))
    failures+=("$name")
    echo "== $name: FAILED (exit $status) in $(($(date +%s) - start)) s =="
  fi
}

# Called after ||, where set -e does not act: each step that fails ends its
# stage explicitly.
plain() {
  rm -f build/lintian.txt
  cmake -S . -B build -DZORVIK_UI=ON -DBUILD_TESTING=ON >/dev/null || return
  cmake --build build -j"$jobs" || return
  local status=0
  ctest --test-dir build --output-on-failure -j"$jobs" || status=$?
  echo "-- lintian's verdict on the package (test_e2e_balik) --"
  cat build/lintian.txt 2>/dev/null || echo "none: the package test did not get as far as lintian"
  return "$status"
}
sanitized() {
  cmake -S . -B build-sanitize -DZORVIK_UI=ON -DZORVIK_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null || return
  cmake --build build-sanitize -j"$jobs" || return
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
}

stage "build and test" plain
stage "sanitizers" sanitized
if [ -f fuzz/run.sh ]; then
  stage "fuzzing" bash fuzz/run.sh
fi

[ "$failed" -eq 0 ] || echo "failed: ${failures[*]}"
echo "stages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
