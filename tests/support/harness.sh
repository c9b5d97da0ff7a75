# What the end-to-end libraries (tests/e2e, tests/wayland) share: logging, failing with the
# evidence kept, clean-up, bounded waits and the desktop entry. Sourced by a library, which then
# defines what is its own; every wait is bounded by E2E_TIMEOUT seconds: a hang check, never a
# speed check.
# shellcheck shell=bash disable=SC2034 # what is set here is read by the scripts that source it

set -u -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/end-within.sh"

E2E_TIMEOUT=${E2E_TIMEOUT:-60}
export E2E_TIMEOUT
MAIN_TITLE='Кубрель'
ABOUT_TITLE='Об авторе'
ERROR_TITLE='kubrel'

# Window titles are Cyrillic; the tools match them as the locale decodes them.
export LC_ALL=C.UTF-8

E2E_DIR=$(mktemp -d)
APP_PID=
TEST_NAME=$(basename "$0" .sh)${1:+_$1}
# The logs of the servers the game runs on; what they said is most often why a wait ran out.
SERVER_LOGS=()

log() { printf '%s: %s\n' "$TEST_NAME" "$*" >&2; }

# What the library adds to a failure, and what it starts and must stop; each redefines these.
describe_state() { :; }
keep_screen() { :; }
stop_servers() { :; }

# What a failure leaves behind for whoever has to find out why.
keep_evidence()
{
    [[ -n ${E2E_ARTIFACTS:-} ]] || return 0
    mkdir -p "$E2E_ARTIFACTS" || return 0
    keep_screen "$E2E_ARTIFACTS/$TEST_NAME.png" 2>/dev/null
    [[ -f $E2E_DIR/kubrel.log ]] && cp "$E2E_DIR/kubrel.log" "$E2E_ARTIFACTS/$TEST_NAME.log"
    local file
    for file in "${SERVER_LOGS[@]}"; do
        [[ -f $file ]] && cp "$file" "$E2E_ARTIFACTS/$TEST_NAME.$(basename "$file")"
    done
    log "screen, program and server output kept in $E2E_ARTIFACTS"
}

fail()
{
    log "FAIL: $*"
    describe_state
    [[ -z ${with_server_logs:-} ]] || show_server_logs
    if [[ -s $E2E_DIR/kubrel.log ]]; then
        log "program output:"
        sed 's/^/    /' "$E2E_DIR/kubrel.log" >&2
    fi
    keep_evidence
    exit 1
}

# For a wait that ran out or a server that gave up: the end of what each server said is most
# often the why.
fail_with_server_logs()
{
    local with_server_logs=1
    fail "$@"
}

show_server_logs()
{
    local file
    for file in "${SERVER_LOGS[@]}"; do
        [[ -s $file ]] || continue
        log "last lines of $(basename "$file"):"
        tail -n 15 "$file" | sed 's/^/    /' >&2
    done
}

# Asks a process to end, and ends it after E2E_TIMEOUT seconds.
stop()
{
    local pid=$1 signal=${2:-TERM}
    [[ -n $pid ]] || return 0
    kill "-$signal" "$pid" 2>/dev/null
    end_within "$pid" "$E2E_TIMEOUT"
}

cleanup()
{
    stop "$APP_PID" KILL
    stop_servers
    rm -rf "$E2E_DIR"
}
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM

source "$(dirname "${BASH_SOURCE[0]}")/missing-tool.sh"

require_tools()
{
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing_tool "$tool is not installed: run scripts/install-deps --test"
    done
}

require_game()
{
    [[ -x ${KUBREL:-} ]] || fail "KUBREL does not name the built game: '${KUBREL:-}'"
}

# Waits until COMMAND succeeds, for at most E2E_TIMEOUT seconds.
wait_until()
{
    local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail_with_server_logs "$what: not within ${E2E_TIMEOUT}s"
        sleep 0.05
    done
}

# Prints the one id that LIST_IDS prints for this title, once it prints any.
wait_for_window()
{
    local title=$1 list_ids=$2 ids deadline=$((SECONDS + E2E_TIMEOUT))
    until ids=$("$list_ids" "$title") && [[ -n $ids ]]; do
        kill -0 "$APP_PID" 2>/dev/null || ended_before "$title"
        ((SECONDS < deadline)) || fail_with_server_logs "no window '$title' within ${E2E_TIMEOUT}s"
        sleep 0.05
    done
    [[ $(wc -l <<<"$ids") -eq 1 ]] || fail "more than one window '$title' is shown: $ids"
    printf '%s\n' "$ids"
}

ended_before()
{
    local plugin
    plugin=$(grep -o 'platform plugin "[^"]*"' "$E2E_DIR/kubrel.log" 2>/dev/null | head -n 1)
    [[ -z $plugin ]] || fail "Qt's $plugin is missing: run scripts/install-deps --test"
    fail "the program ended before '$1' appeared"
}

# Fails unless the program ends by itself with this exit code. Polled: a guard process killed
# right after it was started would run this shell's EXIT trap in its place.
expect_exit()
{
    local want=$1 rc deadline=$((SECONDS + E2E_TIMEOUT))
    while kill -0 "$APP_PID" 2>/dev/null; do
        ((SECONDS < deadline)) ||
            fail_with_server_logs "the program still runs ${E2E_TIMEOUT}s after it was asked to close"
        sleep 0.05
    done
    wait "$APP_PID"
    rc=$?
    APP_PID=
    [[ $rc -eq $want ]] || fail "the program ended with exit code $rc, not $want"
}

# The desktop entry in KUBREL_DATA; its file name without ".desktop" is the app id.
desktop_entry()
{
    local entries=("${KUBREL_DATA:-}"/*.desktop)
    [[ ${#entries[@]} -eq 1 && -f ${entries[0]} ]] ||
        fail "expected one desktop entry in KUBREL_DATA='${KUBREL_DATA:-}', found: ${entries[*]}"
    printf '%s\n' "${entries[0]}"
}
