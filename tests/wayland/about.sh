#!/bin/bash
# "Об авторе" shows the About window modally: the main window takes no keys while it is up, even
# with the compositor's focus; closing it gives the game back.
source "$(dirname "$0")/lib.sh"

start_game
# The entry has the keyboard from the start.
type_keys 7
atspi wait "$MAIN_TITLE" '^text\|Введи число\|7$' >/dev/null || exit 1

# Through the screen reader, so that the keyboard stays with the entry; the menu bar would keep
# it after opening the window from the keyboard.
atspi act-nowait "$MAIN_TITLE" 'menu-item' 'Об авторе'
ABOUT=$(wait_view "$ABOUT_TITLE") || exit 1
view_info "$ABOUT"
[[ $V_APP_ID == "$APP_ID" ]] || fail "the About window's app_id is '$V_APP_ID', not $APP_ID"
[[ $V_OUTER == 330x180 && $V_SURFACE == 330x180 ]] ||
    fail "the About window is $V_OUTER (surface $V_SURFACE), not the form's 330x180"
view_shown "$MAIN_TITLE" || fail "the main window went away behind the About window"
expect_texts "$ABOUT_TITLE" \
    'label|Это самая первая программа,|' \
    'label|  написанная мной на Ворлис|' \
    'label|Автор программы - Тарвел|' \
    'label|tarvel.example|'

# Keys typed into the main window while it is blocked reach nothing, although the compositor
# gives it the keyboard and Qt makes it the active window.
focus_view "$MAIN"
atspi wait-active "$MAIN_TITLE" || exit 1
type_keys 8
# Qt queues keys and activations in the order they come, but runs the compositor's close at
# once: the About window is closed only once an activation after the key has come through.
focus_view "$ABOUT"
atspi wait-active "$ABOUT_TITLE" || exit 1

close_view "$ABOUT"
wait_view_gone "$ABOUT_TITLE"
view_shown "$MAIN_TITLE" || fail "the main window went away with the About window"
focus_view "$MAIN"
type_keys 9
entry=$(atspi wait "$MAIN_TITLE" '^text\|Введи число\|.*9$') || exit 1
[[ $entry == 'text|Введи число|79' ]] || fail "the entry reads '${entry##*|}': the main window took keys while the About window was up"
log "ok"
