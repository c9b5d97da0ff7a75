# Shared by the end-to-end scripts: a private X server, the game on it, and a user's hands.
# Sourced, with KUBREL (the game) and XCLOSE (the close helper) set in the environment.
# Every wait is bounded by E2E_TIMEOUT seconds: a hang check, never a speed check.
# shellcheck disable=SC2034 # what is set here is read by the scripts that source it

set -u -o pipefail

E2E_TIMEOUT=${E2E_TIMEOUT:-20}
E2E_SCREEN=${E2E_SCREEN:-1024x768}
MAIN_TITLE='Кубрель'
ABOUT_TITLE='Об авторе'
ERROR_TITLE='kubrel'

# Window titles are Cyrillic; xdotool matches them as the locale decodes them.
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

E2E_DIR=$(mktemp -d)
XVFB_PID=
APP_PID=
TEST_NAME=$(basename "$0" .sh)

log() { printf '%s: %s\n' "$TEST_NAME" "$*" >&2; }

# What a failure leaves behind for whoever has to find out why.
keep_evidence()
{
    [[ -n ${E2E_ARTIFACTS:-} ]] || return 0
    mkdir -p "$E2E_ARTIFACTS" || return 0
    [[ -n ${DISPLAY:-} ]] && import -window root "$E2E_ARTIFACTS/$TEST_NAME.png" 2>/dev/null
    [[ -f $E2E_DIR/kubrel.log ]] && cp "$E2E_DIR/kubrel.log" "$E2E_ARTIFACTS/$TEST_NAME.log"
    log "screen and program output kept in $E2E_ARTIFACTS"
}

fail()
{
    log "FAIL: $*"
    if [[ -s $E2E_DIR/kubrel.log ]]; then
        log "program output:"
        sed 's/^/    /' "$E2E_DIR/kubrel.log" >&2
    fi
    keep_evidence
    exit 1
}

cleanup()
{
    if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill -KILL "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
    fi
    if [[ -n $XVFB_PID ]]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    rm -rf "$E2E_DIR"
}
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[[ -x ${KUBREL:-} ]] || fail "KUBREL does not name the built game: '${KUBREL:-}'"
[[ -x ${XCLOSE:-} ]] || fail "XCLOSE does not name the close helper: '${XCLOSE:-}'"

# Xvfb picks a free display itself and writes its number once it accepts clients, so tests can
# run side by side with no display of their own.
start_x()
{
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset 3>"$E2E_DIR/display" \
        >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until grep -q '^[0-9][0-9]*$' "$E2E_DIR/display" 2>/dev/null; do
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$E2E_DIR/xvfb.log")"
        ((SECONDS < deadline)) || fail "Xvfb gave no display number within ${E2E_TIMEOUT}s"
        sleep 0.05
    done
    DISPLAY=":$(cat "$E2E_DIR/display")"
    export DISPLAY
}

start_kubrel()
{
    mkdir -m 700 "$E2E_DIR/runtime"
    XDG_RUNTIME_DIR="$E2E_DIR/runtime" "$KUBREL" >"$E2E_DIR/kubrel.log" 2>&1 &
    APP_PID=$!
}

# Prints the id of the shown window with exactly this title. Qt also keeps an unmapped window
# named after the program, so only mapped windows count.
wait_window()
{
    local title=$1 ids
    ids=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null)
    if [[ -z $ids ]]; then
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before '$title' appeared"
        fail "no window '$title' within ${E2E_TIMEOUT}s"
    fi
    [[ $(wc -l <<<"$ids") -eq 1 ]] || fail "more than one window '$title' is shown: $ids"
    printf '%s\n' "$ids"
}

shown() { [[ -n $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) ]]; }

wait_gone()
{
    local title=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    while shown "$title"; do
        ((SECONDS < deadline)) || fail "window '$title' still shown after ${E2E_TIMEOUT}s"
        sleep 0.05
    done
}

# Waits for the program to end by itself.
source "$(dirname "${BASH_SOURCE[0]}")/../support/expect-exit.sh"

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
