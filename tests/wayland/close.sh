#!/bin/bash
# Usage: close.sh main|with_about
# Closing the main window as a dock does ends the program cleanly, also while the About window
# holds the game modally.
source "$(dirname "$0")/lib.sh"

case ${1:-} in
    main | with_about) ;;
    *) fail "usage: close.sh main|with_about" ;;
esac

start_game
if [[ $1 == with_about ]]; then
    type_keys -k Alt_L -k Right -k Return
    wait_view "$ABOUT_TITLE" >/dev/null || exit 1
fi
close_view "$MAIN"
expect_exit 0
log "ok"
