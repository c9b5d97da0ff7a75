#!/bin/bash
# Closing the main window ends the program, and cleanly.
source "$(dirname "$0")/lib.sh"

start_game
close_window "$MAIN"
expect_exit 0
log "ok"
