#!/usr/bin/env bash
# Sets everything up, builds Zorvik and runs every test: the core's unit tests,
# the driver's golden scripts, the window tests (offscreen and under Xvfb), the
# same core, driver, tests and offscreen window tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/setup.sh

echo "== build and test =="
cmake -S . -B build -DZORVIK_UI=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== sanitizers =="
cmake -S . -B build-sanitize -DZORVIK_UI=ON -DZORVIK_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

if [ -f fuzz/run.sh ]; then
  echo "== fuzzing =="
  bash fuzz/run.sh
fi
