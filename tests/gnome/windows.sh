# What mutter reports of the game's windows on its Xwayland and what the screen showed last, for
# the GNOME end-to-end libraries; sourced after harness.sh, with E2E_DIR and KUBREL set.
# shellcheck shell=bash

# Where the windows were when a check failed.
describe_state()
{
    [[ -n ${DISPLAY:-} ]] || return 0
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
            /xwininfo: Window id/ { name = substr($0, index($0, "\"")) }
            /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
            /Width:/ { w = $2 } /Height:/ { h = $2 }
            END { printf "  window %s %s at %s,%s %sx%s\n", id, name, x, y, w, h }' >&2
    done
    log "active: $(root_property _NET_ACTIVE_WINDOW); stacking: $(root_property _NET_CLIENT_LIST_STACKING); pointer: $(xdotool getmouselocation 2>/dev/null)"
}

# Whether a server that is still running has written a line to FILE.
has_line() { kill -0 "$1" 2>/dev/null || fail_with_server_logs "$2 ended"; grep -qs . "$3"; }

# As GNOME's Wayland session starts a program: no platform chosen for Qt.
start_kubrel()
{
    XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland "$KUBREL" >"$E2E_DIR/kubrel.log" 2>&1 &
    APP_PID=$!
}

# The game's windows as mutter manages them. Since mutter 44 a helper client, mutter-x11-frames,
# draws the frames as X11 windows of their own named after the window they frame; only the
# clients mutter lists as managed are windows of the game.
window_ids()
{
    local managed id
    managed=$(root_property _NET_CLIENT_LIST)
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [[ ", $managed, " != *", $(hex_id "$id"), "* ]] || printf '%s\n' "$id"
    done
}

# Sets WIN_X WIN_Y WIN_W WIN_H: a window's outer frame on the screen, as mutter draws it.
frame_geometry()
{
    local info x y w h extents left right top bottom
    info=$(xwininfo -id "$1") || fail "no window $1"
    x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    w=$(awk '/Width:/ { print $2 }' <<<"$info")
    h=$(awk '/Height:/ { print $2 }' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    [[ -n $extents ]] || fail "mutter drew no frame around window $1"
    IFS=, read -r left right top bottom <<<"$extents"
    WIN_X=$((x - left)) WIN_Y=$((y - top)) WIN_W=$((w + left + right)) WIN_H=$((h + top + bottom))
    FRAME_TOP=$top
}

# The window's own X11 property, the value after " = " or "# ".
property() { xprop -id "$1" "$2" | sed -n 's/^[^=#]*[=#] *//p'; }

root_property() { xprop -root "$1" | sed -n 's/^[^=#]*[=#] *//p'; }

# Window ids on the display's own format (0x...) as xdotool prints them in decimal.
hex_id() { printf '0x%x\n' "$1"; }

# "r g b" of one screen pixel, from the last screenshot.
screen_pixel()
{
    convert "$E2E_DIR/screen.png" -crop "1x1+$1+$2" +repage -depth 8 txt:- |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# The window geometry (the frame the user sees, shadow left out) the game last declared for its
# Nth shell surface, in the order it made them, from its own protocol log (WAYLAND_DEBUG=client).
declared_size()
{
    grep -oE 'xdg_surface[@#][0-9]+\.set_window_geometry\([^)]*\)' "$E2E_DIR/kubrel.log" |
        awk -F '[(), ]+' -v n="$1" '
            { split($1, s, "."); id = s[1]; if (!(id in seen)) { seen[id] = ++count }
              if (seen[id] == n) last = $4 "x" $5 }
            END { if (last != "") print last }'
}

declared() { [[ $(declared_size "$1") == "$2" ]]; }
