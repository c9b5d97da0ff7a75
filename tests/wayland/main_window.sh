#!/bin/bash
# The main window comes up on Wayland itself, named for the desktop entry, at its designed size,
# with the texts it shows on X11.
source "$(dirname "$0")/lib.sh"

start_game
view_info "$MAIN"
# sway runs without Xwayland and the game without DISPLAY: only a Wayland window can be here.
[[ $V_SHELL == xdg_shell ]] || fail "the main window is a '$V_SHELL' window, not a Wayland one"
[[ $V_APP_ID == "$APP_ID" ]] ||
    fail "the main window's app_id is '$V_APP_ID'; the desktop entry is $APP_ID.desktop"
[[ $V_OUTER == 544x356 && $V_SURFACE == 544x356 ]] ||
    fail "the main window is $V_OUTER (surface $V_SURFACE), not the form's 544x356"

expect_texts "$MAIN_TITLE" \
    'label|Я задумал число от 0 до 100.|' \
    'label|Попробуй отгадать его!|' \
    'label|Введи число|' \
    'text|Введи число|' \
    'push-button|ОК|' \
    'menu-item|Настройка|' \
    'menu-item|Об авторе|'
texts=$(atspi show "$MAIN_TITLE") || exit 1
# The settings panel and the result lines are there, but show nothing yet.
for hidden in 'check-box|' 'label|Использованных'; do
    grep -qF -- "$hidden" <<<"$texts" && fail "the main window shows '$hidden' before anything was done"
done
log "ok"
