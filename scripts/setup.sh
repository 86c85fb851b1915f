#!/usr/bin/env bash
# Installs what Zorvik needs to build, run and test on Debian 12. Safe to run
# again: it asks apt only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake g++ python3 pkg-config
  libgmp-dev texlive-latex-base
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libfmt-dev nlohmann-json3-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool x11-utils imagemagick xclip
  libreoffice-calc-nogui
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0 desktop-file-utils
  fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
  dpkg-dev file appstream lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
