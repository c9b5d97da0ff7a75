#!/bin/bash
# Usage: close.sh CASE, a case of tests/support/close_table.sh
# The closing table on sway: the main window closed with sway's own close request (its `kill`,
# as its key binding and a dock send it: xdg_toplevel.close), the game a native Wayland client.
source "$(dirname "$0")/lib.sh"
source "$HERE/../support/close_table.sh"

# From the keyboard: Alt reaches the menu bar, Right the second command.
open_about() { type_keys -k Alt_L -k Right -k Return; }
# The button's press runs the box's modal loop, which a screen reader's press would wait for.
raise_error_box() { type_keys abc -k Tab -k space; }
show_settings() { atspi act "$MAIN_TITLE" 'menu-item' 'Настройка' || exit 1; }
game_windows() { views | awk -F '\t' -v pid="$APP_PID" '$2 == pid { print $9 }'; }
# A spot of the panel, in the window's own pixels, that no control covers whatever the menu
# bar's height: white form until the panel is shown.
panel_seen() { [[ $(window_pixel "$MAIN" 60 150) != '255 255 255' ]]; }
close_main() { close_view "$MAIN"; }

start_game
close_row "${1:-}"
log "ok"
