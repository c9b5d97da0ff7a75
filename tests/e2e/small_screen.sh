#!/bin/bash
# On a small screen each window opens where it was designed if its frame fits on the screen's free
# area, and otherwise moved the least that fits it there, at its designed size, so that its title
# bar and close box are in reach. E2E_SCREEN gives the screen; E2E_WM=openbox runs a window manager
# that frames the windows and keeps a 48-pixel panel free at the bottom, as a taskbar does.
source "$(dirname "$0")/lib.sh"

WM=${E2E_WM:-none}
PANEL=48

# Expected outer frames, "x y w h", by screen and window manager.
declare -A EXPECTED_MAIN=(
    [640x480/none]="96 124 544 356" [800x600/none]="177 134 544 356"
    [640x480/openbox]="96 $((480 - PANEL - 356)) 544 356" [800x600/openbox]="177 134 544 356"
)
declare -A EXPECTED_ABOUT=(
    [640x480/none]="310 177 330 180" [800x600/none]="345 177 330 180"
    [640x480/openbox]="310 177 330 180" [800x600/openbox]="345 177 330 180"
)
case_key="$E2E_SCREEN/$WM"
[[ -n ${EXPECTED_MAIN[$case_key]:-} ]] || fail "no expected placement for screen $E2E_SCREEN with window manager $WM"

WM_PID=
stop_wm() { stop "$WM_PID"; }
trap 'stop_wm; cleanup' EXIT

start_openbox()
{
    require_tools openbox
    cat >"$E2E_DIR/rc.xml" <<XML
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$PANEL</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
    openbox --sm-disable --config-file "$E2E_DIR/rc.xml" >"$E2E_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    # The free area is the window manager's to publish; the game must start after it has.
    local deadline=$((SECONDS + E2E_TIMEOUT)) height=$(( ${E2E_SCREEN#*x} - PANEL ))
    until xprop -root _NET_WORKAREA 2>/dev/null | grep -q ", $height\(,\|$\)"; do
        kill -0 "$WM_PID" 2>/dev/null || fail "openbox did not start: $(cat "$E2E_DIR/openbox.log")"
        ((SECONDS < deadline)) || fail "openbox published no work area without the panel: $(xprop -root _NET_WORKAREA)"
        sleep 0.05
    done
}

# Waits until the window's frame is the expected one: a window manager settles it after the map.
expect_frame()
{
    local win=$1 name=$2 expected=$3 deadline=$((SECONDS + E2E_TIMEOUT)) got
    until got=$(frame_of "$win") && [[ $got == "$expected" ]]; do
        ((SECONDS < deadline)) || fail "$name: frame at $got (x y w h), expected $expected on $E2E_SCREEN with $WM"
        sleep 0.1
    done
}

start_x
[[ $WM == openbox ]] && start_openbox
start_kubrel
MAIN=$(wait_window "$MAIN_TITLE") || exit 1
expect_frame "$MAIN" "main window" "${EXPECTED_MAIN[$case_key]}"

measure_menu_items "$MAIN"
((${#MENU_ITEMS[@]} == 2)) || fail "expected two menu captions, measured: ${MENU_ITEMS[*]}"
left=${MENU_ITEMS[1]%-*} right=${MENU_ITEMS[1]#*-}
click_screen $(((left + right) / 2)) $((WIN_Y + MENU_H / 2))
ABOUT=$(wait_window "$ABOUT_TITLE") || exit 1
expect_frame "$ABOUT" "About window" "${EXPECTED_ABOUT[$case_key]}"
screenshot

close_window "$ABOUT"
wait_gone "$ABOUT_TITLE"
close_window "$MAIN"
expect_exit 0
log "ok on $E2E_SCREEN with $WM"
