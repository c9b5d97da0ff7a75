#!/bin/bash
# A screen reader turned on while the game runs hears it; restart.sh has one stopped and started
# again.
source "$(dirname "$0")/lib.sh"

start_session
start_kubrel
start_orca
timeout "$ORCA_TIMEOUT" xdotool windowfocus --sync "$MAIN" || fail "the main window took no focus"
# Orca speaks the focus only in the window it knows to be active.
expect_speech "^$MAIN_TITLE frame"
# Orca 48 just started can miss the first focus changes while Qt 6.8's bridge is still taking in
# the listeners Orca asks for (its "Subscription string" lines); Qt 6.4 waits for Orca at every
# key instead. So Tab is pressed until Orca says the focus reached the button; from then on every
# key must be heard.
said_since_heard() { spoken | tail -n +$((HEARD + 1)) | grep -q -E -- "$1"; }
reach_button()
{
    local try
    for try in 1 2 3 4 5 6; do
        HEARD=$(spoken | wc -l)
        key Tab
        if within 3 said_since_heard "^ОК $BUTTON"; then
            HEARD=$(spoken | wc -l)
            return 0
        fi
    done
    fail "Orca never said the focus reached the button"
}
reach_button
key shift+Tab
expect_speech '^Введи число text'
type_text 50
key Tab space
expect_answer 'Мое число (больше|меньше), чем 50|Ты угадал! Использованных тобой попыток: 1 Сыграть еще!'
expect_answers_spoken 1
stop_orca
log "ok"
