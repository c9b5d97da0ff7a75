#!/bin/bash
# The game is on the accessibility bus while no screen reader is on, so that one turned on later
# finds it; QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 leaves that to the desktop's setting.
source "$(dirname "$0")/lib.sh"

on_bus() # on_bus yes|no: the game is (not) among the applications on the accessibility bus
{
    /usr/bin/python3 -c '
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
desktop = Atspi.get_desktop(0)
names = [desktop.get_child_at_index(i).get_name() for i in range(desktop.get_child_count())]
sys.exit(0 if ("kubrel" in names) == (sys.argv[1] == "yes") else 1)' "$1"
}

start_session
screen_reader_setting false
for asked in unset 0; do
    if [[ $asked == unset ]]; then start_kubrel; else QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 start_kubrel; fi
    if [[ $asked == unset ]]; then
        within "$ORCA_TIMEOUT" on_bus yes || fail "the game is not on the accessibility bus"
    else
        # Given time to join, it stays off.
        sleep 2
        on_bus no || fail "with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 the game joined the accessibility bus"
    fi
    stop "$APP_PID"
    within "$ORCA_TIMEOUT" on_bus no || fail "the stopped game is still on the accessibility bus"
done
log "ok"
