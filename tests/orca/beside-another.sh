#!/bin/bash
# late.sh played while a process named orca of the same user runs on the machine throughout, as
# the user's own screen reader or another suite's Orca would: the test's Orca starts all the
# same, and that process is still running afterwards.
set -u
name=$(basename "$0" .sh)
dir=$(mktemp -d)
# Orca looks for others by process name, which a program takes from its file's name.
cp /bin/sleep "$dir/orca"
"$dir/orca" infinity &
other=$!
trap 'kill "$other" 2>/dev/null; wait "$other" 2>/dev/null; rm -rf "$dir"' EXIT

bash "$(dirname "$0")/late.sh" beside_another
status=$?
if ! kill -0 "$other" 2>/dev/null; then
    echo "$name: FAIL: the other process named orca is gone" >&2
    exit 1
fi
exit "$status"
