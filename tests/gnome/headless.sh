# Shared by the GNOME end-to-end scripts: GNOME Shell as a headless Wayland display server with
# its Xwayland, on a virtual screen, as GNOME's session runs it (its settings for GNOME, so that it
# attaches modal dialogs), the game started as a GNOME Wayland session starts it, a user's hands
# (mutter's remote-desktop input) and eyes (GNOME Shell's screenshots) on it. One way for every
# GNOME: mutter 50 can no longer run nested in a window. Sourced, with KUBREL (the game) set.
# shellcheck shell=bash disable=SC2034 # what is set here is read by the scripts that source it

source "$(dirname "${BASH_SOURCE[0]}")/../support/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xwindows.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"

unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS

BUS_PID=
SYSTEM_BUS_PID=
SHELL_PID=
USER_PID=
SCREEN_SCALE= # the screen's scale, e.g. 1.5; empty for GNOME's own choice
SCREEN_SIZE=1024x768 # the virtual screen's pixels; GNOME offers only the scales that leave 800x600 or more
# The desktop's colour, far darker than any window, its frame or its shadow.
DESKTOP_COLOUR='#123456'
SERVER_LOGS+=("$E2E_DIR/dbus.log" "$E2E_DIR/system-bus.log" "$E2E_DIR/shell.log")

# Asked while failing: a helper that does not answer is left, not failed again.
keep_screen()
{
    local answer
    [[ -n $USER_PID ]] && kill -0 "$USER_PID" 2>/dev/null || return 0
    printf 'shot %s\n' "$1" >&"$USER_IN" && read -r -t 5 -u "$USER_OUT" answer
}

stop_servers()
{
    [[ -n $USER_PID ]] && { exec {USER_IN}>&- {USER_OUT}<&-; stop "$USER_PID"; }
    stop "$SHELL_PID"
    stop "$BUS_PID"
    stop "$SYSTEM_BUS_PID"
}

require_tools gnome-shell Xwayland dbus-daemon /usr/bin/python3 xdotool xprop xwininfo convert
require_game
[[ -x ${XCLOSE:-} ]] || fail "XCLOSE does not name the built close helper: '${XCLOSE:-}'"

# A bus of the session's own, and one in the system's place: GNOME Shell gives up without a system
# bus, and the machine's own is neither there everywhere nor this run's. The runtime folder is this
# run's own, and set before the bus starts: the bus hands it to the accessibility bus it starts,
# which would otherwise put its socket in the home folder, at one path for every run at once.
# What the bus starts sees what GNOME's session hands it: the desktop's name, by which GNOME's
# portal is chosen, and the game installed: its desktop entry, which the portal looks the game up
# in, and the program it names on the PATH (GLib takes no entry whose program is not there).
start_bus()
{
    mkdir -m 700 "$E2E_DIR/runtime"
    export XDG_RUNTIME_DIR=$E2E_DIR/runtime
    mkdir -p "$E2E_DIR/data/applications"
    cp "$(desktop_entry)" "$E2E_DIR/data/applications/"
    export XDG_DATA_HOME=$E2E_DIR/data
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$E2E_DIR/system-bus" \
        --print-address=3 3>"$E2E_DIR/system-bus.address" >"$E2E_DIR/system-bus.log" 2>&1 &
    SYSTEM_BUS_PID=$!
    XDG_CURRENT_DESKTOP=GNOME PATH="$(dirname "$KUBREL"):$PATH" \
        dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_DIR/bus" >"$E2E_DIR/dbus.log" 2>&1 &
    BUS_PID=$!
    wait_until "the system bus" has_line "$SYSTEM_BUS_PID" dbus-daemon "$E2E_DIR/system-bus.address"
    wait_until "the session bus" has_line "$BUS_PID" dbus-daemon "$E2E_DIR/bus"
    DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/system-bus.address")
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/bus")
    export DBUS_SYSTEM_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
}

# GNOME's settings for this run alone, read by GNOME Shell: a plain dark desktop, no banners over
# the windows, no overview from the corner, and GNOME's fractional scales turned on where a scale is asked for.
write_settings()
{
    local folder=$E2E_DIR/config/glib-2.0/settings
    mkdir -p "$folder"
    {
        printf '%s\n' '[org/gnome/desktop/background]' "picture-options='none'" \
            "color-shading-type='solid'" "primary-color='$DESKTOP_COLOUR'"
        printf '%s\n' '[org/gnome/desktop/notifications]' 'show-banners=false'
        # The user's pointer goes to the screen's corner on its way to each point.
        printf '%s\n' '[org/gnome/desktop/interface]' 'enable-hot-corners=false'
        [[ -z $SCREEN_SCALE ]] ||
            printf '%s\n' '[org/gnome/mutter]' "experimental-features=['scale-monitor-framebuffer']"
    } >"$folder/keyfile"
}

# GNOME Shell's Xwayland, once it takes clients: the display GNOME Shell says it serves (mutter 50
# starts Xwayland only when the first client comes) and the authority it accepts them with.
xwayland_started()
{
    kill -0 "$SHELL_PID" 2>/dev/null || fail_with_server_logs "GNOME Shell ended"
    local display authorities
    display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$E2E_DIR/shell.log" | head -n 1)
    authorities=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
    [[ -n $display && -f ${authorities[0]} ]] &&
        DISPLAY=$display XAUTHORITY=${authorities[0]} xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || return 1
    DISPLAY=$display XAUTHORITY=${authorities[0]}
}

# GNOME Shell on a virtual screen of SCREEN_SIZE. It starts in its overview, which the user leaves.
# GNOME's own settings (attached modal dialogs, edge tiling) hold only where the desktop is GNOME.
start_shell()
{
    write_settings
    # Xwayland's sockets go there, and mutter 48 on starts no Xwayland without it; a booted
    # system has it (systemd-tmpfiles makes it), a bare container not always.
    mkdir -p -m 1777 /tmp/.X11-unix || fail "cannot make /tmp/.X11-unix for Xwayland"
    local options=(--headless --wayland --virtual-monitor "$SCREEN_SIZE")
    # GNOME 50 lets only its own callers take screenshots unless told otherwise; the option is
    # not in its help, and older GNOME Shells refuse an option they do not know.
    gnome-shell --unsafe-mode --help >/dev/null 2>&1 && options+=(--unsafe-mode)
    env GSETTINGS_BACKEND=keyfile "XDG_CONFIG_HOME=$E2E_DIR/config" XDG_CURRENT_DESKTOP=GNOME \
        gnome-shell "${options[@]}" >"$E2E_DIR/shell.log" 2>&1 &
    SHELL_PID=$!
    wait_until "GNOME Shell's Xwayland" xwayland_started
    export DISPLAY XAUTHORITY
    WAYLAND_DISPLAY=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
    [[ -n $WAYLAND_DISPLAY ]] || fail_with_server_logs "GNOME Shell made no Wayland socket"
    export WAYLAND_DISPLAY
    start_user
    # The seat has a keyboard only once the user's hands have sent a first key: a client that
    # comes before it binds its keyboard on that key, and loses it. A lone Shift does nothing.
    user_does key Shift_L
    [[ -z $SCREEN_SCALE ]] || set_scale "$SCREEN_SCALE"
    wait_until "the desktop shown, the overview left" desktop_shown
}

# The user: hands and eyes on GNOME Shell, a helper that takes one command a line.
start_user()
{
    local fifo_in=$E2E_DIR/user.in fifo_out=$E2E_DIR/user.out answer
    mkfifo "$fifo_in" "$fifo_out"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/user.py" <"$fifo_in" >"$fifo_out" 2>"$E2E_DIR/user.log" &
    USER_PID=$!
    exec {USER_IN}>"$fifo_in" {USER_OUT}<"$fifo_out"
    read -r -t "$E2E_TIMEOUT" -u "$USER_OUT" answer || fail_with_server_logs "the user helper did not start: $(cat "$E2E_DIR/user.log")"
    [[ $answer == ok ]] || fail_with_server_logs "the user helper: $answer"
}
SERVER_LOGS+=("$E2E_DIR/user.log")

user_does()
{
    local answer
    printf '%s\n' "$*" >&"$USER_IN"
    read -r -t "$E2E_TIMEOUT" -u "$USER_OUT" answer || fail "the user helper gave no answer to: $*"
    [[ $answer == ok ]] || fail "$*: $answer"
}

# GNOME Shell starts in its overview, and brings it up again if a key comes while it is still
# getting there: the desktop counts as shown once two looks a second apart both show it.
desktop_shown()
{
    on_desktop || { user_does key Escape; return 1; }
    sleep 1
    on_desktop
}
on_desktop() { screenshot; [[ $(screen_pixel 60 400) == "$(colour_rgb "$DESKTOP_COLOUR")" ]]; }
colour_rgb() { printf '%d %d %d\n' "0x${1:1:2}" "0x${1:3:2}" "0x${1:5:2}"; }

# The screen's scale, as GNOME's display settings set it.
set_scale()
{
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/scale.py" "$1" >>"$E2E_DIR/user.log" 2>&1 ||
        fail_with_server_logs "mutter's DisplayConfig cannot set the scale $1"
}

# The user's hands, as xdotool names keys.
keysym() { case $1 in alt) echo Alt_L ;; *) echo "$1" ;; esac; }
keys()
{
    local key chords=()
    for key in "$@"; do chords+=("$(keysym "$key")"); done
    user_does key "${chords[@]}"
}
type_text()
{
    local i
    for ((i = 0; i < ${#1}; i++)); do user_does key "${1:i:1}"; done
}
point_at() { user_does move "$1" "$2"; }
press_screen() { point_at "$1" "$2"; user_does down; }
release_screen() { user_does up; }
click_screen() { point_at "$1" "$2"; user_does down; user_does up; }
# Points at X,Y and says whether the screen shows the button there lit, as GNOME draws a frame's
# button under the pointer: the pixel OFFSET to its left differs from the title bar another 21
# pixels further left.
lit_under_pointer()
{
    point_at "$1" "$2"
    screenshot
    [[ $(screen_pixel $(($1 - $3)) "$2") != $(screen_pixel $(($1 - $3 - 21)) "$2") ]]
}

screenshot() { user_does shot "$E2E_DIR/screen.png"; }

start_game()
{
    start_bus
    start_shell
    start_kubrel
    # Looked for on Xwayland: a window that runs natively on Wayland is not found.
    MAIN=$(wait_window "$MAIN_TITLE") || exit 1
}
