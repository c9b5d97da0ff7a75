#!/bin/bash
# Closing the main window while the settings panel is shown still ends the program at once.
source "$(dirname "$0")/lib.sh"

start_game
measure_menu_items "$MAIN"
((${#MENU_ITEMS[@]} == 2)) || fail "expected two menu captions, measured: ${MENU_ITEMS[*]}"

# A spot of the panel that no control of it covers: white form until the panel is shown.
[[ $(client_pixel 60 250) == "255 255 255" ]] || fail "the panel's place is not white before it is shown"
left=${MENU_ITEMS[0]%-*} right=${MENU_ITEMS[0]#*-}
click_screen $(((left + right) / 2)) $((WIN_Y + MENU_H / 2))
deadline=$((SECONDS + E2E_TIMEOUT))
until screenshot && [[ $(client_pixel 60 250) != "255 255 255" ]]; do
    ((SECONDS < deadline)) || fail "the settings panel did not appear within ${E2E_TIMEOUT}s"
    sleep 0.1
done

close_window "$MAIN"
expect_exit 0
log "ok"
