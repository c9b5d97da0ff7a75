#!/bin/bash
# A screen reader stopped and started again while the game runs hears it each time, also after
# keys pressed while none ran. Orca must be gone when stopped (orca-logging.py): one that lingers
# still holds the keys Qt 6.4 hands it, and those wait on it.
# The number lies above both guesses, so that neither wins (tests/orca/PlannedSecrets.cpp): a
# first guess that won would leave the second one to win at once, one time in a hundred.
export KUBREL_SECRETS=99
source "$(dirname "$0")/lib.sh"

start_session
start_kubrel
for n in 50 51; do
    start_orca
    timeout "$ORCA_TIMEOUT" xdotool windowfocus --sync "$MAIN" || fail "the main window took no focus"
    # Orca speaks the focus only in the window it knows to be active.
    expect_speech "$MAIN_FRAME"
    expect_speech '^Введи число text'
    reach_button
    key shift+Tab
    expect_speech '^Введи число text'
    type_text "$n"
    key Tab space
    expect_answer "Мое число больше, чем $n"
    expect_answers_spoken 1
    stop_orca
    # Played on without a screen reader: back to the entry.
    key shift+Tab
done
log "ok"
