#!/bin/bash
# Runs a command (the window soak, as a rule, possibly under valgrind or with
# glibc's heap checks) where random clicks cannot touch the machine's files:
# in a private mount namespace in which every file system is read-only but
# the output folder, which also holds the home folder, the temporary folder
# and the runtime folder that the program is given.
#
#   tests/soak/gui_soak.sh OUT_DIR COMMAND [ARGS...]
#
# It refuses to run the command when the file system could not be made
# read-only (no mount namespace, or not allowed to remount).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 OUT_DIR COMMAND [ARGS...]" >&2
  exit 2
fi
mkdir -p "$1"
out=$(realpath "$1")
shift
mkdir -p "$out/home" "$out/tmp" "$out/run"
chmod 700 "$out/run"

exec unshare --mount --propagation private -- bash -c '
  set -eu
  out=$1
  shift
  mount --bind "$out" "$out"
  # Every writable mount point read-only, each on its own.
  while read -r _ point _ options _; do
    point=$(printf "%b" "$point")
    case "$options" in ro|ro,*) continue ;; esac
    case "$point" in
      /proc|/proc/*|/sys|/sys/*|/dev|/dev/*|"$out") continue ;;
    esac
    mount -o remount,bind,ro "$point" 2>/dev/null || true
  done < /proc/self/mounts
  probe=$(dirname "$out")/.gui_soak_probe_$$
  if touch "$probe" 2>/dev/null || touch /.gui_soak_probe_$$ 2>/dev/null; then
    rm -f "$probe" /.gui_soak_probe_$$
    echo "gui_soak.sh: the file system stayed writable; not running" >&2
    exit 3
  fi
  export HOME=$out/home TMPDIR=$out/tmp XDG_RUNTIME_DIR=$out/run
  cd "$out"
  exec "$@"
' gui_soak "$out" "$@"
