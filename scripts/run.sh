#!/usr/bin/env bash
# Installs what building and running need (not the tests' tools), builds
# Zorvik and starts it. Without a display it starts the program under Xvfb,
# saves a screenshot of the main window and ends it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  bash scripts/setup.sh run
else
  bash scripts/setup.sh run-headless
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZORVIK_UI=ON -DBUILD_TESTING=OFF >/dev/null
# The program and the compressed manual page and changelog, so that the
# README's install and package commands work from this build as well.
cmake --build build -j"$(nproc)" --target zorvik zorvik_packaging_files

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/ui/zorvik
fi

echo "No display found: starting Zorvik under Xvfb to take a screenshot of its main window."
shot="$PWD/build/zorvik-main-window.png"
runtime=$(mktemp -d)
# Xvfb picks a free display itself and writes its number when it is ready.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill ${app:-} "$xvfb" 2>/dev/null || true; rm -rf "${runtime:-}"' EXIT
read -r -t 20 number <&"$fd" || { echo "Xvfb did not start" >&2; exit 1; }
display=":$number"
DISPLAY="$display" XDG_RUNTIME_DIR="$runtime" ./build/ui/zorvik &
app=$!
window=""
for _ in $(seq 100); do
  window=$(DISPLAY="$display" xdotool search --name '^Zorvik$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
sleep 1
if [ -n "$window" ]; then
  DISPLAY="$display" import -window "$window" "$shot"
else
  DISPLAY="$display" import -window root "$shot"
fi
echo "Screenshot of the main window saved to $shot"
