#!/bin/bash
# Usage: close.sh main|with_about|with_error|with_settings
# Closing the main window as a dock does ends the program cleanly and at once, also while the
# About window or the error box holds the game modally, or the settings panel is shown.
source "$(dirname "$0")/lib.sh"

case ${1:-} in
    main | with_about | with_error | with_settings) ;;
    *) fail "usage: close.sh main|with_about|with_error|with_settings" ;;
esac

start_game
case $1 in
    with_about)
        type_keys -k Alt_L -k Right -k Return
        wait_view "$ABOUT_TITLE" >/dev/null || exit 1
        ;;
    with_error)
        # The button's press runs the box's modal loop, which a screen reader's press would wait for.
        type_keys abc -k Tab -k space
        wait_view "$ERROR_TITLE" >/dev/null || exit 1
        ;;
    with_settings)
        atspi act "$MAIN_TITLE" 'menu-item' 'Настройка' || exit 1
        atspi wait "$MAIN_TITLE" '^check-box\|' >/dev/null || exit 1
        ;;
esac
close_view "$MAIN"
expect_exit 0
log "ok"
