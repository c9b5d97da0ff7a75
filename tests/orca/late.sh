#!/bin/bash
# A screen reader turned on while the game runs hears it; restart.sh has one stopped and started
# again.
source "$(dirname "$0")/lib.sh"

start_session
start_kubrel
start_orca
timeout "$ORCA_TIMEOUT" xdotool windowfocus --sync "$MAIN" || fail "the main window took no focus"
# Orca speaks the focus only in the window it knows to be active.
expect_speech "$MAIN_FRAME"
reach_button
key shift+Tab
expect_speech '^Введи число text'
type_text 50
key Tab space
expect_answer 'Мое число (больше|меньше), чем 50|Ты угадал! Использованных тобой попыток: 1 Сыграть еще!'
expect_answers_spoken 1
stop_orca
log "ok"
