#!/bin/bash
# Usage: close.sh CASE, a case of tests/support/close_table.sh
# The closing table on X11: the main window closed as a window manager's close box, Alt+F4 or a
# task bar asks (WM_DELETE_WINDOW), on a bare X server.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../support/close_table.sh"
require_tools xprop

# The window manager is told the box is modal over the main window, though the layer holds the input.
told_modal_over_main()
{
    local hints
    hints=$(xprop -id "$1" WM_TRANSIENT_FOR _NET_WM_STATE) || fail "xprop could not read window $1"
    grep -qx "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$MAIN")" <<<"$hints" &&
        grep -q '_NET_WM_STATE_MODAL' <<<"$hints" ||
        fail "window $1 is not marked modal over the main window $(printf '0x%x' "$MAIN"): $hints"
}

# From the keyboard: Alt reaches the menu bar, Right the second command.
open_about()
{
    xdotool key alt
    xdotool key Right Return
    local about
    about=$(wait_window "$ABOUT_TITLE") || exit 1
    told_modal_over_main "$about"
}

# The entry has the keyboard from the start; the button's press runs the box's modal loop.
raise_error_box()
{
    xdotool type --delay 30 abc
    xdotool key Tab space
    local box
    box=$(wait_window "$ERROR_TITLE") || exit 1
    told_modal_over_main "$box"
}

show_settings()
{
    measure_menu_items "$MAIN"
    ((${#MENU_ITEMS[@]} == 2)) || fail "expected two menu captions, measured: ${MENU_ITEMS[*]}"
    local left=${MENU_ITEMS[0]%-*} right=${MENU_ITEMS[0]#*-}
    click_screen $(((left + right) / 2)) $((WIN_Y + MENU_H / 2))
}

game_windows()
{
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        xdotool getwindowname "$id"
    done
}

# A spot of the panel that no control of it covers: white form until the panel is shown.
panel_seen() { screenshot && [[ $(client_pixel 60 250) != "255 255 255" ]]; }

close_main() { close_window "$MAIN"; }

start_game
close_row "${1:-}"
log "ok"
