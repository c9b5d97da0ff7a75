# Shared by the end-to-end scripts: a private X server, the game on it, and a user's hands.
# Sourced, with KUBREL (the game) and XCLOSE (the close helper) set in the environment.
# Every wait is bounded by E2E_TIMEOUT seconds: a hang check, never a speed check.
# shellcheck shell=bash disable=SC2034 # what is set here is read by the scripts that source it

source "$(dirname "${BASH_SOURCE[0]}")/../support/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xwindows.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/menu-bar.sh"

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

screenshot() { import -window root "$E2E_DIR/screen.png" || fail "cannot take a screenshot"; }

# Sets MENU_H, the height of the window's menu bar, measured on a screenshot taken now.
measure_menu_bar()
{
    window_geometry "$1"
    screenshot
    measure_menu_bar_at "$WIN_X" "$WIN_Y" "$WIN_W"
}

# Sets MENU_ITEMS to the screen spans of the menu captions, measured on a screenshot taken now.
measure_menu_items()
{
    measure_menu_bar "$1"
    measure_menu_items_at "$WIN_X" "$WIN_Y" "$WIN_W"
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

# Whether Edit1 shows more than a two-digit number on the last screenshot: ink where neither that
# nor the caret after it reaches, as typed text of five characters or more does.
entry_shows_long_text() { has_ink $((211 + 40)) $((112 + 6)) 80 20; }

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
