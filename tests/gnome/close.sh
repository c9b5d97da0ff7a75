#!/bin/bash
# Usage: close.sh [CASE...], cases of tests/support/close_table.sh, all of them by default
# The closing table on GNOME, as GNOME's Wayland session runs the game (through Xwayland): one
# GNOME Shell for every case, the game started anew for each. The user closes the main window
# with its close box on GNOME's frame. While About or the error box is up GNOME 48 on holds the
# main window itself, as it holds the parent of any modal dialog: its close box takes no click
# then (docs/desktops.md), and the user closes it from the task bar or the overview (a pager's
# _NET_CLOSE_WINDOW), which GNOME passes on.
source "$(dirname "$0")/headless.sh"
source "$(dirname "$0")/../support/close_table.sh"

active() { [[ $(root_property _NET_ACTIVE_WINDOW) == "$(hex_id "$1")" ]]; }

open_about()
{
    keys alt Right Return
    local about
    about=$(wait_window "$ABOUT_TITLE") || exit 1
    wait_until "'$ABOUT_TITLE' active" active "$about"
}

# The entry has the keyboard from the start; the button's press runs the box's modal loop.
raise_error_box()
{
    type_text abc
    keys Tab space
    local box
    box=$(wait_window "$ERROR_TITLE") || exit 1
    wait_until "'$ERROR_TITLE' active" active "$box"
}

# From the keyboard: Alt reaches the menu bar, whose first command is "Настройка".
show_settings() { keys alt Return; }

game_windows()
{
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        xdotool getwindowname "$id"
    done
}

# A spot of the panel, in the main window's own pixels below the menu bar, that no control covers:
# white form until the panel is shown.
panel_seen()
{
    local info x y
    info=$(xwininfo -id "$MAIN") || return 1
    x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    screenshot
    [[ $(screen_pixel $((x + 60)) $((y + 200))) != "255 255 255" ]]
}

# "X Y PIXEL": the middle of the close box on the main window's frame and the pixel 9 to its left
# ("r,g,b"), where GNOME lights a box under the pointer; from one screenshot, the box found as the
# dark glyph nearest the frame's right edge on the title bar's middle row.
close_box_seen()
{
    frame_geometry "$MAIN"
    local x y=$((WIN_Y + FRAME_TOP / 2))
    screenshot
    x=$(convert "$E2E_DIR/screen.png" -crop "$((WIN_W - 2))x1+$((WIN_X + 1))+$y" +repage \
        -colorspace Gray -threshold 50% -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),0: *(0.*/\1/p' |
        awk -v base=$((WIN_X + 1)) '
            NR == 1 || $1 > last + 3 { start = $1 }
            { last = $1 }
            END { if (NR) print base + int((start + last) / 2) }')
    [[ -n $x ]] && ((x > WIN_X + WIN_W - 60)) || return 1
    printf '%s %s %s\n' "$x" "$y" "$(screen_pixel $((x - 9)) "$y" | tr ' ' ,)"
}
close_box_settled()
{
    local first
    first=$(close_box_seen) || return 1
    sleep 0.2
    CLOSE_BOX=$(close_box_seen) && [[ $CLOSE_BOX == "$first" ]]
}

# Sets CLOSE_BOX_X CLOSE_BOX_Y CLOSE_BOX_UNLIT, measured with the pointer away from the window
# once two looks agree: GNOME animates a window it has just mapped.
measure_close_box()
{
    point_at 20 490
    wait_until "the main window's close box at the right end of its title bar, settled" close_box_settled
    read -r CLOSE_BOX_X CLOSE_BOX_Y CLOSE_BOX_UNLIT <<<"$CLOSE_BOX"
    log "the main window's close box at $CLOSE_BOX_X,$CLOSE_BOX_Y"
}

# GNOME 48 on holds the parent of a modal dialog itself; GNOME 43 leaves its close box to it.
shell_major=$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
[[ -n $shell_major ]] || fail "gnome-shell gave no version: $(gnome-shell --version 2>&1)"
holds_modal_parent() { ((shell_major >= 48)); }

close_box_lit() { screenshot; [[ $(screen_pixel $((CLOSE_BOX_X - 9)) "$CLOSE_BOX_Y" | tr ' ' ,) != "$CLOSE_BOX_UNLIT" ]]; }

# Pointed at from away, as a user moves the mouse onto it, a pixel off each time; true once GNOME
# lights it. GNOME 48 at times leaves a box unlit under a pointer that came to it, and GNOME 43
# at times lets a click on a newly lit box close nothing (both seen in this test and session.sh).
lit_once_pointed()
{
    local look
    POINTINGS=$((${POINTINGS:-0} + 1))
    point_at 20 490
    point_at "$((CLOSE_BOX_X - POINTINGS % 3))" "$((CLOSE_BOX_Y + POINTINGS % 2))"
    for look in {1..10}; do
        close_box_lit && return 0
        sleep 0.1
    done
    return 1
}
# Clicked where it lit (or, when it does not light, where it is), and again, as a user would,
# while the game is still there after three seconds: the click closed nothing.
click_close_box()
{
    local deadline=$((SECONDS + E2E_TIMEOUT)) look
    while :; do
        lit_once_pointed || lit_once_pointed || log "the close box is not lit under the pointer; clicking it all the same"
        user_does down
        user_does up
        for look in {1..30}; do
            kill -0 "$APP_PID" 2>/dev/null || return 0
            sleep 0.1
        done
        ((SECONDS < deadline)) || fail "clicks on the main window's close box closed nothing within ${E2E_TIMEOUT}s"
        log "the click on the main window's close box closed nothing; clicking again"
    done
}

close_main()
{
    if [[ $1 == about || $1 == error ]] && holds_modal_parent; then
        # What the user sees: a click on the close box leaves the game as it was.
        click_screen "$CLOSE_BOX_X" "$CLOSE_BOX_Y"
        local look
        for look in {1..10}; do
            windows_up_are "$ROW_WINDOWS" ||
                fail "a click on the close box of the main window, which GNOME holds, changed the windows up to: $(game_windows | paste -sd ',')"
            sleep 0.1
        done
        log "GNOME $shell_major holds the main window: its close box closed nothing; closing it from the task bar"
        "$XCLOSE" --as-pager "$(hex_id "$MAIN")" || fail "cannot ask mutter to close the main window"
    else
        click_close_box
    fi
}

cases=("$@")
((${#cases[@]})) || mapfile -t cases < <(close_cases)
start_bus
start_shell
for case in "${cases[@]}"; do
    start_kubrel
    MAIN=$(wait_window "$MAIN_TITLE") || exit 1
    wait_until "the main window active" active "$MAIN"
    measure_close_box
    close_row "$case"
done
log "ok"
