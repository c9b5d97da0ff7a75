#!/usr/bin/env bash
# Start-up to the first map of the main window, and peak memory, of the game against the bare Qt
# program that shows the same window built in code, and against a minimal Qt window (one empty
# QWidget). All run under one Xvfb that is never reset, grouped run by run in alternating order;
# prints the medians and the medians of the ratios within each group.
#
#   bench/startup.sh [BUILD_DIR]       BUILD_DIR defaults to build/bench
#   KUBREL_BENCH_PAIRS=N               groups of runs to time (default 41, at least 15)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/bench}
pairs=${KUBREL_BENCH_PAIRS:-41}
settle_ms=500
game=$build/src/kubrel
bare=$build/bench/bare/kubrel_bare
minimal=$build/bench/minimal/kubrel_minimal
watch=$build/bench/map_watch
for program in "$game" "$bare" "$minimal" "$watch"; do
  [ -x "$program" ] || { echo "startup: $program is missing: build the bench preset first" >&2; exit 1; }
done
[ "$pairs" -ge 15 ] || { echo "startup: KUBREL_BENCH_PAIRS must be at least 15" >&2; exit 1; }

# Every run meets the same server: one Xvfb for all of them.
[ -n "${KUBREL_XVFB:-}" ] || exec bench/with-xvfb.sh bench/startup.sh "$@"

measure() { # program -> "map_ms peak_kib"
  "$watch" "$settle_ms" "$1" | sed -E 's/map_ms=([0-9.]+) peak_kib=([0-9]+)/\1 \2/'
}

# The first runs fill the font and page caches; they are not counted.
for _ in 1 2; do measure "$game" >/dev/null; measure "$bare" >/dev/null; measure "$minimal" >/dev/null; done

results=$(mktemp)
trap 'rm -f "$results"' EXIT
: >"$results"
for i in $(seq "$pairs"); do
  if [ $((i % 2)) -eq 1 ]; then
    g=$(measure "$game"); b=$(measure "$bare"); m=$(measure "$minimal")
  else
    m=$(measure "$minimal"); b=$(measure "$bare"); g=$(measure "$game")
  fi
  echo "$g $b $m" >>"$results"
done

# Columns: game ms, game KiB, bare ms, bare KiB, minimal ms, minimal KiB.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
game_ms=$(awk '{ print $1 }' "$results" | median)
bare_ms=$(awk '{ print $3 }' "$results" | median)
game_kib=$(awk '{ print $2 }' "$results" | median)
bare_kib=$(awk '{ print $4 }' "$results" | median)
time_ratio=$(awk '{ print $1 / $3 }' "$results" | median)
minimal_ms=$(awk '{ print $5 }' "$results" | median)
minimal_kib=$(awk '{ print $6 }' "$results" | median)
minimal_ratio=$(awk '{ print $1 / $5 }' "$results" | median)

printf 'start-up to first map, median of %d groups: kubrel %.1f ms, bare Qt %.1f ms, ratio %.3f (median of pair ratios; goal <= 0.95)\n' \
  "$pairs" "$game_ms" "$bare_ms" "$time_ratio"
awk -v g="$game_kib" -v b="$bare_kib" 'BEGIN {
  printf "peak memory, median: kubrel %.1f MiB, bare Qt %.1f MiB, ratio %.3f (goal <= bare)\n",
         g / 1024, b / 1024, g / b }'
awk -v r="$time_ratio" 'BEGIN { print (r <= 0.95) ? "start-up goal: met" : "start-up goal: MISSED" }'
awk -v g="$game_kib" -v b="$bare_kib" 'BEGIN { print (g <= b) ? "memory goal: met" : "memory goal: MISSED" }'
printf 'start-up to first map against a minimal Qt window: kubrel %.1f ms, minimal %.1f ms, ratio %.3f (median of group ratios; goal <= 1.15)\n' \
  "$game_ms" "$minimal_ms" "$minimal_ratio"
awk -v g="$game_kib" -v m="$minimal_kib" 'BEGIN {
  printf "peak memory against a minimal Qt window: kubrel %.1f MiB, minimal %.1f MiB, difference %.1f MiB (goal <= 2 MiB)\n",
         g / 1024, m / 1024, (g - m) / 1024 }'
awk -v r="$minimal_ratio" 'BEGIN { print (r <= 1.15) ? "start-up goal against the minimal window: met" : "start-up goal against the minimal window: MISSED" }'
awk -v g="$game_kib" -v m="$minimal_kib" 'BEGIN { print (g - m <= 2048) ? "memory goal against the minimal window: met" : "memory goal against the minimal window: MISSED" }'
