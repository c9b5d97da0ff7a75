#!/bin/bash
# Whether the game is on the accessibility bus for a screen reader to find, with no screen reader
# on at start and the desktop's setting turned on later; QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 asks
# for Qt's own way. A desktop's bus launcher names the bus on the X root window, or does not
# (one started without the X display).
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

# Variable, bus named on the root window, when the game joins: at start, once the screen reader
# is on, or never. Qt 6.4 reads the setting once, at start, so the layer joins at start unless
# asked for Qt's way. Qt 6.8 joins as soon as the root window names the bus and otherwise follows
# the setting, so the layer leaves it to Qt.
case $KUBREL_QT_LINE in
    qt6.4) CASES=("unset named start" "0 named never" "unset unnamed start" "0 unnamed never") ;;
    qt6.8) CASES=("unset named start" "0 named start" "unset unnamed when-on" "0 unnamed when-on") ;;
esac

# As a session starts: turning the screen reader on also turns on the toolkits' accessibility,
# which Qt reads too, and turning it off leaves that on.
nothing_on()
{
    screen_reader_setting false
    set_a11y_status IsEnabled false
}

start_session
BUS_NAME=$(xprop -root AT_SPI_BUS | sed -n 's/^AT_SPI_BUS(STRING) = "\(.*\)"$/\1/p')
[[ -n $BUS_NAME ]] || fail "the bus launcher did not name the bus on the root window"
for case in "${CASES[@]}"; do
    read -r asked named joins <<<"$case"
    log "QT_LINUX_ACCESSIBILITY_ALWAYS_ON $asked, bus $named on the root window: joins $joins"
    nothing_on
    if [[ $named == named ]]; then
        xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$BUS_NAME" || fail "could not name the bus on the root window"
    else
        xprop -root -remove AT_SPI_BUS || fail "could not take the bus's name off the root window"
    fi
    if [[ $asked == unset ]]; then start_kubrel; else QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 start_kubrel; fi
    if [[ $joins == start ]]; then
        within "$ORCA_TIMEOUT" on_bus yes || fail "the game is not on the accessibility bus"
    else
        # Given time to join, it stays off.
        sleep 2
        on_bus no || fail "the game joined the accessibility bus while no screen reader is on"
        screen_reader_setting true
        if [[ $joins == when-on ]]; then
            within "$ORCA_TIMEOUT" on_bus yes || fail "the game did not join the accessibility bus once a screen reader was on"
        else
            sleep 2
            on_bus no || fail "the game joined the accessibility bus once a screen reader was on"
        fi
    fi
    stop "$APP_PID"
    within "$ORCA_TIMEOUT" on_bus no || fail "the stopped game is still on the accessibility bus"
done
log "ok"
