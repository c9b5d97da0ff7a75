# The game's windows on the X display in DISPLAY, found by title with xdotool; sourced after
# harness.sh.
# shellcheck shell=bash

# Prints the id of the shown window with exactly this title. Qt also keeps an unmapped window
# named after the program, so only mapped windows count.
wait_window() { wait_for_window "$1" window_ids; }

window_ids() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }

shown() { [[ -n $(window_ids "$1") ]]; }
not_shown() { ! shown "$1"; }
wait_gone() { wait_until "window '$1' gone" not_shown "$1"; }

# Sets WIN_X, WIN_Y, WIN_W, WIN_H: the window's inside on the screen, also when a window manager
# has put it into a frame of its own (xdotool then reports the position within that frame).
window_geometry()
{
    local info
    info=$(xwininfo -id "$1") || fail "no geometry for window $1"
    WIN_X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    WIN_W=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    WIN_H=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
}

# Prints "x y w h" of a window's outer frame: its inside with the frame the window manager says it
# added (none without a window manager).
frame_of()
{
    local extents left=0 right=0 top=0 bottom=0
    window_geometry "$1"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
    [[ -n $extents ]] && IFS=', ' read -r left right top bottom <<<"$extents"
    echo "$((WIN_X - left)) $((WIN_Y - top)) $((WIN_W + left + right)) $((WIN_H + top + bottom))"
}
