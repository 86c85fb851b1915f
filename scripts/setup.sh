#!/usr/bin/env bash
# Installs the Debian 12 packages that Zorvik needs. Safe to run again: it asks
# apt only when something is missing.
#
#   bash scripts/setup.sh run            # to build and run the program (scripts/run.sh)
#   bash scripts/setup.sh run-headless   # that, and an X server to run it without a display
#   bash scripts/setup.sh test           # that, and what the tests add (scripts/test.sh; the default)
#   bash scripts/setup.sh --list WHICH   # only print the names of one of the three
set -euo pipefail

# The compiler, CMake and the libraries that the build links or includes;
# lrelease compiles the program's translation, file lets CPack find the
# libraries of the Debian package.
build=(
  build-essential cmake pkg-config file
  libgmp-dev libfmt-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev
)
# Not linked, but the windows want them: the faces they are laid out for and
# Qt's own texts in Slovak.
run=(fonts-liberation2 fonts-dejavu-core qt6-translations-l10n)
# scripts/run.sh without a display: an X server, and the tools that find the
# window and take its picture.
headless=(xvfb xdotool imagemagick)
# What the tests, the sanitizer build, the fuzzing and the benchmarks add
# (llvm for llvm-symbolizer, without which the fuzz targets' reports name no
# function; Latin Modern, in which the report's LaTeX sets its Slovak letters
# as outlines of T1 fonts).
test=(
  python3 libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm clang-format
  xvfb xauth xdotool x11-utils imagemagick xclip
  libreoffice-calc-nogui
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 desktop-file-utils
  texlive-latex-base lmodern poppler-utils
  appstream lintian
)

list=0
if [ "${1:-}" = --list ]; then
  list=1
  shift
fi
case "${1:-test}" in
  run) packages=("${build[@]}" "${run[@]}") ;;
  run-headless) packages=("${build[@]}" "${run[@]}" "${headless[@]}") ;;
  test) packages=("${build[@]}" "${run[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [--list] [run|run-headless|test]" >&2
    exit 2
    ;;
esac
if [ "$list" -eq 1 ]; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit 0
fi

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
