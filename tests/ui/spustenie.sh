#!/bin/sh
# Starts the program itself from an unrelated folder under a real X server,
# waits for its main window, saves a picture of it, ends it through its menu
# (Možnosti, then the last item, Koniec) and expects the process to exit.
# Usage: spustenie.sh ZORVIK SCREENSHOT_DIR   (run inside xvfb-run)
set -eu
program=$1
out=$2
mkdir -p "$out"
cd /
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wid=
for _ in $(seq 1 100); do
    wid=$(xdotool search --onlyvisible --name '^Zorvik$' 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "the main window did not appear"; exit 1; }
# The picture once two in a row agree: the window has finished painting.
previous=
for _ in $(seq 1 100); do
    /usr/bin/import -window "$wid" "$out/program.png"
    now=$(cksum < "$out/program.png")
    [ "$now" = "$previous" ] && break
    previous=$now
    sleep 0.05
done

# The menu "Možnosti" is the first item of the menu bar, at its left end; its
# list is one more visible window of the program.
shown=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
xdotool mousemove --window "$wid" 20 10 click 1
for _ in $(seq 1 100); do
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt "$shown" ] && break
    sleep 0.05
done
xdotool key Up Return

for _ in $(seq 1 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
        trap - EXIT
        wait "$pid"
        echo "the program ended with status $?"
        exit 0
    fi
    sleep 0.1
done
echo "the program did not end after Koniec"
exit 1
