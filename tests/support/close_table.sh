# Closing the main window, as one table for every desktop: whatever is up, the program ends at
# once, with exit code 0 and no question asked. Sourced after a desktop's library by its driver
# (tests/e2e/close.sh for X11, tests/wayland/close.sh for sway, tests/wayland/kwin.sh,
# tests/gnome/close.sh), which defines the steps as a user takes them there:
#   open_about         the menu's "Об авторе"
#   raise_error_box    a guess that is no number
#   show_settings      the menu's "Настройка"
#   game_windows       the titles of the game's windows the desktop shows, one a line
#   panel_seen         whether the settings panel is seen in the main window
#   close_main CASE    the close request a user makes there for the main window
# With CLOSE_SHOT set, the screen is kept in that file just before the close, to be looked at.
# shellcheck shell=bash

CLOSE_TABLE=(
    # case    brought up by    the windows up   the settings panel
    "nothing  -                main             hidden"
    "about    open_about       main+about       -"
    "error    raise_error_box  main+error       -"
    "settings show_settings    main             shown"
)

# The cases, in the table's order.
close_cases() { printf '%s\n' "${CLOSE_TABLE[@]}" | awk '{ print $1 }'; }

# Sets ROW_STEP, ROW_WINDOWS (titles, sorted, one a line) and ROW_PANEL for a case.
close_row_of()
{
    local row name step windows panel
    for row in "${CLOSE_TABLE[@]}"; do
        read -r name step windows panel <<<"$row"
        [[ $name == "$1" ]] || continue
        ROW_STEP=$step ROW_PANEL=$panel
        ROW_WINDOWS=$(tr '+' '\n' <<<"$windows" | sed "s/^main\$/$MAIN_TITLE/; s/^about\$/$ABOUT_TITLE/; s/^error\$/$ERROR_TITLE/" | sort)
        return 0
    done
    fail "the closing table has no case '$1'; it has: $(close_cases | paste -sd ' ')"
}

windows_up_are() { [[ $(game_windows 2>/dev/null | sort) == "$1" ]]; }
panel_hidden() { ! panel_seen; }

# One row: what the case has up brought up as a user does, seen as the user sees it, then the
# main window closed as the desktop's user closes it, and the end.
close_row()
{
    local case=$1
    close_row_of "$case"
    log "case '$case'"
    [[ $ROW_STEP == - ]] || "$ROW_STEP"
    wait_until "the game's windows for '$case': $(paste -sd ',' <<<"$ROW_WINDOWS") (seen: $(game_windows 2>&1 | sort | paste -sd ','))" \
        windows_up_are "$ROW_WINDOWS"
    case $ROW_PANEL in
        shown) wait_until "the settings panel shown" panel_seen ;;
        hidden) wait_until "the main window without the settings panel" panel_hidden ;;
    esac
    [[ -z ${CLOSE_SHOT:-} ]] || keep_screen "$CLOSE_SHOT"
    close_main "$case"
    expect_closed "$ROW_WINDOWS"
}

# The program ends by itself within E2E_TIMEOUT seconds with exit code 0, and no window comes up
# on the way that was not up before the close: a question would have to be one.
expect_closed()
{
    local before=$1 now title deadline=$((SECONDS + E2E_TIMEOUT))
    while kill -0 "$APP_PID" 2>/dev/null; do
        now=$(game_windows 2>/dev/null) || now=
        while read -r title; do
            [[ -z $title ]] || grep -qxF -- "$title" <<<"$before" ||
                fail "the window '$title' came up after the close request instead of the program ending"
        done <<<"$now"
        ((SECONDS < deadline)) || {
            keep_stacks "$APP_PID"
            fail_with_server_logs "the program still runs ${E2E_TIMEOUT}s after the main window was closed"
        }
        sleep 0.05
    done
    expect_exit 0
}

# Where a program that should have ended is: every thread's stack, kept with the evidence, where
# gdb is installed.
keep_stacks()
{
    [[ -n ${E2E_ARTIFACTS:-} ]] && command -v gdb >/dev/null || return 0
    mkdir -p "$E2E_ARTIFACTS" &&
        timeout 60 gdb -batch -p "$1" -ex 'thread apply all bt' >"$E2E_ARTIFACTS/$TEST_NAME.stacks" 2>&1
    log "the program's stacks kept in $E2E_ARTIFACTS/$TEST_NAME.stacks"
}
