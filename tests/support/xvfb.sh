# The one way the tests and benchmarks start a private X server; sourced, by a caller that
# defines fail. Xvfb picks a free display itself and writes its number once it accepts clients,
# so runs side by side never race for one. It is never reset between clients, so every program
# a run starts meets the same server state.
# shellcheck shell=bash

source "$(dirname "${BASH_SOURCE[0]}")/end-within.sh"

XVFB_PID=

# Usage: start_xvfb DIR SECONDS SCREEN, SCREEN as WIDTHxHEIGHTxDEPTH. Keeps the server's output
# in DIR/xvfb.log, sets XVFB_PID and exports DISPLAY.
start_xvfb()
{
    local dir=$1 seconds=$2 screen=$3 deadline=$((SECONDS + $2))
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" \
        >"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    until grep -q '^[0-9][0-9]*$' "$dir/display" 2>/dev/null; do
        kill -0 "$XVFB_PID" 2>/dev/null ||
            fail "Xvfb did not start; the end of its log:"$'\n'"$(tail -n 15 "$dir/xvfb.log")"
        ((SECONDS < deadline)) ||
            fail "Xvfb gave no display number within ${seconds}s; the end of its log:"$'\n'"$(tail -n 15 "$dir/xvfb.log")"
        sleep 0.05
    done
    DISPLAY=":$(cat "$dir/display")"
    export DISPLAY
}

stop_xvfb()
{
    [[ -n $XVFB_PID ]] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    end_within "$XVFB_PID" 20
    XVFB_PID=
}

