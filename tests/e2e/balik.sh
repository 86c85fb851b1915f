#!/bin/sh
# Makes the Debian package from the build and checks it as a desktop would
# meet it: the files where Debian and the desktop look for them, the
# dependencies that dpkg-shlibdeps found, the AppStream metainfo, lintian's
# verdict where lintian is installed, apt's view of the dependencies, and the
# packaged program answering --version and --help without a display.
# Usage: balik.sh CPACK BUILD_DIR VERSION
set -eu
cpack=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/zorvik_*.deb)
[ "$(basename "$deb")" = "zorvik_${version}_amd64.deb" ] || fail "package named $(basename "$deb")"

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for f in /usr/bin/zorvik /usr/share/applications/zorvik.desktop /usr/share/icons/hicolor/64x64/apps/zorvik.png \
         /usr/share/icons/hicolor/scalable/apps/zorvik.svg /usr/share/metainfo/example.zorvik.Zorvik.metainfo.xml \
         /usr/share/man/man1/zorvik.1.gz /usr/share/doc/zorvik/copyright /usr/share/doc/zorvik/changelog.gz; do
    grep -qx "$f" "$work/files" || fail "not in the package: $f"
done
# The script driver is a tool of the tests, not of the user.
if grep -q zorvik-driver "$work/files"; then fail "the package holds zorvik-driver"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libgmp10; do
    echo "$depends" | grep -q "\\b$lib (>= " || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"

root=$work/root
dpkg-deb -x "$deb" "$root"
appstreamcli validate-tree --no-net "$root" || fail "AppStream metainfo"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/zorvik.desktop" || fail "desktop entry"
fi

# No display: were a window opened, Qt would give up for want of one.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/zorvik" --version) ||
    fail "zorvik --version"
[ "$answer" = "zorvik $version" ] || fail "zorvik --version says: $answer"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/zorvik" --help >"$work/help" ||
    fail "zorvik --help"
head -n 1 "$work/help" | grep -qx 'Použitie: zorvik \[voľba\] \[súbor\]' || fail "zorvik --help says: $(cat "$work/help")"

# Lintian's verdict is also kept in the build folder, where scripts/test.sh
# shows it after the tests: every tag down to the pedantic ones, and a count.
verdict=$build/lintian.txt
if command -v lintian >/dev/null; then
    status=0
    lintian -I --pedantic --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
    grep -v 'running with root privileges' "$work/lintian" >"$work/tags" || true
    count() { grep -c "^$1: " "$work/tags" || true; }
    result=passed
    [ "$status" -eq 0 ] || result=failed
    {
        cat "$work/tags"
        echo "lintian $(lintian --version | sed 's/^Lintian v//') on $(basename "$deb"): $(count E) errors," \
             "$(count W) warnings, $(count I) informational, $(count P) pedantic: $result (fails on errors and warnings)"
    } >"$verdict"
    cat "$verdict"
    [ "$status" -eq 0 ] || fail "lintian"
else
    echo "lintian is not installed: the package was not linted" | tee "$verdict"
fi
# Whether apt could install it here, with every dependency available.
if command -v apt-get >/dev/null; then
    apt-get install -s "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install -s"; }
fi
echo "passed: $(basename "$deb"), Depends: $depends"
