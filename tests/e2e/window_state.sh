#!/bin/bash
# Full screen and maximised, asked of the window manager as the user does, are kept with the size
# they give; back to normal, the main window is where and as large as before. The designed
# geometry is the first showing's only, whatever the frame does afterwards.
source "$(dirname "$0")/lib.sh"

[[ -x ${XSTATE:-} ]] || fail "XSTATE does not name the state helper: '${XSTATE:-}'"
require_tools openbox

WM_PID=
stop_wm() { stop "$WM_PID"; }
trap 'stop_wm; cleanup' EXIT

states_of() { xprop -id "$1" _NET_WM_STATE | sed -n 's/.* = //p'; }

# Once the game has taken input typed after it, and the window manager a request made after that,
# each has done with whatever came before: the game with the window manager's change, the window
# manager with any move the game asked for in answer. A fresh text each time, typed into an
# emptied entry, and one more desktop asked for.
entry_empty() { window_geometry "$MAIN"; screenshot; ! entry_shows_long_text; }
entry_typed() { window_geometry "$MAIN"; screenshot; entry_shows_long_text; }
desktops_are() { [[ $(xdotool get_num_desktops 2>/dev/null) == "$1" ]]; }
answered_all()
{
    local desktops
    focus_window "$MAIN"
    xdotool key ctrl+a BackSpace || fail "cannot empty the entry"
    wait_until "the entry emptied" entry_empty
    xdotool type --delay 30 12345 || fail "cannot type into the entry"
    wait_until "text typed into the entry shown" entry_typed
    desktops=$(xdotool get_num_desktops) || fail "openbox tells no number of desktops"
    xdotool set_num_desktops $((desktops + 1)) || fail "cannot ask openbox for another desktop"
    wait_until "openbox's desktop number $((desktops + 1))" desktops_are $((desktops + 1))
}

# The frame reaches what is expected and is still there once the game has answered whatever the
# window manager's change set off.
expect_kept()
{
    local what=$1 expected=$2 state=$3 deadline=$((SECONDS + E2E_TIMEOUT)) got
    until got=$(frame_of "$MAIN") && [[ $got == "$expected" ]]; do
        ((SECONDS < deadline)) || fail "$what: frame at $got (x y w h), expected $expected; state: $(states_of "$MAIN")"
        sleep 0.1
    done
    answered_all
    got=$(frame_of "$MAIN")
    [[ $got == "$expected" ]] || fail "$what: the frame went to $got (x y w h) after reaching $expected"
    [[ $(states_of "$MAIN") == "$state" ]] ||
        fail "$what: the window manager's state is '$(states_of "$MAIN")', expected '$state'"
}

start_x
openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
WM_PID=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "openbox manages the screen" wm_ready
start_kubrel
MAIN=$(wait_window "$MAIN_TITLE") || exit 1
main_drawn() { window_geometry "$MAIN"; screenshot; menu_bar_drawn_at "$WIN_X" "$WIN_Y" "$WIN_W"; }
wait_until "the main window drawn below its menu bar" main_drawn
measure_menu_bar_at "$WIN_X" "$WIN_Y" "$WIN_W"
DESIGNED="177 134 544 356"
expect_kept "shown" "$DESIGNED" ""

read -r screen_w screen_h <<<"${E2E_SCREEN/x/ }"
"$XSTATE" "$MAIN" fullscreen || fail "could not ask for full screen"
expect_kept "full screen" "0 0 $screen_w $screen_h" _NET_WM_STATE_FULLSCREEN
"$XSTATE" "$MAIN" normal || fail "could not ask for the normal state"
expect_kept "back from full screen" "$DESIGNED" ""

"$XSTATE" "$MAIN" maximised || fail "could not ask to maximise"
expect_kept "maximised" "0 0 $screen_w $screen_h" "_NET_WM_STATE_MAXIMIZED_VERT, _NET_WM_STATE_MAXIMIZED_HORZ"
"$XSTATE" "$MAIN" normal || fail "could not ask for the normal state"
expect_kept "back from maximised" "$DESIGNED" ""
screenshot

close_window "$MAIN"
expect_exit 0
log "ok"
