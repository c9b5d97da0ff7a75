# The game's windows on the X display in DISPLAY, found by title with xdotool; sourced after
# harness.sh.
# shellcheck shell=bash

# Prints the id of the shown window with exactly this title. Qt also keeps an unmapped window
# named after the program, so only mapped windows count.
wait_window() { wait_for_window "$1" window_ids; }

window_ids() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }

shown() { [[ -n $(window_ids "$1") ]]; }
not_shown() { ! shown "$1"; }
wait_gone() { wait_until "window '$1' gone" not_shown "$1"; }
