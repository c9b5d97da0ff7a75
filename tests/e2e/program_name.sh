#!/bin/bash
# Started through a link of another name, the game goes by the link's name wherever it names
# itself: in the line it says when there is no display, and as the error box's caption.
source "$(dirname "$0")/lib.sh"

mkdir "$E2E_DIR/bin"
ln -s "$KUBREL" "$E2E_DIR/bin/Zagadka" || fail "cannot make a link to the game"
KUBREL=$E2E_DIR/bin/Zagadka

err=$(timeout "$E2E_TIMEOUT" env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$E2E_DIR" "$KUBREL" 2>&1 >/dev/null)
rc=$?
((rc == 1)) || fail "with no display: exit code $rc, not 1; it said: $err"
[[ $err == "Zagadka: не удаётся открыть экран ("* ]] || fail "with no display the line is not named Zagadka: $err"

start_game
xdotool type --delay 30 abc
click_button1
wait_window Zagadka >/dev/null ||
    fail "no error box captioned Zagadka; shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
xdotool key Return
wait_gone Zagadka
log "ok: $err"
