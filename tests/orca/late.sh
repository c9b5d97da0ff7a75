#!/bin/bash
# A screen reader turned on while the game runs hears it.
# Not tested: one stopped and started again. The game's keys then wait on the accessibility
# registry ("keyEventError NoReply") and the second Orca hears no focus, where a GTK 3 window
# in the same session is heard by every Orca started anew.
source "$(dirname "$0")/lib.sh"

start_session
start_kubrel
start_orca
timeout "$ORCA_TIMEOUT" xdotool windowfocus --sync "$MAIN" || fail "the main window took no focus"
# Orca speaks the focus only in the window it knows to be active.
expect_speech "^$MAIN_TITLE frame"
key Tab shift+Tab
expect_speech '^Введи число text'
type_text 50
key Tab space
expect_speech '^notification (Мое число (больше|меньше), чем 50|Ты угадал!)'
stop_orca
log "ok"
