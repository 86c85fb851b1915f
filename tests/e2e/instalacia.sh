#!/bin/sh
# Installs the built project into a fresh prefix, checks that the program, its
# desktop entry and its icons lie where a desktop looks for them, and starts
# the installed program the way its desktop entry does (by name, from PATH)
# from the root folder under a real X server.
# Usage: instalacia.sh CMAKE BUILD_DIR SPUSTENIE_SH SCREENSHOT_DIR
set -eu
cmake=$1
build=$2
start=$3
shots=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for f in bin/zorvik share/applications/zorvik.desktop share/icons/hicolor/64x64/apps/zorvik.png \
         share/icons/hicolor/scalable/apps/zorvik.svg; do
    [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ -x "$prefix/bin/zorvik" ] || { echo "bin/zorvik is not executable"; exit 1; }

entry=$prefix/share/applications/zorvik.desktop
grep -qx 'Exec=zorvik' "$entry" || { echo "the desktop entry does not start zorvik"; exit 1; }
grep -qx 'Icon=zorvik' "$entry" || { echo "the desktop entry does not name the icon zorvik"; exit 1; }
grep -qx 'Name=Zorvik' "$entry" || { echo "the desktop entry is not named Zorvik"; exit 1; }
grep -qx 'GenericName\[sk\]=Maticová kalkulačka' "$entry" || { echo "no Slovak generic name"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry"
fi

PATH=$prefix/bin:$PATH
export PATH
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" sh "$start" zorvik "$shots/installed"
