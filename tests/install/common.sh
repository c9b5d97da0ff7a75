# Helpers shared by the install tests; sourced, not run.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# Even a hint fails: a desktop file without a main category ends up in a menu's catch-all.
validate_desktop() {
  local out
  out=$(desktop-file-validate "$1" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
}

# appstreamcli itself fails on warnings and lets infos and pedantic notes pass.
validate_metainfo() {
  appstreamcli validate --no-net --no-color "$1" || fail "appstreamcli validate $1"
}
