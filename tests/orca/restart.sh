#!/bin/bash
# A screen reader stopped and started again while the game runs hears it each time.
source "$(dirname "$0")/lib.sh"

if [[ $KUBREL_QT_LINE == qt6.4 ]]; then
    # Qt 6.4 hands each key to the accessibility registry and waits for the answer of every
    # screen reader that asked for keys; after the first Orca has gone they wait out a timeout
    # ("keyEventError NoReply") and the second Orca hears no focus, where a GTK 3 window in the
    # same session is heard by every Orca started anew.
    log "SKIP: with Qt 6.4 a restarted Orca does not hear the game"
    exit 77
fi

start_session
start_kubrel
for n in 50 51; do
    start_orca
    timeout "$ORCA_TIMEOUT" xdotool windowfocus --sync "$MAIN" || fail "the main window took no focus"
    # Orca speaks the focus only in the window it knows to be active.
    expect_speech "^$MAIN_TITLE frame"
    # The entry the first time, the button that answered since.
    expect_speech "^(Введи число text|ОК $BUTTON)"
    if [[ $(spoken | sed -n "${HEARD}p") != Введи* ]]; then
        key shift+Tab
        expect_speech '^Введи число text'
    fi
    type_text "$n"
    key Tab space
    expect_answer "(ОК )?(Мое число (больше|меньше), чем $n|Ты угадал! Использованных тобой попыток: [0-9]+ Сыграть еще!)"
    expect_answers_spoken 1
    stop_orca
done
log "ok"
