#!/bin/bash
# Closing the main window while the About window holds the game modally ends the program.
source "$(dirname "$0")/lib.sh"
require_tools xprop

start_game
# From the keyboard this time: Alt reaches the menu bar, Right the second command.
xdotool key alt
xdotool key Right Return
ABOUT=$(wait_window "$ABOUT_TITLE") || exit 1
# The window manager is told it is modal over the main window, though the layer holds the input.
hints=$(xprop -id "$ABOUT" WM_TRANSIENT_FOR _NET_WM_STATE) || fail "xprop could not read the About window"
grep -qx "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$MAIN")" <<<"$hints" &&
    grep -q '_NET_WM_STATE_MODAL' <<<"$hints" ||
    fail "the About window is not marked modal over the main window $(printf '0x%x' "$MAIN"): $hints"

close_window "$MAIN"
expect_exit 0
log "ok"
