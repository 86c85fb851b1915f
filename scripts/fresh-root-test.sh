#!/usr/bin/env bash
# Tries the README's commands as a newcomer meets them: on a fresh Debian 12
# root (debootstrap, minbase), with this working tree copied in without its
# build folders, as root inside chroot. Not part of the test command: it needs
# root, the network and, for the test command, about a quarter of an hour on
# 15 CPUs.
#
#   sudo bash scripts/fresh-root-test.sh DIR          # bash scripts/test.sh in the root
#   sudo bash scripts/fresh-root-test.sh DIR run      # bash scripts/run.sh (no display there),
#                                                     # then its build packaged and installed
#   sudo bash scripts/fresh-root-test.sh DIR sizes    # what setup.sh run / test would install
#   CPUS=0-5 sudo -E bash scripts/fresh-root-test.sh DIR   # on those CPUs only (nproc follows)
#
# DIR must not exist or be empty: a root that an earlier try filled is not
# fresh. It is left in place afterwards for a look (the build folders are in
# DIR/root/zorvik); remove it with `rm -rf DIR` once nothing is mounted there.
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 DIR [test|run|sizes]" >&2; exit 2; }
root=$(realpath -m "$1")
what=${2:-test}
case "$what" in test | run | sizes) ;; *) echo "$0: unknown command $what" >&2; exit 2 ;; esac
[ "$(id -u)" -eq 0 ] || { echo "$0: chroot and mount need root" >&2; exit 2; }
if [ -e "$root" ] && [ -n "$(ls -A "$root")" ]; then
  echo "$0: $root is not empty; give a new folder" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap
fi
start=$(date +%s)
echo "== debootstrap --variant=minbase bookworm $root =="
mkdir -p "$root"
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$root.debootstrap.log" 2>&1 || {
  tail -20 "$root.debootstrap.log"
  exit 1
}
rm -f "$root.debootstrap.log"

# The files of the tree as git sees them, committed or not, without what
# .gitignore leaves out (the build folders).
mkdir -p "$root/root/zorvik"
git -C "$src" ls-files -z --cached --others --exclude-standard |
  (cd "$src" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
  tar -C "$src" --null -T - -cf - | tar -C "$root/root/zorvik" -xf -
cp /etc/resolv.conf "$root/etc/resolv.conf"

# Every process still running inside the root when this ends (a server that a
# test left behind) holds its mounts; those, and only those, are ended.
cleanup() {
  local pids=() p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && pids+=("${p#/proc/}")
  done
  [ ${#pids[@]} -eq 0 ] || kill -9 "${pids[@]}" 2>/dev/null || true
  sleep 1
  for m in dev sys proc; do
    umount -R "$root/$m" 2>/dev/null || umount -lR "$root/$m" 2>/dev/null || true
  done
}
trap cleanup EXIT
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"

label=$what
case "$what" in
  test) command='bash scripts/test.sh' label=$command ;;
  # run.sh, then the README's install commands on the build that it made.
  run) command='bash scripts/run.sh && cd build && cpack -G DEB && apt-get install -y -q ./zorvik_*.deb &&
        zorvik --version && [ -f /usr/share/man/man1/zorvik.1.gz ] && apt-get remove -y -q zorvik && [ ! -e /usr/bin/zorvik ] &&
        cmake --install . --component zorvik --prefix /tmp/zorvik-prefix && find /tmp/zorvik-prefix -type f'
       label='bash scripts/run.sh, then the package and the install' ;;
  sizes)
    # Package count and download size of each list, as apt-get would
    # install it into this root.
    command='apt-get update -qq && for list in run run-headless test; do
        pkgs=$(bash scripts/setup.sh --list $list)
        n=$(apt-get install -s --no-install-recommends $pkgs | grep -c "^Inst ")
        bytes=$(apt-get install -qq --print-uris --no-install-recommends $pkgs | awk "{s += \$3} END {print s}")
        disk=$(apt-get install --assume-no --no-install-recommends $pkgs 2>/dev/null | sed -n "s/^After this operation, \(.*\) of additional disk space will be used./\1/p")
        echo "setup.sh $list: $n packages, $((bytes / 1000000)) MB to download, $disk on disk"
      done' ;;
esac
echo "== $label (in $root) =="
pin=()
[ -z "${CPUS:-}" ] || pin=(taskset -c "$CPUS")
status=0
"${pin[@]}" chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 TERM="${TERM:-dumb}" bash -c "cd /root/zorvik && $command" || status=$?
echo "== $what in a fresh root: exit $status after $(($(date +%s) - start)) s =="
exit "$status"
