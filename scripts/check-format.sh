#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted by the root .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
find zaklad engine sentences postup kontrola workspace calculator forms ui tools tests bench fuzz -name '*.cpp' -o -name '*.h' \
  | xargs clang-format --dry-run -Werror
