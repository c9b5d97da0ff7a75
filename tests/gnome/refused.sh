#!/bin/bash
# When Xwayland refuses the game (here: no authorisation for it), the game runs natively on
# Wayland, and Qt's advice about its X11 platform plugin, wrong then, is not passed on.
source "$(dirname "$0")/headless.sh"

start_bus
start_shell
: >"$E2E_DIR/no-authority"
XAUTHORITY=$E2E_DIR/no-authority WAYLAND_DEBUG=client XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland \
    "$KUBREL" >"$E2E_DIR/kubrel.log" 2>&1 &
APP_PID=$!
wait_until "the main window on Wayland, declared 544x356" declared 1 544x356
said=$(grep '^qt\.qpa\.' "$E2E_DIR/kubrel.log")
[[ -z $said ]] || fail "Qt's lines about the platform it could not open were passed on: $said"
# The refusal itself is Xlib's line, written before Qt is asked.
log "ok; the program said: $(grep -v '^\[' "$E2E_DIR/kubrel.log" | grep -v '^$' | tr '\n' '|')"
