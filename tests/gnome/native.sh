#!/bin/bash
# The game natively on GNOME's compositor, as QT_QPA_PLATFORM=wayland runs it there: each window
# at its designed outer size, as the game declares it to mutter and, for the main window, as it
# is on the screen; from Qt 6.8 on About is declared modal to mutter (xdg-dialog).
# With "scaled", on a screen at GNOME's fractional scale 1.5: the same sizes, and each window drawn
# for that scale.
source "$(dirname "$0")/headless.sh"
qt_at_least() { [[ $(printf '%s\n' "$1" "${KUBREL_QT_VERSION:?}" | sort -V | head -n 1) == "$1" ]]; }
# At 1.5 the screen is as large in GNOME's logical pixels as the unscaled one.
[[ ${1:-} != scaled ]] || SCREEN_SCALE=1.5 SCREEN_SIZE=1536x1152

# The first and last pixel of a window on a row or a column of the last screenshot: "first last".
# The frame, the title bar and the window's white are far brighter than the dark blue desktop and
# the shadow around the frame; the frame's outermost line is drawn half over the desktop.
light_extent()
{
    local crop
    case $1 in
        row) crop=${SCREEN_SIZE%x*}x1+0+$2 ;;
        column) crop=1x${SCREEN_SIZE#*x}+$2+0 ;;
    esac
    convert "$E2E_DIR/screen.png" -crop "$crop" +repage -depth 8 txt:- |
        awk -F '[,:() ]+' -v along="$1" '
            NR > 1 && $3 + $4 + $5 >= 300 {
                at = (along == "row" ? $1 : $2); if (first == "") first = at; last = at }
            END { print first, last }'
}

start_bus
start_shell
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland \
    "$KUBREL" >"$E2E_DIR/kubrel.log" 2>&1 &
APP_PID=$!

wait_until "the main window declared 544x356" declared 1 544x356
# GNOME centres a native window; a line through the middle of the screen crosses it. The screen
# is shown in its own pixels: at 1.5, 816x534 of them are the window's 544x356.
main_on_screen()
{
    screenshot
    read -r left right < <(light_extent row $((${SCREEN_SIZE#*x} / 2)))
    [[ -n $left ]] || return 1
    read -r top bottom < <(light_extent column $((right - 60)))
    width=$((right - left + 1)) height=$((bottom - top + 1))
    if [[ -n $SCREEN_SCALE ]]; then
        # At 1.5 the frame's 1 px border line is 1.5 pixels, blended into the desktop by as much:
        # from the window inside it, (544 - 2) x 1.5 by (356 - 2) x 1.5, to the whole.
        ((width >= 813 && width <= 816 && height >= 531 && height <= 534))
    else
        [[ "${width}x$height" == "$on_screen" ]]
    fi
}
on_screen=544x356
# Qt 6.11's decoration draws its bottom border line a pixel below the geometry it declares
# (544x356, checked above): Qt's drawing, not the window's size.
qt_at_least 6.11 && on_screen=544x357
[[ -z $SCREEN_SCALE ]] || on_screen="813x531 to 816x534"
# Away from the window, where no hover changes what it shows.
point_at 20 490
main_on_screen || wait_until "the main window $on_screen on the screen (first seen ${width:-no window}x${height:-})" main_on_screen
log "main window ${width}x$height on the screen at $left,$top"

keys alt Right Return
wait_until "About declared 330x180" declared 2 330x180
if grep -qE 'xdg_wm_dialog_v1[@#][0-9]+\.get_xdg_dialog' "$E2E_DIR/kubrel.log"; then
    wait_until "About declared modal" grep -qE 'xdg_dialog_v1[@#][0-9]+\.set_modal\(\)' "$E2E_DIR/kubrel.log"
    log "About declared 330x180 and modal"
else
    # Qt 6.4 has no xdg-dialog: GNOME 43 neither attaches About nor keeps it over the window.
    log "About declared 330x180; this Qt cannot declare it modal to mutter"
fi

# The sizes of the buffers the game drew: "WIDTHxHEIGHT" a line.
buffers() { grep -oE 'wl_shm_pool[@#][0-9]+\.create_buffer\([^)]*\)' "$E2E_DIR/kubrel.log" | awk -F '[(), ]+' '{ print $6 "x" $7 }'; }
drew() { buffers | grep -qx "$1"; }
if [[ -n $SCREEN_SCALE ]]; then
    case ${KUBREL_QT_LINE:-} in
        # Qt 6.8 takes mutter's fractional scale (wp_fractional_scale_v1) and draws each window
        # and its decoration's 10 px shadow at 1.5 times: crisp, nothing scaled after.
        qt6.8) main=846x564 about=525x300 ;;
        # Qt 6.4 has no fractional scale: it draws at the next whole scale, 2, which mutter
        # scales down.
        qt6.4) main=1088x712 about=660x360 ;;
        *) fail "KUBREL_QT_LINE names no Qt line of the layer: '${KUBREL_QT_LINE:-}'" ;;
    esac
    drew "$main" && drew "$about" ||
        fail "the game did not draw for the scale: main window $main and About $about expected, drew $(buffers | sort -u | tr '\n' ' ')"
    log "drawn at the screen's scale: main window $main, About $about"
fi
log "ok"
