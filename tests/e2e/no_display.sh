#!/bin/bash
# Started where no window can be opened, the game says so in one Russian line that names
# DISPLAY and WAYLAND_DISPLAY and ends with exit code 1: no abort, no core file.
source "$(dirname "$0")/lib.sh"

# A display number no server has: none of its socket, its lock, or a listener.
free_display()
{
    local n
    for ((n = 64999; n > 64000; n--)); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { printf ':%s\n' "$n"; return; }
    done
    fail "no free display number"
}

# A compositor that went away and left its socket behind.
mkdir -m 700 "$E2E_DIR/wayland"
/usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
    "$E2E_DIR/wayland/wayland-0" || fail "cannot leave a dead Wayland socket"
start_x

# name | environment the game is started with | what the line must show besides the names
cases=(
    "nothing set|-u DISPLAY -u WAYLAND_DISPLAY|DISPLAY не задана, WAYLAND_DISPLAY не задана"
    "no server on DISPLAY|-u WAYLAND_DISPLAY DISPLAY=$(free_display)|WAYLAND_DISPLAY не задана"
    "Wayland socket gone|-u DISPLAY WAYLAND_DISPLAY=$E2E_DIR/wayland/wayland-0|DISPLAY не задана"
    "mistyped QT_QPA_PLATFORM|DISPLAY=$DISPLAY QT_QPA_PLATFORM=xcbb|QT_QPA_PLATFORM=\"xcbb\""
)
mkdir "$E2E_DIR/cwd"
for case in "${cases[@]}"; do
    IFS='|' read -r name environment shows <<<"$case"
    # shellcheck disable=SC2086 # the environment is a list of env arguments
    (cd "$E2E_DIR/cwd" && ulimit -c unlimited &&
        exec timeout "$E2E_TIMEOUT" env $environment XDG_RUNTIME_DIR="$E2E_DIR/wayland" "$KUBREL") \
        >"$E2E_DIR/out" 2>"$E2E_DIR/err"
    rc=$?
    err=$(cat "$E2E_DIR/err")
    ((rc == 1)) || fail "$name: exit code $rc, not 1; it said: $err"
    [[ ! -s $E2E_DIR/out ]] || fail "$name: wrote to standard output: $(cat "$E2E_DIR/out")"
    [[ $(wc -l <"$E2E_DIR/err") -eq 1 ]] || fail "$name: not one line on standard error: $err"
    [[ $err == "kubrel: не удаётся открыть экран ("*DISPLAY*WAYLAND_DISPLAY*"): "* ]] ||
        fail "$name: not the line that says there is no display: $err"
    [[ $err == *"$shows"* ]] || fail "$name: the line does not show '$shows': $err"
    [[ -z $(ls -A "$E2E_DIR/cwd") ]] || fail "$name: left $(ls -A "$E2E_DIR/cwd") behind"
    log "$name: $err"
done
log "ok"
