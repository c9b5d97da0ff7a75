# A session bus of the run's own that carries the accessibility bus, as a desktop session has
# them; sourced after harness.sh. With DISPLAY set, the bus launcher also names the bus on the X
# root window, as a desktop's does.
# shellcheck shell=bash

BUS_PID=
LAUNCHER_PID=

# Usage: start_accessibility_bus DIR. Keeps the servers' output in DIR/dbus.log and DIR/a11y.log
# and exports DBUS_SESSION_BUS_ADDRESS.
start_accessibility_bus()
{
    local dir=$1
    [[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi-bus-launcher is missing: run scripts/install-deps --test"
    SERVER_LOGS+=("$dir/dbus.log" "$dir/a11y.log")
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/bus" >"$dir/dbus.log" 2>&1 &
    BUS_PID=$!
    wait_until "the session bus" grep -qs . "$dir/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/a11y.log" 2>&1 &
    LAUNCHER_PID=$!
    # Qt looks for the accessibility bus once, at start.
    wait_until "the accessibility bus" a11y_bus_answers
}

a11y_bus_answers()
{
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

stop_accessibility_bus()
{
    stop "$LAUNCHER_PID"
    stop "$BUS_PID"
    LAUNCHER_PID=''
    BUS_PID=''
}
