# Helpers shared by the install tests; sourced, not run.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# The name desktops know the game by; CMake's KUBREL_APP_ID, which ctest passes on.
id=${KUBREL_APP_ID:-}
[ -n "$id" ] || fail "KUBREL_APP_ID is not set: run this through ctest, or set it as CMakeLists.txt does"

# Even a hint fails: a desktop file without a main category ends up in a menu's catch-all.
validate_desktop() {
  local out
  out=$(desktop-file-validate "$1" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
}

# appstreamcli itself fails on warnings and lets infos and pedantic notes pass.
validate_metainfo() {
  appstreamcli validate --no-net --no-color "$1" || fail "appstreamcli validate $1"
}

# Renders the page as lintian does, where every groff warning counts, and checks the summary
# that whatis and apropos show: it names the game and is written in the page's script.
check_manpage() {
  local page=$1 script=$2 out
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) &&
    [ -z "$out" ] || fail "man cannot render $page cleanly: $out"
  out=$(lexgrog "$page") || fail "lexgrog finds no NAME line in $page: $out"
  LC_ALL=C.UTF-8 grep -qP "^\Q$page\E: \"kubrel - \\p{$script}" <<<"$out" ||
    fail "the whatis entry of $page is $out; want 'kubrel - ' and a summary in $script"
}
