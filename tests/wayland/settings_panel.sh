#!/bin/bash
# "Настройка" shows the settings panel over the game and its "OK" puts it away; what was chosen
# there holds for the next guess.
source "$(dirname "$0")/lib.sh"

# A spot of the panel, in the window's own pixels, that no control covers whatever the menu
# bar's height: white form until the panel is shown.
spot_white() { [[ $(window_pixel "$MAIN" 60 150) == '255 255 255' ]]; }
spot_coloured() { ! spot_white; }

start_game
spot_white || fail "the panel's place is not white before it is shown"

atspi act "$MAIN_TITLE" 'menu-item' 'Настройка' || exit 1
atspi wait "$MAIN_TITLE" '^check-box\|Обновлять строку ввода после нажатия кнопки\|' >/dev/null || exit 1
atspi wait "$MAIN_TITLE" '^push-button\|OK\|' >/dev/null || exit 1
wait_until "the panel drawn" spot_coloured

# Unchecked, a guess leaves the entry as it was.
atspi act "$MAIN_TITLE" 'check-box' 'Обновлять строку ввода после нажатия кнопки' || exit 1
atspi act "$MAIN_TITLE" 'push-button' 'OK' || exit 1
atspi wait-not "$MAIN_TITLE" '^check-box\|' || exit 1
atspi wait-not "$MAIN_TITLE" '^push-button\|OK\|' || exit 1
wait_until "the panel put away" spot_white

type_keys 50
atspi wait "$MAIN_TITLE" '^text\|Введи число\|50$' >/dev/null || exit 1
atspi act "$MAIN_TITLE" 'push-button' 'ОК' || exit 1
atspi wait "$MAIN_TITLE" '^label\|(Мое число (больше|меньше), чем 50| *Ты угадал!)\|' >/dev/null || exit 1
atspi wait "$MAIN_TITLE" '^text\|Введи число\|50$' >/dev/null || exit 1
log "ok"
