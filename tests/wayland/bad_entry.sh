#!/bin/bash
# A guess that is no number is reported in a box of its own, and the game goes on after it.
source "$(dirname "$0")/lib.sh"

start_game
# From the keyboard: the button's press runs the box's modal loop, which a screen reader's
# press would wait for.
type_keys abc -k Tab -k space
BOX=$(wait_view "$ERROR_TITLE") || exit 1
view_info "$BOX"
[[ $V_APP_ID == "$APP_ID" ]] || fail "the error box's app_id is '$V_APP_ID', not $APP_ID"
view_shown "$MAIN_TITLE" || fail "the main window went away behind the error"
atspi wait "$ERROR_TITLE" "^label\|'abc' is not a valid integer value\.\|" >/dev/null || exit 1
atspi wait "$ERROR_TITLE" '^push-button\|ОК\|' >/dev/null || exit 1
type_keys -k Return
wait_view_gone "$ERROR_TITLE"

# The entry still reads "abc": a failed guess clears nothing, and the result line is empty.
atspi wait "$MAIN_TITLE" '^text\|Введи число\|abc$' >/dev/null || exit 1
atspi wait-not "$MAIN_TITLE" '^label\|Мое число' || exit 1

# A number is answered in the result line and brings up no error box. The game takes a key typed
# after the press only once it is done with the press, and not into the entry while a box of its
# is up: once the key shows there (the guess emptied the entry), any box the press brought up is
# there to be seen.
focus_view "$MAIN"
type_keys -k Tab -k End -k BackSpace -k BackSpace -k BackSpace 50
atspi wait "$MAIN_TITLE" '^text\|Введи число\|50$' >/dev/null || exit 1
atspi act "$MAIN_TITLE" 'push-button' 'ОК' || exit 1
atspi wait "$MAIN_TITLE" '^label\|(Мое число (больше|меньше), чем 50| *Ты угадал!)\|' >/dev/null || exit 1
type_keys 7
if ! "$PYTHON" "$HERE/atspi.py" wait "$MAIN_TITLE" '^text\|Введи число\|7$' >/dev/null; then
    view_gone "$ERROR_TITLE" || fail "a numeric guess brought up the error box"
    fail "a key typed after the guess did not reach the entry"
fi
view_gone "$ERROR_TITLE" || fail "a numeric guess brought up the error box"
log "ok"
