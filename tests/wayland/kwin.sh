#!/bin/bash
# Usage: kwin.sh CASE, a case of tests/support/close_table.sh
# The closing table on KDE's compositor: the main window closed as KWin's close box, Alt+F4 and
# Plasma's task manager close it (KWin's Window::closeWindow, asked for here through KWin's
# scripting; KWin 6.3 on sends xdg_toplevel.close). KWin runs nested in a private Xvfb; the game
# is a native Wayland client of it, seen as a screen reader sees it.
source "$(dirname "$0")/lib.sh"
source "$HERE/../support/xvfb.sh"
source "$HERE/../support/close_table.sh"

if ! command -v kwin_wayland >/dev/null; then
    log "SKIP: kwin_wayland is not installed; scripts/install-deps --test brings it from Debian 13" \
        "on, as Debian 12's kwin 5.27 needs a capability to run nested that our test systems lack"
    exit 77
fi
require_tools import xdotool

KWIN_PID=
KWIN_SOCKET=kubrel-kwin
SERVER_LOGS+=("$E2E_DIR/kwin.log" "$E2E_DIR/xvfb.log")
keep_screen() { [[ -n ${DISPLAY:-} ]] && import -window root "$1"; }
stop_servers()
{
    stop "$KWIN_PID"
    stop "$LAUNCHER_PID"
    stop "$BUS_PID"
    stop_xvfb
}

kwin_listens()
{
    kill -0 "$KWIN_PID" 2>/dev/null || fail_with_server_logs "kwin_wayland did not start"
    [[ -S $XDG_RUNTIME_DIR/$KWIN_SOCKET ]]
}

start_kwin()
{
    start_xvfb "$E2E_DIR" "$E2E_TIMEOUT" 1024x768x24
    mkdir -m 700 "$E2E_DIR/runtime"
    export XDG_RUNTIME_DIR=$E2E_DIR/runtime
    # KWin's scripting is on the session bus, which the accessibility bus needs too.
    start_bus
    kwin_wayland --x11-display "$DISPLAY" --socket "$KWIN_SOCKET" --width 1024 --height 768 \
        >"$E2E_DIR/kwin.log" 2>&1 &
    KWIN_PID=$!
    wait_until "kwin's socket" kwin_listens
    export WAYLAND_DISPLAY=$KWIN_SOCKET
}

# KWin is told the modal window is over the main window, and modal where Qt speaks xdg-dialog
# (Qt 6.8 does, Qt 6.4 knows no such protocol), though the layer holds the main window's input.
told_modal_over_main()
{
    grep -q 'xdg_toplevel#[0-9]*\.set_parent(xdg_toplevel#[0-9]*)' "$E2E_DIR/kubrel.log" ||
        fail "the modal window was not put over the main window on KWin"
    ! grep -q 'bind([0-9]*, "xdg_wm_dialog_v1"' "$E2E_DIR/kubrel.log" ||
        grep -q 'xdg_dialog_v1#[0-9]*\.set_modal()' "$E2E_DIR/kubrel.log" ||
        fail "the modal window was not made modal on KWin, which offers xdg-dialog"
}

# Through the screen reader: the reply to a press that opens a modal window would wait for it.
open_about()
{
    atspi act-nowait "$MAIN_TITLE" 'menu-item' 'Об авторе'
    atspi wait "$ABOUT_TITLE" '^label\|Автор программы' >/dev/null || exit 1
    told_modal_over_main
}
# An empty entry is no number.
raise_error_box()
{
    atspi act-nowait "$MAIN_TITLE" 'push-button' 'ОК'
    atspi wait "$ERROR_TITLE" '^push-button\|ОК\|' >/dev/null || exit 1
    told_modal_over_main
}
show_settings() { atspi act "$MAIN_TITLE" 'menu-item' 'Настройка' || exit 1; }
game_windows() { "$PYTHON" "$HERE/atspi.py" windows "$APP_PID"; }
panel_seen() { "$PYTHON" "$HERE/atspi.py" show "$MAIN_TITLE" 2>/dev/null | grep -q '^check-box|'; }

# What KWin's close box does to the main window, run as a KWin script.
close_main()
{
    cat >"$E2E_DIR/close.js" <<SCRIPT
for (const window of workspace.windowList())
    if (window.pid === $APP_PID && window.caption === "$MAIN_TITLE") {
        print("kubrel: closing " + window.caption);
        window.closeWindow();
    }
SCRIPT
    local id
    id=$(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$E2E_DIR/close.js" string:kubrel-close | awk '{ print $NF }') ||
        fail "KWin did not load the close script"
    dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" org.kde.kwin.Script.run \
        >/dev/null || fail "KWin did not run the close script"
}

start_kwin
# The client's side of the protocol, to see what the compositor is told of the modal windows.
WAYLAND_DEBUG=client start_kubrel
atspi wait "$MAIN_TITLE" '^menu-item\|Об авторе\|' >/dev/null || exit 1
close_row "${1:-}"
grep -q 'kubrel: closing' "$E2E_DIR/kwin.log" || fail "KWin's script found no main window to close"
log "ok"
