#!/bin/bash
# Closing the main window while the About window holds the game modally ends the program.
source "$(dirname "$0")/lib.sh"

start_game
# From the keyboard this time: Alt reaches the menu bar, Right the second command.
xdotool key alt
xdotool key Right Return
wait_window "$ABOUT_TITLE" >/dev/null || exit 1

close_window "$MAIN"
expect_exit 0
log "ok"
