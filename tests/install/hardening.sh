#!/usr/bin/env bash
# Usage: hardening.sh DEB_DIR DEFINITIONS...
# The packaged game carries Debian's default hardening: PIE, stack protector, FORTIFY, full
# RELRO, and control-flow protection. lintian does not look for these.
source "$(dirname "$0")/common.sh"
game=$1/root/usr/games/kubrel
shift
[ -x "$game" ] || fail "no packaged game at $game (install.deb unpacks it there)"
command -v hardening-check >/dev/null ||
  fail "hardening-check is not installed (devscripts): run scripts/install-deps --test"

# hardening-check sees FORTIFY only through checked calls (__memcpy_chk, ...). The game's
# memcpy, memset and memmove come from the standard library's inline code, with sizes known
# only at run time, where no checked variant applies; so it is told by the definitions each
# part of the game was compiled with instead.
for definitions in "$@"; do
  [[ ";$definitions;" == *";_FORTIFY_SOURCE=2;"* ]] ||
    fail "part of the game is compiled without _FORTIFY_SOURCE=2: $definitions"
done
hardening-check --nofortify "$game" || fail "the packaged game lacks some hardening (see above)"
