# Sourced by the test libraries: how a child asked to end is waited for.
# shellcheck shell=bash

# Usage: end_within PID SECONDS: waits for a child asked to end, and kills it once SECONDS have
# gone by, as a server that does not answer on a loaded machine must not hang a test that has
# passed; the child is reaped either way.
end_within()
{
    local pid=$1 deadline=$((SECONDS + $2))
    while kill -0 "$pid" 2>/dev/null && [[ $(ps -o stat= -p "$pid" 2>/dev/null) != Z* ]]; do
        ((SECONDS < deadline)) || { kill -KILL "$pid" 2>/dev/null; break; }
        sleep 0.05
    done
    wait "$pid" 2>/dev/null || true
}
