#!/bin/bash
# On GNOME's Wayland session the game runs through Xwayland: GNOME's own frames, the designed
# place, About and the error box modal over the main window, and closing the main window while
# About is up ends the game.
source "$(dirname "$0")/lib.sh"

# Modal, attached to the main window, above it, over it, and the one with the keyboard.
expect_modal_over_main()
{
    local id=$1 title=$2 main_hex hex stacking
    main_hex=$(hex_id "$MAIN") hex=$(hex_id "$id")
    [[ $(property "$id" WM_TRANSIENT_FOR) == "$main_hex" ]] ||
        fail "'$title' is not transient for the main window: $(property "$id" WM_TRANSIENT_FOR)"
    [[ $(property "$id" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] ||
        fail "mutter does not hold '$title' modal: $(property "$id" _NET_WM_STATE)"
    stacking=$(root_property _NET_CLIENT_LIST_STACKING)
    [[ $stacking == *"$main_hex, "*"$hex"* ]] || fail "'$title' is not above the main window: $stacking"
    wait_until "'$title' active" active "$hex"
    frame_geometry "$id"
    local cx=$((WIN_X + WIN_W / 2)) cy=$((WIN_Y + WIN_H / 2))
    ((cx > MAIN_X && cx < MAIN_X + MAIN_W && cy > MAIN_Y && cy < MAIN_Y + MAIN_H)) ||
        fail "'$title' at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H is not over the main window"
    log "'$title' at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, modal over the main window"
}

active() { [[ $(root_property _NET_ACTIVE_WINDOW) == "$1" ]]; }
# Moves the held pointer to X,Y (by way of a pixel beside it, so that each call is a motion) and
# says whether mutter has moved About off the form's place yet.
dragged_to()
{
    DISPLAY=$OUTER xdotool mousemove $(($1 + 1)) "$2" mousemove "$1" "$2" || fail "cannot move the pointer"
    frame_geometry "$ABOUT"
    [[ "$WIN_X,$WIN_Y" != "345,177" ]]
}
# Where About is, once two looks in a row agree.
settled()
{
    local before
    frame_geometry "$ABOUT"
    before="$WIN_X,$WIN_Y"
    sleep 0.2
    frame_geometry "$ABOUT"
    [[ "$WIN_X,$WIN_Y" == "$before" ]]
}

# Where the settings panel comes up in the main window, clear of About and the error box: white
# while the panel is hidden.
panel_spot_white()
{
    screenshot
    [[ $(screen_pixel $((MAIN_X + 60)) $((MAIN_Y + FRAME_TOP + 21 + 250))) == "255 255 255" ]]
}
panel_spot_covered() { ! panel_spot_white; }
click_settings() { click_screen $((MAIN_X + 46)) $((MAIN_Y + FRAME_TOP + 10)); }

start_game
[[ -z $(grep -v '^$' "$E2E_DIR/kubrel.log") ]] || fail "the program complained: $(cat "$E2E_DIR/kubrel.log")"
# The game learns the frame's size only once mutter has framed it, then resizes its inside.
main_framed_as_designed()
{
    frame_geometry "$MAIN"
    MAIN_X=$WIN_X MAIN_Y=$WIN_Y MAIN_W=$WIN_W MAIN_H=$WIN_H
    [[ "$MAIN_X,$MAIN_Y ${MAIN_W}x$MAIN_H" == "177,134 544x356" ]]
}
main_framed_as_designed || wait_until "the main window framed at 177,134 544x356 as the form puts it (first seen at $MAIN_X,$MAIN_Y ${MAIN_W}x$MAIN_H)" main_framed_as_designed
wait_until "the main window active" active "$(hex_id "$MAIN")"

open_about()
{
    keys alt Right Return
    ABOUT=$(wait_window "$ABOUT_TITLE") || exit 1
    expect_modal_over_main "$ABOUT" "$ABOUT_TITLE"
}

# About's own close box, as the user finds it on GNOME's frame.
close_about()
{
    frame_geometry "$ABOUT"
    click_screen $((WIN_X + WIN_W - 18)) $((WIN_Y + FRAME_TOP / 2))
    wait_gone "$ABOUT_TITLE"
    wait_until "the main window active again" active "$(hex_id "$MAIN")"
}

expect_about_at()
{
    [[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" == "$1" ]] ||
        fail "'$ABOUT_TITLE' is at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, not at $1 ($2)"
}

open_about
expect_about_at "345,177 330x180" "the form's place"
# The main window takes no click while About is up.
panel_spot_white || fail "the settings panel's spot is not white before the click"
click_settings
sleep 1
panel_spot_white || fail "the main window took a click while About was up"
active "$(hex_id "$ABOUT")" || fail "About lost the keyboard to the main window"
close_about

# Shown again, About is where the form puts it; once the user has moved it, where the user left it.
open_about
expect_about_at "345,177 330x180" "the form's place, shown again"
# The user drags About by its title bar; mutter moves it while the button is held.
press_screen $((WIN_X + 60)) $((WIN_Y + FRAME_TOP / 2))
wait_until "'$ABOUT_TITLE' dragged" dragged_to $((WIN_X + 20)) $((WIN_Y + FRAME_TOP / 2 + 50))
release_screen
wait_until "'$ABOUT_TITLE' left where the user dropped it" settled
moved_to="$WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
close_about
open_about
expect_about_at "$moved_to" "where the user moved it"
close_about

# The entry has the keyboard; a guess that is no number brings up the error box.
type_text abc
keys Tab space
BOX=$(wait_window "$ERROR_TITLE") || exit 1
expect_modal_over_main "$BOX" "$ERROR_TITLE"
keys Return
wait_gone "$ERROR_TITLE"
wait_until "the main window active again" active "$(hex_id "$MAIN")"

# The click that About held off opens the panel now.
click_settings
wait_until "the settings panel shown" panel_spot_covered

# Closing the main window from a pager while About is up ends the game. Its own close box is
# mutter's to take: mutter 43 passes it on, mutter 48 greys it out while a modal dialog is up.
open_about
"$XCLOSE" --as-pager "$(hex_id "$MAIN")" || fail "cannot ask mutter to close the main window"
expect_exit 0
log "ok"
