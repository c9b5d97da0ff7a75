#!/bin/bash
# On GNOME's Wayland session the game runs through Xwayland: GNOME's own frames, the designed
# place, About and the error box modal over the main window, attached to it as GNOME Shell
# attaches a modal dialog. How it closes is in the closing table, tests/gnome/close.sh.
source "$(dirname "$0")/headless.sh"
source "$(dirname "$0")/../support/menu-bar.sh"

# Modal, attached to the main window, above it, over it, and the one with the keyboard: each as
# mutter reports it, waited for, since mutter takes up a window it has just mapped in steps.
expect_modal_over_main()
{
    local id=$1 title=$2
    wait_until "'$title' transient for the main window" transient_for_main "$id"
    wait_until "'$title' held modal by mutter" held_modal "$id"
    wait_until "'$title' above the main window" stacked_above_main "$id"
    wait_until "'$title' active" active "$(hex_id "$id")"
    wait_until "'$title' over the main window" centre_over_main "$id"
    log "'$title' at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, modal over the main window"
}
transient_for_main() { [[ $(property "$1" WM_TRANSIENT_FOR) == "$(hex_id "$MAIN")" ]]; }
held_modal() { [[ $(property "$1" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]]; }
stacked_above_main() { [[ $(root_property _NET_CLIENT_LIST_STACKING) == *"$(hex_id "$MAIN"), "*"$(hex_id "$1")"* ]]; }
centre_over_main()
{
    frame_geometry "$1"
    local cx=$((WIN_X + WIN_W / 2)) cy=$((WIN_Y + WIN_H / 2))
    ((cx > MAIN_X && cx < MAIN_X + MAIN_W && cy > MAIN_Y && cy < MAIN_Y + MAIN_H))
}

active() { [[ $(root_property _NET_ACTIVE_WINDOW) == "$1" ]]; }
# Moves the held pointer to X,Y (by way of a pixel beside it, so that each call is a motion) and
# says whether GNOME has moved About off the place it had before.
dragged_to()
{
    point_at $(($1 + 1)) "$2"
    point_at "$1" "$2"
    frame_geometry "$ABOUT"
    [[ "$WIN_X,$WIN_Y" != "$3" ]]
}
# Where About is, once two looks in a row agree.
settled()
{
    local before
    frame_geometry "$ABOUT"
    before="$WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
    sleep 0.2
    frame_geometry "$ABOUT"
    [[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" == "$before" ]]
}

# Sets MAIN_X MAIN_Y MAIN_W MAIN_H: the main window's frame where it is now.
main_geometry()
{
    frame_geometry "$MAIN"
    MAIN_X=$WIN_X MAIN_Y=$WIN_Y MAIN_W=$WIN_W MAIN_H=$WIN_H
}

# Sets CLIENT_X CLIENT_Y CLIENT_W: the main window's inside on the screen, where it is now.
client_geometry()
{
    window_geometry "$MAIN"
    CLIENT_X=$WIN_X CLIENT_Y=$WIN_Y CLIENT_W=$WIN_W
}
# The menu bar's height and the middle of its first caption, "Настройка", measured on the screen
# once the game has drawn its inside (mutter shows the window first) and while nothing dims it;
# the caption kept as a distance from the window's inside.
menu_drawn() { client_geometry; screenshot; menu_bar_drawn_at "$CLIENT_X" "$CLIENT_Y" "$CLIENT_W"; }
measure_menu()
{
    wait_until "the main window's inside drawn below its menu bar" menu_drawn
    measure_menu_bar_at "$CLIENT_X" "$CLIENT_Y" "$CLIENT_W"
    measure_menu_items_at "$CLIENT_X" "$CLIENT_Y" "$CLIENT_W"
    SETTINGS_DX=$(($(menu_item_middle 1) - CLIENT_X))
}

# Where the settings panel comes up in the main window, clear of About and the error box: white
# while the panel is hidden; GNOME Shell dims the window while a dialog is attached to it.
panel_spot()
{
    client_geometry
    screenshot
    screen_pixel $((CLIENT_X + 60)) $((CLIENT_Y + MENU_H + 250))
}
panel_spot_white() { [[ $(panel_spot) == "255 255 255" ]]; }
panel_spot_covered() { ! panel_spot_white; }
# On the menu bar's first item, wherever the main window is now.
click_settings()
{
    client_geometry
    click_screen $((CLIENT_X + SETTINGS_DX)) $((CLIENT_Y + MENU_H / 2))
}
# Whether the entry shows more than a two-digit number: ink where neither that nor the caret
# after it reaches, as typed text of five characters or more does.
entry_shows_long_text()
{
    local x=$((CLIENT_X + 211 + 40)) y=$((CLIENT_Y + MENU_H + 112 + 6))
    [[ $(convert "$E2E_DIR/screen.png" -crop "80x20+$x+$y" +repage -colorspace Gray -threshold 50% \
        -format '%[fx:mean]' info:) != 1 ]]
}
# Typed text shown in the entry, which the settings panel would cover, and the panel's spot white.
typed_without_panel() { client_geometry; screenshot; entry_shows_long_text && panel_spot_white; }

start_game
[[ -z $(grep -v '^$' "$E2E_DIR/kubrel.log") ]] || fail "the program complained: $(cat "$E2E_DIR/kubrel.log")"
# The game learns the frame's size only once mutter has framed it, then resizes its inside.
main_framed_as_designed()
{
    main_geometry
    [[ "$MAIN_X,$MAIN_Y ${MAIN_W}x$MAIN_H" == "177,134 544x356" ]]
}
main_framed_as_designed || wait_until "the main window framed at 177,134 544x356 as the form puts it (first seen at $MAIN_X,$MAIN_Y ${MAIN_W}x$MAIN_H)" main_framed_as_designed
wait_until "the main window active" active "$(hex_id "$MAIN")"
measure_menu
log "menu bar $MENU_H pixels high, its captions at ${MENU_ITEMS[*]}"

open_about()
{
    keys alt Right Return
    ABOUT=$(wait_window "$ABOUT_TITLE") || exit 1
    expect_modal_over_main "$ABOUT" "$ABOUT_TITLE"
}

# About's own close box, as the user finds it on GNOME's frame: where About is once it has
# settled, clicked once mutter shows it lit under the pointer.
close_about()
{
    wait_until "'$ABOUT_TITLE' settled" settled
    local x=$((WIN_X + WIN_W - 18)) y=$((WIN_Y + FRAME_TOP / 2))
    wait_until "'$ABOUT_TITLE' closed by its close box at $x,$y" closed_by_close_box "$x" "$y"
    wait_until "the main window active again" active "$(hex_id "$MAIN")"
}
# A click on the lit box that closed nothing (seen once in eight runs on a loaded machine) is
# made again, as a user would, while About is still there.
closed_by_close_box()
{
    local look
    not_shown "$ABOUT_TITLE" && return 0
    lit_under_pointer "$1" "$2" 9 || return 1
    click_screen "$1" "$2"
    for look in {1..30}; do
        not_shown "$ABOUT_TITLE" && return 0
        sleep 0.1
    done
    log "the click on the close box of '$ABOUT_TITLE' at $1,$2 closed nothing; clicking again"
    return 1
}

# About at its designed size, centred on the main window where that is now, once both have
# settled: GNOME Shell attaches a modal dialog to its parent there, whatever place it was given.
about_centred()
{
    main_geometry
    settled && [[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" == "$((MAIN_X + (MAIN_W - 330) / 2)),$((MAIN_Y + (MAIN_H - 180) / 2)) 330x180" ]]
}
expect_about_centred() { wait_until "'$ABOUT_TITLE' 330x180, centred on the main window ($1)" about_centred; }

open_about
expect_about_centred "attached"
# The main window takes no click while About is up. Each takes what comes after the click only
# once it is done with the click: mutter the pointer moved onto About's close box, the game
# About's close request and the keys typed after it. So About still has the keyboard once its
# close box lights, and text typed once About is closed shows in the entry, which the panel would
# cover, with the panel's spot white.
wait_until "the main window dimmed under About" panel_spot_covered
click_settings
wait_until "'$ABOUT_TITLE' settled" settled
wait_until "'$ABOUT_TITLE''s close box lit under the pointer" lit_under_pointer $((WIN_X + WIN_W - 18)) $((WIN_Y + FRAME_TOP / 2)) 9
active "$(hex_id "$ABOUT")" || fail "About lost the keyboard to the main window"
close_about
type_text abcdef
wait_until "the text typed once About was closed shown in the entry, the settings panel's spot white (a click the main window took while About was up shows the panel over both)" typed_without_panel

# Shown again, About is attached again; the user drags it by its title bar, and GNOME moves the
# main window with it, so that shown again it is where the user left the two.
open_about
expect_about_centred "shown again"
before="$MAIN_X,$MAIN_Y"
press_screen $((WIN_X + 60)) $((WIN_Y + FRAME_TOP / 2))
wait_until "'$ABOUT_TITLE' dragged" dragged_to $((WIN_X + 20)) $((WIN_Y + FRAME_TOP / 2 + 50)) "$WIN_X,$WIN_Y"
release_screen
expect_about_centred "dragged with it"
[[ "$MAIN_X,$MAIN_Y" != "$before" ]] || fail "the main window stayed at $before while About was dragged"
log "About and the main window dragged from $before to $MAIN_X,$MAIN_Y"
moved_to="$MAIN_X,$MAIN_Y"
close_about
open_about
expect_about_centred "where the user moved the main window"
[[ "$MAIN_X,$MAIN_Y" == "$moved_to" ]] || fail "the main window went from $moved_to to $MAIN_X,$MAIN_Y"
close_about

# The entry has the keyboard; a guess that is no number brings up the error box.
keys Tab space
BOX=$(wait_window "$ERROR_TITLE") || exit 1
expect_modal_over_main "$BOX" "$ERROR_TITLE"
keys Return
wait_gone "$ERROR_TITLE"
wait_until "the main window active again" active "$(hex_id "$MAIN")"

# The click that About held off opens the panel now.
wait_until "the settings panel's spot white before the click" panel_spot_white
click_settings
wait_until "the settings panel shown" panel_spot_covered
log "ok"
