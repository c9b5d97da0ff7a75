#!/bin/bash
# The main window's X11 class is the one the desktop entry names, so that docks and task
# switchers match the running game to its entry and icon.
source "$(dirname "$0")/lib.sh"

require_tools xprop
entry=$(desktop_entry) || exit 1
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $wm_class ]] || fail "$entry names no StartupWMClass"

start_game
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$MAIN" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[[ $class == "$wm_class" ]] ||
    fail "the main window's class is '$class'; $(basename "$entry") says StartupWMClass=$wm_class"
log "ok"
