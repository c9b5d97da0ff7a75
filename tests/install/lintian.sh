#!/usr/bin/env bash
# Usage: lintian.sh DEB_DIR
# Debian's own checks of the package, every one of them: not one tag, be it an error, a warning,
# an info or a pedantic note, and no override to hide one.
source "$(dirname "$0")/common.sh"
require_deb_tools
require_tools lintian
debs=("$1"/kubrel_*.deb)
[ -f "${debs[0]}" ] || fail "no kubrel_*.deb in $1"

lintian --info --display-info --pedantic --show-overrides --tag-display-limit 0 \
  --fail-on error,warning,info,pedantic,override "${debs[0]}" ||
  fail "lintian has something to say about $(basename "${debs[0]}") (explained above)"
echo "lintian $(lintian --print-version): nothing to say"
