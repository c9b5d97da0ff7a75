#!/bin/bash
# "Об авторе" in the menu bar shows the About window modally; closing it gives the game back.
source "$(dirname "$0")/lib.sh"

start_game
measure_menu_items "$MAIN"
((${#MENU_ITEMS[@]} == 2)) || fail "expected two menu captions, measured: ${MENU_ITEMS[*]}"
left=${MENU_ITEMS[1]%-*} right=${MENU_ITEMS[1]#*-}
click_screen $(((left + right) / 2)) $((WIN_Y + MENU_H / 2))
ABOUT=$(wait_window "$ABOUT_TITLE") || exit 1
[[ $ABOUT != "$MAIN" ]] || fail "the About window is not a window of its own"
shown "$MAIN_TITLE" || fail "the main window went away behind the About window"

# Modal: "Настройка" is out from under the About window, yet clicking it shows no panel. The game
# takes the close request sent after the click, and the keys typed after that, only once it is done
# with the click: text shown in the entry, which the panel would cover, comes after whatever the
# click did. The panel's spot checked is clear of the About window too.
left=${MENU_ITEMS[0]%-*} right=${MENU_ITEMS[0]#*-}
click_screen $(((left + right) / 2)) $((WIN_Y + MENU_H / 2))
close_window "$ABOUT"
wait_gone "$ABOUT_TITLE"
shown "$MAIN_TITLE" || fail "the main window went away with the About window"

focus_window "$MAIN"
click_edit1
xdotool type --delay 30 abcdef
panel_spot_white() { [[ $(client_pixel 60 250) == "255 255 255" ]]; }
typed_and_no_panel()
{
    screenshot
    panel_spot_white || fail "the main window took a click while the About window was shown"
    entry_shows_long_text
}
wait_until "the entry showing the typed text" typed_and_no_panel

click_button1
wait_window "$ERROR_TITLE" >/dev/null || exit 1
xdotool key Return
wait_gone "$ERROR_TITLE"
log "ok"
