# Shared by the screen-reader tests: a private desktop session (X server, session bus, the
# accessibility bus), Orca on it with its speech read back from its debug log, and the game.
# Sourced, with KUBREL naming the built game. Every wait is bounded by ORCA_TIMEOUT seconds.
# shellcheck shell=bash disable=SC2034 # what is set here is read by the scripts that source it

source "$(dirname "${BASH_SOURCE[0]}")/own-processes.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/xwindows.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/a11y-bus.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/menu-bar.sh"

ORCA_TIMEOUT=${ORCA_TIMEOUT:-60}
E2E_TIMEOUT=$ORCA_TIMEOUT
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

export LANG=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS

# Orca, speech-dispatcher and the game keep their settings and sockets here, not in the
# user's home.
export HOME=$E2E_DIR/home XDG_RUNTIME_DIR=$E2E_DIR/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
SPEECH_LOG=$E2E_DIR/orca.log
HEARD=0 # lines of the log already matched
ORCA_PID=''
SPEECHD_PID=''
SERVER_LOGS+=("$E2E_DIR/xvfb.log" "$E2E_DIR/speechd.out" "$E2E_DIR/orca.out" "$SPEECH_LOG")

# Each utterance, as Orca logs it: the text in quotes, then the voice's settings.
spoken() { grep -a "SPEECH OUTPUT:" "$SPEECH_LOG" 2>/dev/null | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{.*$//" -e "s/'$//"; }

describe_state()
{
    log "Orca said:"
    spoken | sed 's/^/    /' >&2
    [[ -s $E2E_DIR/orca.out ]] && { log "Orca's output:"; sed 's/^/    /' "$E2E_DIR/orca.out" >&2; }
}
keep_screen() { [[ -n ${DISPLAY:-} ]] && import -window root "$1"; }
stop_servers()
{
    stop_orca_process
    stop "$SPEECHD_PID"
    stop_accessibility_bus
    stop_xvfb
}

# Orca is asked to end, and made to after a few seconds: one that lingers holds the keys Qt 6.4
# hands it.
stop_orca_process()
{
    [[ -n $ORCA_PID ]] || return 0
    kill "$ORCA_PID" 2>/dev/null
    end_within "$ORCA_PID" 5
    ORCA_PID=
}

require_tools Xvfb dbus-daemon dbus-send xdotool import convert /usr/bin/orca speech-dispatcher /usr/bin/python3
require_game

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
    start_xvfb "$E2E_DIR" "$ORCA_TIMEOUT" 1024x768x24
    start_accessibility_bus "$E2E_DIR"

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
    speech-dispatcher -s -t 0 -L "$E2E_DIR" >"$E2E_DIR/speechd.out" 2>&1 &
    SPEECHD_PID=$!
    wait_until "speech-dispatcher's socket" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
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
    /usr/bin/python3 "$HERE/orca-logging.py" "$SPEECH_LOG" >"$E2E_DIR/orca.out" 2>&1 &
    ORCA_PID=$!
    HEARD=0
    # Orca takes seconds to start on a busy machine, more than any answer.
    ORCA_TIMEOUT=$((ORCA_TIMEOUT * 3)) expect_speech 'Screen reader on'
    [[ -n $setting ]] || within "$ORCA_TIMEOUT" is_enabled true ||
        fail "the bus launcher did not turn IsEnabled on for a listening Orca"
}

stop_orca()
{
    stop_orca_process
    if has_screen_reader_setting; then
        screen_reader_setting false
    else
        within "$ORCA_TIMEOUT" is_enabled false || fail "the bus launcher left IsEnabled on after Orca stopped"
    fi
}

start_kubrel()
{
    "$KUBREL" >"$E2E_DIR/kubrel.log" 2>&1 &
    APP_PID=$!
    MAIN=$(wait_window "$MAIN_TITLE") || exit 1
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
        [[ -z $ORCA_PID ]] || kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended before it said /$regex/"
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

# Clicks the Nth caption of the main window's menu bar (1 "Настройка", 2 "Об авторе") in its
# middle, where it is on the screen now.
menu_item()
{
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$MAIN")" || fail "no geometry for the main window"
    import -window root "$E2E_DIR/screen.png" || fail "cannot take a screenshot"
    measure_menu_bar_at "$X" "$Y" "$WIDTH"
    measure_menu_items_at "$X" "$Y" "$WIDTH"
    xdotool mousemove "$(menu_item_middle "$1")" $((Y + MENU_H / 2)) click 1 || fail "could not click the menu"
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
    own=$(grep -v -E -e "$qt_own" "$E2E_DIR/kubrel.log" | sort | uniq -c | sort -rn | head -n 5)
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
