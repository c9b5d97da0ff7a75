#!/bin/bash
# The game's own options are answered without a display and open no window; anything else the
# game or Qt does not take is refused in one line; Qt's own options go on working as in every Qt
# program. KUBREL_VERSION is the project's version.
source "$(dirname "$0")/lib.sh"

[[ -n ${KUBREL_VERSION:-} ]] || fail "KUBREL_VERSION does not give the project's version"
refusal() { printf 'kubrel: неизвестный параметр «%s»; параметры игры: kubrel --help' "$1"; }
usage='Использование: kubrel \[ПАРАМЕТР\]
Кубрель — игра «Угадай число»*
  -h, --help *
      --version *
Параметры самого Qt, такие как -platform, -style, -display, принимаются,
как в любой программе на Qt.'

# Where no display can be opened: a refusal or an answer here comes before Qt opens one, and so
# before any window. arguments | environment | exit code | standard output | standard error
# (both glob patterns; stdout's "-" is none, stderr's "" none).
answered=(
    "--help||0|$usage|"
    "-h||0|$usage|"
    "--version||0|kubrel $KUBREL_VERSION|"
    "--version -h||0|$usage|"
    "--version --bogus||2|-|$(refusal --bogus)"
    "--help guess||2|-|$(refusal guess)"
    "--bogus||2|-|$(refusal --bogus)"
    "-x||2|-|$(refusal -x)"
    "guess||2|-|$(refusal guess)"
    "-help||2|-|$(refusal -help)"
    "-platform=xcb||2|-|$(refusal -platform=xcb)"
    "-style Fusion --bogus||2|-|$(refusal --bogus)"
    "--reverse --style=Fusion -V||2|-|$(refusal -V)"
    # A value of Qt's is Qt's, whatever it looks like: no refusal, the display is what is missing.
    "-style --help||1|-|kubrel: не удаётся открыть экран (*"
    # Qt takes -display on X11 only; on another platform it is left over, and refused as well.
    "-display :0|QT_QPA_PLATFORM=offscreen|2|-|$(refusal -display)"
)
mkdir "$E2E_DIR/cwd"
for case in "${answered[@]}"; do
    IFS='|' read -r arguments environment want_rc want_out want_err <<<"$case"
    # A multi-line usage does not survive read's one line: take it whole from the case.
    [[ $want_out == Использование* ]] && want_out=$usage && want_err=
    # shellcheck disable=SC2086 # arguments and environment are lists
    (cd "$E2E_DIR/cwd" && exec timeout "$E2E_TIMEOUT" env -u DISPLAY -u WAYLAND_DISPLAY $environment \
        XDG_RUNTIME_DIR="$E2E_DIR" "$KUBREL" $arguments) >"$E2E_DIR/out" 2>"$E2E_DIR/err"
    rc=$?
    out=$(cat "$E2E_DIR/out") err=$(cat "$E2E_DIR/err")
    ((rc == want_rc)) || fail "'$arguments': exit code $rc, not $want_rc; it said: $out$err"
    if [[ $want_out == - ]]; then
        [[ -z $out ]] || fail "'$arguments': wrote to standard output: $out"
    else
        # shellcheck disable=SC2053 # a pattern
        [[ $out == $want_out ]] || fail "'$arguments': standard output is not as expected: $out"
    fi
    # shellcheck disable=SC2053 # a pattern
    [[ $err == $want_err ]] || fail "'$arguments': standard error is not '$want_err': $err"
    [[ $(wc -l <"$E2E_DIR/err") -le 1 ]] || fail "'$arguments': more than one line on standard error: $err"
    [[ -z $(ls -A "$E2E_DIR/cwd") ]] || fail "'$arguments': left $(ls -A "$E2E_DIR/cwd") behind"
    log "'$arguments': exit code $rc"
done

# Qt's own options, on X11: each is taken (one that were not would be refused with exit code 2)
# and the game plays on. arguments | environment the game is started with
start_x
taken=(
    "-style Fusion|"
    "--style=Fusion|"
    "-reverse|"
    "-platform xcb|QT_QPA_PLATFORM=xcbb"
    "-display $DISPLAY|-u DISPLAY"
    "-name kubrel -nograb -qwindowgeometry 500x300+10+10|"
)
for case in "${taken[@]}"; do
    IFS='|' read -r arguments environment <<<"$case"
    mkdir -m 700 "$E2E_DIR/runtime"
    # shellcheck disable=SC2086 # arguments and environment are lists
    env $environment XDG_RUNTIME_DIR="$E2E_DIR/runtime" "$KUBREL" $arguments >"$E2E_DIR/kubrel.log" 2>&1 &
    APP_PID=$!
    MAIN=$(wait_window "$MAIN_TITLE") || exit 1
    close_window "$MAIN"
    expect_exit 0
    rm -r "$E2E_DIR/runtime"
    log "'$arguments': played and closed"
done
log "ok"
