# Shared by the GNOME end-to-end scripts: GNOME's compositor (mutter, as a Wayland compositor
# with its Xwayland) in a window of a private Xvfb, the game started as a GNOME Wayland session
# starts it, a user's hands on the outer Xvfb (mutter's own input) and eyes on its screen.
# Sourced, with KUBREL (the game) set.
# shellcheck shell=bash disable=SC2034 # what is set here is read by the scripts that source it

source "$(dirname "${BASH_SOURCE[0]}")/../support/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xwindows.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS

OUTER=
BUS_PID=
MUTTER_PID=
MUTTER_SCALE= # the screen's scale, e.g. 1.5; empty for mutter's own choice
SERVER_LOGS+=("$E2E_DIR/xvfb.log" "$E2E_DIR/dbus.log" "$E2E_DIR/mutter.log")

keep_screen() { [[ -n $OUTER ]] && DISPLAY=$OUTER import -window root "$1"; }

stop_servers()
{
    stop "$MUTTER_PID"
    # What mutter started outlives it.
    [[ -s $E2E_DIR/holder ]] && kill "$(cat "$E2E_DIR/holder")" 2>/dev/null
    stop "$BUS_PID"
    stop_xvfb
}

require_tools Xvfb mutter Xwayland dbus-daemon xdotool xprop xwininfo import convert
# These scripts run mutter nested in a window, which mutter 50 (Debian testing) can no longer do.
if ! mutter --help 2>&1 | grep -q -- --nested; then
    log "SKIP: this mutter ($(mutter --version 2>&1 | head -n 1)) has no nested mode, and the GNOME" \
        "tests run it nested; on Debian testing they do not run yet"
    exit 77
fi
require_game
[[ -x ${XCLOSE:-} ]] || fail "XCLOSE does not name the built close helper: '${XCLOSE:-}'"

# The outer server is what the user looks at and types into; only mutter draws on it.
start_outer()
{
    start_xvfb "$E2E_DIR" "$E2E_TIMEOUT" 1024x768x24
    OUTER=$DISPLAY
    unset DISPLAY
}

# The session's runtime folder is this run's own, and set before the bus starts: the bus hands
# it to the accessibility bus it starts, which would otherwise put its socket in the home
# folder, at one path for every run at once (there is no DISPLAY to tell them apart).
start_bus()
{
    mkdir -m 700 "$E2E_DIR/runtime"
    export XDG_RUNTIME_DIR=$E2E_DIR/runtime
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_DIR/bus" \
        >"$E2E_DIR/dbus.log" 2>&1 &
    BUS_PID=$!
    wait_until "the session bus" has_line "$BUS_PID" dbus-daemon "$E2E_DIR/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# mutter hands the command it starts the session's WAYLAND_DISPLAY, DISPLAY (its Xwayland) and
# XAUTHORITY, without which that Xwayland refuses X11 clients; the command writes them down
# and holds the session open.
start_mutter()
{
    local scaling=()
    if [[ -n $MUTTER_SCALE ]]; then
        # GNOME's fractional scales, as its settings turn them on; read by mutter alone.
        mkdir -p "$E2E_DIR/mutter-config/glib-2.0/settings"
        printf '%s\n' '[org/gnome/mutter]' "experimental-features=['scale-monitor-framebuffer']" \
            >"$E2E_DIR/mutter-config/glib-2.0/settings/keyfile"
        scaling=(GSETTINGS_BACKEND=keyfile "XDG_CONFIG_HOME=$E2E_DIR/mutter-config"
            "MUTTER_DEBUG_DUMMY_MONITOR_SCALES=$MUTTER_SCALE")
    fi
    env DISPLAY="$OUTER" MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 "${scaling[@]}" \
        mutter --wayland --nested -- sh -c \
        'echo $$ >"$0.holder"; printf "%s\n" "$WAYLAND_DISPLAY" "$DISPLAY" "$XAUTHORITY" >"$0.tmp" &&
         mv "$0.tmp" "$0" && exec sleep 3600' "$E2E_DIR/session" >"$E2E_DIR/mutter.log" 2>&1 &
    MUTTER_PID=$!
    wait_until "mutter's session" has_line "$MUTTER_PID" mutter "$E2E_DIR/session"
    mv "$E2E_DIR/session.holder" "$E2E_DIR/holder"
    { read -r WAYLAND_DISPLAY && read -r DISPLAY && read -r XAUTHORITY; } <"$E2E_DIR/session"
    [[ -n $WAYLAND_DISPLAY && -n $DISPLAY && -n $XAUTHORITY ]] ||
        fail "mutter gave no WAYLAND_DISPLAY, DISPLAY or XAUTHORITY: $(cat "$E2E_DIR/session")"
    # Xwayland's display, for the tools that read what the windows are.
    export WAYLAND_DISPLAY DISPLAY XAUTHORITY
}

# The user's hands: the outer server's keyboard and pointer are mutter's input devices.
keys() { DISPLAY=$OUTER xdotool key --delay 50 "$@" || fail "cannot press $*"; }
type_text() { DISPLAY=$OUTER xdotool type --delay 50 "$1" || fail "cannot type $1"; }
press_screen() { DISPLAY=$OUTER xdotool mousemove "$1" "$2" mousedown 1 || fail "cannot press at $1,$2"; }
release_screen() { DISPLAY=$OUTER xdotool mouseup 1 || fail "cannot release the button"; }
click_screen() { DISPLAY=$OUTER xdotool mousemove "$1" "$2" click 1 || fail "cannot click at $1,$2"; }
# Points at X,Y (by way of a pixel beside it, so that each call is a motion) and says whether the
# screen shows the button there lit, as mutter draws a frame's button under the pointer: the
# pixel OFFSET to its left differs from the title bar another 21 pixels further left.
lit_under_pointer()
{
    DISPLAY=$OUTER xdotool mousemove $(($1 + 1)) "$2" mousemove "$1" "$2" || fail "cannot move the pointer"
    screenshot
    [[ $(screen_pixel $(($1 - $3)) "$2") != $(screen_pixel $(($1 - $3 - 21)) "$2") ]]
}

screenshot() { DISPLAY=$OUTER import -window root "$E2E_DIR/screen.png" || fail "cannot take a screenshot"; }

start_game()
{
    start_outer
    start_bus
    start_mutter
    start_kubrel
    # Looked for on Xwayland: a window that runs natively on Wayland is not found.
    MAIN=$(wait_window "$MAIN_TITLE") || exit 1
}
