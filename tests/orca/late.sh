#!/bin/bash
# A screen reader turned on while the game runs hears it, and so does one stopped and started
# again.
source "$(dirname "$0")/lib.sh"

start_session
start_kubrel
for round in first second; do
    start_orca
    timeout "$ORCA_TIMEOUT" xdotool windowfocus --sync "$MAIN" || fail "the main window took no focus"
    key Tab shift+Tab
    expect_speech '^Введи число text'
    type_text 50
    key Tab space
    expect_speech '^notification (ОК )?(Мое число (больше|меньше), чем 50|Ты угадал!)'
    log "heard by the $round Orca"
    stop_orca
done
log "ok"
