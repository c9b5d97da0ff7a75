# Helpers shared by the install tests; sourced, not run.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../support/missing-tool.sh"

# The programs a check runs besides the build's own.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || missing_tool "$tool is not installed: run scripts/install-deps --test"
  done
}

# What install.deb needs to make the .deb that the checks after it read: without them it skips,
# and so do they.
require_deb_tools() { require_tools dpkg-deb dpkg-shlibdeps dpkg-parsechangelog dpkg-query file; }

# The name desktops know the game by; CMake's KUBREL_APP_ID, which ctest passes on.
id=${KUBREL_APP_ID:-}
[ -n "$id" ] || fail "KUBREL_APP_ID is not set: run this through ctest, or set it as CMakeLists.txt does"

# Even a hint fails: a desktop file without a main category ends up in a menu's catch-all.
validate_desktop() {
  local out
  out=$(desktop-file-validate "$1" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
}

# appstreamcli validate or validate-tree, where every note fails, be it an error, a warning, an
# info or a pedantic note, but two the game keeps on purpose:
# - the id's capital letters (pedantic): the id is the desktop's name for the game everywhere,
#   its Wayland app id and the file names of its desktop entry, icons and metainfo;
# - on appstream 0.16 (Debian 12), older than AppStream 1.0's developer block, the info that the
#   block is an unknown tag; it reads the rest.
check_appstream() {
  local command=$1 path=$2 out version notes
  # It exits non-zero on an error or a warning, and lists every note a line each.
  out=$(appstreamcli "$command" --pedantic --no-net --no-color "$path" 2>&1) ||
    fail "appstreamcli $command $path:"$'\n'"$out"
  version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
  [ -n "$version" ] || fail "appstreamcli --version names no version: $(appstreamcli --version)"
  notes=$(grep -E '^ *[EWIP]: ' <<<"$out" |
    grep -vxE " *P: $id:[0-9]+: cid-contains-uppercase-letter $id" |
    if [ "${version%%.*}" -lt 1 ]; then grep -vxE " *I: $id:[0-9]+: unknown-tag developer"; else cat; fi) || true
  [ -z "$notes" ] || fail "appstreamcli $command $path (appstream $version):"$'\n'"$notes"
}

validate_metainfo() { check_appstream validate "$1"; }

# Renders the page as lintian does, where every groff warning counts, and checks the summary
# that whatis and apropos show: it names the game and is written in the page's script.
check_manpage() {
  local page=$1 script=$2 out
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) &&
    [ -z "$out" ] || fail "man cannot render $page cleanly: $out"
  out=$(LC_ALL=C.UTF-8 lexgrog "$page") || fail "lexgrog finds no NAME line in $page: $out"
  LC_ALL=C.UTF-8 grep -qP "^\Q$page\E: \"kubrel - \\p{$script}" <<<"$out" ||
    fail "the whatis entry of $page is $out; want 'kubrel - ' and a summary in $script"
}
