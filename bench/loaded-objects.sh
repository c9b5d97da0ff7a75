#!/usr/bin/env bash
# The shared objects a program has mapped once its first window shows, and those of them that a
# minimal Qt window (one empty QWidget) does not map: what its start loads beyond the floor.
#
#   bench/loaded-objects.sh [BUILD_DIR [PROGRAM]]   BUILD_DIR defaults to build/bench, PROGRAM to
#                                                   the game built there
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
program=${2:-$build/src/kubrel}
minimal=$build/bench/minimal/kubrel_minimal
for p in "$program" "$minimal"; do
  [ -x "$p" ] || { echo "loaded-objects: $p is missing: build the bench preset first" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "loaded-objects: xdotool is not installed: run scripts/install-deps" >&2; exit 1; }

[ -n "${KUBREL_XVFB:-}" ] || exec bench/with-xvfb.sh bench/loaded-objects.sh "$@"

mapped() { # program -> its shared objects, one a line, sorted
  "$1" >/dev/null 2>&1 &
  local pid=$!
  timeout 30 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null ||
    { kill "$pid" 2>/dev/null; echo "loaded-objects: $1 showed no window in 30 s" >&2; exit 1; }
  sleep 0.5
  grep -o '/[^ ]*\.so[^ ]*' "/proc/$pid/maps" | sort -u
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapped "$program" >"$work/program"
mapped "$minimal" >"$work/minimal"
echo "== $(wc -l <"$work/program") shared objects in $program once its window shows"
cat "$work/program"
echo "== of them, not in a minimal Qt window"
comm -23 "$work/program" "$work/minimal"
