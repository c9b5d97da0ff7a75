# Shared by the end-to-end libraries (tests/e2e, tests/wayland); sourced after they define
# fail, and with APP_PID (the game) and E2E_TIMEOUT (seconds) set.

# Fails unless the program ends by itself with this exit code.
expect_exit()
{
    local want=$1 rc done_pid
    sleep "$E2E_TIMEOUT" &
    local guard=$!
    wait -n -p done_pid "$APP_PID" "$guard"
    rc=$?
    if [[ $done_pid == "$guard" ]]; then
        fail "the program still runs ${E2E_TIMEOUT}s after it was asked to close"
    fi
    kill "$guard" 2>/dev/null
    wait "$guard" 2>/dev/null
    APP_PID=
    [[ $rc -eq $want ]] || fail "the program ended with exit code $rc, not $want"
}
