# Shared by the screen-reader tests: a private desktop session (X server, session bus, the
# accessibility bus), Orca on it with its speech read back from its debug log, and the game.
# Sourced, with KUBREL naming the built game. Every wait is bounded by ORCA_TIMEOUT seconds.
# shellcheck disable=SC2034 # what is set here is read by the scripts that source it

set -u -o pipefail

ORCA_TIMEOUT=${ORCA_TIMEOUT:-20}
MAIN_TITLE='Кубрель'
ABOUT_TITLE='Об авторе'
ERROR_TITLE='kubrel'
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
TEST_NAME=$(basename "$0" .sh)

export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS

SCRATCH=$(mktemp -d)
# Orca, speech-dispatcher and the game keep their settings and sockets here, not in the
# user's home.
export HOME=$SCRATCH/home XDG_RUNTIME_DIR=$SCRATCH/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
SPEECH_LOG=$SCRATCH/orca.log
HEARD=0 # lines of the log already matched
PIDS=()
APP_PID= ORCA_PID=

log() { printf '%s: %s\n' "$TEST_NAME" "$*" >&2; }

# Each utterance, as Orca logs it: the text in quotes, then the voice's settings.
spoken() { grep -a "SPEECH OUTPUT:" "$SPEECH_LOG" 2>/dev/null | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{.*$//" -e "s/'$//"; }

fail()
{
    log "FAIL: $*"
    log "Orca said:"
    spoken | sed 's/^/    /' >&2
    [[ -s $SCRATCH/kubrel.log ]] && { log "program output:"; sed 's/^/    /' "$SCRATCH/kubrel.log" >&2; }
    # Orca refuses to start while a process named orca of the same user runs anywhere.
    [[ -s $SCRATCH/orca.out ]] && { log "Orca's output:"; sed 's/^/    /' "$SCRATCH/orca.out" >&2; }
    if [[ -n ${ORCA_ARTIFACTS:-} ]] && mkdir -p "$ORCA_ARTIFACTS"; then
        cp "$SPEECH_LOG" "$ORCA_ARTIFACTS/$TEST_NAME.orca.log" 2>/dev/null
        [[ -n ${DISPLAY:-} ]] && import -window root "$ORCA_ARTIFACTS/$TEST_NAME.png" 2>/dev/null
        log "Orca's log and the screen kept in $ORCA_ARTIFACTS"
    fi
    exit 1
}

# Ends a process the test started, asking first, and forcing it after a few seconds.
stop()
{
    local i
    kill "$1" 2>/dev/null || return 0
    for ((i = 0; i < 50; i++)); do
        [[ $(ps -o stat= -p "$1" 2>/dev/null) == [^Z]* ]] || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

cleanup()
{
    local i
    for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
        stop "${PIDS[i]}"
    done
    rm -rf "$SCRATCH"
}
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM

for tool in Xvfb dbus-daemon dbus-send xdotool /usr/libexec/at-spi-bus-launcher /usr/bin/orca \
    speech-dispatcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps --test"
done
[[ -x ${KUBREL:-} ]] || fail "KUBREL does not name the built game: '${KUBREL:-}'"

# How an answer reaches Orca depends on the game's Qt line, and how Orca speaks it on its
# version: with Qt 6.4 the layer shows a notification, which Orca 43 speaks as the role and the
# text in one utterance; with Qt 6.8 it makes an announcement, which Orca 48 speaks as the text
# alone. A button is a "push button" to Orca 43, a "button" to Orca 48.
case ${KUBREL_QT_LINE:-} in
    qt6.4) ANSWER_FORM='^notification (@)\.?$' BUTTON='push button' ;;
    qt6.8) ANSWER_FORM='^(@)$' BUTTON='button' ;;
    *) fail "KUBREL_QT_LINE names no Qt line of the layer: '${KUBREL_QT_LINE:-}'" ;;
esac
# The main window as Orca says it when it becomes active: Orca 51 leaves out the role "frame".
MAIN_FRAME="^$MAIN_TITLE( frame)?\.?\$"
ANSWERS='(ОК )?(Мое число (больше|меньше), чем -?[0-9]+|Ты угадал! Использованных тобой попыток: [0-9]+( Сыграть еще!)?)'
ANSWER= # the text of the answer last expected

within() # within SECONDS COMMAND...: true once COMMAND succeeds, false after SECONDS
{
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The X server, a session bus and the accessibility bus, as a desktop session has them.
start_session()
{
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$SCRATCH/display" \
        >"$SCRATCH/xvfb.log" 2>&1 &
    PIDS+=($!)
    within "$ORCA_TIMEOUT" grep -q '^[0-9]' "$SCRATCH/display" || fail "Xvfb gave no display: $(cat "$SCRATCH/xvfb.log")"
    export DISPLAY=":$(cat "$SCRATCH/display")"

    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$SCRATCH/bus" 2>"$SCRATCH/dbus.log" &
    PIDS+=($!)
    within "$ORCA_TIMEOUT" grep -q . "$SCRATCH/bus" || fail "the session bus did not start: $(cat "$SCRATCH/dbus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$SCRATCH/bus")
    export DBUS_SESSION_BUS_ADDRESS

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$SCRATCH/at-spi.log" 2>&1 &
    PIDS+=($!)
    within "$ORCA_TIMEOUT" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"

    # Speech goes through espeak-ng to libao's null output: no sound device is needed.
    printf 'default_driver=null\n' >"$HOME/.libao"
    sed -e 's/^#* *AudioOutputMethod .*/AudioOutputMethod "libao"/' \
        -e 's/^#* *DefaultModule .*/DefaultModule espeak-ng/' \
        /etc/speech-dispatcher/speechd.conf >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    printf 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    grep -q '^AudioOutputMethod "libao"' "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" ||
        printf 'AudioOutputMethod "libao"\nDefaultModule espeak-ng\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    # Started here, in the foreground, so that it ends with the test; Orca finds its socket in
    # the runtime directory.
    speech-dispatcher -s -t 0 -L "$SCRATCH" >"$SCRATCH/speechd.out" 2>&1 &
    PIDS+=($!)
    within "$ORCA_TIMEOUT" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
        fail "speech-dispatcher did not start: $(cat "$SCRATCH/speechd.out")"
}

# The accessibility bus's org.a11y.Status: IsEnabled, and up to at-spi2-core 2.60 the desktop's
# ScreenReaderEnabled. From 2.61 the bus launcher keeps IsEnabled on while an assistive tool
# listens for events and turns it off when none does; set by hand, it still takes the value.
a11y_status() # a11y_status PROPERTY: prints true or false, fails if there is no such property
{
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
        string:org.a11y.Status "string:$1" 2>/dev/null | sed -n 's/^ *variant *boolean //p' | grep .
}

set_a11y_status() # set_a11y_status PROPERTY true|false
{
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status "string:$1" "variant:boolean:$2" >/dev/null ||
        fail "could not set the accessibility bus's $1 to $2"
}

# What a desktop does when the user turns the screen reader on or off. Without the setting, a
# screen reader on is an assistive tool listening, for which the bus launcher turns IsEnabled on.
has_screen_reader_setting() { a11y_status ScreenReaderEnabled >/dev/null; }
screen_reader_setting()
{
    if has_screen_reader_setting; then
        set_a11y_status ScreenReaderEnabled "$1"
    else
        set_a11y_status IsEnabled "$1"
    fi
}

is_enabled() { [[ $(a11y_status IsEnabled) == "$1" ]]; }

# Orca turned on and off: by the desktop's setting where the bus has one, otherwise Orca's own
# listening is the switch, and the launcher must follow it.
start_orca()
{
    local setting=
    has_screen_reader_setting && setting=yes
    [[ -z $setting ]] || screen_reader_setting true
    : >"$SPEECH_LOG"
    /usr/bin/python3 "$HERE/orca-logging.py" "$SPEECH_LOG" >"$SCRATCH/orca.out" 2>&1 &
    ORCA_PID=$!
    PIDS+=("$ORCA_PID")
    HEARD=0
    # Orca takes seconds to start on a busy machine, more than any answer.
    ORCA_TIMEOUT=$((ORCA_TIMEOUT * 3)) expect_speech 'Screen reader on'
    [[ -n $setting ]] || within "$ORCA_TIMEOUT" is_enabled true ||
        fail "the bus launcher did not turn IsEnabled on for a listening Orca"
}

stop_orca()
{
    stop "$ORCA_PID"
    if has_screen_reader_setting; then
        screen_reader_setting false
    else
        within "$ORCA_TIMEOUT" is_enabled false || fail "the bus launcher left IsEnabled on after Orca stopped"
    fi
}

start_kubrel()
{
    "$KUBREL" >"$SCRATCH/kubrel.log" 2>&1 &
    APP_PID=$!
    PIDS+=("$APP_PID")
    MAIN=$(timeout "$ORCA_TIMEOUT" xdotool search --sync --onlyvisible --name "^$MAIN_TITLE\$" | head -n 1)
    [[ -n $MAIN ]] || fail "no window '$MAIN_TITLE' within ${ORCA_TIMEOUT}s"
    # No window manager: the keyboard goes where the test puts it.
    timeout "$ORCA_TIMEOUT" xdotool windowfocus --sync "$MAIN" || fail "the main window took no focus"
}

# Waits until Orca has said something matching the extended REGEX since what was last
# expected; what it said in between is allowed.
expect_speech()
{
    local regex=$1 deadline=$((SECONDS + ORCA_TIMEOUT)) line
    while :; do
        line=$(spoken | tail -n +$((HEARD + 1)) | grep -n -E -m 1 -- "$regex" | cut -d: -f1)
        if [[ -n $line ]]; then
            HEARD=$((HEARD + line))
            return 0
        fi
        ((SECONDS < deadline)) || fail "Orca did not say /$regex/ within ${ORCA_TIMEOUT}s"
        sleep 0.1
    done
}

# Waits until Orca has spoken an answer whose whole text matches the extended REGEX, as one
# utterance in the form of the game's Qt line; keeps its text in ANSWER.
expect_answer()
{
    expect_speech "${ANSWER_FORM/@/"$1"}"
    ANSWER=$(spoken | sed -n "${HEARD}p" | grep -o -E -- "$1" | head -n 1)
}

# How many answers Orca has spoken since it started, in the form of the game's Qt line.
answers_spoken() { spoken | grep -c -E -- "${ANSWER_FORM/@/"$ANSWERS"}"; }

# Fails unless Orca has spoken exactly COUNT answers: one to each press, none twice.
expect_answers_spoken()
{
    local heard
    heard=$(answers_spoken)
    ((heard == $1)) || fail "Orca spoke $heard answers to $1 presses"
}

# Fails if Orca says something matching REGEX within a short while.
expect_no_speech()
{
    sleep "${2:-1}"
    if spoken | tail -n +$((HEARD + 1)) | grep -q -E -- "$1"; then
        fail "Orca said /$1/, which it should not"
    fi
}

# Clicks the main window's menu bar X pixels from its left edge: "Настройка" at 43, "Об авторе" at 124.
menu_item()
{
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$MAIN")" || fail "no geometry for the main window"
    xdotool mousemove $((X + $1)) $((Y + 8)) click 1 || fail "could not click the menu"
}

# Fails if the program printed a line other than those its Qt prints by itself under Orca:
# - every Qt version, for a key that Orca did not acknowledge within 100 ms (on a busy machine),
#   which Qt then delivers, and for Orca's acknowledgement if it comes after that;
# - Qt 6.8 and 6.11, for each kind of event Orca asks for that Qt does not have (window
#   destruction), again at each later request for events while Orca starts;
# - Qt 6.8 and 6.11, as an error box lays out its text: a label whose text can be selected reports
#   it to the accessibility bridge as changing, for an accessible object that has no text;
# - Qt 6.11 with Orca 51, whose libatspi 2.62 asks each program it meets for an address to reach
#   it directly, which Qt's bridge does not answer (libatspi then stays on the shared bus).
expect_quiet_output()
{
    local own qt_own
    local late_key='QSpiApplication::(keyEventError +"org\.freedesktop\.DBus\.Error\.NoReply".*|notifyKeyboardListenerCallback with no queued key called)'
    local bridge='Subscription string not handled: "Window:Destroy:"|Received text event for invalid interface\.'
    local bus_address='AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"'
    qt_own="^$late_key\$"
    case ${KUBREL_QT_VERSION:-} in
        6.4.*) ;;
        6.8.*) qt_own+="|^qt\.accessibility\.atspi: ($bridge)\$" ;;
        6.11.*) qt_own+="|^qt\.accessibility\.atspi: ($bridge|$bus_address)\$" ;;
        *) fail "no list of the lines Qt ${KUBREL_QT_VERSION:-?} prints by itself under Orca" ;;
    esac
    own=$(grep -v -E -e "$qt_own" "$SCRATCH/kubrel.log" | sort | uniq -c | sort -rn | head -n 5)
    [[ -z $own ]] || fail "the program printed lines of its own, most often:"$'\n'"$own"
}

# Orca 48 just started can miss the first focus changes while Qt 6.8's bridge is still taking in
# the listeners Orca asks for (its "Subscription string" lines), and with Orca 51 the first key
# typed as Orca takes up the game can be lost (the game never gets it); Qt 6.4 waits for Orca at
# every key instead. So Tab is pressed until Orca says the focus reached the button; from then on
# every key must be heard. Each try waits a quarter of the bound, so that a Tab Orca speaks late
# is not taken for the next one's.
said_since_heard() { spoken | tail -n +$((HEARD + 1)) | grep -q -E -- "$1"; }
reach_button()
{
    local try
    for try in 1 2 3 4 5 6; do
        HEARD=$(spoken | wc -l)
        key Tab
        if within $((ORCA_TIMEOUT / 4)) said_since_heard "^ОК $BUTTON"; then
            HEARD=$(spoken | wc -l)
            return 0
        fi
    done
    fail "Orca never said the focus reached the button"
}

key() { xdotool key --delay 50 "$@" || fail "could not press $*"; }
type_text() { xdotool type --delay 50 "$1" || fail "could not type $1"; }
