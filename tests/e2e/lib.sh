# Shared by the end-to-end scripts: a private X server, the game on it, and a user's hands.
# Sourced, with KUBREL (the game) and XCLOSE (the close helper) set in the environment.
# Every wait is bounded by E2E_TIMEOUT seconds: a hang check, never a speed check.
# shellcheck shell=bash disable=SC2034 # what is set here is read by the scripts that source it

source "$(dirname "${BASH_SOURCE[0]}")/../support/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xwindows.sh"

unset QT_QPA_PLATFORM WAYLAND_DISPLAY

SERVER_LOGS+=("$E2E_DIR/xvfb.log")
keep_screen() { [[ -n ${DISPLAY:-} ]] && import -window root "$1"; }
stop_servers() { stop_xvfb; }

require_tools Xvfb xdotool import convert
require_game
[[ -x ${XCLOSE:-} ]] || fail "XCLOSE does not name the close helper: '${XCLOSE:-}'"

E2E_SCREEN=${E2E_SCREEN:-1024x768}
start_x() { start_xvfb "$E2E_DIR" "$E2E_TIMEOUT" "${E2E_SCREEN}x24"; }

start_kubrel()
{
    mkdir -m 700 "$E2E_DIR/runtime"
    XDG_RUNTIME_DIR="$E2E_DIR/runtime" "$KUBREL" >"$E2E_DIR/kubrel.log" 2>&1 &
    APP_PID=$!
}

# There is no window manager here, so the tests send what one would send when the user closes
# a window, and hand the keyboard back when one goes away.
close_window() { "$XCLOSE" "$1" || fail "could not ask window $1 to close"; }

focus_window() { timeout "$E2E_TIMEOUT" xdotool windowfocus --sync "$1" || fail "window $1 took no focus"; }

# Sets WIN_X, WIN_Y, WIN_W, WIN_H for a window; with no frame, outer and inner are one.
window_geometry()
{
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")" || fail "no geometry for window $1"
    WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

screenshot() { import -window root "$E2E_DIR/screen.png" || fail "cannot take a screenshot"; }

# Prints "y r g b" for a vertical run of screen pixels, from the last screenshot.
column_pixels()
{
    local x=$1 y=$2 h=$3
    convert "$E2E_DIR/screen.png" -crop "1x$h+$x+$y" +repage -depth 8 txt:- |
        sed -n 's/^0,\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p'
}

# Height of the main window's menu bar: the rows above the first row of the form's white,
# looked at where no menu item is drawn.
measure_menu_bar()
{
    local win=$1
    window_geometry "$win"
    screenshot
    local first
    first=$(column_pixels $((WIN_X + WIN_W - 10)) "$WIN_Y" 80 |
        awk '$2 == 255 && $3 == 255 && $4 == 255 { print $1; exit }')
    [[ -n $first ]] || fail "no white form area below the menu bar"
    ((first >= 8 && first <= 60)) || fail "implausible menu bar height $first"
    MENU_H=$first
}

# Sets MENU_ITEMS to "left-right" screen spans of the menu captions, left to right: runs of
# columns with dark pixels in the bar, a gap wider than a word space ending an item.
measure_menu_items()
{
    local win=$1
    measure_menu_bar "$win"
    mapfile -t MENU_ITEMS < <(
        convert "$E2E_DIR/screen.png" -crop "${WIN_W}x$((MENU_H - 2))+$WIN_X+$WIN_Y" +repage \
            -colorspace Gray -threshold 50% -negate -scale "${WIN_W}x1!" -threshold 0 -depth 8 txt:- |
            sed -n 's/^\([0-9]*\),0: *(255.*/\1/p' |
            awk -v base="$WIN_X" -v gap=8 '
                NR == 1 { start = $1; last = $1; next }
                $1 > last + gap { print base + start "-" base + last; start = $1 }
                { last = $1 }
                END { if (NR) print base + start "-" base + last }')
}

# Clicks at a point given in the main window's client coordinates, as the form was designed.
click_client()
{
    local x=$((WIN_X + $1)) y=$((WIN_Y + MENU_H + $2))
    xdotool mousemove "$x" "$y" click 1 || fail "cannot click at $x,$y"
}

click_screen() { xdotool mousemove "$1" "$2" click 1 || fail "cannot click at $1,$2"; }

# Button1 and Edit1 where the form puts them, clicked in their middle.
click_button1() { click_client $((347 + 105 / 2)) $((112 + 33 / 2)); }
click_edit1() { click_client $((211 + 129 / 2)) $((112 + 32 / 2)); }

# Whether a client rectangle of the last screenshot holds any dark (text) pixel.
has_ink()
{
    local x=$((WIN_X + $1)) y=$((WIN_Y + MENU_H + $2)) w=$3 h=$4 mean
    mean=$(convert "$E2E_DIR/screen.png" -crop "${w}x$h+$x+$y" +repage -colorspace Gray \
        -threshold 50% -format '%[fx:mean]' info:)
    [[ $mean != 1 ]]
}

client_pixel()
{
    column_pixels $((WIN_X + $1)) $((WIN_Y + MENU_H + $2)) 1 | awk '{ print $2, $3, $4 }'
}

start_game()
{
    start_x
    start_kubrel
    MAIN=$(wait_window "$MAIN_TITLE") || exit 1
    measure_menu_bar "$MAIN"
}
