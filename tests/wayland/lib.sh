# Shared by the Wayland end-to-end scripts: a private headless sway, the game on it as a native
# Wayland client on a screen reader's bus, and a user's hands (wtype) and eyes (grim, AT-SPI).
# Sourced, with KUBREL (the game) and KUBREL_DATA (the folder with the desktop entry) set.
# Every wait is bounded by E2E_TIMEOUT seconds: a hang check, never a speed check.
# shellcheck shell=bash disable=SC2034 # what is set here is read by the scripts that source it

source "$(dirname "${BASH_SOURCE[0]}")/../support/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/a11y-bus.sh"

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's own Python has the AT-SPI bindings; another one first on PATH may not.
PYTHON=/usr/bin/python3

# Nothing may fall back to X11, and nothing may reach the developer's own session.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM SWAYSOCK DBUS_SESSION_BUS_ADDRESS

SWAY_DIR=
SWAY_PID=
KEYBOARD_PID=
SERVER_LOGS+=("$E2E_DIR/sway.log")

describe_state()
{
    [[ -n ${SWAYSOCK:-} ]] && kill -0 "$SWAY_PID" 2>/dev/null || return 0
    log "windows (con_id pid app_id shell focused position outer surface title):"
    views 2>&1 | sed 's/^/    /' >&2
}

keep_screen() { [[ -n ${WAYLAND_DISPLAY:-} ]] && grim "$1"; }

stop_servers()
{
    stop "$LAUNCHER_PID"
    stop "$BUS_PID"
    stop "$KEYBOARD_PID"
    stop "$SWAY_PID"
    [[ -z $SWAY_DIR ]] || rm -rf "$SWAY_DIR"
}

require_tools sway swaymsg wtype grim dbus-daemon dbus-send setpriv "$PYTHON"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi-bus-launcher is missing: run scripts/install-deps --test"
"$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    missing_tool "$PYTHON has no AT-SPI bindings: run scripts/install-deps --test"
require_game

APP_ID=$(basename "$(desktop_entry)" .desktop) || exit 1

# sway refuses to run as root, so root runs it as nobody, in a runtime folder of nobody's. The
# game keeps its own runtime folder: an absolute WAYLAND_DISPLAY names the compositor's socket.
start_sway()
{
    SWAY_DIR=$(mktemp -d -p "$( ((EUID == 0)) && echo /tmp || echo "${TMPDIR:-/tmp}")") ||
        fail "cannot make a folder for sway"
    chmod 755 "$SWAY_DIR"
    mkdir -m 700 "$SWAY_DIR/runtime"
    # No frame: outer and inner are one, as under the X11 tests' bare server. Floating, so a
    # window keeps the size it asks for; where it goes is the compositor's to say.
    cat >"$SWAY_DIR/config" <<EOF
xwayland disable
output * resolution 1024x768
for_window [app_id="$APP_ID"] floating enable, border none
EOF
    chmod 644 "$SWAY_DIR/config"
    local as_user=()
    if ((EUID == 0)); then
        chown 65534:65534 "$SWAY_DIR/runtime"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    env -i PATH="$PATH" HOME="$SWAY_DIR" XDG_RUNTIME_DIR="$SWAY_DIR/runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${as_user[@]}" sway -c "$SWAY_DIR/config" >"$E2E_DIR/sway.log" 2>&1 &
    SWAY_PID=$!
    wait_until "sway's sockets" sway_listens
    export WAYLAND_DISPLAY SWAYSOCK
    wait_until "sway's screen" swaymsg_quiet -t get_outputs
    # For the tools that act as the user; the game is given its own.
    mkdir -m 700 "$E2E_DIR/runtime"
    export XDG_RUNTIME_DIR=$E2E_DIR/runtime
    plug_keyboard
}

# A user's seat has a keyboard all along. Each wtype run is a keyboard that comes and goes, and
# alone it would take the seat's keyboard away after every run: the first key of the next run
# then never reaches the program, and Qt 6.4 no longer activates the main window once a modal
# box has closed. A wtype that only waits stays plugged in for the whole test.
plug_keyboard()
{
    wtype -s 3600000 &
    KEYBOARD_PID=$!
    wait_until "a keyboard on sway's seat" has_keyboard
}

has_keyboard()
{
    kill -0 "$SWAY_PID" 2>/dev/null || fail_with_server_logs "sway ended before a keyboard was on its seat"
    kill -0 "$KEYBOARD_PID" 2>/dev/null || fail_with_server_logs "wtype could not plug a keyboard into sway"
    swaymsg -t get_inputs -r 2>/dev/null | grep -q '"type": "keyboard"'
}

sway_listens()
{
    kill -0 "$SWAY_PID" 2>/dev/null || fail_with_server_logs "sway did not start"
    local socket ipc
    socket=$(find "$SWAY_DIR/runtime" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
    ipc=$(find "$SWAY_DIR/runtime" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n 1)
    [[ -n $socket && -n $ipc ]] || return 1
    WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
}

swaymsg_quiet() { swaymsg "$@" >/dev/null 2>&1; }

# A session bus of our own that carries the accessibility bus, as under a screen reader.
start_bus() { start_accessibility_bus "$E2E_DIR"; }

start_kubrel()
{
    QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$KUBREL" >"$E2E_DIR/kubrel.log" 2>&1 &
    APP_PID=$!
}

# The game's windows as sway has them; see views.py for the columns.
views() { swaymsg -t get_tree -r | "$PYTHON" "$HERE/views.py"; }

# Con ids of the game's windows with exactly this title.
view_ids()
{
    views | awk -F '\t' -v pid="$APP_PID" -v title="$1" '$2 == pid && $9 == title { print $1 }'
}

# Prints the con id of the one window of the game with this title, once sway has mapped it.
wait_view() { wait_for_window "$1" view_ids; }

view_shown() { [[ -n $(view_ids "$1") ]]; }
view_gone() { ! view_shown "$1"; }
wait_view_gone() { wait_until "window '$1' gone" view_gone "$1"; }

# Sets V_PID V_APP_ID V_SHELL V_FOCUSED V_X V_Y V_OUTER V_SURFACE V_TITLE for a con id.
view_info()
{
    local line pos
    line=$(views | awk -F '\t' -v id="$1" '$1 == id')
    [[ -n $line ]] || fail "sway has no window $1"
    IFS=$'\t' read -r _ V_PID V_APP_ID V_SHELL V_FOCUSED pos V_OUTER V_SURFACE V_TITLE <<<"$line"
    V_X=${pos%,*} V_Y=${pos#*,}
}

view_focused() { view_info "$1" && [[ $V_FOCUSED == 1 ]]; }

# What a dock or a window switcher sends: the compositor's close and focus.
close_view() { swaymsg_quiet "[con_id=$1] kill" || fail "sway could not ask window $1 to close"; }

focus_view()
{
    swaymsg_quiet "[con_id=$1] focus" || fail "sway could not focus window $1"
    wait_until "keyboard focus on window $1" view_focused "$1"
}

# Keys through the virtual-keyboard protocol, as wtype takes them: text, -k KEY, -M/-m MODIFIER.
type_keys() { wtype "$@" || fail "wtype could not type: $*"; }

# Fails unless the window with this title shows each "role|name|text" line, as AT-SPI reads it.
expect_texts()
{
    local title=$1 texts line
    shift
    texts=$(atspi show "$title") || exit 1
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$texts" || fail "the window '$title' does not show '$line'; it shows:
$texts"
    done
}

# What a screen reader reads and does; see atspi.py.
atspi() { "$PYTHON" "$HERE/atspi.py" "$@" || fail "AT-SPI: $*"; }

# "r g b" of one pixel, given in a window's own coordinates, as the compositor shows it.
window_pixel()
{
    local id=$1 x=$2 y=$3
    view_info "$id"
    grim -g "$((V_X + x)),$((V_Y + y)) 1x1" -t ppm - | tail -c 3 | od -An -tu1 |
        awk '{ print $1, $2, $3 }'
}

start_game()
{
    start_sway
    start_bus
    start_kubrel
    MAIN=$(wait_view "$MAIN_TITLE") || exit 1
}
