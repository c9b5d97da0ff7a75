#!/bin/bash
# A guess that is no number is reported in a box of its own, and the game goes on after it.
source "$(dirname "$0")/lib.sh"

start_game
window_geometry "$MAIN"
[[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" == "177,134 544x356" ]] ||
    fail "main window at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, not where the form puts it"

# The entry has the keyboard as soon as the window is there.
xdotool type --delay 30 abc
click_button1
BOX=$(wait_window "$ERROR_TITLE") || exit 1
[[ $BOX != "$MAIN" ]] || fail "the error came in the main window itself"
shown "$MAIN_TITLE" || fail "the main window went away behind the error"
xdotool key Return
wait_gone "$ERROR_TITLE"

# The entry still reads "abc": a failed guess clears nothing.
focus_window "$MAIN"
click_button1
wait_window "$ERROR_TITLE" >/dev/null || exit 1
xdotool key Return
wait_gone "$ERROR_TITLE"

# A number, pressed from the keyboard this time, is answered in the result line and brings up no
# error box. The game takes the click and keys that come after the press only once it is done with
# the press, and none of them while a box of its is up: once they show in the entry, any box the
# press brought up is there to be seen.
focus_window "$MAIN"
screenshot
has_ink 56 192 440 45 && fail "the result line shows something before any guess"
click_edit1
xdotool key ctrl+a
xdotool type --delay 30 50
xdotool key Tab space
click_edit1
xdotool type --delay 30 12345
deadline=$((SECONDS + E2E_TIMEOUT))
until screenshot && has_ink 56 192 440 45 && entry_shows_long_text; do
    shown "$ERROR_TITLE" && fail "a numeric guess brought up the error box"
    ((SECONDS < deadline)) || fail "no answer in the result line and the entry, typed into after the guess, within ${E2E_TIMEOUT}s"
    sleep 0.1
done
shown "$ERROR_TITLE" && fail "a numeric guess brought up the error box"
log "ok"
